// Takes every unlocked lesson of the context's day out of the plan, as the
// day's clearing before an automatic run does, without a window and without
// questions.
#pragma once
#include "timetable/kontekst_ukladania.h"

namespace timetable {

// The document's clearing of the day (every lesson that is not locked back
// into both pools, row by row and grid column by grid column), counted in
// the context; the current cell ends on row 2, column 1.
void wyczyscDzien(KontekstUkladania& c);

// Takes the lesson of cell (r, k) of the context's day out through the
// document's lesson entry, as a blank typed over it does.
void usunLekcjeKomorki(KontekstUkladania& c, int r, int k);

}  // namespace timetable
