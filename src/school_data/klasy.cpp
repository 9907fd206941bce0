/*
 * Changes the class list while holding several strings in the same class order: wierszeGodzin,
 * kodyKlas, the rows of macierzGodzin and the records of pulaKlas. A whole class takes one row and
 * one column; a split one takes three rows (class, group 1, group 2) and two columns, the second
 * in small letters. Matrix and pool are touched only once lesson data exist. budujPlanKlas lays
 * out the day plans anew from the class records, and zmienLiczbeLekcji resizes the teachers'
 * blocks.
 */
#include "school_data/klasy.h"

#include "platform/cp1250.h"
#include "school_data/nauczyciele.h"
#include "shell/sloty.h"
#include "timetable/pule.h"

namespace school_data {

using shell::sameZera;
using shell::zera;
using shell::srodek;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

namespace {

const std::string kMaLekcje = "ma wprowadzone lekcje.";

// The length of pulaKlas with nothing placed counts 2 characters a class
// column; a class operation changes the columns, so it moves that length
// with them, or the plan would pass for one with lessons placed and the next
// save would keep class plans of the old columns.
struct DlugoscPuliWKroku {
  school_data::DaneSzkoly& s;
  // Initialised from s, which therefore has to be declared first.
  const long kolumny = static_cast<long>(s.kodyKlas.size());
  explicit DlugoscPuliWKroku(school_data::DaneSzkoly& d) : s(d) {}
  // Runs on each way out, refusals included, where the difference is 0. A column is 2 characters
  // in kodyKlas but its empty pool record, such as "1A *", has 4, hence the factor: a new split
  // class adds 4 characters of codes and 8 to the length.
  ~DlugoscPuliWKroku() { s.pelnaDlugoscPuli += 2 * (static_cast<long>(s.kodyKlas.size()) - kolumny); }
};
const std::string kUsunJe = platform::cp1250("Usuń je w danych lekcyjnych.");

}  // namespace

void dodajKlase(timetable::Dokument& dok, const std::string& nazwa, int indeks, int podzial,
                const std::string& poprzednia) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  DlugoscPuliWKroku wKroku(s);
  s.klasyZmienione = true;
  s.siatkaGodzinGotowa = 0;

  const std::string n = platform::lower(nazwa);
  const long T = s.liczbaNauczycieliT();
  const bool dzielona = podzial == 1;
  const std::string kolumny = dzielona ? nazwa + n : nazwa;
  const std::string wiersze = dzielona ? nazwa + " " + n + "1" + n + "2" : nazwa + " ";
  const std::string rekordyPuli = dzielona ? nazwa + " *" + n + " *" : nazwa + " *";
  const std::string wierszeMacierzy = zera((dzielona ? 3 : 1) * (T + 1));

  // Position 1 puts the class in front. Otherwise it follows poprzednia, which must be registered
  // because the offsets count from its place. After a split 1A, held as "1A 1a11a2" and "1A1a",
  // the new rows go in at 10 and the new column at 5.
  long punktWierszy = 1, punktKolumn = 1;
  if (indeks > 0) {
    const std::string pm = platform::lower(poprzednia);
    if (szukaj(s.wierszeGodzin, pm) > 0) {
      punktWierszy = szukaj(s.wierszeGodzin, poprzednia) + 9;
      punktKolumn = szukaj(s.kodyKlas, pm) + 2;
    } else {
      punktWierszy = szukaj(s.wierszeGodzin, poprzednia) + 3;
      punktKolumn = szukaj(s.kodyKlas, poprzednia) + 2;
    }
  }
  // Has to be read before the insertion below fills kodyKlas.
  const bool bezKolumn = s.kodyKlas.empty();
  wstaw(s.wierszeGodzin, wiersze, punktWierszy);
  const long m = (punktWierszy - 1) / 3 + 1;
  wstaw(s.kodyKlas, kolumny, punktKolumn);

  if (!dok.szk.daneLekcyjne()) return;
  // The class pool follows the class columns; an empty pool with classes
  // registered is built anew when the lesson-hours screen opens.
  if (!p.pulaKlas.empty() || bezKolumn) {
    long punktPuli = 1;
    if (indeks > 0 && !p.pulaKlas.empty()) {
      long od = szukaj(p.pulaKlas, poprzednia);
      const long odMalej = szukaj(p.pulaKlas, platform::lower(poprzednia));
      // A split predecessor has two records, so the new ones go behind the star of the
      // small-letter one.
      if (odMalej > 0) od = odMalej;
      const long gwiazdka = od > 0 ? szukaj(p.pulaKlas, "*", od) : 0;
      punktPuli = gwiazdka > 0 ? gwiazdka + 1 : static_cast<long>(p.pulaKlas.size()) + 1;
    }
    wstaw(p.pulaKlas, rekordyPuli, punktPuli);
  }
  wstaw(s.macierzGodzin, wierszeMacierzy, (T + 1) * (m - 1) + 1);
}

