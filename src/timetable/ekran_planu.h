// The planning screen: the top menu's preparation and its figures, the codes
// and the subjects view, the fills of the day grids, the day switch and the
// grids' focus handlers.
#pragma once
#include <string>

#include "timetable/dokument.h"

namespace app {
struct Aplikacja;
}

namespace timetable {

// The top menu "&Układanie planu" opens: hides the other screens and works
// out the planning figures. The first step of pic(7) and pic(8) too.
void przygotujPlanowanie(app::Aplikacja& a);
// sredniaLekcji, pelnaDlugoscPuli, dlugoscWiersza, liczbaNauczycieli and
// celDzienny; with no classes, no days or no teachers the figures are 0.
void policzPlanowanie(app::Aplikacja& a);
// "&Ręczne i automatyka" (pic(7)) and "&Przedmioty" (pic(8)).
void otworzWidokKodow(app::Aplikacja& a);
void otworzWidokPrzedmiotow(app::Aplikacja& a);

// Fills klasa(d) from a class day string of w-character cells (3 planKlas,
// 7 planKlasPrzedmiotow) with columns cw twips wide, and rebuilds the day's
// column maps.
void wypelnijPlanKlas(app::Aplikacja& a, int d, int w, double cw, const std::string& s);
// Fills naucz(d) from planNauczycieli(d), n characters a cell shown.
void wypelnijPlanNauczycieli(app::Aplikacja& a, int d, int w, double cw, const std::string& s, int n);
// Option3d(d): shows day d's grids, filling those not filled in this view.
void zmienDzien(app::Aplikacja& a, int d);

// The grids' focus: header marks and the enabling of the class-data controls.
void klasaGotFocus(app::Aplikacja& a, int d);
void klasaLostFocus(app::Aplikacja& a, int d);
void nauczGotFocus(app::Aplikacja& a, int d);
void nauczLostFocus(app::Aplikacja& a, int d);


}  // namespace timetable
