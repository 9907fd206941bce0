// Clearing the statement before it is built anew: the records' side. The
// window empties its own cells and boxes.
#pragma once
#include <string>

#include "overtime/rozliczenie.h"

namespace overtime {

// Runs only when the school has teachers or the statement lists some. For
// every teacher of the statement: the week dates and the month's pl+k and
// whole overtime are blanked, the statement's date becomes `dzis`, every
// week's timetable lessons and credited lessons of a day become week 1's
// lessons, the sick days, substitutions and weekly overtime of weeks 1..6 are
// blanked. While the statement is being rebuilt (nowyStart -1) each day with
// lessons in any week adds one work day. Names, codes, month, hours, clubs and
// week totals stay. Ends with nowyStart 0.
void wyczyscZestawienie(Nadgodziny& n, const std::string& dzis, bool saNauczyciele);

}  // namespace overtime