void usunKlase(timetable::Dokument& dok, const std::string& nazwa, bool& ok, int podzial,
               std::string& odmowa) {
  (void)podzial;  // the class strings themselves tell whether the class is split
  auto& s = dok.szk;
  auto& p = dok.plan;
  DlugoscPuliWKroku wKroku(s);
  s.siatkaGodzinGotowa = 0;
  s.klasyZmienione = true;

  const std::string n = platform::lower(nazwa);
  const bool dzielona = szukaj(s.kodyKlas, n) > 0;
  const long dlugoscKodow = dzielona ? 4 : 2;
  const long dlugoscWierszy = dzielona ? 9 : 3;
  const long pk = szukaj(s.kodyKlas, nazwa);
  const long q = szukaj(s.wierszeGodzin, nazwa);
  if (pk == 0 || q == 0) return;  // not registered
  const long m = (q - 1) / 3 + 1;
  const long T = s.liczbaNauczycieliT();

  if (dok.szk.daneLekcyjne()) {
    bool maLekcje = false;
    if (!p.pulaKlas.empty()) {
      // Lessons stand between the code and the star, so a record without lessons is exactly "1A
      // *"; if that text is not found, hours are left in it.
      maLekcje = szukaj(p.pulaKlas, nazwa + " *") == 0 ||
                 (szukaj(p.pulaKlas, n) > 0 && szukaj(p.pulaKlas, n + " *") == 0);
    }
    const long start = (T + 1) * (m - 1) + 1;
    if (!sameZera(srodek(s.macierzGodzin, start, T + 1))) maLekcje = true;
    if (dzielona && !sameZera(srodek(s.macierzGodzin, start + T + 1, 2 * (T + 1)))) maLekcje = true;
    if (maLekcje) {
      // ok is only ever set to false here, so it must be true on entry.
      ok = false;
      odmowa = "            Klasa  " + nazwa + "\r\n" + kMaLekcje + "\r" + kUsunJe;
      return;
    }
    wytnij(s.macierzGodzin, (dzielona ? 3 : 1) * (T + 1), start);
    // The checks above found no lessons for this class, so each of its records is 4 characters
    // long and a fixed length can be cut.
    wytnij(p.pulaKlas, szukaj(p.pulaKlas, n) > 0 ? 8 : 4, szukaj(p.pulaKlas, nazwa));
  }
  wytnij(s.kodyKlas, dlugoscKodow, pk);
  wytnij(s.wierszeGodzin, dlugoscWierszy, q);
}

void zmienPodzialKlasy(timetable::Dokument& dok, const std::string& nazwa, bool& ok, int& v,
                       std::string& odmowa) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  DlugoscPuliWKroku wKroku(s);
  const std::string n = platform::lower(nazwa);
  const long q = szukaj(s.wierszeGodzin, nazwa);
  const long pk = szukaj(s.kodyKlas, nazwa);
  const bool dzielona = szukaj(s.kodyKlas, n) > 0;
  const long T = s.liczbaNauczycieliT();
  // Number of the class's own row; start is the first cell of the row after it, where the groups
  // belong. q = 4 and T = 2 give r = 2 and start = 7.
  const long r = (q + 2) / 3;
  const long start = (T + 1) * r + 1;
  const long dlugoscGrup = 2 * (T + 1);

  // Only a registered class that is not yet in the asked state changes.
  const bool zmiana = q > 0 && pk > 0 && (v == 1) != dzielona;
  if (zmiana && v == 1) {
    if (dok.szk.daneLekcyjne()) {
      if (!p.pulaKlas.empty()) {
        const long od = szukaj(p.pulaKlas, nazwa);
        const long gwiazdka = od > 0 ? szukaj(p.pulaKlas, "*", od) : 0;
        if (gwiazdka > 0) wstaw(p.pulaKlas, n + " *", gwiazdka + 1);
      }
      wstaw(s.macierzGodzin, zera(dlugoscGrup), start);
    }
    wstaw(s.wierszeGodzin, n + "1" + n + "2", q + 3);
    wstaw(s.kodyKlas, n, pk + 2);
  } else if (zmiana) {
    if (dok.szk.daneLekcyjne()) {
      // The pool record tells only of group 2, as the hours of group 1 stand in the capital record
      // under the teacher's small-letter code; the matrix rows cover both groups.
      const bool wUzyciu = (!p.pulaKlas.empty() && szukaj(p.pulaKlas, n + " *") == 0) ||
                           (T > 0 && !sameZera(srodek(s.macierzGodzin, start, dlugoscGrup)));
      if (wUzyciu) {
        ok = false;
        v = 1;
        odmowa = "          Klasa " + nazwa + "\r\n" + kMaLekcje + "\r" + kUsunJe;
        return;
      }
      wytnij(p.pulaKlas, 4, szukaj(p.pulaKlas, n));
      wytnij(s.macierzGodzin, dlugoscGrup, start);
    }
    wytnij(s.wierszeGodzin, 6, q + 3);
    wytnij(s.kodyKlas, 2, pk + 2);
  }
  s.siatkaGodzinGotowa = 0;
  s.klasyZmienione = true;
}

