/*
 * Paints a platform::Grid model cell by cell and turns scroll bar moves into the model's first
 * visible row and column. The model holds the state: bars count whole rows and columns, odswiez
 * sets them from the model, and scrollContentsBy writes the user's moves back. Painting and hit
 * testing both take their offsets from widoczne, so a click finds the cell that was drawn there.
 * After a change in the model, odswiez has to run for the bars to follow.
 */
#include "qt/siatka.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "qt/konwersja.h"

namespace qtfront {

Siatka::Siatka(platform::Grid& g, QWidget* rodzic) : QAbstractScrollArea(rodzic), g_(g) {
  setFrameShape(QFrame::StyledPanel);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, the viewport gets mouse moves only while a button is held down.
  viewport()->setMouseTracking(true);
}

// A negative size counts as zero, and widoczne leaves such rows and columns out.
int Siatka::szerokosc(int c) const { return std::max(0, piksele(g_.colWidth(c))); }
int Siatka::wysokosc(int r) const { return std::max(0, piksele(g_.rowHeight(r))); }

// Counts the rows that fit whole under the fixed ones, starting at the top row. The result is at
// least 1, so pokazBiezaca never scrolls past the row it wants to show.
int Siatka::widoczneWiersze() const {
  int h = viewport()->height(), n = 0;
  for (int r = 0; r < g_.fixedRows(); ++r) h -= wysokosc(r);
  for (int r = std::max(g_.topRow(), g_.fixedRows()); r < g_.rows() && h >= wysokosc(r); ++r, ++n) h -= wysokosc(r);
  return std::max(1, n);
}

int Siatka::widoczneKolumny() const {
  int w = viewport()->width(), n = 0;
  for (int c = 0; c < g_.fixedCols(); ++c) w -= szerokosc(c);
  for (int c = std::max(g_.leftCol(), g_.fixedCols()); c < g_.cols() && w >= szerokosc(c); ++c, ++n) w -= szerokosc(c);
  return std::max(1, n);
}

// While ustawiam_ is set, scrollContentsBy returns at once, so bar moves that come from the model
// are not written back to it as the user's scrolling.
void Siatka::odswiez() {
  ustawiam_ = true;
  const int wolneW = g_.rows() - g_.fixedRows(), wolneK = g_.cols() - g_.fixedCols();
  // Page sizes from the last column and row that can be scrolled fully into view.
  int h = viewport()->height();
  // The loop below walks back from the last row while rows still fit. With 11 rows of 20 pixels,
  // one of them fixed, and a viewport of 100, 80 pixels remain and ostatniW stops at 7: the range
  // is 0 to 6 and the page 10 - 6 = 4 rows.
  for (int r = 0; r < g_.fixedRows(); ++r) h -= wysokosc(r);
  int ostatniW = g_.rows();
  while (ostatniW > g_.fixedRows() && h >= wysokosc(ostatniW - 1)) h -= wysokosc(--ostatniW);
  int w = viewport()->width();
  for (int c = 0; c < g_.fixedCols(); ++c) w -= szerokosc(c);
  int ostatniK = g_.cols();
  while (ostatniK > g_.fixedCols() && w >= szerokosc(ostatniK - 1)) w -= szerokosc(--ostatniK);
  verticalScrollBar()->setRange(0, std::max(0, ostatniW - g_.fixedRows()));
  verticalScrollBar()->setPageStep(std::max(1, wolneW - (ostatniW - g_.fixedRows())));
  // The range is set first because a scroll bar clamps its value to the range it has at that
  // moment.
  verticalScrollBar()->setValue(std::max(0, g_.topRow() - g_.fixedRows()));
  horizontalScrollBar()->setRange(0, std::max(0, ostatniK - g_.fixedCols()));
  horizontalScrollBar()->setPageStep(std::max(1, wolneK - (ostatniK - g_.fixedCols())));
  horizontalScrollBar()->setValue(std::max(0, g_.leftCol() - g_.fixedCols()));
  // Bit 1 allows the horizontal bar and bit 2 the vertical one; an allowed bar still shows only
  // when there is something to scroll.
  const int sb = g_.scrollBars();
  setVerticalScrollBarPolicy((sb & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((sb & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  ustawiam_ = false;
  // With redraw off in the model the bars are still set, but no repaint is asked for.
  if (g_.redraw()) viewport()->update();
}

void Siatka::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  odswiez();
}

// The pixel offsets are ignored, since the bars count rows and columns: value 0 is the first one
// after the fixed ones. Both positions are written and the whole viewport is repainted.
void Siatka::scrollContentsBy(int, int) {
  if (ustawiam_) return;
  g_.setTopRow(g_.fixedRows() + verticalScrollBar()->value());
  g_.setLeftCol(g_.fixedCols() + horizontalScrollBar()->value());
  viewport()->update();
}

// Fixed entries come first, then those from the scroll position on. With one fixed row, top row 5
// and rows of 20 pixels the list is (0, 0), (5, 20), (6, 40) and so on; the last entry may be cut
// off by the edge.
std::vector<std::pair<int, int>> Siatka::widoczne(bool wiersze) const {
  const int n = wiersze ? g_.rows() : g_.cols();
  const int stale = wiersze ? g_.fixedRows() : g_.fixedCols();
  const int pierwszy = std::max(stale, wiersze ? g_.topRow() : g_.leftCol());
  const int koniec = wiersze ? viewport()->height() : viewport()->width();
  std::vector<std::pair<int, int>> v;
  int x = 0;
  for (int i = 0; i < n && x <= koniec; ++i) {
    if (i == stale) i = pierwszy;
    if (i >= n) break;
    const int d = wiersze ? wysokosc(i) : szerokosc(i);
    if (d > 0) v.emplace_back(i, x);
    x += d;
  }
  return v;
}

// On false, r or c may still hold a hit: below the last row r is -1 while c can name a column.
bool Siatka::komorka(QPoint p, int& r, int& c) const {
  r = c = -1;
  for (auto [i, y] : widoczne(true))
    if (p.y() >= y && p.y() < y + wysokosc(i)) r = i;
  for (auto [i, x] : widoczne(false))
    if (p.x() >= x && p.x() < x + szerokosc(i)) c = i;
  return r >= 0 && c >= 0;
}

// Changes only the model's scroll position; bars and picture follow with odswiez. A current cell
// in the fixed part needs no scrolling. With top row 3, four rows fitting and row 9 current, the
// new top row is 9 - 4 + 1 = 6.
void Siatka::pokazBiezaca() {
  const int r = g_.row(), c = g_.col();
  if (r >= g_.fixedRows()) {
    if (r < g_.topRow()) g_.setTopRow(r);
    else if (r >= g_.topRow() + widoczneWiersze()) g_.setTopRow(std::max(g_.fixedRows(), r - widoczneWiersze() + 1));
  }
  if (c >= g_.fixedCols()) {
    if (c < g_.leftCol()) g_.setLeftCol(c);
    else if (c >= g_.leftCol() + widoczneKolumny()) g_.setLeftCol(std::max(g_.fixedCols(), c - widoczneKolumny() + 1));
  }
}

void Siatka::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const QPalette& pal = palette();
  p.fillRect(viewport()->rect(), QColor(128, 128, 128));
  p.setFont(font());
  const QColor linia = kolor(g_.gridColor(), pal);
  // The selection may run upwards or to the left of the current cell, so its ends are put in order
  // first.
  const int r0 = std::min(g_.row(), g_.rowSel()), r1 = std::max(g_.row(), g_.rowSel());
  const int c0 = std::min(g_.col(), g_.colSel()), c1 = std::max(g_.col(), g_.colSel());
  const bool zakres = r0 != r1 || c0 != c1;
  const bool podswietl = g_.highLight() == 1 || (g_.highLight() == 2 && hasFocus());
  const auto kolumny = widoczne(false);
  for (auto [r, y] : widoczne(true)) {
    for (auto [c, x] : kolumny) {
      const QRect k(x, y, szerokosc(c), wysokosc(r));
      const bool stala = r < g_.fixedRows() || c < g_.fixedCols();
      // The current cell keeps its own colours within a selection, and a selection of one cell is
      // not highlighted at all.
      const bool zaznaczona = !stala && podswietl && zakres && r >= r0 && r <= r1 && c >= c0 && c <= c1 &&
                              !(r == g_.row() && c == g_.col());
      QColor tlo = kolor(zaznaczona ? g_.backColorSel() : g_.cellBackColorAt(r, c), pal);
      QColor pioro = kolor(zaznaczona ? g_.foreColorSel() : g_.cellForeColorAt(r, c), pal);
      p.fillRect(k, tlo);
      // Light lines above and to the left with dark ones below and to the right make fixed cells
      // look raised.
      if (stala) {
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(k.topLeft(), k.topRight());
        p.drawLine(k.topLeft(), k.bottomLeft());
        p.setPen(pal.color(QPalette::Dark));
      } else {
        p.setPen(linia);
      }
      p.drawLine(k.topRight(), k.bottomRight());
      p.drawLine(k.bottomLeft(), k.bottomRight());
      int a = g_.cellAlignmentAt(r, c);
      // A negative alignment means the cell has none of its own, so the column's applies, with a
      // separate one for the fixed rows.
      if (a < 0) a = r < g_.fixedRows() ? g_.fixedAlignment(c) : g_.colAlignment(c);
      const std::string& t = g_.textMatrix(r, c);
      Qt::Alignment al;
      switch (a) {
        case 0: al = Qt::AlignLeft | Qt::AlignTop; break;
        case 1: al = Qt::AlignLeft | Qt::AlignVCenter; break;
        case 2: al = Qt::AlignLeft | Qt::AlignBottom; break;
        case 3: al = Qt::AlignHCenter | Qt::AlignTop; break;
        case 4: al = Qt::AlignCenter; break;
        case 5: al = Qt::AlignHCenter | Qt::AlignBottom; break;
        case 6: al = Qt::AlignRight | Qt::AlignTop; break;
        case 7: al = Qt::AlignRight | Qt::AlignVCenter; break;
        case 8: al = Qt::AlignRight | Qt::AlignBottom; break;
        default: {
          // Other alignment numbers go by the text: "-12,50" is set to the right, but "12.50" to
          // the left, as a dot is not among the accepted characters.
          const bool liczba = !t.empty() && std::all_of(t.begin(), t.end(), [](char z) { return (z >= '0' && z <= '9') || z == ' ' || z == '-' || z == ','; });
          al = (liczba ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        }
      }
      if (!t.empty()) {
        QFont f = font();
        f.setBold(f.bold() || g_.cellFontBoldAt(r, c));
        p.setFont(f);
        p.setPen(pioro);
        p.drawText(k.adjusted(2, 1, -2, -1), static_cast<int>(al), tekst(t));
      }
      if (!stala && r == g_.row() && c == g_.col() && g_.highLight() != 0 && hasFocus()) {
        QPen kropki(pioro, 1, Qt::DotLine);
        p.setPen(kropki);
        p.setBrush(Qt::NoBrush);
        p.drawRect(k.adjusted(1, 1, -2, -2));
      }
    }
  }
}

}  // namespace qtfront
