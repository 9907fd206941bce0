// The largest school the plan file allows, as the benchmarks and the tools
// build it: 50 split classes (100 class columns), 70 teachers, 30 general
// rooms, 6 days of 12 rows, nothing placed and every pool full.
#pragma once
#include <string>

#include "files_output/plik_planu_kodek.h"

namespace bench {

constexpr int kDni = 6, kLekcje = 12, kKlasy = 50, kNauczyciele = 70, kSale = 30;
constexpr int kKolumny = 2 * kKlasy;

// Class k (0-based): 1A .. 5J.
std::string kodKlasy(int k);
// Class column c (0-based): a class and its second group, 1A, 1a, 1B, 1b ...
std::string kodKolumny(int c);
// Teacher t (0-based): AA .. CR.
std::string kodNauczyciela(int t);

// An empty plan with full, consistent pools: every whole-class column has
// two lessons of three teachers, every group-2 column two of one teacher.
files_output::ZawartoscPlanu najwiekszaSzkola();

}  // namespace bench
