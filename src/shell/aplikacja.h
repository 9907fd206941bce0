// The application object: owns every piece of state that the program keeps
// for its whole run, its windows and the platform services it uses.
#pragma once
#include "overtime/rozliczenie.h"
#include "platform/services.h"
#include "school_data/dane_szkoly.h"
#include "shell/informa.h"
#include "shell/plany.h"
#include "shell/stan.h"
#include "timetable/plan.h"
#include "timetable/wybor.h"

namespace shell {

struct Aplikacja {
  explicit Aplikacja(platform::Services s);
  Aplikacja(const Aplikacja&) = delete;
  Aplikacja& operator=(const Aplikacja&) = delete;

  platform::Services sv;

  Ustawienia ust;
  Komunikat kom;
  Widok widok;
  school_data::DaneSzkoly szk;
  timetable::Plan plan;
  timetable::Wybor wybor;  // the planning screen's typing and selection state
  overtime::Nadgodziny ndg;

  PLANY okno;
  Informa informa{kom};

  // Shows the message dialog modally over the main window and waits.
  void pytanie();
  // Sets the text and kind, shows the dialog, returns odpowiedz.
  int zapytaj(const std::string& komunikat, int rodzaj);
  // Ends the program at once: nothing after the call runs.
  [[noreturn]] void koniec();
};

}  // namespace shell
