// Deterministic schools of three sizes for the placement tests, benchmarks
// and the command-line tool:
//   S  8 class columns, 15 teachers, 5 days of 11 rows;
//   M  36 class columns (30 classes, 6 split into groups), 45 teachers,
//      one class in the second shift, teachers with days off;
//   L  100 class columns (80 classes, 20 split), 70 teachers, 12 rows,
//      5 days, with 20 % of day 1's lessons locked.
// Every string is laid out as the program builds it, nothing placed except
// the locked lessons of L.
#pragma once
#include <array>
#include <string>

#include "overtime/rozliczenie.h"
#include "school_data/dane_szkoly.h"
#include "timetable/dokument.h"
#include "timetable/kontekst_ukladania.h"
#include "timetable/plan.h"

namespace bench_support {

enum class Rozmiar { S, M, L };

// The generated school is a document of its own.
struct SzkolaGenerowana : timetable::Dokument {
  timetable::StanUkladania stan;
  long sredniaLekcji = 0;
  std::array<int, 101> celDzienny{};

  // A placement context for day d, current cell row 2, column 1.
  timetable::KontekstUkladania kontekst(int d);
};

SzkolaGenerowana generujSzkole(Rozmiar r);
const char* nazwaRozmiaru(Rozmiar r);

}  // namespace bench_support
