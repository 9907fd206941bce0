/*
 * Ties the program's control models to Qt widgets: zbudujDzieci walks a container, makes a widget
 * for a control it recognises, and hands Interfejs a Wiazanie that joins the two. Input travels
 * from a Qt event through the binding's event filter into Interfejs::zdarzenie, which runs the
 * model's method and afterwards calls odswiez. Display travels the other way: odswiez has the
 * bindings copy models whose revision number has moved on into their widgets. The odswiezanie_
 * counter lets signal and focus handlers tell changes made by a refresh from the user's own. Once
 * zakonczony_ is set, zdarzenie runs nothing more, so models stay untouched while windows close.
 */
#include "qt/interfejs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/grid.h"
#include "qt/konwersja.h"
#include "qt/obrazki.h"
#include "qt/okna.h"
#include "qt/siatka.h"

namespace qtfront {

using platform::Control;

// ---------------------------------------------------------------- keys

int kodKlawisza(const QKeyEvent* e) {
  // Gives the old key code for a Qt key, or 0 when there is none. On 0 the callers skip KeyDown
  // and KeyUp but still send the characters the key types.
  const int k = e->key();
  // Upper and lower case share one code; Shift travels separately through stanShift.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    // Keypad digits have codes of their own: 5 on the keypad gives 96 + 5 = 101, on the main row
    // '0' + 5 = 53.
    if (e->modifiers() & Qt::KeypadModifier) return 96 + (k - Qt::Key_0);
    return '0' + (k - Qt::Key_0);
  }
  // The function keys run on without a gap: F1 is 112, F5 is 116, F24 is 135.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return platform::vk::Back;
    // Qt reports Shift+Tab as Key_Backtab. Both give the Tab code, and the Shift bit tells the
    // direction.
    case Qt::Key_Tab: case Qt::Key_Backtab: return platform::vk::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return platform::vk::Return;
    case Qt::Key_Shift: return platform::vk::Shift;
    case Qt::Key_Control: return platform::vk::Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return platform::vk::Escape;
    case Qt::Key_Space: return platform::vk::Space;
    case Qt::Key_PageUp: return platform::vk::PageUp;
    case Qt::Key_PageDown: return platform::vk::PageDown;
    case Qt::Key_End: return platform::vk::End;
    case Qt::Key_Home: return platform::vk::Home;
    case Qt::Key_Left: return platform::vk::Left;
    case Qt::Key_Up: return platform::vk::Up;
    case Qt::Key_Right: return platform::vk::Right;
    case Qt::Key_Down: return platform::vk::Down;
    case Qt::Key_Insert: return platform::vk::Insert;
    case Qt::Key_Delete: return platform::vk::Delete;
    case Qt::Key_Asterisk: return 106;
    // From here some signs have two codes, picked by the keypad modifier: plus is 107 on the
    // keypad and 187 elsewhere.
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return (e->modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return (e->modifiers() & Qt::KeypadModifier) ? 111 : 191;
    default: return 0;
  }
}

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
// WiazaniePola::klawisz tests the Ctrl bit by its number.
int stanShift(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

namespace {

// Takes a set of buttons, so it serves both the single button of a press or release and the
// buttons held during a move. With none held the result is 0.
int przyciskMyszy(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) ? platform::mouse::Left : 0) | ((b & Qt::RightButton) ? platform::mouse::Right : 0) |
         ((b & Qt::MiddleButton) ? platform::mouse::Middle : 0);
}

// Characters of a key press as code page 1250 bytes.
std::string bajty(const QString& t) {
  // Works through the UTF-16 units one by one; a unit without a usable byte is dropped and the
  // rest go on.
  std::string r;
  for (QChar ch : t) {
    const char32_t u = ch.unicode();
    // Either line ending becomes a carriage return, so Enter reaches KeyPress as 13 whichever of
    // the two Qt supplies.
    if (u == '\r' || u == '\n') { r += '\r'; continue; }
    // Backspace, Escape and Tab are kept ahead of the next test, which would throw them out with
    // the other control characters.
    if (u == 8 || u == 27 || u == 9) { r += static_cast<char>(u); continue; }
    if (u < 32 || u == 127) continue;
    // A byte of 0 means there is nothing to type, and 0 must not go on to KeyPress as a character.
    const unsigned char b = platform::byteOf(u);
    if (b) r += static_cast<char>(b);
  }
  return r;
}

// The characters a key press types. A key held with Alt (and not Ctrl,
// which with Alt is AltGr on some desktops) is a menu key: it types
// nothing, as on the old platform, where it raised KeyDown but no KeyPress.
std::string znaki(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier)) return {};
  return bajty(e->text());
}

// Keys that a text box leaves to its widget: they move the caret or, for Tab, the focus, and type
// nothing.
bool nawigacja(int vk) {
  return vk == platform::vk::Left || vk == platform::vk::Right || vk == platform::vk::Up || vk == platform::vk::Down ||
         vk == platform::vk::Home || vk == platform::vk::End || vk == platform::vk::PageUp ||
         vk == platform::vk::PageDown || vk == platform::vk::Tab;
}

// Takes the access-key marks out of a caption. An ampersand is skipped and the character after it
// copied as it is, so "&Print" gives "Print" and "A && B" gives "A & B". One at the very end has
// nothing to mark and stays.
QString bezAmpersandu(const std::string& cp) {
  QString t = tekst(cp), r;
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == '&' && i + 1 < t.size()) ++i;
    r += t[i];
  }
  return r;
}

