/*
 * Keeps the two lesson pools in step with the weekly hours. An hour count stands in a pool record
 * as a run such as "AB AB.", before the record's closing "*". aktualizujPule writes the same count
 * from both sides through ustawSerie, under the class in pulaKlas and under the teacher in
 * pulaNauczycieli. wyzerujGodziny instead rebuilds the matrix and both pools from the code
 * strings.
 */
#include "school_data/godziny_lekcji.h"

#include "platform/cp1250.h"
#include "shell/sloty.h"
#include "timetable/pule.h"

namespace school_data {

using shell::srodek;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

namespace {

// One pool record: the run of `pozycja` in the record of `rekord` becomes n
// items (none for 0), in the old run's place or at the record's front.
void ustawSerie(std::string& pula, const std::string& rekord, const std::string& pozycja, long n) {
  const long p = timetable::znajdzRekord(pula, rekord);
  if (p == 0) return;
  const long koniec = timetable::koniecRekordu(pula, p);
  if (koniec == 0) return;
  std::string r = srodek(pula, p, koniec - p + 1);
  wytnij(pula, koniec - p + 1, p);
  // An empty record reads "1A *", so position 4 is just before the star; 2 hours of AB give "1A AB
  // AB.*".
  long miejsce = 4;
  const long stara = timetable::pierwszaLekcja(r, 1, pozycja);
  if (stara > 0) {
    const long kropka = szukaj(r, ".", stara);
    if (kropka > 0) wytnij(r, kropka - stara + 1, stara);
    miejsce = stara;
  }
  if (n > 0) {
    std::string seria;
    for (long i = 1; i <= n; ++i) seria += pozycja + (i == n ? "." : " ");
    wstaw(r, seria, miejsce);
  }
  wstaw(pula, r, p);
}

}  // namespace

void aktualizujPule(timetable::Dokument& dok, int r, int c, std::string& wpisany) {
  auto& s = dok.szk;
  std::string k = srodek(s.wierszeGodzin, 3L * (r - 1) + 1, 3);
  std::string kodN = srodek(s.kodyNauczycieli, 4L * (c - 1) + 1, 2);
  // The letter case carries the group: a whole class pairs 1A with AB, group 1 pairs 1A with ab,
  // and group 2 pairs 1a with ab.
  if (k.size() == 3 && (k[2] == '1' || k[2] == '2')) kodN = platform::lower(kodN);
  if (k.size() == 3 && k[2] == '1') k = platform::upper(k);
  const std::string kodK = srodek(k, 1, 2);
  const long n = shell::wartosc(wpisany);
  ustawSerie(dok.plan.pulaKlas, kodK, kodN, n);
  ustawSerie(dok.plan.pulaNauczycieli, kodN, kodK, n);
  wpisany.clear();
  s.staraLiczba = kBrakEdycji;
  s.lekcjeZmienione = true;
}

void wyzerujGodziny(timetable::Dokument& dok) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const size_t R = static_cast<size_t>(s.liczbaWierszy()), T = static_cast<size_t>(s.liczbaNauczycieliT());
  // The extra row and the extra column hold the totals.
  s.macierzGodzin.assign((R + 1) * (T + 1), '0');
  p.pulaKlas.clear();
  for (size_t i = 0; i + 2 <= s.kodyKlas.size(); i += 2) p.pulaKlas += s.kodyKlas.substr(i, 2) + " *";
  p.pulaNauczycieli.clear();
  for (size_t i = 0; i + 2 <= s.kodyNauczycieli.size(); i += 4) {
    const std::string k = s.kodyNauczycieli.substr(i, 2);
    p.pulaNauczycieli += k + " *" + platform::lower(k) + " *";
  }
}

}  // namespace school_data
