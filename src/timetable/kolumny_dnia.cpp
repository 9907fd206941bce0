/*
 * Numbers the grid columns of a day from the class cells in row 0 of its codes string, and finds
 * the lock column behind a grid column. kolumnaBlokady reads the class from the maps
 * ustawKolumnyDnia wrote, so they must match what the grid shows.
 */
#include "timetable/kolumny_dnia.h"

#include <algorithm>

#include "platform/errors.h"

namespace timetable {

void ustawKolumnyDnia(const school_data::DaneSzkoly& s, Plan& p, int d, int widok) {
  const int N = s.liczbaKolumnKlas();
  const std::string& plan = p.planKlas[static_cast<size_t>(d)];
  p.liczbaKolumn[static_cast<size_t>(d)] = 0;
  for (int k = 1; k <= N; ++k) {
    platform::step([&] {
      p.klasaWWidokuPrzedmiotow.at(k, d) = 0;
      // The place of the shift digit: for k = 4 it is character 12, after the class code in 10 and
      // 11.
      const long h = 3L * k;
      const bool dzien = h <= static_cast<long>(plan.size()) && plan[static_cast<size_t>(h - 1)] != '0';
      // Whole means a second code character up to "Z" (90). The unsigned cast keeps characters
      // above 127 from turning negative and passing.
      const bool cala = h - 1 <= static_cast<long>(plan.size()) &&
                        static_cast<unsigned char>(plan[static_cast<size_t>(h - 2)]) < 91;
      if (dzien && (widok == 0 || (widok == 1 && cala))) {
        const int j = ++p.liczbaKolumn[static_cast<size_t>(d)];
        p.klasaKolumny.at(j, d) = k;
        p.kolumnaKlasy.at(k, d) = j;
        if (widok == 1) p.klasaWWidokuPrzedmiotow.at(k, d) = -1;
      } else {
        p.kolumnaKlasy.at(k, d) = 0;
      }
    });
  }
}

void ustawKolumnyKodow(const school_data::DaneSzkoly& s, Plan& p, int d) { ustawKolumnyDnia(s, p, d, 0); }

std::vector<int> kolumnyKodow(const Dokument& dok, int d) {
  // The filler at index 0 makes an index equal its grid column: in {0, 1, 3, 4} class column 3 is
  // grid column 2.
  std::vector<int> k{0};
  const std::string& plan = dok.plan.planKlas[static_cast<size_t>(d)];
  for (int i = 1; i <= dok.szk.liczbaKolumnKlas(); ++i) {
    const size_t h = 3 * static_cast<size_t>(i);
    if (h <= plan.size() && plan[h - 1] != '0') k.push_back(i);
  }
  return k;
}

int kolumnaBlokady(const Dokument& dok, int d, int c) {
  if (dok.plan.klasaKolumny.get(c, d) < 1) return 0;
  return kolumnaBlokady(dok, d, c, kolumnyKodow(dok, d));
}

int kolumnaBlokady(const Dokument& dok, int d, int c, const std::vector<int>& kolumny) {
  const int k = dok.plan.klasaKolumny.get(c, d);
  if (k < 1) return 0;
  const auto f = std::find(kolumny.begin() + 1, kolumny.end(), k);
  return f == kolumny.end() ? 0 : static_cast<int>(f - kolumny.begin());
}

}  // namespace timetable