// 1 is right, 2 is centre, and other values fall back to left. Callers add the vertical part
// themselves.
Qt::Alignment wyrownanie(int a) {
  return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The caller names the roles because widgets paint with different ones: Window and WindowText for
// labels and panels, Base and Text for fields and lists. Colours are resolved against the
// application's palette, not the widget's, which earlier calls have already altered.
void kolory(QWidget* w, const Control& m, QPalette::ColorRole tlo, QPalette::ColorRole pismo) {
  QPalette p = w->palette();
  const QPalette systemowa = QApplication::palette();
  p.setColor(tlo, kolor(m.backColor(), systemowa));
  // A disabled control keeps the desktop's grey text.
  p.setColor(QPalette::Active, pismo, kolor(m.foreColor(), systemowa));
  p.setColor(QPalette::Inactive, pismo, kolor(m.foreColor(), systemowa));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Check boxes and options fill their background with the button role: it
// takes the control's back colour too, so no grey strip stands behind them.
void tloPrzycisku(QWidget* w, const Control& m) {
  // Starts from the widget's present palette, so it adds to what kolory has just set.
  QPalette p = w->palette();
  p.setColor(QPalette::Button, kolor(m.backColor(), QApplication::palette()));
  w->setPalette(p);
}

// Gives the #rrggbb form that a style sheet takes; the alpha part is lost.
QString css(const QColor& c) { return c.name(QColor::HexRgb); }

// A button's picture, and its pale grey twin while the button is disabled.
QIcon ikona(const QPixmap& p) {
  // The conversion matters for setPixel below: in an image with a colour table it would take an
  // index, not a colour.
  QImage szary = p.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < szary.height(); ++y)
    for (int x = 0; x < szary.width(); ++x) {
      const QRgb c = szary.pixel(x, y);
      // One part the pixel's own grey to two parts of 200, which squeezes the range: black becomes
      // 400 / 3 = 133 and white 655 / 3 = 218. Alpha is kept, so transparent edges stay
      // transparent.
      const int g = (qGray(c) + 2 * 200) / 3;
      szary.setPixel(x, y, qRgba(g, g, g, qAlpha(c)));
    }
  QIcon i(p);
  i.addPixmap(QPixmap::fromImage(szary), QIcon::Disabled);
  return i;
}

}  // namespace

// ---------------------------------------------------------------- common

Wiazanie::Wiazanie(Interfejs& u, Control& m, QWidget* w) : model(m), widget(w), ui(u) {
  // With the filter in place the binding sees events before the widget does. Mouse tracking makes
  // moves arrive with no button held too, which the model's MouseMove needs.
  w->installEventFilter(this);
  w->setMouseTracking(true);
}

// Brings the widget up to date with its model. The revision check keeps this cheap, as it runs for
// the bindings after each event; it also means that a change the widget makes by itself is not
// undone until the model's revision moves.
void Wiazanie::odswiez() {
  if (model.revision() == wersja) return;
  wersja = model.revision();
  if (!powierzchnia) {
    // Model positions are in twips, relative to the parent container, as the widget's geometry is
    // to its parent widget. Setting it only when different spares needless resize events.
    const QRect r(piksele(model.left()), piksele(model.top()), piksele(model.width()), piksele(model.height()));
    if (widget->geometry() != r) widget->setGeometry(r);
    widget->setEnabled(model.enabled());
  } else {
    // The surface of a form takes its colours, tool tip and pointer here; its place, font, enabled
    // state and visibility are not set by this method.
    kolory(widget, model, QPalette::Window, QPalette::WindowText);
  }
  widget->setToolTip(tekst(model.toolTip()));
  const int kursor = model.mousePointer();
  // Unsetting lets the parent's cursor show through, which setting an arrow would not. Pointers
  // without a case below do become the arrow.
  if (kursor == platform::pointer::Default) widget->unsetCursor();
  else widget->setCursor(kursor == platform::pointer::Hourglass ? Qt::WaitCursor
                         : kursor == platform::pointer::Cross   ? Qt::CrossCursor
                         : kursor == platform::pointer::IBeam   ? Qt::IBeamCursor
                                                                : Qt::ArrowCursor);
  if (!powierzchnia) widget->setFont(czcionka(model.font()));
  odswiezWlasne();
  // Visibility comes last, so a control appears with its contents already in place. isVisibleTo
  // asks about the widget's own state: a control on a hidden panel still counts as shown and is
  // not set again at each change.
  if (!powierzchnia && widget->isVisibleTo(widget->parentWidget()) != model.visible()) widget->setVisible(model.visible());
}

// Gives the key to the model in the old order, KeyDown first and then KeyPress for the characters
// typed. The result true stops the event, so the widget does not act on it; a release is reported
// and passed on.
bool Wiazanie::klawisz(QKeyEvent* e, int vk, int shift) {
  if (e->type() == QEvent::KeyRelease) {
    if (vk) ui.zdarzenie([&] { model.userKeyUp(vk, shift); });
    return false;
  }
  platform::KeyUse u = platform::KeyUse::Unused;
  if (vk) ui.zdarzenie([&] { u = model.userKeyDown(vk, shift); });
  // A key used up in KeyDown types nothing.
  if (u != platform::KeyUse::Unused) return true;
  bool zjedzony = false;
  // The characters go in one event apiece, with a refresh between them. If the model answers 0 to
  // one of them, the whole key press is withheld from the widget.
  for (char b : znaki(e))
    ui.zdarzenie([&] { if (model.userKeyPress(static_cast<unsigned char>(b)) == 0) zjedzony = true; });
  return zjedzony;
}

