// The statement built from the school's teacher tables, once per run when the
// overtime window is first loaded.
#pragma once
#include <string>

#include "overtime/rozliczenie.h"
#include "school_data/dane_szkoly.h"

namespace overtime {

// One record a teacher of kodyNauczycieli, in their order, after the
// clearing that counts each teacher's work days from the timetable's lessons
// already in the records: code, name, etat (the teacher's weekly hours, 0 for
// a teacher without work days), today's date, a blank month and the default
// obligatory hours. listaKodow lists the codes. A school without teachers
// leaves an empty statement. The records grow to hold every teacher.
void zbudujZestawienie(Nadgodziny& n, const school_data::DaneSzkoly& szk, int wymiarDomyslny,
                       const std::string& dzis);

}  // namespace overtime
