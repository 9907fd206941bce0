/*
 * Draws the pictures in code with QPainter, so no image files are loaded. obrazek() is the way in:
 * it looks the name up in its store, and at the first request has tytul() draw the large title
 * picture or twarz() a small button face. Both start from a transparent pixmap and paint from back
 * to front, so the order of the drawing calls decides what stays visible. A pixmap needs a running
 * QGuiApplication, so no picture may be asked for before that exists.
 */
#include "qt/obrazki.h"

#include <QFont>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

namespace qtfront {
namespace {

// 332 x 369: a sheet of a timetable with the words PLAN LEKCJI.
QPixmap tytul() {
  QPixmap p(332, 369);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Shadow and sheet.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 0, 50));
  // The shadow is the sheet's own shape moved 8 pixels right and down. The sheet then covers all
  // but a strip at the right and the bottom, and the shadow's edges at 326 and 363 still fit into
  // 332 x 369.
  g.drawRoundedRect(QRectF(14, 14, 312, 349), 10, 10);
  QLinearGradient tlo(0, 0, 0, 369);
  tlo.setColorAt(0, QColor(255, 250, 240));
  tlo.setColorAt(1, QColor(255, 228, 196));
  g.setBrush(tlo);
  g.setPen(QPen(QColor(0, 0, 128), 3));
  g.drawRoundedRect(QRectF(6, 6, 312, 349), 10, 10);
  // Title.
  QFont f("Sans Serif");
  f.setPixelSize(40);
  f.setBold(true);
  g.setFont(f);
  g.setPen(QColor(0, 0, 128));
  g.drawText(QRectF(6, 18, 312, 48), Qt::AlignCenter, "PLAN");
  g.setPen(QColor(128, 0, 128));
  g.drawText(QRectF(6, 62, 312, 48), Qt::AlignCenter, "LEKCJI");
  // A small week table: five day columns, lesson rows, some lessons filled.
  const QRectF tabela(34, 126, 256, 200);
  // The first column and first row hold the labels, which leaves five days and seven lessons. A
  // cell is 256 / 6, about 42.7, wide and 200 / 8 = 25 high.
  const int kolumny = 6, wiersze = 8;
  const double sz = tabela.width() / kolumny, wy = tabela.height() / wiersze;
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 192, 128));
  g.drawRect(QRectF(tabela.left(), tabela.top(), tabela.width(), wy));
  g.drawRect(QRectF(tabela.left(), tabela.top(), sz, tabela.height()));
  const QColor lekcje[] = {QColor(128, 255, 255), QColor(192, 224, 255), QColor(255, 255, 128), QColor(192, 255, 192)};
  // The remainder test scatters free periods and the second test ends the day: odd columns stop
  // after lesson 5, even ones after lesson 6. Row 1, column 1 gives 10 % 5 = 0 and stays empty;
  // row 1, column 2 gives 13 % 5 = 3 and is filled with colour (1 + 2) % 4 = 3.
  for (int r = 1; r < wiersze; ++r)
    for (int c = 1; c < kolumny; ++c)
      if ((r * 7 + c * 3) % 5 != 0 && r < 7 - (c % 2)) {
        g.setBrush(lekcje[(r + c) % 4]);
        g.drawRect(QRectF(tabela.left() + c * sz + 2, tabela.top() + r * wy + 2, sz - 4, wy - 4));
      }
  g.setPen(QPen(QColor(0, 0, 128), 1.5));
  g.setBrush(Qt::NoBrush);
  // The grid comes after the fills so that its lines stay on top; the loops include the end value
  // because n cells need n + 1 lines.
  for (int c = 0; c <= kolumny; ++c) g.drawLine(QPointF(tabela.left() + c * sz, tabela.top()), QPointF(tabela.left() + c * sz, tabela.bottom()));
  for (int r = 0; r <= wiersze; ++r) g.drawLine(QPointF(tabela.left(), tabela.top() + r * wy), QPointF(tabela.right(), tabela.top() + r * wy));
  QFont m("Sans Serif");
  m.setPixelSize(13);
  m.setBold(true);
  g.setFont(m);
  const char* dni[] = {"Pn", "Wt", "Śr", "Cz", "Pt"};
  // Column 0 holds the lesson numbers, so day c has its name at c - 1.
  for (int c = 1; c < kolumny; ++c)
    g.drawText(QRectF(tabela.left() + c * sz, tabela.top(), sz, wy), Qt::AlignCenter, QString::fromUtf8(dni[c - 1]));
  for (int r = 1; r < wiersze; ++r)
    g.drawText(QRectF(tabela.left(), tabela.top() + r * wy, sz, wy), Qt::AlignCenter, QString::number(r));
  // A pencil across the corner.
  g.save();
  // The pencil is drawn lying flat around its own origin, which is moved first and then turned 35
  // degrees anticlockwise. The tip at (46, 0) so lands near (294, 292), pointing up and right;
  // swapping the two calls would turn the offset too and put the pencil elsewhere.
  g.translate(256, 318);
  g.rotate(-35);
  g.setPen(QPen(QColor(80, 40, 0), 1));
  g.setBrush(QColor(255, 200, 0));
  g.drawRect(QRectF(-60, -6, 90, 12));
  g.setBrush(QColor(240, 200, 160));
  QPainterPath szpic;
  szpic.moveTo(30, -6);
  szpic.lineTo(46, 0);
  szpic.lineTo(30, 6);
  szpic.closeSubpath();
  g.drawPath(szpic);
  g.setBrush(QColor(230, 120, 140));
  g.drawRect(QRectF(-70, -6, 10, 12));
  g.restore();
  return p;
}