// Reports a mouse event to the model in twips, measured from the corner of the widget that
// received it.
void Wiazanie::mysz(QMouseEvent* m) {
  const QPointF p = m->position();
  const double x = twipsy(p.x()), y = twipsy(p.y());
  const int s = stanShift(m->modifiers());
  switch (m->type()) {
    case QEvent::MouseButtonPress: {
      // A press or release names the one button that changed, whereas a move below reports the set
      // held down at the time.
      const int b = przyciskMyszy(m->button());
      ui.zdarzenie([&] { model.userMouseDown(b, s, x, y); });
      break;
    }
    case QEvent::MouseMove: {
      const int b = przyciskMyszy(m->buttons());
      ui.zdarzenie([&] { model.userMouseMove(b, s, x, y); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      const int b = przyciskMyszy(m->button());
      ui.zdarzenie([&] { model.userMouseUp(b, s, x, y); });
      break;
    }
    case QEvent::MouseButtonDblClick:
      // Goes through the virtual dwuklik so that a kind of control can answer a double click in
      // its own way.
      dwuklik(przyciskMyszy(m->button()), s, x, y);
      break;
    default:
      break;
  }
}

void Wiazanie::dwuklik(int b, int s, double x, double y) {
  ui.zdarzenie([&] { model.userDblClick(b, s, x, y); });
}

// Sorts the widget's events to the handlers. For the mouse, bierny() decides whether the event
// stops here or also reaches the widget, as text boxes, lists and grids need.
bool Wiazanie::eventFilter(QObject* o, QEvent* e) {
  if (o != widget || ui.zakonczony()) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      mysz(static_cast<QMouseEvent*>(e));
      return bierny();
    }
    case QEvent::MouseButtonDblClick:
      mysz(static_cast<QMouseEvent*>(e));
      return bierny();
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      return klawisz(k, kodKlawisza(k), stanShift(k->modifiers()));
    }
    case QEvent::FocusIn: {
      // The models keep the focus and the widgets follow them (odswiez). A
      // widget that the user gave the focus (a click, Tab) moves the model's
      // focus there; a focus coming back with its window, from a dialog or a
      // menu, is no move.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      // The first test also ends the circle with Interfejs::odswiez: when that sets the focus to
      // match the model, the resulting FocusIn finds the model already focused and goes no
      // further.
      if (model.hasFocus() || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
      // The window system moved the focus while the widgets were brought up
      // to date (the control that had it was hidden): it counts once the
      // update is over, if it still stands.
      if (ui.odswiezanie())
        QTimer::singleShot(0, widget, [this] {
          // Both sides are asked again because the focus may have moved on by the time the timer
          // fires. The widget is the timer's context object, so the call is dropped if the widget
          // is destroyed first.
          if (widget->hasFocus() && !model.hasFocus()) ui.zdarzenie([this] { model.userFocus(); });
        });
      else
        ui.zdarzenie([this] { model.userFocus(); });
      // The event is passed on in either case, so that the widget can show its focus.
      return false;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- kinds

namespace {

// Frame or 3-D panel: background, a raised edge and its caption.
class Panel : public QFrame {
 public:
  explicit Panel(QWidget* rodzic) : QFrame(rodzic) { setFrameStyle(QFrame::Panel | QFrame::Raised); }
  // A plain field: whoever changes it must call update(), or the old caption stays on the screen.
  QString napis;

 protected:
  // The frame is drawn first and the caption over it, in the middle of the area inside the edge.
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (napis.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, napis);
  }
};

// Binds a container to its Panel. The controls inside have bindings of their own, made by
// zbudujDzieci with the panel as their parent widget.
class WiazanieRamki : public Wiazanie {
 public:
  WiazanieRamki(Interfejs& u, platform::Container& m, Panel* w) : Wiazanie(u, m, w), p_(w), c_(m) {}
  void odswiezWlasne() override {
    kolory(p_, c_, QPalette::Window, QPalette::WindowText);
    p_->napis = tekst(c_.caption());
    p_->update();
  }

 private:
  Panel* p_;
  platform::Container& c_;
};

class WiazanieEtykiety : public Wiazanie {
 public:
  WiazanieEtykiety(Interfejs& u, platform::Label& m, QLabel* w) : Wiazanie(u, m, w), l_(w), m_(m) {
    // Captions longer than the label is wide run on to further lines, from the top down as the
    // alignment below sets.
    w->setWordWrap(true);
  }
  void odswiezWlasne() override {
    kolory(l_, m_, QPalette::Window, QPalette::WindowText);
    l_->setText(bezAmpersandu(m_.caption()));
    l_->setAlignment(wyrownanie(m_.alignment()) | Qt::AlignTop);
    // Border style 1 draws a thin box; other values draw none, which also removes a box set
    // earlier.
    l_->setFrameStyle(m_.borderStyle() == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  }

 private:
  QLabel* l_;
  platform::Label& m_;
};

class WiazanieObrazu : public Wiazanie {
 public:
  WiazanieObrazu(Interfejs& u, platform::Picture& m, QLabel* w) : Wiazanie(u, m, w), l_(w), m_(m) {
    // The picture is stretched to the control's size, without keeping its proportions.
    w->setScaledContents(true);
  }
  void odswiezWlasne() override {
    // Turns off the background that kolory may have switched on at an earlier refresh, so a
    // picture can become transparent while it is shown.
    if (m_.transparent()) l_->setAutoFillBackground(false);
    else kolory(l_, m_, QPalette::Window, QPalette::WindowText);
    l_->setPixmap(obrazek(m_.picture()));
  }

 private:
  QLabel* l_;
  platform::Picture& m_;
};

class WiazaniePrzycisku : public Wiazanie {
 public:
  WiazaniePrzycisku(Interfejs& u, platform::Button& m, QPushButton* w) : Wiazanie(u, m, w), b_(w), m_(m) {
    // In a dialog an auto-default button would answer Return pressed in another control. With both
    // settings off, Return presses a button when klawisz below says so.
    w->setAutoDefault(false);
    w->setDefault(false);
    w->setFocusPolicy(Qt::StrongFocus);
    // The mouse reaches the model (its click presses the button); the
    // widget's own click comes from the keyboard only.
    QObject::connect(w, &QPushButton::clicked, [this] { ui.zdarzenie([this] { m_.press(); }); });
  }
  // Shows the button held down or let up by hand for the left mouse button, before the base filter
  // takes the event to the model. setDown changes the look without raising clicked, so the model
  // is not pressed twice.
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool wcisniecie = e->type() == QEvent::MouseButtonPress, zwolnienie = e->type() == QEvent::MouseButtonRelease;
    if (o == widget && !ui.zakonczony() && (wcisniecie || zwolnienie) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      b_->setDown(wcisniecie);
    return Wiazanie::eventFilter(o, e);
  }
  // The model has the first word: a Return that its KeyDown or KeyPress uses up does not press the
  // button. Space is not handled here; it goes on to QPushButton, whose clicked signal leads to
  // the same press().
  bool klawisz(QKeyEvent* e, int vk, int shift) override {
    if (Wiazanie::klawisz(e, vk, shift)) return true;
    if (e->type() == QEvent::KeyPress && vk == platform::vk::Return) {
      ui.zdarzenie([this] { m_.press(); });
      return true;
    }
    return false;
  }
  void odswiezWlasne() override {
    const QPalette s = QApplication::palette();
    // A style sheet carries the separate pair of colours for hovering. The placeholders are back
    // and fore colour (1, 2), the same two while hovering (3, 4), border (5) and disabled text
    // (6); the focus rule uses 2 again for its dotted edge.
    b_->setStyleSheet(QString("QPushButton{background-color:%1;color:%2;border:1px solid %5;border-radius:2px;}"
                              "QPushButton:hover{background-color:%3;color:%4;}"
                              "QPushButton:pressed{border-style:inset;}"
                              "QPushButton:disabled{color:%6;}"
                              "QPushButton:focus{border:1px dotted %2;}")
                          .arg(css(kolor(m_.backColor(), s)), css(kolor(m_.foreColor(), s)),
                               css(kolor(m_.hoverBackColor(), s)), css(kolor(m_.hoverForeColor(), s)),
                               css(s.color(QPalette::Dark)), css(s.color(QPalette::Disabled, QPalette::ButtonText))));
    b_->setText(bezAmpersandu(m_.caption()));
    const QPixmap p = obrazek(m_.picture());
    // An empty icon removes the picture of an earlier refresh.
    b_->setIcon(p.isNull() ? QIcon() : ikona(p));
    // The icon is drawn at the picture's own size; otherwise Qt would fit it to the style's icon
    // size.
    if (!p.isNull()) b_->setIconSize(p.size());
  }

 private:
  QPushButton* b_;
  platform::Button& m_;
};

// Object container: the embedded workbook as a small sheet; a double click
// opens it through the workbook service.
class Arkusz : public QFrame {
 public:
  explicit Arkusz(QWidget* rodzic) : QFrame(rodzic) { setFrameStyle(QFrame::Box | QFrame::Plain); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect r = contentsRect();
    p.fillRect(r, Qt::white);
    p.setPen(QColor(192, 192, 192));
    // The first column is half as wide as the rest: with the left edge at 1 and the right at 198
    // the lines fall at 25, 73, 121 and 169.
    for (int x = r.left() + 24; x < r.right(); x += 48) p.drawLine(x, r.top(), x, r.bottom());
    for (int y = r.top() + 12; y < r.bottom(); y += 12) p.drawLine(r.left(), y, r.right(), y);
  }
};

class WiazanieObiektu : public Wiazanie {
 public:
  WiazanieObiektu(Interfejs& u, platform::OleObject& m, Arkusz* w) : Wiazanie(u, m, w), a_(w), m_(m) {}
  void odswiezWlasne() override { a_->update(); }

 protected:
  // With a workbook service the double click becomes an activation carrying that service. Without
  // one it is reported as an ordinary double click.
  void dwuklik(int b, int s, double x, double y) override {
    platform::Workbook* serwer = ui.uslugi().workbook;
    if (serwer) ui.zdarzenie([&] { m_.userActivate(*serwer, b, s, x, y); });
    else Wiazanie::dwuklik(b, s, x, y);
  }

 private:
  Arkusz* a_;
  platform::OleObject& m_;
};

// Check and option boxes change only through the model.
class PoleWyboru : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Left empty so that a click does not flip the box; clicked is still raised and asks the model.
  // If the box flipped itself and the model refused, the unchanged revision would make odswiez
  // skip it and the wrong mark would stay.
  void nextCheckState() override {}
};

class PoleOpcji : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // Empty for the same reason as in PoleWyboru.
  void nextCheckState() override {}
};

class WiazanieWyboru : public Wiazanie {
 public:
  WiazanieWyboru(Interfejs& u, platform::CheckBox& m, PoleWyboru* w) : Wiazanie(u, m, w), b_(w), m_(m) {
    // The third state is needed for the model's value 2, shown as partly checked.
    w->setTristate(true);
    // The mouse reaches the model; the widget's click comes from the keyboard.
    QObject::connect(w, &QCheckBox::clicked, [this] { ui.zdarzenie([this] { m_.userClick(); }); });
  }
  void odswiezWlasne() override {
    kolory(b_, m_, QPalette::Window, QPalette::WindowText);
    tloPrzycisku(b_, m_);
    b_->setText(bezAmpersandu(m_.caption()));
    b_->setCheckState(m_.value() == 1 ? Qt::Checked : m_.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }

 private:
  PoleWyboru* b_;
  platform::CheckBox& m_;
};

class WiazanieOpcji : public Wiazanie {
 public:
  WiazanieOpcji(Interfejs& u, platform::OptionButton& m, PoleOpcji* w) : Wiazanie(u, m, w), b_(w), m_(m) {
    // Which options exclude each other is left to the models. Qt's own exclusion would clear
    // sibling buttons by itself and ignore setChecked(false) on the checked one.
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, [this] { ui.zdarzenie([this] { m_.userClick(); }); });
  }
  void odswiezWlasne() override {
    kolory(b_, m_, QPalette::Window, QPalette::WindowText);
    tloPrzycisku(b_, m_);
    b_->setText(bezAmpersandu(m_.caption()));
    b_->setChecked(m_.value());
  }

 private:
  PoleOpcji* b_;
  platform::OptionButton& m_;
};

// Text boxes: every edit goes through the model (KeyPress, maximum length,
// read-only), and the widget shows the model's text.
class WiazaniePola : public Wiazanie {
 public:
  WiazaniePola(Interfejs& u, platform::TextBox& m, QWidget* w) : Wiazanie(u, m, w), m_(m) {
    // The widget's own menu and dropped text would change its contents without passing through the
    // model.
    w->setContextMenuPolicy(Qt::NoContextMenu);
    w->setAcceptDrops(false);
    // Lets composed characters arrive as input method events, which eventFilter below turns into
    // typing.
    w->setAttribute(Qt::WA_InputMethodEnabled, true);
  }
  // The mouse goes on to the widget as well, which places the caret and marks the selection
  // itself.
  bool bierny() const override { return false; }

 protected:
  // Both are positions in the model's text. kursor is the caret; zaznaczenie is the end of the
  // selection away from the caret, or -1 when nothing is selected.
  virtual int kursor() const = 0;
  virtual int zaznaczenie() const = 0;

  // The caret and selection of the widget, as the model's.
  void zgrajKursor() {
    // A selection may run either way. Anchor 2 and caret 5 give start 2, length 3; anchor 5 and
    // caret 2 first give start 5, length 3, and the last line moves the start to 2. This runs
    // outside zdarzenie, so no refresh comes between the steps.
    const int sel = zaznaczenie();
    const int k = kursor();
    m_.setSelStart(sel >= 0 ? sel : k);
    m_.setSelLength(sel >= 0 ? std::abs(k - sel) : 0);
    if (sel >= 0 && k < sel) m_.setSelStart(k);
  }
  void wpisz(const std::string& b) {
    // One event per byte, so the model can judge and place the characters singly.
    for (char c : b) ui.zdarzenie([&] { m_.type(static_cast<unsigned char>(c)); });
  }

  // Keys go to the model; the desktop's editing keys become its editing
  // commands, the caret keys stay the widget's.
  bool klawisz(QKeyEvent* e, int vk, int shift) override {
    if (e->type() == QEvent::KeyRelease) return Wiazanie::klawisz(e, vk, shift);
    // The arrow keys and the mouse move the widget's caret without telling the model, so the model
    // must catch up before it handles a key.
    zgrajKursor();
    platform::KeyUse u = platform::KeyUse::Unused;
    if (vk) ui.zdarzenie([&] { u = m_.userKeyDown(vk, shift); });
    if (u != platform::KeyUse::Unused) return true;
    // The widget selects everything itself; the model learns of it from zgrajKursor at the next
    // key.
    if (e->matches(QKeySequence::SelectAll)) return false;
    platform::Clipboard* schowek = ui.uslugi().clipboard;
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
      // Without a clipboard service the key is still swallowed, or the widget would cut or paste
      // on its own.
      if (!schowek) return true;
      if (e->matches(QKeySequence::Copy)) ui.zdarzenie([&] { m_.userCopy(*schowek); });
      else if (e->matches(QKeySequence::Paste)) ui.zdarzenie([&] { m_.userPaste(*schowek); });
      else ui.zdarzenie([&] { m_.userCut(*schowek); });
      return true;
    }
    // Stands ahead of the Ctrl test so that Ctrl+Left and the like still move the caret.
    if (nawigacja(vk)) return false;
    // Ctrl+Z, for example, stops here and does not reach the widget's own undo, which would change
    // text behind the model's back.
    if (shift & 2) return true;
    wpisz(znaki(e));
    // True even when nothing was typed: the widget must not insert the character a second time.
    return true;
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    // By the time of the release the press and the moves have set the caret, so the model has it
    // before its MouseUp is raised.
    if (o == widget && e->type() == QEvent::MouseButtonRelease && !ui.zakonczony()) zgrajKursor();
    if (o == widget && e->type() == QEvent::InputMethod && !ui.zakonczony()) {
      zgrajKursor();
      // Finished text is typed through the model, and the event is stopped so that the widget does
      // not insert it too. While a character is still being composed the string is empty and
      // nothing is typed.
      wpisz(bajty(static_cast<QInputMethodEvent*>(e)->commitString()));
      return true;
    }
    return Wiazanie::eventFilter(o, e);
  }

  platform::TextBox& m_;
};

class WiazanieLinii : public WiazaniePola {
 public:
  WiazanieLinii(Interfejs& u, platform::TextBox& m, QLineEdit* w) : WiazaniePola(u, m, w), e_(w) {
    // Stops a selection from being dragged out of the field with the mouse.
    w->setDragEnabled(false);
  }
  void odswiezWlasne() override {
    kolory(e_, m_, QPalette::Base, QPalette::Text);
    const QString t = tekst(m_.text());
    // setText moves the caret and drops the selection, so equal text is left alone. The text has
    // to be in place before the selection below, whose positions refer to it.
    if (e_->text() != t) e_->setText(t);
    e_->setReadOnly(m_.locked());
    e_->setAlignment(wyrownanie(m_.alignment()) | Qt::AlignVCenter);
    if (m_.selLength() > 0) e_->setSelection(m_.selStart(), m_.selLength());
    else e_->setCursorPosition(m_.selStart());
  }

 protected:
  int kursor() const override { return e_->cursorPosition(); }
  int zaznaczenie() const override {
    if (!e_->hasSelectedText()) return -1;
    // QLineEdit tells where the selection starts and how long it is, so the anchor is worked out
    // from the caret. For start 2 and length 3, a caret at 2 puts the anchor at 5; a caret at 5
    // puts it at 2.
    const int s = e_->selectionStart();
    return s == e_->cursorPosition() ? s + e_->selectionLength() : s;
  }

 private:
  QLineEdit* e_;
};

class WiazanieTekstu : public WiazaniePola {
 public:
  WiazanieTekstu(Interfejs& u, platform::TextBox& m, QTextEdit* w) : WiazaniePola(u, m, w), e_(w) {
    w->setAcceptRichText(false);
    // Tab moves on to the next control instead of being typed into the text.
    w->setTabChangesFocus(true);
  }
  void odswiezWlasne() override {
    kolory(e_, m_, QPalette::Base, QPalette::Text);
    e_->viewport()->setAutoFillBackground(true);
    QString t = tekst(m_.text());
    // The pair is replaced first, or one break would turn into two. With bare line feeds the text
    // can be compared with toPlainText, which uses them as well.
    t.replace("\r\n", "\n").replace('\r', '\n');
    QTextOption o = e_->document()->defaultTextOption();
    o.setAlignment(wyrownanie(m_.alignment()));
    e_->document()->setDefaultTextOption(o);
    // Setting equal text again would throw away the caret and the scroll position.
    if (e_->toPlainText() != t) e_->setPlainText(t);
    e_->setReadOnly(m_.locked());
    // Bit 2 stands for the vertical bar and bit 1 for the horizontal, so 3 allows both. Lines wrap
    // at the widget's width unless the horizontal bar is allowed.
    e_->setVerticalScrollBarPolicy((m_.scrollBars() & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    e_->setHorizontalScrollBarPolicy((m_.scrollBars() & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    e_->setLineWrapMode((m_.scrollBars() & 1) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  }

 protected:
  // Positions in the model's text, where a line break is two characters.
  int wModelu(int p) const {
    // Adds one for each line break ahead of the position. In "ab", break, "cd", position 4 lies
    // after the c with one break before it and becomes 5.
    const QString t = e_->toPlainText().left(p);
    return p + static_cast<int>(t.count('\n'));
  }
  int kursor() const override { return wModelu(e_->textCursor().position()); }
  int zaznaczenie() const override {
    const QTextCursor c = e_->textCursor();
    return c.hasSelection() ? wModelu(c.anchor()) : -1;
  }

 private:
  QTextEdit* e_;
};

class WiazanieListy : public Wiazanie {
 public:
  WiazanieListy(Interfejs& u, platform::ListBox& m, QListWidget* w)
      : Wiazanie(u, m, w), l_(w), widok_(w->viewport()), m_(m) {
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // As the old list box: an item wider than the list is cut at its edge.
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setTextElideMode(Qt::ElideNone);
    // The signal also comes when odswiezWlasne refills the list or sets its row, and that must not
    // count as a choice by the user. A row the model already has is not reported again.
    QObject::connect(w, &QListWidget::currentRowChanged, [this](int r) {
      if (!ui.odswiezanie() && r != m_.listIndex()) ui.zdarzenie([&] { m_.userSelect(r); });
    });
    // Mouse events over the items go to the viewport, not to the list widget, so it needs the
    // filter too.
    widok_->installEventFilter(this);
  }
  bool bierny() const override { return false; }

 protected:
  // The mouse on the items: the model's events, and the widget chooses.
  // The viewport is compared as it was kept: while the list is being
  // destroyed its own part is gone, but the viewport still sends events.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == widok_ && !ui.zakonczony()) {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
          mysz(static_cast<QMouseEvent*>(e));
          // Passed on, so that the list moves its current row and currentRowChanged follows.
          return false;
        default:
          return false;
      }
    }
    return Wiazanie::eventFilter(o, e);
  }

 public:
  void odswiezWlasne() override {
    kolory(l_, m_, QPalette::Base, QPalette::Text);
    const auto& pozycje = m_.items();
    // The count is compared first and then the texts up to the first difference. An unchanged list
    // is not rebuilt, which would lose its scroll position.
    bool rowne = l_->count() == static_cast<int>(pozycje.size());
    for (int i = 0; rowne && i < l_->count(); ++i) rowne = l_->item(i)->text() == tekst(pozycje[static_cast<size_t>(i)]);
    if (!rowne) {
      l_->clear();
      for (const auto& p : pozycje) l_->addItem(tekst(p));
    }
    // Set after any refill, as clear() drops the current row. An index below 0 means no choice,
    // and then the highlight is removed as well.
    l_->setCurrentRow(m_.listIndex());
    if (m_.listIndex() < 0) l_->clearSelection();
  }

 private:
  QListWidget* l_;
  QWidget* widok_;
  platform::ListBox& m_;
};

class WiazanieSiatki : public Wiazanie {
 public:
  WiazanieSiatki(Interfejs& u, platform::Grid& m, Siatka* w) : Wiazanie(u, m, w), s_(w), widok_(w->viewport()), g_(m) {
    // As with the list, the mouse arrives at the viewport and the keys and focus at the grid
    // widget.
    widok_->installEventFilter(this);
  }
  bool bierny() const override { return false; }
  void odswiezWlasne() override {
    kolory(s_, g_, QPalette::Base, QPalette::Text);
    s_->odswiez();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (ui.zakonczony()) return false;
    if (o == widok_) {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
          myszSiatki(static_cast<QMouseEvent*>(e));
          // The model decides what a click selects, so the view must not handle the mouse itself.
          return true;
        default:
          return false;
      }
    }
    // Asks the viewport, a widget of its own, to repaint when the grid gains or loses the focus.
    if (o == widget && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) widok_->update();
    return Wiazanie::eventFilter(o, e);
  }

  void myszSiatki(QMouseEvent* m) {
    const QPoint p = m->position().toPoint();
    const double x = twipsy(p.x()), y = twipsy(p.y());
    const int s = stanShift(m->modifiers());
    // The model gets the cell along with the position; -1 stands for both until komorka sets them.
    int r = -1, c = -1;
    s_->komorka(p, r, c);
    switch (m->type()) {
      case QEvent::MouseButtonPress:
        // The focus is taken first, so that the FocusIn it causes can move the model's focus here
        // before the press is reported.
        if (m->button() == Qt::LeftButton) s_->setFocus(Qt::MouseFocusReason);
        ui.zdarzenie([&] { g_.userMouseDown(przyciskMyszy(m->button()), s, x, y, r, c); });
        break;
      case QEvent::MouseMove:
        ui.zdarzenie([&] { g_.userMouseMove(przyciskMyszy(m->buttons()), s, x, y, r, c); });
        break;
      case QEvent::MouseButtonRelease:
        ui.zdarzenie([&] { g_.userMouseUp(przyciskMyszy(m->button()), s, x, y, r, c); });
        break;
      // Just the double click is left at this point: eventFilter sends no other types here.
      default:
        ui.zdarzenie([&] { g_.userDblClick(przyciskMyszy(m->button()), s, x, y, r, c); });
        break;
    }
  }

  bool klawisz(QKeyEvent* e, int vk, int shift) override {
    if (e->type() == QEvent::KeyRelease) return Wiazanie::klawisz(e, vk, shift);
    platform::KeyUse u = platform::KeyUse::Unused;
    if (vk) ui.zdarzenie([&] {
      u = g_.userKey(vk, shift);
      // Called inside the event, so it comes before the refresh that zdarzenie makes.
      if (u == platform::KeyUse::Used) s_->pokazBiezaca();
    });
    if (u != platform::KeyUse::Unused) return true;
    // A Tab the model has no use for is left to Qt, which moves the focus.
    if (vk == platform::vk::Tab) return false;
    for (char b : znaki(e)) ui.zdarzenie([&] { g_.userKeyPress(static_cast<unsigned char>(b)); });
    // Other keys stop here, or the view would move through its cells by itself.
    return true;
  }

 private:
  Siatka* s_;
  QWidget* widok_;
  platform::Grid& g_;
};

}  // namespace

// Builds widgets and bindings for a container's controls, going down into nested containers. The
// parent widget owns the new widgets, while ui owns the bindings.
void zbudujDzieci(Interfejs& ui, platform::Container& kontener, QWidget* rodzic) {
  for (Control* c : kontener.children()) {
    // The first matching type wins, so a type derived from another must be tested ahead of it; the
    // general Container stands last. A control matching no test gets no widget, and
    // Interfejs::widget returns null for it.
    if (auto* g = dynamic_cast<platform::Grid*>(c)) {
      ui.dodaj(std::make_unique<WiazanieSiatki>(ui, *g, new Siatka(*g, rodzic)));
    } else if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
      // The choice is made once, when the window is built; a later change of multiLine does not
      // swap the widget.
      if (t->multiLine()) ui.dodaj(std::make_unique<WiazanieTekstu>(ui, *t, new QTextEdit(rodzic)));
      else ui.dodaj(std::make_unique<WiazanieLinii>(ui, *t, new QLineEdit(rodzic)));
    } else if (auto* b = dynamic_cast<platform::Button*>(c)) {
      ui.dodaj(std::make_unique<WiazaniePrzycisku>(ui, *b, new QPushButton(rodzic)));
    } else if (auto* k = dynamic_cast<platform::CheckBox*>(c)) {
      ui.dodaj(std::make_unique<WiazanieWyboru>(ui, *k, new PoleWyboru(rodzic)));
    } else if (auto* o = dynamic_cast<platform::OptionButton*>(c)) {
      ui.dodaj(std::make_unique<WiazanieOpcji>(ui, *o, new PoleOpcji(rodzic)));
    } else if (auto* l = dynamic_cast<platform::ListBox*>(c)) {
      ui.dodaj(std::make_unique<WiazanieListy>(ui, *l, new QListWidget(rodzic)));
    } else if (auto* e = dynamic_cast<platform::Label*>(c)) {
      ui.dodaj(std::make_unique<WiazanieEtykiety>(ui, *e, new QLabel(rodzic)));
    } else if (auto* ob = dynamic_cast<platform::OleObject*>(c)) {
      ui.dodaj(std::make_unique<WiazanieObiektu>(ui, *ob, new Arkusz(rodzic)));
    } else if (auto* p = dynamic_cast<platform::Picture*>(c)) {
      ui.dodaj(std::make_unique<WiazanieObrazu>(ui, *p, new QLabel(rodzic)));
    } else if (auto* f = dynamic_cast<platform::Container*>(c)) {
      auto* panel = new Panel(rodzic);
      ui.dodaj(std::make_unique<WiazanieRamki>(ui, *f, panel));
      // The container's own binding is added before its children's, so it is also refreshed before
      // them.
      zbudujDzieci(ui, *f, panel);
    }
  }
}

