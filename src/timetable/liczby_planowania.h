// The planning figures, computed as the planning menu opens, and the day
// grids' row labels.
#pragma once
#include <array>
#include <string>

namespace timetable {

struct LiczbyPlanowania {
  long sredniaLekcji = 0;
  std::array<int, 101> celDzienny{};  // under the class's whole-class matrix row
  std::string numeryLekcji;           // row labels, 3 characters a row
};

}  // namespace timetable
