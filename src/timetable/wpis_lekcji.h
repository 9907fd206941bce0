// Manual lesson entry: one lesson put into, replaced in or taken out of a
// class cell of a day grid, with every check and question.
#pragma once
#include <string>
#include <string_view>

namespace app {
struct Aplikacja;
}

namespace timetable {

// Enters the code in `zaznaczenie.wpis` into the selected cell of klasa(d); the
// caller has written the typed code into the cell's text. Every question is
// asked before anything changes; a refusal, a "Nie" or a failure leaves the
// plan, the pools and the counters as they were.
void wpisLekcji(app::Aplikacja& a, int d);

// Gaps (k 1) or distances (k 0) from row r to the teacher's nearest lessons
// above and below, into okienkoGora and okienkoDol. S is the teacher's cell
// of row r in planNauczycieli(d); an unavailable hour counts as free.
void okienkaNauczyciela(app::Aplikacja& a, int d, int r, long S, int k);

// The Polish word for n free periods, into slowoOkienko.
void odmianaOkienka(app::Aplikacja& a, int n);
std::string slowoOkienka(int n);

// Gives one lesson of class column C back to the pool record of teacher
// `kodNauczyciela` (in that case). False when the teacher has no record.
bool zwrocKlaseNauczycielowi(std::string& pulaNauczycieli, std::string_view kodNauczyciela, std::string_view C);

}  // namespace timetable
