// The window of a form: the main window (menu bar, surface, frame) or a
// modal dialog that only its own buttons close.
#pragma once
#include <QDialog>
#include <QMainWindow>
#include <QPointer>

class QMenuBar;

#include "platform/controls.h"

namespace qtfront {

class Interfejs;
class OknoFormy;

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
  OknoFormy(Interfejs& ui, platform::Form& f, bool modalne, QWidget* wlasciciel);
  ~OknoFormy();
  platform::Form& forma;
  const bool modalne;
  QWidget* okno() const { return okno_; }
  QWidget* powierzchnia() const { return powierzchnia_; }
  // Caption, place, size and visibility from the model.
  void odswiez();
  // Modal showing; returns when the model has hidden the form.
  void wykonaj();
  // From Qt to the model.
  void przesunieto();
  void zmienionoRozmiar();
  void zamykanie(QCloseEvent* e);

 private:
  void zbudujMenu(QMenuBar* pasek);
  void zbudujMenu(QMenu* menu, platform::MenuItem& m);
  Interfejs& ui_;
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
