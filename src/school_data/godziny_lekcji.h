// The weekly lesson hours as data: the pool runs of one cell of the hours
// matrix, and every hour back to zero.
#pragma once
#include <string>

#include "timetable/dokument.h"

namespace school_data {

// What staraLiczba holds while no cell of the lesson-hours screen is edited.
inline const std::string kBrakEdycji = "000";

// Rebuilds the two pool runs of the cell at class row r, teacher column c
// from the typed number wpisany, which is emptied; the edit is over.
void aktualizujPule(timetable::Dokument& dok, int r, int c, std::string& wpisany);

// Every weekly hour back to zero; both pools hold their records and nothing
// else.
void wyzerujGodziny(timetable::Dokument& dok);

}  // namespace school_data