// 17 x 17 faces of the toolbar buttons.
QPixmap twarz(const std::string& nazwa) {
  QPixmap p(17, 17);
  p.fill(Qt::transparent);
  QPainter g(&p);
  const QPen obrys(QColor(64, 32, 0), 1);
  g.setPen(obrys);
  if (nazwa == "folder") {
    g.setBrush(QColor(230, 180, 60));
    g.drawRect(1, 4, 12, 10);
    g.drawRect(1, 3, 5, 1);
    g.setBrush(QColor(255, 224, 120));
    // The open flap is painted over the lower part of the folder's back, and the arrow after it
    // points down into the folder.
    const QPointF klapa[] = {{3.5, 7.5}, {16.5, 7.5}, {13.5, 14.5}, {1.5, 14.5}};
    g.drawPolygon(klapa, 4);
    g.setPen(QPen(QColor(0, 0, 160), 1));
    g.drawLine(10, 1, 14, 1);
    g.drawLine(14, 1, 14, 5);
    g.drawLine(12, 3, 14, 5);
    g.drawLine(14, 5, 16, 3);
  } else if (nazwa == "dyskietka") {
    g.setBrush(QColor(40, 60, 150));
    // Without antialiasing a 1-pixel outline makes drawRect() cover one pixel more than its width
    // and height: this one fills columns 1 to 15. The fillRect() calls further down cover exactly
    // the size given.
    g.drawRect(1, 1, 14, 14);
    g.setBrush(QColor(200, 200, 210));
    g.drawRect(4, 1, 8, 5);
    g.setBrush(QColor(40, 60, 150));
    g.drawRect(9, 2, 2, 3);
    g.setBrush(Qt::white);
    g.drawRect(3, 9, 10, 6);
    g.setPen(QColor(160, 160, 160));
    g.drawLine(5, 11, 11, 11);
    g.drawLine(5, 13, 11, 13);
  } else if (nazwa == "siatka") {
    g.setBrush(Qt::white);
    g.drawRect(1, 1, 14, 14);
    g.setBrush(QColor(255, 192, 128));
    g.drawRect(1, 1, 14, 3);
    g.drawRect(1, 1, 3, 14);
    g.setPen(QColor(0, 0, 128));
    for (int x : {4, 8, 12}) g.drawLine(x, 1, x, 15);
    for (int y : {4, 8, 12}) g.drawLine(1, y, 15, y);
    // Pixels 9 to 11 and 5 to 7 lie just between the grid lines at 4, 8 and 12, so the marks touch
    // no line.
    g.fillRect(9, 5, 3, 3, QColor(128, 0, 128));
    g.fillRect(5, 9, 3, 3, QColor(128, 0, 128));
  } else if (nazwa == "gumka") {
    // An eraser rubbing out a line: the clearing button.
    g.setPen(QPen(QColor(0, 0, 128), 1));
    g.drawLine(1, 15, 15, 15);
    g.setPen(obrys);
    g.setRenderHint(QPainter::Antialiasing);
    // The transform is not restored, so anything drawn later in this branch would be tilted as
    // well.
    g.translate(8.5, 8);
    g.rotate(-35);
    g.setBrush(QColor(230, 90, 90));
    g.drawRect(QRectF(-7, -3, 8, 6));
    g.setBrush(QColor(90, 120, 220));
    g.drawRect(QRectF(1, -3, 6, 6));
  } else if (nazwa == "uklad_wiersz" || nazwa == "uklad_klasa" || nazwa == "uklad_dzien" || nazwa == "uklad_klasami") {
    // The automatic placement: a small day grid with what the button fills
    // in purple, one row, one class column, or the whole day (row by row
    // with an upward arrow, class by class with a rightward one).
    g.setBrush(Qt::white);
    g.drawRect(1, 1, 14, 14);
    g.setBrush(QColor(255, 192, 128));
    g.drawRect(1, 1, 14, 3);
    g.setPen(QColor(0, 0, 128));
    for (int x : {5, 10}) g.drawLine(x, 4, x, 15);
    for (int y : {8, 12}) g.drawLine(1, y, 15, y);
    const QColor fiolet(128, 0, 128);
    if (nazwa == "uklad_wiersz") {
      g.fillRect(2, 9, 13, 3, fiolet);
    } else if (nazwa == "uklad_klasa") {
      g.fillRect(6, 5, 4, 10, fiolet);
    } else {
      // The blocks are narrower than the cells, so the grid stays visible between them, unlike in
      // the row and column marks above, which paint over the lines they cross.
      for (int x : {2, 6, 11})
        for (int y : {5, 9, 13}) g.fillRect(x, y, 3, 2, fiolet);
      g.setPen(QPen(QColor(200, 0, 0), 1));
      if (nazwa == "uklad_dzien") {
        // The frame ends at pixel 15, so the arrow runs along the one free column, 16, and has
        // room for a barb on its inner side alone.
        g.drawLine(16, 15, 16, 5);
        g.drawLine(16, 5, 14, 7);
      } else {
        g.drawLine(1, 16, 12, 16);
        g.drawLine(12, 16, 10, 14);
      }
    }
  } else if (nazwa == "uklad_nauczyciel" || nazwa == "uklad_nauczyciele") {
    // A teacher (or teachers, one behind the other) whose lessons go in.
    g.setRenderHint(QPainter::Antialiasing);
    // x is the left edge of a figure 11 wide, with the head centred at x + 5.5. Qt counts angles
    // in sixteenths of a degree, so 180 * 16 is a half turn: the upper half of the ellipse, cut
    // flat at y = 15.5, makes the shoulders.
    const auto osoba = [&](double x, const QColor& kolor) {
      g.setBrush(QColor(255, 210, 170));
      g.drawEllipse(QRectF(x + 2.5, 1.5, 6, 6));
      g.setBrush(kolor);
      g.drawChord(QRectF(x, 8.5, 11, 14), 0, 180 * 16);
    };
    // The rear figure has to come first, as the front one overlaps it. A single figure starts at 3
    // and so has its middle at 8.5, that of the picture.
    if (nazwa == "uklad_nauczyciele") osoba(6, QColor(90, 120, 220));
    osoba(nazwa == "uklad_nauczyciele" ? 0 : 3, QColor(0, 0, 128));
  } else if (nazwa == "drukarka") {
    // A printer with a sheet coming out: the print screen's button.
    g.setBrush(Qt::white);
    g.drawRect(4, 1, 8, 5);
    g.setBrush(QColor(200, 200, 210));
    g.drawRect(1, 5, 14, 6);
    g.setBrush(Qt::white);
    g.drawRect(4, 9, 8, 6);
    g.setPen(QColor(0, 0, 128));
    g.drawLine(5, 11, 10, 11);
    g.drawLine(5, 13, 10, 13);
    g.fillRect(12, 7, 2, 1, QColor(0, 160, 0));
  } else if (nazwa == "strzalka_lewo" || nazwa == "strzalka_prawo") {
    // The overtime window's previous and next teacher.
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 0, 128));
    g.setPen(Qt::NoPen);
    const bool lewo = nazwa == "strzalka_lewo";
    // The two arrows mirror each other about x = 8.5: the points are at 2 and 15, the head's bases
    // at 9 and 8. The shaft overlaps the head by one pixel, so no gap shows between them.
    const QPointF grot[] = {{lewo ? 2.0 : 15.0, 8.5}, {lewo ? 9.0 : 8.0, 2.0}, {lewo ? 9.0 : 8.0, 15.0}};
    g.drawPolygon(grot, 3);
    g.drawRect(QRectF(lewo ? 8.0 : 3.0, 6.0, 6.0, 5.0));
  } else {
    return QPixmap();
  }
  return p;
}

}  // namespace

QPixmap obrazek(const std::string& nazwa) {
  // Keeps each picture after its first drawing, the null pixmap of an unknown name included.
  // Handing out copies is cheap because QPixmap shares its data. The map has no lock, so calls
  // belong on the GUI thread.
  static QMap<QString, QPixmap> gotowe;
  const QString klucz = QString::fromStdString(nazwa);
  auto it = gotowe.find(klucz);
  if (it != gotowe.end()) return *it;
  QPixmap p = nazwa == "tytul" ? tytul() : twarz(nazwa);
  gotowe.insert(klucz, p);
  return p;
}

}  // namespace qtfront
