// The planning screen: the top menu's preparation and its figures, the codes
// and the subjects view, the fills of the day grids, the day switch and the
// grids' focus handlers.
#pragma once
#include <string>

namespace shell {
struct Aplikacja;
}

namespace timetable {

// The top menu "&Układanie planu" opens: hides the other screens and works
// out the planning figures. The first step of pic(7) and pic(8) too.
void przygotujPlanowanie(shell::Aplikacja& a);
// sredniaLekcji, pelnaDlugoscPuli, dlugoscWiersza, liczbaNauczycieli and
// celDzienny; with no classes, no days or no teachers the figures are 0.
void policzPlanowanie(shell::Aplikacja& a);
// "&Ręczne i automatyka" (pic(7)) and "&Przedmioty" (pic(8)).
void otworzWidokKodow(shell::Aplikacja& a);
void otworzWidokPrzedmiotow(shell::Aplikacja& a);

// Fills klasa(d) from a class day string of w-character cells (3 planKlas,
// 7 planKlasPrzedmiotow) with columns cw twips wide, and rebuilds the day's
// column maps.
void wypelnijPlanKlas(shell::Aplikacja& a, int d, int w, double cw, const std::string& s);
// Fills naucz(d) from planNauczycieli(d), n characters a cell shown.
void wypelnijPlanNauczycieli(shell::Aplikacja& a, int d, int w, double cw, const std::string& s, int n);
// Option3d(d): shows day d's grids, filling those not filled in this view.
void zmienDzien(shell::Aplikacja& a, int d);

// The grids' focus: header marks and the enabling of the class-data controls.
void klasaGotFocus(shell::Aplikacja& a, int d);
void klasaLostFocus(shell::Aplikacja& a, int d);
void nauczGotFocus(shell::Aplikacja& a, int d);
void nauczLostFocus(shell::Aplikacja& a, int d);

// Nothing placed: every lesson still in the pools and no general room in use.
bool nicNieUmieszczono(const shell::Aplikacja& a);

}  // namespace timetable
