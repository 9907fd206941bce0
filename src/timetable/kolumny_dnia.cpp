#include "timetable/kolumny_dnia.h"

namespace timetable {

void ustawKolumnyKodow(const school_data::DaneSzkoly& s, Plan& p, int d) {
  const std::string& pk = p.planKlas[static_cast<size_t>(d)];
  int j = 0;
  for (int k = 1; k <= s.liczbaKolumnKlas(); ++k) {
    const size_t i = static_cast<size_t>(3 * k - 1);
    if (i < pk.size() && pk[i] != '0') {
      ++j;
      p.klasaKolumny.at(j, d) = k;
      p.kolumnaKlasy.at(k, d) = j;
    } else {
      p.kolumnaKlasy.at(k, d) = 0;
    }
  }
  p.liczbaKolumn[static_cast<size_t>(d)] = j;
}

}  // namespace timetable
