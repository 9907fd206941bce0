// The column maps of a day's class grid in the codes view, from the plan
// alone: every class column whose shift digit on the day is not "0" gets
// the next grid column, in kodyKlas order.
#pragma once
#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace timetable {

void ustawKolumnyKodow(const school_data::DaneSzkoly& s, Plan& p, int d);

}  // namespace timetable
