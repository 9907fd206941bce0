// The window of a form: the main window (menu bar, surface, frame) or a
// modal dialog that only its own buttons close.
#pragma once
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

#include "platform/controls.h"

namespace qtfront {

class OknoFormy;

// Menu items of a form's menu bar.
struct Menu {
  platform::MenuItem* model;
  QAction* akcja;
  uint64_t wersja = 0;
};

// What a form's window asks of the front-end that holds it, as the
// front-end's own callbacks: running a model event, whether the widgets are
// being brought up to date, the program's end and the menu items it built.
struct GospodarzOkien {
  std::function<void(const std::function<void()>&)> wykonaj;
  std::function<bool()> wTrakcieOdswiezania;
  std::function<bool()> poKoncu;
  std::function<void()> zamknijProgram;
  std::function<void(Menu)> zapamietajMenu;
};

class GlowneOkno : public QMainWindow {
 public:
  explicit GlowneOkno(OknoFormy& o) : o_(o) {}

 protected:
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  OknoFormy& o_;
};

class OknoModalne : public QDialog {
 public:
  OknoModalne(OknoFormy& o, QWidget* wlasciciel);
  // Escape and the frame do not close it: only the model hiding itself.
  void reject() override {}

 protected:
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  OknoFormy& o_;
};

class OknoFormy {
 public:
  // The window and its empty surface; the front-end then binds the form's
  // controls into the surface and calls sledzRozmiar.
  OknoFormy(GospodarzOkien& ui, platform::Form& f, bool modalne, QWidget* wlasciciel);
  ~OknoFormy();
  platform::Form& forma;
  const bool modalne;
  QWidget* okno() const { return okno_; }
  QWidget* powierzchnia() const { return powierzchnia_; }
  // Caption, place, size and visibility from the model.
  void odswiez();
  // Modal showing; returns when the model has hidden the form.
  void wykonaj();
  // The surface's resizes reach the model from now on.
  void sledzRozmiar();
  // From Qt to the model.
  void przesunieto();
  void zmienionoRozmiar();
  void zamykanie(QCloseEvent* e);

 private:
  void zbudujMenu(QMenuBar* pasek);
  void zbudujMenu(QMenu* menu, platform::MenuItem& m);
  GospodarzOkien& ui_;
  QPointer<QWidget> okno_;  // a dialog goes with its owner's window
  QWidget* powierzchnia_ = nullptr;
  QSize klient_;
  bool ustawiam_ = false;
  bool rozmiarCzeka_ = false;
  bool rozmiarZgloszony_ = false;  // a modal window's first Resize has run
  QMenuBar* pasek_ = nullptr;      // a modal window's own menu bar
  uint64_t wersja_ = 0;
};

}  // namespace qtfront
