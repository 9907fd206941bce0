// The planning screen's automatic-placement buttons: Command9 and Command11
// (the whole day, best of N), Command3 (one row), Command6 (one class),
// Command2 (one teacher) and the hidden Command10 (teacher first). The
// handlers ask, show the progress bar and the pointer, run the placement
// over the plan and bring the grids up to date when it ends.
#pragma once
#include "timetable/kontekst_ukladania.h"
#include "timetable/uklad_dnia.h"

namespace app {
struct Aplikacja;
}

namespace timetable {

// A placement context over the application's school and plan for day d,
// with the planning figures and the class grid's current cell.
KontekstUkladania kontekstDnia(app::Aplikacja& a, int d);

void Command9Klik(app::Aplikacja& a);
void Command11Klik(app::Aplikacja& a);
void Command3Klik(app::Aplikacja& a);
void Command6Klik(app::Aplikacja& a);
void Command2Klik(app::Aplikacja& a);
void Command10Klik(app::Aplikacja& a);

// Ends a run on screen: the progress bar hidden and emptied, the status
// panel shown, the current cell on row 2, column 1, the codes view, the
// default pointer.
void koniecUkladania(app::Aplikacja& a);

void polaczUkladanie(app::Aplikacja& a);

}  // namespace timetable
