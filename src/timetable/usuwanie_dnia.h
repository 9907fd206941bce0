// Takes every unlocked lesson of the context's day out of the plan, as the
// day's clearing before an automatic run does, without a window and without
// questions.
#pragma once
#include "timetable/kontekst_ukladania.h"

namespace timetable {

// Row by row and grid column by grid column, every lesson that is not
// locked goes back into both pools, its room to the slot's free list and
// every counter down; the current cell ends on row 2, column 1. A lesson
// whose removal fails stays, and the next one is taken.
void wyczyscDzien(KontekstUkladania& c);

// Takes the lesson of cell (r, k) of the context's day out, as manual entry
// does when a blank is typed over it, without its questions.
void usunLekcjeKomorki(KontekstUkladania& c, int r, int k);

}  // namespace timetable
