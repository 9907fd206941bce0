// The Qt front-end: one widget per control model, the windows of the forms,
// and the dispatch of user input as model events. After every event the
// widgets whose models changed are brought up to date.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"
#include "qt/okna.h"

class QMenu;
class QAction;
class QMenuBar;
class QMouseEvent;

namespace qtfront {

class Interfejs;
class OknoFormy;

// One widget bound to one control model.
class Wiazanie : public QObject {
 public:
  Wiazanie(Interfejs& ui, platform::Control& model, QWidget* w);
  platform::Control& model;
  QWidget* widget;
  uint64_t wersja = 0;
  // The form's own surface keeps the window's geometry, not the model's.
  bool powierzchnia = false;
  void odswiez();

 protected:
  virtual void odswiezWlasne() {}
  // Mouse events stop at controls whose model does all a click does;
  // widgets that select or edit on their own (text, list) see them too.
  virtual bool bierny() const { return true; }
  // The user's mouse as the model's calls (MouseDown, MouseUp, the click).
  void mysz(QMouseEvent* m);
  virtual void dwuklik(int button, int shift, double x, double y);
  // A key that the control handles itself; true when it is used up.
  virtual bool klawisz(QKeyEvent* e, int vk, int shift);
  bool eventFilter(QObject* o, QEvent* e) override;
  Interfejs& ui;
};

class Interfejs {
 public:
  // koniecProgramu leaves the program's message loop once the program has
  // ended (main passes the application's quit; tests keep theirs running).
  explicit Interfejs(std::function<void()> koniecProgramu);
  ~Interfejs();
  Interfejs(const Interfejs&) = delete;
  Interfejs& operator=(const Interfejs&) = delete;

  // Runs one model event: the program's end is caught here, then the
  // widgets are refreshed.
  void zdarzenie(const std::function<void()>& f);
  void odswiez();
  // The window of a form, built at the first call. A modal window is a
  // dialog over the owner's window.
  OknoFormy& okno(platform::Form& f, bool modalne, platform::Form* wlasciciel = nullptr);
  OknoFormy* znajdz(const platform::Form& f);
  // Shows the form modally; returns when the form has hidden itself.
  void pokazModalnie(platform::Form& f, platform::Form* wlasciciel);
  // Ends the program: every window and message loop closes.
  void zakoncz();
  bool zakonczony() const { return zakonczony_; }
  bool odswiezanie() const { return odswiezanie_ > 0; }
  // The widget bound to a control model (tests and services).
  QWidget* widget(const platform::Control& c) const;
  QAction* akcja(const platform::MenuItem& m) const;

  // The services that the widgets use for the user's commands (the
  // clipboard of a text box, the server of an object container).
  const platform::Services& uslugi() const { return uslugi_; }
  void ustawUslugi(platform::Services s) { uslugi_ = s; }

  void dodaj(std::unique_ptr<Wiazanie> w);
  void dodajMenu(Menu m) { menu_.push_back(m); }

 private:
  GospodarzOkien gospodarz_;  // what the windows ask of this front-end
  std::vector<std::unique_ptr<Wiazanie>> wiazania_;
  std::vector<Menu> menu_;
  std::vector<std::unique_ptr<OknoFormy>> okna_;
  std::map<const platform::Control*, Wiazanie*> wgModelu_;
  platform::Services uslugi_;
  std::function<void()> koniecProgramu_;
  bool zakonczony_ = false;
  int odswiezanie_ = 0;
  int glebokosc_ = 0;
};

// Builds the widgets of a container's children into a parent widget.
void zbudujDzieci(Interfejs& ui, platform::Container& c, QWidget* rodzic);

// Old virtual-key code of a Qt key, 0 when there is none.
int kodKlawisza(const QKeyEvent* e);
// Shift state as the old platform gave it: 1 Shift, 2 Ctrl, 4 Alt.
int stanShift(Qt::KeyboardModifiers m);

}  // namespace qtfront
