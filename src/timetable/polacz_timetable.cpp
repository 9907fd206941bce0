/*
 * Connects the planning menu, its two views and the six day options to their handlers. The
 * handlers hold the application by reference, so it must outlive these connections.
 */
#include "platform/podlacz.h"
#include "shell/aplikacja.h"
#include "shell/polaczenia.h"
#include "timetable/ekran_planu.h"
#include "timetable/siatki_dnia.h"

namespace timetable {

void polaczPlan(shell::Aplikacja& a) {
  using platform::podlacz;
  polacz(static_cast<SiatkiDnia&>(a.okno), a);
  // The planning menu and its two views.
  podlacz(a.okno.ukladplan.Click, [&a] { przygotujPlanowanie(a); });
  podlacz(a.okno.ukladrecz.Click, [&a] { otworzWidokKodow(a); });
  podlacz(a.okno.przedmioty.Click, [&a] { otworzWidokPrzedmiotow(a); });
  // The day options.
  for (int d = 1; d <= 6; ++d)
    podlacz(a.okno.Option3d(d).Click, [&a, d] {
      // A click on an option that is not switched on changes no day.
      if (a.okno.Option3d(d).value()) zmienDzien(a, d);
    });
}

}  // namespace timetable