// ---------------------------------------------------------------- front-end

Interfejs::Interfejs(std::function<void()> koniecProgramu) : koniecProgramu_(std::move(koniecProgramu)) {
  // These callbacks are how the windows reach this object. They hold its address, so it must stay
  // in place and outlive the windows.
  gospodarz_.wykonaj = [this](const std::function<void()>& f) { zdarzenie(f); };
  gospodarz_.wTrakcieOdswiezania = [this] { return odswiezanie(); };
  gospodarz_.poKoncu = [this] { return zakonczony(); };
  gospodarz_.zamknijProgram = [this] { zakoncz(); };
  gospodarz_.zapamietajMenu = [this](Menu m) { dodajMenu(m); };
}

// Windows are removed one at a time from the back because a later one may have an earlier one's
// window as its parent.
Interfejs::~Interfejs() {
  // No event reaches the models while the windows (and with them the
  // widgets) go, last opened first.
  zakonczony_ = true;
  while (!okna_.empty()) okna_.pop_back();
}

// The index keeps a bare pointer and the vector the ownership. The pointer is taken before the
// move and stays good when the vector grows, as the binding itself does not move.
void Interfejs::dodaj(std::unique_ptr<Wiazanie> w) {
  wgModelu_[&w->model] = w.get();
  wiazania_.push_back(std::move(w));
}

