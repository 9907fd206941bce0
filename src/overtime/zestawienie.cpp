/*
 * Rebuilds the whole statement from fixed-width teacher tables: it empties the list, sizes the
 * records, has the clearing recount the work days, then fills one record a teacher, reading etat
 * only where that count is not zero.
 */
#include "overtime/zestawienie.h"

#include "overtime/czyszczenie_zestawienia.h"
#include "school_data/nauczyciele.h"
#include "shell/sloty.h"

namespace overtime {

void zbudujZestawienie(Nadgodziny& n, const school_data::DaneSzkoly& szk, int wymiarDomyslny,
                       const std::string& dzis) {
  n.listaKodow.clear();
  n.liczbaWZestawieniu = 0;
  if (szk.kodyNauczycieli.empty()) return;
  const int liczba = static_cast<int>(szk.kodyNauczycieli.size() / 4);
  n.nowyStart = -1;
  n.liczbaWZestawieniu = liczba;
  // Asking for the last record first lets the records grow before the loops use them.
  n.rekord(liczba);
  // The work days are counted afresh.
  for (int i = 1; i <= liczba; ++i) n.rekord(i).dniPracy = 0;
  wyczyscZestawienie(n, dzis, true);
  for (int i = 1; i <= liczba; ++i) {
    RozliczenieNauczyciela& r = n.rekord(i);
    // Entries are four characters wide with the code in the first two: teacher 2 is read from
    // position 5.
    const std::string kod = shell::srodek(szk.kodyNauczycieli, 4L * i - 3, 2);
    r.kodNauczyciela = shell::wLewo(kod, 2);
    n.listaKodow += r.kodNauczyciela + "=";
    r.nazwisko = shell::wLewo(shell::przytnij(shell::srodek(szk.rekordyNauczycieli, 80L * (i - 1) + 4, 20)), 20);
    r.etat = 0;
    if (r.dniPracy != 0) {
      // The two characters in front of the code's first occurrence.
      const long p = shell::szukaj(szk.godzinyNauczycieli, kod);
      if (p > 2) r.etat = static_cast<int16_t>(school_data::wartoscGodzin(shell::srodek(szk.godzinyNauczycieli, p - 2, 2)));
    }
    r.dataZestawienia = shell::wLewo(dzis, 10);
    r.miesiac.assign(20, ' ');
    r.wymiar = static_cast<int16_t>(wymiarDomyslny);
  }
}

}  // namespace overtime
