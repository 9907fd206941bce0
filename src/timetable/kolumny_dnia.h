// The column maps of a day grid, from the plan alone: which class column
// each grid column of day d shows (klasaKolumny), the way back
// (kolumnaKlasy), how many there are (liczbaKolumn) and, in the subjects
// view, which classes are shown (klasaWWidokuPrzedmiotow). Every class
// column whose shift digit on the day is not "0" gets the next grid column,
// in kodyKlas order; the subjects view shows whole classes only.
#pragma once
#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace timetable {

// The maps of day d worked out anew for the codes view (widok 0) or the
// subjects view (widok 1); any other view maps no class. A class whose step
// fails is passed over.
void ustawKolumnyDnia(const school_data::DaneSzkoly& s, Plan& p, int d, int widok);
// The codes view's maps.
void ustawKolumnyKodow(const school_data::DaneSzkoly& s, Plan& p, int d);

}  // namespace timetable