// The gate for events on their way to the models. Calls can nest: a handler may open a modal form,
// whose own loop brings further events before the first returns.
void Interfejs::zdarzenie(const std::function<void()>& f) {
  if (zakonczony_) return;
  ++glebokosc_;
  try {
    f();
  } catch (const platform::ProgramEnded&) {
    // The end of the program arrives here as an exception, raised for instance by pokazModalnie to
    // unwind the handler that called it.
    zakoncz();
  } catch (const std::exception& e) {
    // Reported and dropped, so that the failure does not pass through Qt's event loop and the
    // program goes on.
    std::fprintf(stderr, "dorvask: unhandled failure in an event: %s\n", e.what());
  }
  --glebokosc_;
  // Also done after a reported failure, since the handler may have changed some models before it
  // failed.
  if (!zakonczony_) odswiez();
}

void Interfejs::odswiez() {
  // A counter and not a flag: when a refresh starts inside another, the inner one's end must not
  // make the outer look finished.
  ++odswiezanie_;
  for (auto& o : okna_) o->odswiez();
  for (auto& w : wiazania_) w->odswiez();
  // Each window's focus stands where its model put it.
  for (auto& w : wiazania_) {
    // Focus is dealt with after the bindings, because a widget that has just been shown or enabled
    // can take it only then. The form's surface is passed over.
    if (w->powierzchnia || !w->model.hasFocus()) continue;
    QWidget* okno = w->widget->window();
    // The window's own focus widget is compared, so the focus is also kept right in a window that
    // is not active. Hidden or disabled widgets are left out, as they cannot take it.
    if (okno->focusWidget() != w->widget && w->widget->isVisible() && w->widget->isEnabled())
      w->widget->setFocus(Qt::OtherFocusReason);
  }
  for (Menu& m : menu_) {
    // Works like the bindings: an entry with an unchanged revision is skipped.
    if (m.model->revision() == m.wersja) continue;
    m.wersja = m.model->revision();
    if (!m.model->separator()) m.akcja->setText(tekst(m.model->caption()));
    m.akcja->setEnabled(m.model->enabled());
    m.akcja->setVisible(m.model->visible());
    // Once checkable, an action stays so, and unticking it clears the mark. This comes before
    // setChecked because a check mark needs a checkable action.
    m.akcja->setCheckable(m.model->checked() || m.akcja->isCheckable());
    m.akcja->setChecked(m.model->checked());
  }
  --odswiezanie_;
}

