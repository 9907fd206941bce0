#include "files_output/sprawdzenie_planu.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"

namespace files_output {
namespace {

[[noreturn]] void odrzuc(const char* co) {
  throw platform::RuntimeError(platform::err::SubscriptRange, std::string("plan file: ") + co);
}

void wymagaj(bool warunek, const char* co) {
  if (!warunek) odrzuc(co);
}

// The 2-character codes heading the records of a pool: each record is the
// code, a blank, items of 3 characters and "*"; an item is a code and a
// blank or "."; items of one run share their code, and a run ends in ".".
// False when the pool is not made of such records.
bool rekordyPuli(std::string_view pula, std::vector<std::string>& kody) {
  size_t i = 0;
  while (i < pula.size()) {
    if (i + 4 > pula.size() || pula[i + 2] != ' ') return false;
    kody.emplace_back(pula.substr(i, 2));
    i += 3;
    char poprzedni = '.';
    std::string_view kodRunu;
    while (i < pula.size() && pula[i] != '*') {
      if (i + 3 > pula.size()) return false;
      const std::string_view kod = pula.substr(i, 2);
      const char koniec = pula[i + 2];
      if (koniec != ' ' && koniec != '.') return false;
      if (poprzedni == ' ' && kod != kodRunu) return false;
      kodRunu = kod;
      poprzedni = koniec;
      i += 3;
    }
    if (i >= pula.size() || poprzedni != '.') return false;
    ++i;  // "*"
  }
  return true;
}

// An empty pool, or one record for each of the codes, in any order.
bool pulaDlaKodow(std::string_view pula, std::vector<std::string> oczekiwane) {
  if (pula.empty()) return true;
  std::vector<std::string> kody;
  if (!rekordyPuli(pula, kody)) return false;
  std::sort(kody.begin(), kody.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  return kody == oczekiwane;
}

}  // namespace

bool pulaWFormie(std::string_view pula) {
  std::vector<std::string> kody;
  return rekordyPuli(pula, kody);
}

void sprawdzPlan(const ZawartoscPlanu& z) {
  const size_t L = static_cast<size_t>(z.liczbaLekcji), D = static_cast<size_t>(z.liczbaDni);
  wymagaj(z.liczbaLekcji == 11 || z.liczbaLekcji == 12, "lesson rows");
  wymagaj(z.liczbaDni >= 1 && z.liczbaDni <= kMaksDni, "school days");

  // Classes: a record of 20 + 2D characters a class, a column for each and
  // one more for a class in groups, which also has two more matrix rows.
  wymagaj(z.kodyKlas.size() % 2 == 0, "class columns");
  const size_t dlugoscRekordu = 20 + 2 * D;
  wymagaj(z.rekordyKlas.size() % dlugoscRekordu == 0, "class records");
  const size_t K = z.rekordyKlas.size() / dlugoscRekordu, C = z.kodyKlas.size() / 2;
  wymagaj(C >= K && C <= 2 * K, "class columns");
  wymagaj(z.wierszeGodzin.size() == 3 * (2 * C - K), "matrix rows");
  const size_t R = z.wierszeGodzin.size() / 3;

  // Teachers: a record and a surname entry for everyone in the list, a code
  // entry for those who have a code.
  wymagaj(z.kodyNauczycieli.size() % 4 == 0, "teacher codes");
  wymagaj(z.rekordyNauczycieli.size() % 80 == 0, "teacher records");
  wymagaj(z.nazwiskaNauczycieli.size() % 23 == 0, "surnames");
  const size_t T = z.kodyNauczycieli.size() / 4, lista = z.rekordyNauczycieli.size() / 80;
  wymagaj(z.nazwiskaNauczycieli.size() / 23 == lista, "surnames");
  wymagaj(lista >= T && lista - T <= static_cast<size_t>(kMaksNauczycieli), "teacher records");
  // The teachers with a code in the list are the teachers of the codes: a
  // teacher is deleted, and his code changed, by the code his record shows.
  {
    std::vector<std::string> wRekordach, kodyN;
    for (size_t i = 0; i < lista; ++i) {
      const std::string kod = z.rekordyNauczycieli.substr(80 * i, 2);
      if (kod != "  ") wRekordach.push_back(kod);
    }
    for (size_t i = 0; i < T; ++i) kodyN.push_back(z.kodyNauczycieli.substr(4 * i, 2));
    std::sort(wRekordach.begin(), wRekordach.end());
    std::sort(kodyN.begin(), kodyN.end());
    wymagaj(wRekordach == kodyN, "teacher records");
  }

  wymagaj(z.zajeteSale.empty() || z.zajeteSale.size() == L * D, "rooms in use");
  for (size_t d = 1; d <= D; ++d) {
    wymagaj(z.planKlas[d].size() == (L + 1) * 3 * C, "class plan");
    wymagaj(z.planKlasPrzedmiotow[d].size() == (L + 1) * 7 * C, "subjects plan");
    wymagaj(z.planNauczycieli[d].size() == (L + 1) * 5 * T, "teacher plan");
  }

  wymagaj(z.macierzGodzin.empty() || z.macierzGodzin.size() == (R + 1) * (T + 1), "hours matrix");
  std::vector<std::string> kolumny, nauczyciele;
  for (size_t i = 0; i < C; ++i) kolumny.push_back(z.kodyKlas.substr(2 * i, 2));
  for (size_t i = 0; i < T; ++i) {
    const std::string kod = z.kodyNauczycieli.substr(4 * i, 2);
    nauczyciele.push_back(kod);
    nauczyciele.push_back(platform::lower(kod));
  }
  wymagaj(pulaDlaKodow(z.pulaKlas, kolumny), "class pool");
  wymagaj(pulaDlaKodow(z.pulaNauczycieli, nauczyciele), "teacher pool");
}

}  // namespace files_output
