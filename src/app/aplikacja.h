// The application object: owns every piece of state that the program keeps
// for its whole run, its windows and the platform services it uses. The
// main window comes first, then the shell's part (services, settings, dialog
// protocol, message dialog), which sees the window as its frame; the school
// data, the plan and the overtime records sit beside them.
#pragma once
#include "app/plany.h"
#include "files_output/stan_wydruku.h"
#include "overtime/godziny.h"
#include "overtime/rozliczenie.h"
#include "platform/services.h"
#include "school_data/dane_szkoly.h"
#include "shell/powloka.h"
#include "timetable/kontekst_ukladania.h"
#include "timetable/plan.h"
#include "timetable/liczby_planowania.h"
#include "timetable/stan_siatek.h"
#include "timetable/zaznaczenie.h"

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
  // The planning screen's state apart from the plan.
  timetable::Zaznaczenie zaznaczenie;
  timetable::StanSiatek siatki;
  timetable::LiczbyPlanowania liczby;
  overtime::Nadgodziny ndg;
  timetable::StanUkladania ukladanie;  // what lasts between automatic presses
  files_output::StanWydruku wydruk;
  overtime::Godziny godziny;  // the overtime window
};

}  // namespace app
