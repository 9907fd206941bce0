// The column maps of a day grid, from the plan alone: which class column
// each grid column of day d shows (klasaKolumny), the way back
// (kolumnaKlasy), how many there are (liczbaKolumn) and, in the subjects
// view, which classes are shown (klasaWWidokuPrzedmiotow). Every class
// column whose shift digit on the day is not "0" gets the next grid column,
// in kodyKlas order; the subjects view shows whole classes only.
#pragma once
#include <vector>

#include "school_data/dane_szkoly.h"
#include "timetable/dokument.h"
#include "timetable/plan.h"

namespace timetable {

// The maps of day d worked out anew for the codes view (widok 0) or the
// subjects view (widok 1); any other view maps no class. A class whose step
// fails is passed over.
void ustawKolumnyDnia(const school_data::DaneSzkoly& s, Plan& p, int d, int widok);
// The codes view's maps.
void ustawKolumnyKodow(const school_data::DaneSzkoly& s, Plan& p, int d);

// The grid columns of day d in the codes view, as class columns (index 0
// unused): every class with lessons that day, group twins included, in the
// order of the class codes. The locks are numbered by these columns.
std::vector<int> kolumnyKodow(const Dokument& dok, int d);

// The lock column of grid column c of klasa(d) as last filled, in either
// view: the codes-view column of the class it shows; 0 when it shows none.
int kolumnaBlokady(const Dokument& dok, int d, int c);
// The same with the day's kolumnyKodow worked out already.
int kolumnaBlokady(const Dokument& dok, int d, int c, const std::vector<int>& kolumny);

}  // namespace timetable
