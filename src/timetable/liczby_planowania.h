// The planning figures, computed as the planning menu opens, and the day
// grids' row labels.
#pragma once
#include <array>
#include <string>

#include "school_data/dane_szkoly.h"

namespace timetable {

struct LiczbyPlanowania {
  long sredniaLekcji = 0;
  std::array<int, 101> celDzienny{};  // under the class's whole-class matrix row
  std::string numeryLekcji;           // row labels, 3 characters a row
};

// The lessons a class column has on an average day: all the teachers'
// hours over the class columns of all days, rounded (0 with no class).
long sredniaLekcji(const school_data::DaneSzkoly& s);
// The daily target of each whole-class row of the hours matrix: the class's
// lessons (its groups' too) over the days, rounded; the entries of the group
// rows are left as they are.
void policzCeleDzienne(const school_data::DaneSzkoly& s, std::array<int, 101>& celDzienny);

}  // namespace timetable
