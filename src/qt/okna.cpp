/*
 * Keeps a form's model and its Qt window in step, in both directions. odswiez() carries title,
 * place, size and visibility from the form to the window; moves, size changes and closing come
 * back through przesunieto(), zmienionoRozmiar() and zamykanie(). wersja_ holds the form revision
 * the window already shows, and ustawiam_ is set while odswiez() works, so that its own moves are
 * not taken for the user's. Code of the form runs through ui_.wykonaj(), as one event of the
 * front-end.
 */
#include "qt/okna.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "qt/konwersja.h"

namespace qtfront {

void GlowneOkno::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  o_.przesunieto();
}

void GlowneOkno::closeEvent(QCloseEvent* e) { o_.zamykanie(e); }

OknoModalne::OknoModalne(OknoFormy& o, QWidget* wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), o_(o) {
  setModal(true);
}

void OknoModalne::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  o_.przesunieto();
}

// Refuses a close request; a modal window ends through done() in odswiez() once its form is
// hidden.
void OknoModalne::closeEvent(QCloseEvent* e) { e->ignore(); }

namespace {

// Watches the surface: its size is the form's inner size.
class StrazRozmiaru : public QObject {
 public:
  StrazRozmiaru(OknoFormy& o, QObject* rodzic) : QObject(rodzic), o_(o) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) o_.zmienionoRozmiar();
    return false;
  }

 private:
  OknoFormy& o_;
};

}  // namespace

OknoFormy::OknoFormy(GospodarzOkien& ui, platform::Form& f, bool m, QWidget* wlasciciel)
    : forma(f), modalne(m), ui_(ui) {
  // Made without a parent; the layout, setParent() or setCentralWidget() below hands it to the
  // window, which then owns it.
  powierzchnia_ = new QWidget;
  if (modalne) {
    auto* d = new OknoModalne(*this, wlasciciel);
    if (!f.menuBar().empty()) {
      // A modal window with a menu bar of its own: the bar above the surface.
      auto* uklad = new QVBoxLayout(d);
      uklad->setContentsMargins(0, 0, 0, 0);
      uklad->setSpacing(0);
      pasek_ = new QMenuBar(d);
      zbudujMenu(pasek_);
      uklad->setMenuBar(pasek_);
      uklad->addWidget(powierzchnia_);
    } else {
      powierzchnia_->setParent(d);
    }
    okno_ = d;
  } else {
    auto* g = new GlowneOkno(*this);
    Qt::WindowFlags flagi = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.minButton()) flagi |= Qt::WindowMinimizeButtonHint;
    if (f.maxButton()) flagi |= Qt::WindowMaximizeButtonHint;
    g->setWindowFlags(flagi);
    g->setCentralWidget(powierzchnia_);
    if (!f.menuBar().empty()) zbudujMenu(g->menuBar());
    okno_ = g;
  }
  // Closing must not delete the window, since the destructor does that and a form can be shown
  // again.
  okno_->setAttribute(Qt::WA_DeleteOnClose, false);
}

// Size changes reach zmienionoRozmiar() only after this call. The watcher belongs to the surface
// and goes with it.
void OknoFormy::sledzRozmiar() { powierzchnia_->installEventFilter(new StrazRozmiaru(*this, powierzchnia_)); }

OknoFormy::~OknoFormy() { delete okno_; }

void OknoFormy::zbudujMenu(QMenuBar* pasek) {
  for (platform::MenuItem* m : forma.menuBar()) {
    if (m->items().empty()) {
      QAction* a = pasek->addAction(tekst(m->caption()));
      QObject::connect(a, &QAction::triggered, [this, m] { ui_.wykonaj([m] { m->choose(); }); });
      ui_.zapamietajMenu({m, a});
    } else {
      QMenu* menu = pasek->addMenu(tekst(m->caption()));
      zbudujMenu(menu, *m);
    }
  }
}

void OknoFormy::zbudujMenu(QMenu* menu, platform::MenuItem& m) {
  ui_.zapamietajMenu({&m, menu->menuAction()});
  // Opening a menu is its Click.
  QObject::connect(menu, &QMenu::aboutToShow, [this, &m] {
    if (!ui_.wTrakcieOdswiezania()) ui_.wykonaj([&m] { if (m.Click) m.Click(); });
  });
  for (platform::MenuItem* p : m.items()) {
    if (p->separator()) {
      QAction* a = menu->addSeparator();
      ui_.zapamietajMenu({p, a});
    } else if (!p->items().empty()) {
      zbudujMenu(menu->addMenu(tekst(p->caption())), *p);
    } else {
      QAction* a = menu->addAction(tekst(p->caption()));
      QObject::connect(a, &QAction::triggered, [this, p] { ui_.wykonaj([p] { p->choose(); }); });
      ui_.zapamietajMenu({p, a});
    }
  }
}

