/*
 * Keeps the teachers' codes, day plans, matrix columns and pool records together when a teacher
 * comes or goes, and builds the derived texts again from the records. A teacher's number t is his
 * place in kodyNauczycieli; it also gives his matrix column and his block in each day of
 * planNauczycieli, so those are found by arithmetic on counts taken before the change. Pool
 * entries are searched by code instead. komorkiDnia and ustawDzien read and replace the lesson
 * cells of one such block.
 */
#include "school_data/nauczyciele.h"

#include "platform/cp1250.h"
#include "shell/sloty.h"
#include "timetable/pule.h"
#include "timetable/ulozone_lekcje.h"

namespace school_data {

using shell::sameZera;
using shell::zera;
using platform::kod48;
using platform::znak48;
using shell::srodek;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

std::string tekstGodzin(int n) {
  if (n < 0) n = 0;
  if (n < 10) return " " + std::to_string(n);
  if (n < 100) return std::to_string(n);
  // The text stays 2 characters wide: 105 becomes ":5", the sign with code 48 + 10 standing for
  // ten tens.
  return std::string(1, znak48(n / 10)) + static_cast<char>('0' + n % 10);
}

int wartoscGodzin(std::string_view pole) {
  if (pole.size() == 2) {
    const unsigned char dziesiatki = static_cast<unsigned char>(pole[0]);
    if (dziesiatki >= 48 + 10 && dziesiatki <= 48 + 20 && pole[1] >= '0' && pole[1] <= '9')
      return kod48(pole[0]) * 10 + (pole[1] - '0');
  }
  return static_cast<int>(shell::wartosc(pole));
}

long sumaGodzin(const DaneSzkoly& s) {
  const std::string& g = s.godzinyNauczycieli;
  long h = 0;
  for (long i = 1; i <= static_cast<long>(g.size()); i += 4) h += wartoscGodzin(srodek(g, i, 2));
  return h;
}

long pelnaDlugoscPuli(const DaneSzkoly& s) {
  // An hour takes 3 characters in the pool ("AB " or "AB.") and an empty record 4, twice its
  // column code: 5 hours and 2 columns give 15 + 8 = 23.
  return 3 * sumaGodzin(s) + 2 * static_cast<long>(s.kodyKlas.size());
}

void dodajNauczyciela(timetable::Dokument& dok, const std::string& wpis, long po) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const long T = s.liczbaNauczycieliT();
  const long R = s.liczbaWierszy();
  const long L = s.liczbaLekcji;

  // po is the position of the entry to follow; -3 puts the new one first.
  const long miejsce = po + 4;
  wstaw(s.kodyNauczycieli, wpis, miejsce);
  s.nauczycieleZmienieni = true;
  s.siatkaGodzinGotowa = 0;
  const long t = (miejsce - 1) / 4 + 1;
  const std::string kod = srodek(wpis, 1, 2);

  const std::string blok = kod + "   " + std::string(static_cast<size_t>(5 * L), ' ');
  for (int d = 1; d <= dok.szk.dniPlanow(); ++d) wstaw(p.planNauczycieli[static_cast<size_t>(d)], blok, (t - 1) * (L + 1) * 5 + 1);
  dok.ndg.nauczycielDodany(static_cast<int>(t));

  if (dok.szk.daneLekcyjne()) {
    // T is still the old count, and i - 1 characters have already gone in above: with R = 2, T = 2
    // and t = 2 the zeros go in at 2, 6 and 10. The last pass serves the totals row.
    for (long i = 1; i <= R + 1; ++i) wstaw(s.macierzGodzin, "0", (i - 1) * (T + 1) + t + (i - 1));
    p.pulaNauczycieli += kod + " *" + platform::lower(kod) + " *";
  }
  s.nauczycieleZmienieni = true;
}

void usunNauczyciela(timetable::Dokument& dok, const std::string& kod) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  s.nauczycieleZmienieni = true;
  const long pozycja = szukaj(s.kodyNauczycieli, kod);
  if (pozycja == 0) return;  // no such teacher
  const long t = (pozycja - 1) / 4 + 1;
  const long R = s.liczbaWierszy();
  // Read before the code is cut, as T comes from the length of kodyNauczycieli.
  const long T = s.liczbaNauczycieliT();
  const long L = s.liczbaLekcji;

  wytnij(s.kodyNauczycieli, 4, pozycja);
  // His block stands at his number; a search for the code could hit a room
  // typed into another teacher's cell.
  for (int d = 1; d <= dok.szk.dniPlanow(); ++d)
    wytnij(p.planNauczycieli[static_cast<size_t>(d)], (L + 1) * 5, (t - 1) * (L + 1) * 5 + 1);
  dok.ndg.nauczycielUsuniety(static_cast<int>(t));

  if (dok.szk.daneLekcyjne()) {
    const std::string mala = platform::lower(kod);
    for (;;) {
      long od = szukaj(p.pulaKlas, kod);
      if (od == 0) od = szukaj(p.pulaKlas, mala);
      if (od == 0) break;
      const long kropka = szukaj(p.pulaKlas, ".", od);
      if (kropka == 0) break;
      wytnij(p.pulaKlas, kropka - od + 1, od);
    }
    std::string& m = s.macierzGodzin;
    for (long i = 1; i <= R; ++i) {
      // The rows above have lost a cell each: for T = 2 and t = 2, row 2 now has the cell at 4 and
      // its total at 5. The total is reduced first, because cutting the cell would shift it.
      const long komorka = (i - 1) * (T + 1) + t - (i - 1);
      const long suma = i * (T + 1) - (i - 1);
      if (suma > static_cast<long>(m.size())) break;
      m[static_cast<size_t>(suma - 1)] = znak48(kod48(m[static_cast<size_t>(suma - 1)]) - kod48(m[static_cast<size_t>(komorka - 1)]));
      wytnij(m, 1, komorka);
    }
    wytnij(m, 1, R * T + t);
    for (const std::string& k : {kod, mala}) {
      const long od = szukaj(p.pulaNauczycieli, k);
      const long gwiazdka = od > 0 ? szukaj(p.pulaNauczycieli, "*", od) : 0;
      if (gwiazdka > 0) wytnij(p.pulaNauczycieli, gwiazdka - od + 1, od);
    }
  }
  s.siatkaGodzinGotowa = 0;
}

