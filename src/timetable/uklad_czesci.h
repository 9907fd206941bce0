// Placement in a part of the day, adding to what is placed: one lesson row
// across the classes, one class over six rows, one teacher's lessons around
// a row, the teacher-first fill of the whole day (best of 21) and the
// teacher-by-teacher fill of a band of rows.
#pragma once
#include <string_view>

#include "timetable/kontekst_ukladania.h"

namespace timetable {

// Fills row r for the classes from the one shown in the current grid column
// to the last class of the day: at most one lesson each.
void ukladajGodzine(KontekstUkladania& c, int r);
// Fills the class shown in grid column j of day d from row r over six rows,
// down and back up.
void ukladajKlase(KontekstUkladania& c, int r, int j, int d);

// The one-teacher run's figures.
struct DzienNauczyciela {
  int dniNauczyciela = 0;  // his working school days
  int lekcjeNaDzien = 0;   // weekly hours / working days, rounded up, at least 1
};
// From his record and his weekly hours; false when his record is not found
// or he works on none of the school days.
bool dzienNauczyciela(const school_data::DaneSzkoly& s, std::string_view kod, DzienNauczyciela& w);
// The rows the one-teacher run visits in each pass, in order.
std::vector<int> wierszeNauczyciela(int wybranyWiersz, int lekcjeNaDzien, int liczbaLekcji);

// Places the lessons of the teacher with code `kod` (either case) whose entry
// in kodyNauczycieli starts at p: group-1, whole-class, then group-2
// lessons, from the current row on. `postep` reports each row to the
// observer. False when the run could not start.
bool ukladajNauczyciela(KontekstUkladania& c, std::string_view kod, long p, bool postep);

// Position of a typed code's entry in kodyNauczycieli (4 characters an
// entry), 0 when no teacher has it.
long pozycjaNauczyciela(const school_data::DaneSzkoly& s, std::string_view kod);

struct WynikNauczycieli {
  int proby = 0;
  long najlepszyWynik = 1000;
  long ostatniWynik = 0;
  bool odtworzono = false;
};
// Teacher first, best of 21: every teacher by weekly hours, then the
// row-wise run; a run without gaps in the classes' days ends the loop.
WynikNauczycieli ukladajNauczycieliNajpierw(KontekstUkladania& c);

// Whole-class lessons of every teacher, by weekly hours, in rows r to r + n
// of day d; at row 4 a teacher's lonely lesson 0 is taken out again.
void ukladajNauczycieli(KontekstUkladania& c, int r, int n, int d);

}  // namespace timetable
