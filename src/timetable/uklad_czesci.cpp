/*
 * Adds lessons to a day that may already hold some: along one row, down one class, around one
 * teacher or over a band of rows. The class-driven runs offer each free cell to wypelnijKomorke.
 * The teacher-driven runs go through krokNauczyciela, which works on copies of the teacher's pool
 * items and writes them back only after a lesson was placed. All runs share the context c with its
 * pools, plan strings, placement counter and current cell, so c.dzien and c.wiersz must be set
 * before a teacher run starts. The teacher-first loop also uses the day snapshot to bring back its
 * best run.
 */
#include "timetable/uklad_czesci.h"

#include <algorithm>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"
#include "timetable/komorki_planu.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/pule.h"
#include "timetable/uklad_dnia.h"
#include "timetable/usuwanie_dnia.h"

namespace timetable {

namespace {

bool maKolumne(const KontekstUkladania& c, int k) { return c.plan.kolumnaKlasy.get(k, c.dzien) != 0; }

// The items of a teacher's record (case of the code), and writing them back.
struct Rekord {
  // 1-based positions in the pool, 0 for not found: the record's first character and the position
  // just after its last item.
  long poczatek = 0, koniec = 0;
};
// The case of kod picks the record: upper case for whole-class items, lower case for group items.
// Throwing here lets the callers compute offsets without testing for 0.
Rekord rekordNauczyciela(KontekstUkladania& c, const std::string& pula, std::string_view kod) {
  Rekord r;
  r.poczatek = rekordPuli(c, pula, kod);
  r.koniec = koniecRekordu(pula, r.poczatek);
  if (r.poczatek == 0 || r.koniec == 0) throw platform::RuntimeError(platform::err::InvalidCall, "teacher record missing");
  return r;
}
// The items follow a head of 3 characters. With poczatek 11 and koniec 22 they are the 8
// characters at positions 14 to 21.
std::string pozycje(const std::string& pula, const Rekord& r) {
  return pula.substr(static_cast<size_t>(r.poczatek + 2), static_cast<size_t>(r.koniec - r.poczatek - 3));
}
void zapiszPozycje(KontekstUkladania& c, std::string& pula, std::string_view kod, const std::string& lista) {
  // Looked up anew on each write, because writing the teacher's other record may have moved this
  // one.
  const Rekord r = rekordNauczyciela(c, pula, kod);
  const long stara = r.koniec - r.poczatek - 3;
  pula.replace(static_cast<size_t>(r.poczatek + 2), static_cast<size_t>(stara), lista);
  // The signed change in length goes along with the record's start: 8 characters replaced by 4
  // give -4.
  zmianaPuli(c, pula, r.poczatek, static_cast<long>(lista.size()) - stara);
}

// One teacher at row r in pass `przebieg` (1 group-1, 2 whole-class,
// 3 group-2), when his cell is free.
void krokNauczyciela(KontekstUkladania& c, std::string_view kodDuzy, long p, int r, int przebieg) {
  const auto& s = c.szk;
  // An entry takes 4 characters, so p = 9 is teacher 3.
  const int t = static_cast<int>((p - 1) / 4 + 1);
  const long S = komorkaNauczyciela(s, t, r);
  if (wez(c.plan.planNauczycieli[static_cast<size_t>(c.dzien)], S, 5) != "     ") return;
  const std::string duzy(kodDuzy), maly = platform::lower(kodDuzy);
  std::string cala = pozycje(c.plan.pulaNauczycieli, rekordNauczyciela(c, c.plan.pulaNauczycieli, duzy));
  std::string grupy = pozycje(c.plan.pulaNauczycieli, rekordNauczyciela(c, c.plan.pulaNauczycieli, maly));
  // Pass 2 needs whole-class items; passes 1 and 3 both draw on the group items.
  const bool jest = przebieg == 2 ? !cala.empty() : !grupy.empty();
  if (!jest) return;
  // Success is read from the placement counter: if it has not moved, the copies are dropped and
  // the pool stays as it was.
  const long przed = c.umieszczone;
  wstawLekcjeNauczyciela(c, cala, grupy, przebieg == 2 ? std::string_view(duzy) : std::string_view(maly), S, r, p,
                         c.dzien, przebieg);
  if (c.umieszczone == przed) return;
  // Both lists were handed to the step, so both go back, whichever pass this is.
  zapiszPozycje(c, c.plan.pulaNauczycieli, duzy, cala);
  zapiszPozycje(c, c.plan.pulaNauczycieli, maly, grupy);
  c.szk.lekcjeZmienione = true;
}

}  // namespace

void ukladajGodzine(KontekstUkladania& c, int r) {
  platform::trap([&] {
    const auto& s = c.szk;
    const int ostatnia = ostatniaKlasaDnia(c);
    for (int k = c.plan.klasaKolumny.get(c.kolumna, c.dzien); k >= 1 && k <= ostatnia; ++k) {
      const std::string_view x = stanKomorki(c, r, k);
      if (zamknieta(x) || !maKolumne(c, k) || grupaZakryta(c, r, k)) continue;
      // Rows before zmiana2Od are open to shift '1' only. With zmiana2Od = 7, a class of shift '2'
      // is passed over at row 6 and tried at row 7.
      if (wolna(x) && (r >= s.zmiana2Od || zmianaKlasy(c, k) == '1')) wypelnijKomorke(c, r, k);
    }
  });
}

void ukladajKlase(KontekstUkladania& c, int r, int j, int d) {
  platform::trap([&] {
    const int k = c.plan.klasaKolumny.get(j, d);
    const int koniec = std::min(r + 5, c.szk.liczbaLekcji);
    const auto komorka = [&](int w) {
      if (grupaZakryta(c, w, k)) return;
      if (wolna(stanKomorki(c, w, k))) wypelnijKomorke(c, w, k);
    };
    // A cell that stays free on the way down gets a second try on the way up, when the rows below
    // it have been worked on. With r = 5 and 8 lessons the rows are 5 to 8, then 8 to 5.
    for (int w = r; w <= koniec; ++w) komorka(w);
    for (int w = koniec; w >= r; --w) komorka(w);
  });
}

long pozycjaNauczyciela(const school_data::DaneSzkoly& s, std::string_view kod) {
  const int t = nauczycielKodu(s, kod);
  // Inverse of (p - 1) / 4 + 1: teacher 3 starts at 9. 0 stays reserved for an unknown code.
  return t == 0 ? 0 : 4L * (t - 1) + 1;
}

// Use w only after true; a false return may leave it partly set.
bool dzienNauczyciela(const school_data::DaneSzkoly& s, std::string_view kod, DzienNauczyciela& w) {
  if (kod.size() != 2) return false;
  const std::string u = platform::upper(kod);
  // His record: the code at a record's start, never inside a surname.
  const std::string& rek = s.rekordyNauczycieli;
  long poczatek = 0;
  for (size_t i = 0; i + 2 <= rek.size(); i += 80)
    if (rek.compare(i, 2, u) == 0) {
      poczatek = static_cast<long>(i + 1);
      break;
    }
  if (poczatek == 0) return false;
  const long gwiazdka = shell::szukaj(rek, "*", poczatek);
  // The star must stand beyond the first liczbaDni characters of the record: with 5 days, at its
  // 6th character or later.
  if (gwiazdka == 0 || gwiazdka - poczatek + 1 <= s.liczbaDni) return false;
  w.dniNauczyciela = 0;
  // Day d's flag is the record's character 72 + d, so day 1 is the 73rd.
  for (int d = 1; d <= s.liczbaDni; ++d)
    if (rek[static_cast<size_t>(poczatek - 1 + 71 + d)] == '1') ++w.dniNauczyciela;
  // Also keeps the division below from dividing by zero.
  if (w.dniNauczyciela == 0) return false;
  // His weekly hours: the 2 characters before his code in the ranking.
  long h = 0;
  const std::string& g = s.godzinyNauczycieli;
  for (size_t i = 0; i + 4 <= g.size(); i += 4)
    if (g.compare(i + 2, 2, u) == 0) {
      h = shell::wartosc(g.substr(i, 2));
      break;
    }
  // Rounds up: 18 hours over 5 days give 3, and 15 < 18 makes it 4. A teacher absent from the
  // ranking has h = 0 and gets 1.
  int n = static_cast<int>(h / w.dniNauczyciela);
  if (n == 0 || static_cast<long>(n) * w.dniNauczyciela < h) ++n;
  w.lekcjeNaDzien = n;
  return true;
}

// Starts two rows below the chosen one, climbs to it, then goes on downward. From row 1 with 6
// lessons a day and L = 8 the order is 3, 2, 1, 4, 5, 6.
std::vector<int> wierszeNauczyciela(int wybrany, int lekcjeNaDzien, int L) {
  const int ostatni = std::min(wybrany + lekcjeNaDzien - 1, L);
  std::vector<int> w;
  for (int r = std::min(wybrany + 2, L); r >= wybrany; --r) w.push_back(r);
  if (wybrany + 4 > ostatni)
    w.push_back(ostatni);
  else
    for (int r = wybrany + 3; r <= ostatni; ++r) w.push_back(r);
  return w;
}

bool ukladajNauczyciela(KontekstUkladania& c, std::string_view kod, long p, bool postep) {
  DzienNauczyciela dn;
  if (!dzienNauczyciela(c.szk, kod, dn)) return false;
  const int L = c.szk.liczbaLekcji;
  // Row 0 means no row is chosen and counts as row 1.
  const int wybrany = c.wiersz == 0 ? 1 : c.wiersz;
  const int ostatni = std::min(wybrany + dn.lekcjeNaDzien - 1, L);
  const int m = ostatni - wybrany == 0 ? 1 : ostatni - wybrany;
  // krokNauczyciela takes the upper-case code and derives the lower-case one itself.
  const std::string duzy = platform::upper(kod);
  const std::vector<int> wiersze = wierszeNauczyciela(wybrany, dn.lekcjeNaDzien, L);
  platform::trap([&] {
    for (int przebieg = 1; przebieg <= 3; ++przebieg)
      for (int r : wiersze) {
        krokNauczyciela(c, duzy, p, r, przebieg);
        if (postep && c.obserwator) c.obserwator->postepWiersza(m);
      }
  });
  // True says that the run took place, not that it placed a lesson.
  return true;
}

WynikNauczycieli ukladajNauczycieliNajpierw(KontekstUkladania& c) {
  using platform::step;
  WynikNauczycieli w;
  const std::string& g = c.szk.godzinyNauczycieli;
  for (int j = 0;; ++j) {
    for (size_t i = 0; i + 4 <= g.size(); i += 4)
      step([&] {
        const std::string kod = g.substr(i + 2, 2);
        c.wiersz = 1;
        ukladajNauczyciela(c, kod, pozycjaNauczyciela(c.szk, kod), false);
      });
    // With c.wiersz below 3, auto4_bis derives its start row from the average and ignores the 1
    // passed here.
    step([&] { auto4_bis(c, 1, 0, 0, 0); });
    c.wiersz = 2;
    c.kolumna = 1;
    ++w.proby;
    step([&] { w.ostatniWynik = okienkaKlas(c); });
    if (c.obserwator) c.obserwator->poProbie(w.proby, w.ostatniWynik);
    // Leaving before the day is cleared keeps the last run in the plan. j counts from 0, so the
    // 21st run is the last.
    if (w.ostatniWynik == 0 || j >= 20) break;
    // Strictly fewer gaps are needed, so of equal runs the earlier copy stays.
    if (w.ostatniWynik < w.najlepszyWynik) {
      w.najlepszyWynik = w.ostatniWynik;
      step([&] { zapamietaj(c); });
    }
    step([&] { wyczyscDzien(c); });
  }
  c.wiersz = 2;
  c.kolumna = 1;
  // With a best of 2 and a last run of 5 the copy goes back; a last run that ties or has no gaps
  // stays.
  if (w.najlepszyWynik < w.ostatniWynik) {
    step([&] { odtworzPlan(c); });
    w.odtworzono = true;
  }
  return w;
}

// The cells are filled on c.dzien while the lonely-lesson test reads day d, so the two must agree.
void ukladajNauczycieli(KontekstUkladania& c, int r, int n, int d) {
  const auto& s = c.szk;
  const std::string& g = s.godzinyNauczycieli;
  const size_t D = static_cast<size_t>(d);
  for (size_t i = 0; i + 4 <= g.size(); i += 4) {
    platform::trap([&] {
      const std::string kod = platform::upper(g.substr(i + 2, 2));
      const long p = pozycjaNauczyciela(s, kod);
      // Ends the work for this code only; the loop goes on with the next teacher.
      if (p == 0) return;
      const int t = static_cast<int>((p - 1) / 4 + 1);
      for (int w = r; w <= r + n && w <= s.liczbaLekcji; ++w) {
        krokNauczyciela(c, kod, p, w, 2);
        if (w == 4) {
          // A lonely lesson 0 of his goes out again.
          const std::string& pn = c.plan.planNauczycieli[D];
          const std::string pierwsza = wez(pn, komorkaNauczyciela(s, t, 1), 2);
          const std::string druga = wez(pn, komorkaNauczyciela(s, t, 2), 2);
          if (pierwsza != "  " && pierwsza != ".." && druga == "  ") {
            // Class codes take 2 characters: position 5 gives class 3, and not found (0) gives 0,
            // which the test below rejects.
            const int k = static_cast<int>(shell::szukaj(s.kodyKlas, pierwsza) + 1) / 2;
            const std::string_view x = stanKomorki(c, 1, k);
            if (k > 0 && x.size() == 2 && !wolna(x)) usunLekcjeKomorki(c, 1, k);
            c.wiersz = 2;
          }
        }
      }
      if (c.obserwator) c.obserwator->postepNauczyciela();
    });
  }
  c.wiersz = 2;
  c.kolumna = 1;
}

}  // namespace timetable