void przeliczNauczycieli(timetable::Dokument& dok, const std::vector<std::string>& nauczyciele,
                         const std::vector<std::string>& sale) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  s.pelnaDlugoscPuli = pelnaDlugoscPuli(s);

  std::string rekordy, nazwiska;
  for (const std::string& rekord : nauczyciele) {
    rekordy += rekord;
    std::string kopia = rekord;
    if (kopia.size() < 23) kopia.resize(23, ' ');
    const long dwieSpacje = szukaj(kopia, "  ");
    // From the first double space on, the name is filled with "_", so the entry keeps the 20 + 1 +
    // 2 characters that wpisNazwiska counts on.
    if (dwieSpacje > 0 && dwieSpacje < 24)
      for (long i = dwieSpacje; i <= 23; ++i) kopia[static_cast<size_t>(i - 1)] = '_';
    nazwiska += srodek(kopia, 4, 20) + "_" + srodek(kopia, 1, 2);
  }
  s.rekordyNauczycieli = rekordy;
  s.nazwiskaNauczycieli = nazwiska;

  // This writes the full room list into each lesson of each day, so it is done only while
  // planPusty holds. Room 101 alone gives "d1.g1.101_*g2.101_*" and so on.
  if (timetable::planPusty(s, p, timetable::FormaPlanuPustego::PrzebudowaNauczycieli)) {
    std::string ogolne;
    for (const std::string& sala : sale) ogolne += sala + "_";
    s.saleOgolne = ogolne;
    s.liczbaSal = static_cast<int>(sale.size());
    std::string wiersze;
    for (int r = 1; r <= s.liczbaLekcji; ++r) wiersze += "g" + std::to_string(r) + "." + ogolne + "*";
    std::string wolne;
    for (int d = 1; d <= s.liczbaDni; ++d) wolne += "d" + std::to_string(d) + "." + wiersze;
    p.wolneSale = wolne;
  }

  s.nauczycieleZmienieni = false;
  s.nauczycielePrzebudowani = true;
}

void uporzadkujNauczycieli(DaneSzkoly& s, platform::ListBox& lista) {
  lista.clear();
  const long T = s.liczbaNauczycieliT();
  const long R = s.liczbaWierszy();
  for (long i = 1; i <= T; ++i) {
    // His weekly total lies in the row after the R class rows; a matrix that does not reach that
    // far counts as 0.
    const long poz = R * (T + 1) + i;
    const int n = poz <= static_cast<long>(s.macierzGodzin.size()) ? kod48(s.macierzGodzin[static_cast<size_t>(poz - 1)]) : 0;
    lista.addItem(tekstGodzin(n) + srodek(s.kodyNauczycieli, 4 * (i - 1) + 1, 4));
  }
  std::string g;
  // Read from last to first, so the result is the reverse of the list's order; 4 characters keep
  // the hours and the code and drop the flag and digit.
  for (int i = lista.listCount() - 1; i >= 0; --i) g += srodek(lista.list(i), 1, 4);
  s.godzinyNauczycieli = g;
}

namespace {

const std::string kWolna = "     ";
const std::string kNiedostepna = "..   ";

std::string powtorz(const std::string& k, long n) {
  std::string r;
  for (long i = 0; i < n; ++i) r += k;
  return r;
}

}  // namespace

long komorkiDnia(const timetable::Dokument& dok, long t, int d, std::string* komorki) {
  const auto& s = dok.szk;
  const std::string& plan = dok.plan.planNauczycieli[static_cast<size_t>(d)];
  const long od = timetable::komorkaNauczyciela(s, static_cast<int>(t), 1);
  const long dl = 5L * s.liczbaLekcji;
  if (t < 1 || plan.empty() || od + dl - 1 > static_cast<long>(plan.size())) return 0;
  if (komorki) *komorki = srodek(plan, od, dl);
  return od;
}

bool dzienBezLekcji(const std::string& komorki, long L) {
  // A day partly blank and partly ".." counts as having lessons.
  return komorki == powtorz(kWolna, L) || komorki == powtorz(kNiedostepna, L);
}

void ustawDzien(timetable::Dokument& dok, long t, int d, bool pracuje) {
  const long od = komorkiDnia(dok, t, d, nullptr);
  if (od == 0) return;
  // Old and new text are equally long, so the blocks behind stay in place; lessons in these cells
  // are overwritten.
  dok.plan.planNauczycieli[static_cast<size_t>(d)].replace(static_cast<size_t>(od - 1), 5UL * dok.szk.liczbaLekcji,
                                                          powtorz(pracuje ? kWolna : kNiedostepna, dok.szk.liczbaLekcji));
}

bool nauczycielMaLekcje(const timetable::Dokument& dok, const std::string& kod) {
  // Two spaces would match the blank cells of a class plan.
  if (kod == "  ") return false;
  const std::string duza = platform::upper(kod), mala = platform::lower(kod);
  for (int d = 1; d <= dok.szk.dniPlanow(); ++d) {
    const std::string& plan = dok.plan.planKlas[static_cast<size_t>(d)];
    if (szukaj(plan, duza) > 0 || szukaj(plan, mala) > 0) return true;
  }
  return false;
}

}  // namespace school_data
