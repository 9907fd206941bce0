/*
 * Derives the planning figures from the school's hours matrix and class list: one average for the
 * whole school and one daily target per whole-class row. Both round halves to the even number, so
 * 4.5 gives 4 and 5.5 gives 6.
 */
#include "timetable/liczby_planowania.h"

#include <cmath>

#include "platform/cp1250.h"
#include "school_data/nauczyciele.h"

namespace timetable {

namespace {

// Rounds to the nearest integer, halves to the even one.
long zaokraglij(double x) { return static_cast<long>(std::nearbyint(x)); }

}  // namespace

long sredniaLekcji(const school_data::DaneSzkoly& s) {
  const long H = school_data::sumaGodzin(s);
  // The class codes take two characters each, hence the halving: 20 characters over 5 days make 50
  // class columns, and 275 hours then give 5.5, rounded to 6.
  const long kolumnyDni = static_cast<long>(s.kodyKlas.size()) * s.liczbaDni / 2;
  return kolumnyDni > 0 ? zaokraglij(static_cast<double>(H) / kolumnyDni) : 0;
}

void policzCeleDzienne(const school_data::DaneSzkoly& s, std::array<int, 101>& celDzienny) {
  // The row totals stand at x * (T + 1) of the matrix.
  const long T1 = s.liczbaNauczycieliT() + 1;
  const auto suma = [&](long x) -> int {
    // Positions count from 1: with T1 = 4 the total of row 2 is at position 8, index 7.
    const long pos = x * T1;
    if (x < 1 || pos > static_cast<long>(s.macierzGodzin.size())) return 0;
    return platform::kod48(s.macierzGodzin[static_cast<size_t>(pos - 1)]);
  };
  const int R = s.liczbaWierszy();
  for (int r = 1; r <= R && r < static_cast<int>(celDzienny.size()); ++r) {
    const std::string klucz = s.wierszeGodzin.substr(static_cast<size_t>(3 * (r - 1)), 3);
    if (platform::upper(klucz.substr(0, 2)) != klucz.substr(0, 2)) continue;  // group rows
    int lekcje = suma(r);
    if (r < R && s.wierszeGodzin.substr(static_cast<size_t>(3 * r), 2) == platform::lower(klucz.substr(0, 2)))
      lekcje += suma(r + 1) + suma(r + 2);
    celDzienny[static_cast<size_t>(r)] =
        s.liczbaDni > 0 ? static_cast<int>(zaokraglij(static_cast<double>(lekcje) / s.liczbaDni)) : 0;
  }
}

}  // namespace timetable
