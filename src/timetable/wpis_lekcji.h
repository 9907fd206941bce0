// Manual lesson entry on the planning screen: the checks and questions of
// one lesson put into, replaced in or taken out of a class cell of a day
// grid, then the change over the document, then the grids brought up to date
// from what the change reports.
#pragma once
#include <string>
#include <string_view>

#include "timetable/lekcja.h"

namespace app {
struct Aplikacja;
}

namespace timetable {

// Enters the code in `zaznaczenie.wpis` into the selected cell of klasa(d); the
// caller has written the typed code into the cell's text. Every question is
// asked before anything changes; a refusal, a "Nie" or a failure leaves the
// plan, the pools and the counters as they were.
void wpisLekcji(app::Aplikacja& a, int d);

// A change made: the selection state takes the class's lessons left, and
// the grids of day d (and Text3, unless a whole day is being cleared) show
// the change.
void pokazZmiane(app::Aplikacja& a, int d, const ZmianaWpisu& z);

// Gaps (k 1) or distances (k 0) from row r to the teacher's nearest lessons
// above and below, into okienkoGora and okienkoDol (see `okienka`).
void okienkaNauczyciela(app::Aplikacja& a, int d, int r, long S, int k);

// The Polish word for n free periods, into slowoOkienko.
void odmianaOkienka(app::Aplikacja& a, int n);
std::string slowoOkienka(int n);

}  // namespace timetable
