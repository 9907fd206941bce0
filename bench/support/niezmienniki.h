// What must hold of a plan after every placement run: the pools against the
// placed lessons, the room counters, one class a row per teacher, no lesson
// at a teacher's unavailable hour, no more general rooms than there are and
// no whole-class lesson beside a group lesson of the same class.
#pragma once
#include <string>
#include <vector>

#include "school_data/dane_szkoly.h"
#include "timetable/plan.h"

namespace bench_support {

class Niezmienniki {
 public:
  // Takes the teachers' unavailable hours from the plan as it stands.
  Niezmienniki(const school_data::DaneSzkoly& s, const timetable::Plan& p);
  // The name of the first rule broken, empty when all hold.
  std::string sprawdz(const school_data::DaneSzkoly& s, const timetable::Plan& p) const;

 private:
  std::vector<std::string> niedostepne_;  // per day, the ".." marks of planNauczycieli
};

// Lessons placed on day d (every day for 0).
long lekcjeUlozone(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d = 0);
// Lessons still in the class pools.
long lekcjeWPulach(const timetable::Plan& p);
// Teachers' one-period holes between two lessons on day d.
long okienkaNauczycieli(const school_data::DaneSzkoly& s, const timetable::Plan& p, int d);

}  // namespace bench_support
