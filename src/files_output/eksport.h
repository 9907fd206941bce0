// The plan as the tab-separated texts that the workbook takes: the class
// plans in the codes view, the same with the subjects and rooms, and the
// teacher plans, 13 rows a day whatever the number of lesson rows.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace files_output {

constexpr int kWierszeDnia = 13;

// The subject table: (name, abbreviation) by row, row 0 unused.
using TabelaPrzedmiotow = std::vector<std::pair<std::string, std::string>>;

// excelKlasy: the three count rows (LF CR each), then the codes-view rows of
// every day (CR LF each). `liczbaKlas` is the number of items of the class list.
std::string tekstKlas(const school_data::DaneSzkoly& s, const timetable::Plan& p, int liczbaKlas);
// The subjects-view rows of every day (CR LF each); `pokoje` are the items of
// the room list, in its order.
std::string wierszePrzedmiotow(const school_data::DaneSzkoly& s, const timetable::Plan& p,
                               const TabelaPrzedmiotow& przedmioty, const std::vector<std::string>& pokoje);
// excelKlasyPrzedmioty: excelKlasy, LF CR, the subjects-view rows.
std::string tekstKlasPrzedmiotow(const std::string& excelKlasy, const school_data::DaneSzkoly& s,
                                 const timetable::Plan& p, const TabelaPrzedmiotow& przedmioty,
                                 const std::vector<std::string>& pokoje);
// excelNauczyciele: the names row, the hours row, the teacher rows of every
// day, then CR LF. With no teachers there is no such text: a run-time error.
std::string tekstNauczycieli(const school_data::DaneSzkoly& s, const timetable::Plan& p);

// A subject abbreviation replaced by its full name in upper case, by the
// subject table (first rows down to the first empty abbreviation, at most 30).
std::string nazwaPrzedmiotu(const std::string& przedmiot, const TabelaPrzedmiotow& przedmioty);

// Splits a subjects-view cell (upper-cased, without outer blanks) into the
// subject and the room: the room starts at the first position from which the
// rest reads as a number above 0.
std::pair<std::string, std::string> podzielKomorke(const std::string& komorka);

}  // namespace files_output
