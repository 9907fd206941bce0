// The application object: owns every piece of state that the program keeps
// for its whole run, its windows and the platform services it uses. The
// main window comes first, then the shell's part (services, settings, dialog
// protocol, message dialog), which sees the window as its frame, then the
// document (school data, plan, overtime records: a.szk, a.plan, a.ndg); the
// screens' own state sits beside them.
#pragma once
#include "app/plany.h"
#include "files_output/stan_wydruku.h"
#include "overtime/godziny.h"
#include "platform/services.h"
#include "shell/powloka.h"
#include "timetable/dokument.h"
#include "timetable/kontekst_ukladania.h"
#include "timetable/liczby_planowania.h"
#include "timetable/stan_siatek.h"
#include "timetable/zaznaczenie.h"

namespace app {

// The main window, built before the shell's part that keeps it as its frame.
struct OknoGlowne {
  PLANY okno;
};

struct Aplikacja : OknoGlowne, shell::Powloka, timetable::Dokument {
  explicit Aplikacja(platform::Services s);

  using OknoGlowne::okno;

  timetable::Dokument& dokument() { return *this; }
  const timetable::Dokument& dokument() const { return *this; }

  // The planning screen's state apart from the plan.
  timetable::Zaznaczenie zaznaczenie;
  timetable::StanSiatek siatki;
  timetable::LiczbyPlanowania liczby;
  timetable::StanUkladania ukladanie;  // what lasts between automatic presses
  files_output::StanWydruku wydruk;
  overtime::Godziny godziny;  // the overtime window
};

}  // namespace app
