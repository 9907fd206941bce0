// The document: the data the plan file saves, the school data, the plan and
// the overtime records, apart from every window. The operations over it take
// it (or the part they use) and plain numbers, and report what they changed,
// so a window, a test, a benchmark and a command-line tool run them alike.
#pragma once
#include "overtime/rozliczenie.h"
#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace timetable {

struct Dokument {
  school_data::DaneSzkoly szk;
  Plan plan;
  overtime::Nadgodziny ndg;
};

}  // namespace timetable