OknoFormy& Interfejs::okno(platform::Form& f, bool modalne, platform::Form* wlasciciel) {
  // A form has one window at most. If it exists it is returned as it is, and the other two
  // arguments have no effect.
  if (OknoFormy* o = znajdz(f)) return *o;
  QWidget* rodzic = nullptr;
  if (wlasciciel)
    if (OknoFormy* w = znajdz(*wlasciciel)) rodzic = w->okno();
  okna_.push_back(std::make_unique<OknoFormy>(gospodarz_, f, modalne, rodzic));
  OknoFormy& o = *okna_.back();
  auto w = std::make_unique<Wiazanie>(*this, f, o.powierzchnia());
  // Must be set before the first refresh, or the surface would be placed and sized like an
  // ordinary control.
  w->powierzchnia = true;
  dodaj(std::move(w));
  zbudujDzieci(*this, f, o.powierzchnia());
  o.sledzRozmiar();
  odswiez();
  return *okna_.back();
}

// Compares addresses, so it finds the window of this very form object; null when it has none.
OknoFormy* Interfejs::znajdz(const platform::Form& f) {
  for (auto& o : okna_)
    if (&o->forma == &f) return o.get();
  return nullptr;
}

// Shows the form and returns when its window is closed. If the program has ended, before or
// meanwhile, it throws ProgramEnded so that the calling handler does not carry on; zdarzenie
// catches it.
void Interfejs::pokazModalnie(platform::Form& f, platform::Form* wlasciciel) {
  if (zakonczony_) throw platform::ProgramEnded{};
  OknoFormy& o = okno(f, true, wlasciciel);
  // The model is made visible and the widgets brought up to date before the call below starts
  // waiting.
  f.show();
  odswiez();
  o.wykonaj();
  if (zakonczony_) throw platform::ProgramEnded{};
}

// May be called repeatedly; later calls do nothing. The flag is set first, so events raised by the
// closing windows no longer reach the models.
void Interfejs::zakoncz() {
  if (zakonczony_) return;
  zakonczony_ = true;
  // Closing the open modal dialogs lets their waiting loops return, and pokazModalnie then throws.
  // The cast relies on modal windows being QDialog objects.
  for (auto& o : okna_)
    if (o->modalne && o->okno()->isVisible()) static_cast<QDialog*>(o->okno())->done(0);
  if (koniecProgramu_) koniecProgramu_();
}

// Null when the control has no binding, so callers must check.
QWidget* Interfejs::widget(const Control& c) const {
  auto it = wgModelu_.find(&c);
  return it == wgModelu_.end() ? nullptr : it->second->widget;
}

// Looks the entry up by the model's address; null when it was not registered through dodajMenu.
QAction* Interfejs::akcja(const platform::MenuItem& m) const {
  for (const Menu& x : menu_)
    if (x.model == &m) return x.akcja;
  return nullptr;
}

}  // namespace qtfront
