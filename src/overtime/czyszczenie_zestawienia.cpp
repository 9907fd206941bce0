/*
 * Resets the records of the statement in one pass in which the outer index serves both as a week
 * and as a day, so that all 36 week and day cells are reached.
 */
#include "overtime/czyszczenie_zestawienia.h"

#include "shell/sloty.h"

namespace overtime {

void wyczyscZestawienie(Nadgodziny& n, const std::string& dzis, bool saNauczyciele) {
  if (!saNauczyciele && n.listaKodow.empty()) return;
  const std::string data = shell::wLewo(dzis, 10);
  for (int i = 1; i <= 6; ++i) {
    // i is both the week row and the day.
    for (auto& r : n.rozliczenia) r.odDo[static_cast<size_t>(i - 1)].assign(10, ' ');
    for (int j = 1; j <= n.liczbaWZestawieniu; ++j) {
      RozliczenieNauczyciela& r = n.rekord(j);
      r.dataZestawienia = data;
      r.nadgodzinyPlk[6].assign(3, ' ');
      r.nadgodzinyRazem[6].assign(2, ' ');
      if (n.nowyStart == -1) {
        // This has to look at all six weeks before the loop below overwrites them with week 1: a
        // day with lessons only in week 3 still counts as one work day.
        bool lekcje = false;
        for (int w = 1; w <= 6; ++w)
          if (r.lekcjeZPlanu[static_cast<size_t>(RozliczenieNauczyciela::indeks(w, i))] != 0.0f) lekcje = true;
        if (lekcje) ++r.dniPracy;
      }
      const float tydzien1 = r.lekcjeZPlanu[static_cast<size_t>(RozliczenieNauczyciela::indeks(1, i))];
      for (int w = 1; w <= 6; ++w) {
        const auto k = static_cast<size_t>(RozliczenieNauczyciela::indeks(w, i));
        r.lekcjeZPlanu[k] = tydzien1;
        r.lekcjePlanowane[k] = tydzien1;
        r.nadgodzinyPlk[static_cast<size_t>(w - 1)].assign(3, ' ');
        r.nadgodzinyRazem[static_cast<size_t>(w - 1)].assign(2, ' ');
      }
      // Here i is the week and d the day.
      for (int d = 1; d <= 6; ++d) {
        const auto k = static_cast<size_t>(RozliczenieNauczyciela::indeks(i, d));
        r.zwolnienia[k].assign(2, ' ');
        r.zastepstwa[k].assign(2, ' ');
      }
    }
  }
  n.nowyStart = 0;
}

}  // namespace overtime