void budujPlanKlas(timetable::Dokument& dok, const std::vector<std::string>& klasy) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const int L = s.liczbaLekcji;
  const int D = dok.szk.dniPlanow();
  timetable::zerujLicznikiSal(dok.szk, dok.plan);

  // One entry per class column: its code and its shift and day flag of
  // every day.
  struct Kolumna {
    std::string kod, dniKlasy;
  };
  std::vector<Kolumna> kolumny;
  std::string rekordy;
  for (const std::string& rekord : klasy) {
    std::string dniKlasy = srodek(rekord, 21, 2L * D);
    // A record too short for D days is filled with '0', which gives blank cells for those days.
    dniKlasy.resize(2 * static_cast<size_t>(D), '0');
    const std::string nazwa = srodek(rekord, 1, 2);
    kolumny.push_back({nazwa, dniKlasy});
    if (srodek(rekord, 20, 1) == "1") kolumny.push_back({platform::lower(nazwa), dniKlasy});
    rekordy += rekord;
  }
  s.rekordyKlas = rekordy;

  for (int d = 1; d <= D; ++d) {
    std::string naglowek, naglowekP, lekcja, lekcjaP, zero, zeroP;
    for (const Kolumna& k : kolumny) {
      // The record has two characters a day from position 21: day 2 has its shift at index 2 and
      // its flag at index 3.
      const char zmiana = k.dniKlasy[2 * static_cast<size_t>(d) - 2];
      const bool maLekcje = k.dniKlasy[2 * static_cast<size_t>(d) - 1] == '1';
      naglowek += k.kod + zmiana;
      naglowekP += k.kod + "     ";
      lekcja += maLekcje ? "==\t" : "  \t";
      lekcjaP += maLekcje ? "==    \t" : "      \t";
      zero += "  \t";
      zeroP += "      \t";
    }
    // The first row under the heading is blank whatever the flag says, and L - 1 more follow. With
    // 2 columns and L = 8, plan has 2 x 3 x 9 = 54 characters and planP 2 x 7 x 9 = 126.
    std::string plan = naglowek + zero, planP = naglowekP + zeroP;
    for (int r = 2; r <= L; ++r) {
      plan += lekcja;
      planP += lekcjaP;
    }
    p.planKlas[static_cast<size_t>(d)] = plan;
    p.planKlasPrzedmiotow[static_cast<size_t>(d)] = planP;
  }

  s.klasyZmienione = false;
  s.planKlasPrzebudowany = true;
}

bool zmienLiczbeLekcji(timetable::Dokument& dok, const std::vector<std::string>& nauczyciele,
                       const std::vector<std::string>& sale) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const long L = s.liczbaLekcji;
  const long L0 = s.poprzedniaLiczbaLekcji;
  if (p.planNauczycieli[1].empty() || L0 == 0 || L == L0) return false;

  // Teacher t's block starts at (t - 1) x (rows + 1) x 5 + 1; the blocks in
  // front of it already have L rows, his own still has L0.
  const long T = s.liczbaNauczycieliT();
  for (int d = 1; d <= dok.szk.dniPlanow(); ++d) {
    std::string& plan = p.planNauczycieli[static_cast<size_t>(d)];
    for (long t = 1; t <= T; ++t) {
      // A block is a 5-character heading and 5 characters a lesson. Going from 7 to 9 lessons,
      // teacher 2 starts at 1 x 10 x 5 + 1 = 51, as the first block has already grown to 50
      // characters.
      const long h = (t - 1) * (L + 1) * 5 + 1;
      if (h + 5 * (L0 + 1) - 1 > static_cast<long>(plan.size())) break;  // no such block
      if (L > L0) {
        const std::string komorka = srodek(plan, h + 5 * (L0 - 1), 5);
        std::string kopie;
        for (long i = 0; i < L - L0; ++i) kopie += komorka;
        wstaw(plan, kopie, h + 5 * L0);
      } else {
        wytnij(plan, 5 * (L0 - L), h + 5);
      }
    }
  }

  timetable::zerujLicznikiSal(dok.szk, dok.plan);
  przeliczNauczycieli(dok, nauczyciele, sale);
  // Recording L makes another call return false until liczbaLekcji changes again.
  s.poprzedniaLiczbaLekcji = static_cast<int>(L);
  return true;
}

}  // namespace school_data