void OknoFormy::odswiez() {
  // przesunieto() and zmienionoRozmiar() also mark a revision as shown and may thereby swallow the
  // form's hiding. A hidden modal form whose window is still up therefore goes on, or exec() in
  // wykonaj() would not return.
  if (forma.revision() == wersja_ && !(modalne && !forma.visible() && okno_->isVisible())) return;
  wersja_ = forma.revision();
  ustawiam_ = true;
  okno_->setWindowTitle(tekst(forma.caption()));
  const QPoint miejsce(piksele(forma.left()), piksele(forma.top()));
  if (modalne) {
    // The inner size holds every control of the dialog.
    double w = forma.scaleWidth() > 0 ? forma.scaleWidth() : forma.width();
    double h = forma.scaleHeight() > 0 ? forma.scaleHeight() : forma.height();
    for (platform::Control* c : forma.children())
      if (c->visible()) {
        // Leaves 60 twips, 4 pixels at 96 dpi, beyond the outermost control: a right edge at 3000
        // makes the width at least 3060 twips, 204 pixels.
        w = std::max(w, c->right() + 60);
        h = std::max(h, c->bottom() + 60);
      }
    const QSize klient(piksele(w), piksele(h));
    if (klient != klient_) {
      // With a menu bar the layout places the surface and the window needs the bar's height on
      // top; without one there is no layout, so the surface is sized by hand.
      if (pasek_) {
        okno_->setFixedSize(klient.width(), klient.height() + pasek_->sizeHint().height());
      } else {
        okno_->setFixedSize(klient);
        powierzchnia_->setGeometry(0, 0, klient.width(), klient.height());
      }
      klient_ = klient;
    }
    if (okno_->frameGeometry().topLeft() != miejsce) okno_->move(miejsce);
    if (!forma.visible() && okno_->isVisible()) static_cast<QDialog*>(okno_.data())->done(0);
  } else {
    const QRect ramka = okno_->frameGeometry();
    const QSize rozmiar(piksele(forma.width()), piksele(forma.height()));
    if (ramka.topLeft() != miejsce) okno_->move(miejsce);
    if (std::abs(ramka.width() - rozmiar.width()) > 1 || std::abs(ramka.height() - rozmiar.height()) > 1) {
      // The form's size includes the window frame, resize() does not. With a frame of 808 x 630
      // around 800 x 600, a wanted 1000 x 700 becomes resize(992, 670).
      const QSize brzeg = ramka.size() - okno_->size();
      okno_->resize(rozmiar - brzeg);
    }
    if (forma.visible() != okno_->isVisible()) okno_->setVisible(forma.visible());
  }
  ustawiam_ = false;
}

// For modal forms alone, as the window is cast to QDialog. A form that is already hidden returns
// at once; otherwise exec() waits for done(), and hiding the form afterwards also covers a dialog
// that ended by itself.
void OknoFormy::wykonaj() {
  odswiez();
  if (!forma.visible()) return;
  auto* d = static_cast<QDialog*>(okno_.data());
  d->exec();
  forma.setVisible(false);
}

void OknoFormy::przesunieto() {
  if (ustawiam_ || ui_.wTrakcieOdswiezania()) return;
  const QPoint p = okno_->frameGeometry().topLeft();
  // Compared in pixels, so rounding alone does not alter the form: at 96 dpi a left of 100 twips
  // stays 100 while the window stands at pixel 7, instead of becoming 105.
  if (piksele(forma.left()) != p.x()) forma.setLeft(twipsy(p.x()));
  if (piksele(forma.top()) != p.y()) forma.setTop(twipsy(p.y()));
  wersja_ = forma.revision();
}

void OknoFormy::zmienionoRozmiar() {
  if (modalne) {
    // A modal window's inner size follows its surface; its Resize runs at the
    // first showing and after every change of that size.
    const bool zmiana = piksele(forma.scaleWidth()) != powierzchnia_->width() ||
                        piksele(forma.scaleHeight()) != powierzchnia_->height();
    if (!zmiana && rozmiarZgloszony_) return;
    rozmiarZgloszony_ = true;
    if (zmiana) forma.setScaleSize(twipsy(powierzchnia_->width()), twipsy(powierzchnia_->height()));
  } else {
    forma.setScaleSize(twipsy(powierzchnia_->width()), twipsy(powierzchnia_->height()));
  }
  // The outer size is taken over only when the user resizes; during odswiez() the form's own width
  // and height are the source. The inner size above follows the surface in both cases.
  if (!modalne && !ustawiam_) {
    const QRect ramka = okno_->frameGeometry();
    if (std::abs(piksele(forma.width()) - ramka.width()) > 1) forma.setWidth(twipsy(ramka.width()));
    if (std::abs(piksele(forma.height()) - ramka.height()) > 1) forma.setHeight(twipsy(ramka.height()));
  }
  wersja_ = forma.revision();
  // One Resize for a burst of size changes, after the current event.
  if (rozmiarCzeka_) return;
  rozmiarCzeka_ = true;
  // With okno_ as context the call is dropped if the window is destroyed first. The flag is
  // cleared before the handler runs, so a Resize that changes the size again can queue another.
  QTimer::singleShot(0, okno_, [this] {
    rozmiarCzeka_ = false;
    ui_.wykonaj([this] { forma.resized(forma.scaleWidth(), forma.scaleHeight()); });
  });
}

void OknoFormy::zamykanie(QCloseEvent* e) {
  // Once the program has ended, windows close without running the form's handlers again.
  if (ui_.poKoncu()) {
    e->accept();
    return;
  }
  int anuluj = 0;
  // anuluj is read right after this, so wykonaj() has to run the handler before it returns. A
  // non-zero value keeps the window open, unless the handler itself ended the program.
  ui_.wykonaj([&] { if (forma.QueryUnload) forma.QueryUnload(anuluj); });
  if (anuluj != 0 && !ui_.poKoncu()) {
    e->ignore();
    return;
  }
  ui_.wykonaj([&] { if (forma.Unload) forma.Unload(); });
  e->accept();
  ui_.zamknijProgram();
}

}  // namespace qtfront
