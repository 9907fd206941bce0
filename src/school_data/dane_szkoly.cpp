/*
 * Looks codes up in the fixed-width strings of DaneSzkoly and turns the place of a hit into an
 * entry number or a name entry; a miss gives 0 or an empty string.
 */
#include "school_data/dane_szkoly.h"

#include "platform/cp1250.h"
#include "shell/sloty.h"
#include "timetable/komorki_planu.h"

namespace school_data {

std::string wpisNazwiska(const DaneSzkoly& s, const std::string& kod) {
  const long p = shell::szukaj(s.nazwiskaNauczycieli, "_" + platform::upper(kod));
  // An entry is 20 name characters, "_" and the code, so the first entry's "_" stands at 21 and
  // its text starts 20 before that.
  if (p <= 20) return {};
  return timetable::wez(s.nazwiskaNauczycieli, p - 20, 23);
}

int numerKlasy(const DaneSzkoly& s, std::string_view kod) {
  if (kod.size() != 2) return 0;
  for (size_t i = 0; i + 2 <= s.kodyKlas.size(); i += 2)
    if (std::string_view(s.kodyKlas).substr(i, 2) == kod) return static_cast<int>(i / 2) + 1;
  return 0;
}

int numerNauczyciela(const DaneSzkoly& s, std::string_view kod) {
  if (kod.size() != 2) return 0;
  const std::string k = platform::upper(kod);
  long f = shell::szukaj(s.kodyNauczycieli, k);
  while (f > 0 && (f - 1) % 4 != 0) f = shell::szukaj(s.kodyNauczycieli, k, f + 1);
  return f > 0 ? static_cast<int>((f - 1) / 4 + 1) : 0;
}

}  // namespace school_data
