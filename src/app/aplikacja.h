// The application object: owns every piece of state that the program keeps
// for its whole run, its windows and the platform services it uses. The
// shell's part (services, settings, dialog protocol, the windows) is its
// base; the school data, the plan and the overtime records sit beside it.
#pragma once
#include "overtime/godziny.h"
#include "overtime/rozliczenie.h"
#include "platform/services.h"
#include "school_data/dane_szkoly.h"
#include "shell/powloka.h"
#include "timetable/plan.h"
#include "timetable/wybor.h"

namespace app {

struct Aplikacja : shell::Powloka {
  explicit Aplikacja(platform::Services s);

  school_data::DaneSzkoly szk;
  timetable::Plan plan;
  timetable::Wybor wybor;  // the planning screen's typing and selection state
  overtime::Nadgodziny ndg;
  overtime::Godziny godziny;  // the overtime window
};

}  // namespace app
