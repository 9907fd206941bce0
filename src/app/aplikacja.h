// The application object: owns every piece of state that the program keeps
// for its whole run, its windows and the platform services it uses. The
// main window comes first, then the shell's part (services, settings, dialog
// protocol, message dialog), which sees the window as its frame; the school
// data, the plan and the overtime records sit beside them.
#pragma once
#include "app/plany.h"
#include "overtime/rozliczenie.h"
#include "platform/services.h"
#include "school_data/dane_szkoly.h"
#include "shell/powloka.h"
#include "timetable/plan.h"
#include "timetable/wybor.h"

namespace app {

// The main window, built before the shell's part that keeps it as its frame.
struct OknoGlowne {
  PLANY okno;
};

struct Aplikacja : OknoGlowne, shell::Powloka {
  explicit Aplikacja(platform::Services s);

  using OknoGlowne::okno;

  school_data::DaneSzkoly szk;
  timetable::Plan plan;
  timetable::Wybor wybor;  // the planning screen's typing and selection state
  overtime::Nadgodziny ndg;
};

}  // namespace app
