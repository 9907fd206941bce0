/*
 * Fills a whole day many times over and keeps the best result. ukladajDzien clears the day, lets
 * auto4_bis or auto2_bis fill it, scores it with wynikDnia and asks PetlaProb whether to copy the
 * day and whether to go on. Both runs place lessons through wypelnijKomorke, which moves items out
 * of the class pool, and both end in domknij, which relies on the counts gathered in the run's
 * StanProby. The snapshot lives in c.stan.migawka and belongs to the day it was taken on, so
 * c.dzien must not change between zapamietaj and odtworzPlan.
 */
#include "timetable/uklad_dnia.h"

#include <algorithm>
#include <vector>

#include "platform/errors.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"
#include "timetable/usuwanie_dnia.h"

namespace timetable {

namespace {

// The size test comes first, so a state that is not 2 characters long is no lesson.
bool lekcja(std::string_view x) { return x.size() == 2 && !wolna(x) && !zamknieta(x); }

// What one run counts per class column.
struct StanProby {
  // Both vectors are indexed by the 1-based class number, hence the spare slots.
  explicit StanProby(int nK) : lekcjeKlasyWDniu(static_cast<size_t>(nK) + 2, 0), klasaDostalaLekcje(static_cast<size_t>(nK) + 2, false) {}
  // Lessons met in the plan and lessons placed by this run, together.
  std::vector<int> lekcjeKlasyWDniu;
  // Set only by a placement in this run; lessons that were already there do not set it.
  std::vector<bool> klasaDostalaLekcje;
};

// A lower-case code marks a group column. Codes take 2 characters, so class 3 is read at offset 4.
bool calaKlasa(const KontekstUkladania& c, int k) {
  return !kodMaly(std::string_view(c.szk.kodyKlas).substr(static_cast<size_t>(2 * (k - 1)), 2));
}

bool maKolumne(const KontekstUkladania& c, int k) { return c.plan.kolumnaKlasy.get(k, c.dzien) != 0; }

// Step P with its counting.
void krokP(KontekstUkladania& c, StanProby& st, int r, int k) {
  if (wypelnijKomorke(c, r, k)) {
    st.klasaDostalaLekcje[static_cast<size_t>(k)] = true;
    st.lekcjeKlasyWDniu[static_cast<size_t>(k)] += 1;
  }
}

void liczLekcje(StanProby& st, std::string_view x, int k) {
  if (lekcja(x)) st.lekcjeKlasyWDniu[static_cast<size_t>(k)] += 1;
}

// The closing fill of both runs: the shift-2 classes' afternoon once a
// shift-2 class was met, else the classes below their daily target.
void domknij(KontekstUkladania& c, StanProby& st) {
  const auto& s = c.szk;
  const int ostatnia = ostatniaKlasaDnia(c);
  const long sr = c.sredniaLekcji;
  const long L = s.liczbaLekcji;
  // Shared walk of both branches: it caps the rows at L and passes over closed, undisplayed and
  // covered cells.
  const auto przejdz = [&](long od, long doW, auto&& komorka) {
    for (long r = od; r <= std::min(doW, L); ++r)
      for (int k = 1; k <= ostatnia; ++k) {
        const int w = static_cast<int>(r);
        const std::string_view x = stanKomorki(c, w, k);
        if (zamknieta(x) || !maKolumne(c, k) || grupaZakryta(c, w, k)) continue;
        komorka(w, k, x);
      }
  };
  // A free cell above, in a class that already got a lesson in this run, would turn into a gap if
  // this cell were filled.
  const auto zostajeWolna = [&](int r, int k) {
    return wolna(stanKomorki(c, r - 1, k)) && st.klasaDostalaLekcje[static_cast<size_t>(k)];
  };
  if (c.stan.jestZmiana2) {
    przejdz(s.zmiana2Od, sr + 5, [&](int r, int k, std::string_view x) {
      const char zmiana = zmianaKlasy(c, k);
      if (zmiana == '1') return;
      // With zmiana2Od = 7 and a target of 5, the class is served in rows 7 to 12, as far as the
      // walk reaches.
      if (calaKlasa(c, k) && zmiana == '2' && wolna(x) && r <= s.zmiana2Od + celKlasy(c, k)) {
        if (!zostajeWolna(r, k)) krokP(c, st, r, k);
      } else {
        liczLekcje(st, x, k);
      }
    });
  } else {
    // Begins right below the start row of auto2_bis, so that run's lessons are not counted twice:
    // with sr = 6, row 8, or row 7 on the last school day.
    const long od = c.dzien == s.liczbaDni ? sr + 1 : sr + 2;
    przejdz(od, sr + 5, [&](int r, int k, std::string_view x) {
      if (st.lekcjeKlasyWDniu[static_cast<size_t>(k)] < celKlasy(c, k) && calaKlasa(c, k) && wolna(x)) {
        if (!zostajeWolna(r, k)) krokP(c, st, r, k);
      } else {
        liczLekcje(st, x, k);
      }
    });
  }
}

// Whether a free cell is left free for now: the one below is free too and
// the class would get a gap under a lesson placed here.
bool zostawWolna(const KontekstUkladania& c, const StanProby& st, int r, int k, int start) {
  // With start = 7 and row 7 free, row 6 is left free only if the class already got a lesson in
  // this run, while row 3 is left free in either case. At the start row itself nothing is held
  // back.
  return wolna(stanKomorki(c, r + 1, k)) && r < start && (r < 4 || st.klasaDostalaLekcje[static_cast<size_t>(k)]);
}

}  // namespace

// The parent is the column just before the group's, so class order matters. A group lesson there,
// with its lower-case code, covers nothing.
bool grupaZakryta(const KontekstUkladania& c, int r, int k) {
  if (k < 2 || calaKlasa(c, k)) return false;
  const std::string_view rodzic = stanKomorki(c, r, k - 1);
  return lekcja(rodzic) && kodWielki(rodzic);
}

bool wypelnijKomorke(KontekstUkladania& c, int r, int k) {
  auto& pula = c.plan.pulaKlas;
  const int d = c.dzien;
  // The lookup has to come first: c.pozycjaKlasy is then read as the start of the record. With 21
  // there and koniec = 32 the items are positions 24 to 31; koniec = 24 would mean that none are
  // left.
  const long koniec = rekordKlasyKolumny(c, k);
  const long od = c.pozycjaKlasy + 3;
  if (koniec == od) return false;
  // The items are worked on as a copy and written back only when a lesson
  // was placed: the same pool as cutting them out and putting them back.
  std::string& lista = c.lista;
  lista.assign(pula, static_cast<size_t>(od - 1), static_cast<size_t>(koniec - od));
  // Kept now, because the step may shorten the list and the replace below must cut out the old
  // length.
  const size_t dlugosc = lista.size();
  // The day's last class has no right neighbour and passes an empty view, so no column beyond it
  // is read.
  const std::string_view prawa = k == ostatniaKlasaDnia(c) ? std::string_view() : stanKomorki(c, r, k + 1);
  const long umieszczone = c.umieszczone;
  wstawLekcjeKlasy(c, lista, wierszPlanu(c, r), komorkaKlasy(c.szk, r, k), r, k, d, prawa);
  if (c.umieszczone == umieszczone) return false;
  pula.replace(static_cast<size_t>(od - 1), dlugosc, lista);
  zmianaPuli(c, pula, od, static_cast<long>(lista.size()) - static_cast<long>(dlugosc));
  c.szk.lekcjeZmienione = true;
  return true;
}

void auto4_bis(KontekstUkladania& c, int pierwszy, int, int, int) {
  StanProby st(c.szk.liczbaKolumnKlas());
  platform::trap([&] {
    const auto& s = c.szk;
    const long sr = c.sredniaLekcji;
    // With sr = 6 and the current row below 3, days 1 to 4 start at row 7 and later days at row 6.
    // start itself is not capped at the number of lessons; only the loop is.
    const int start = c.wiersz < 3 ? static_cast<int>(c.dzien <= 4 ? sr + 1 : sr) : pierwszy;
    const int ostatnia = ostatniaKlasaDnia(c);
    for (int r = std::min(start, s.liczbaLekcji); r >= 1; --r)
      for (int k = 1; k <= ostatnia; ++k) {
        const std::string_view x = stanKomorki(c, r, k);
        if (zamknieta(x) || !maKolumne(c, k)) continue;
        // A whole class with target 5 and start = 7 is served from row 7 up to row 2; group
        // columns have no such limit.
        if (calaKlasa(c, k) && r < start - celKlasy(c, k)) continue;
        if (grupaZakryta(c, r, k)) continue;
        const char zmiana = zmianaKlasy(c, k);
        // Noted before the test for a free cell, so a shift-2 class counts even when nothing can
        // be placed here. domknij chooses its branch by this flag.
        if (zmiana == '2') c.stan.jestZmiana2 = true;
        if (wolna(x) && (r >= s.zmiana2Od || zmiana == '1')) {
          if (!zostawWolna(c, st, r, k, start)) krokP(c, st, r, k);
        } else {
          liczLekcje(st, x, k);
        }
      }
    domknij(c, st);
  });
}

void auto2_bis(KontekstUkladania& c, int, int, int, int) {
  StanProby st(c.szk.liczbaKolumnKlas());
  platform::trap([&] {
    const auto& s = c.szk;
    const long sr = c.sredniaLekcji;
    const int d = c.dzien;
    const int ostatnia = ostatniaKlasaDnia(c);
    for (int k = c.plan.klasaKolumny.get(1, d); k <= ostatnia; ++k) {
      if (!maKolumne(c, k)) continue;
      const int start = static_cast<int>(d == s.liczbaDni ? sr : sr + 1);
      // With sr = 6 and a target of 5 the class climbs no higher than row 3; the result never
      // drops below row 1.
      const int najnizszy = std::max(1, static_cast<int>(sr - celKlasy(c, k) + 2));
      for (int r = std::min(start, s.liczbaLekcji); r >= najnizszy; --r) {
        const std::string_view x = stanKomorki(c, r, k);
        if (zamknieta(x) || grupaZakryta(c, r, k)) continue;
        const char zmiana = zmianaKlasy(c, k);
        if (wolna(x) && (r >= s.zmiana2Od || zmiana == '1')) {
          // Gives up the rest of this class's climb and goes to the next class, whereas auto4_bis
          // skips just the one cell.
          if (zostawWolna(c, st, r, k, start)) break;
          krokP(c, st, r, k);
        } else {
          liczLekcje(st, x, k);
        }
      }
    }
    domknij(c, st);
  });
}

long wynikDnia(const KontekstUkladania& c) {
  const int ostatnia = ostatniaKlasaDnia(c);
  const long wiersze = std::min<long>(c.sredniaLekcji + 4, c.szk.liczbaLekcji);
  long wynik = 0;
  for (int k = 1; k <= ostatnia; ++k) {
    if (!maKolumne(c, k)) continue;
    int pierwszy = 0, ostatni = 0;
    long n = 0;
    for (int r = 1; r <= wiersze; ++r)
      if (lekcja(stanKomorki(c, r, k))) {
        ++n;
        if (pierwszy == 0) pierwszy = r;
        ostatni = r;
      }
    // Lessons in rows 2, 3 and 5 add 3. A class with one lesson or none has equal bounds and adds
    // nothing.
    if (pierwszy != ostatni) wynik += n;
  }
  return wynik;
}

long okienkaKlas(const KontekstUkladania& c) {
  const int ostatnia = ostatniaKlasaDnia(c);
  const int wiersze = std::min(7, c.szk.liczbaLekcji);
  long wynik = 0;
  for (int k = 1; k <= ostatnia; ++k) {
    if (!maKolumne(c, k)) continue;
    int pierwszy = 0, ostatni = 0;
    for (int r = 1; r <= wiersze; ++r)
      if (lekcja(stanKomorki(c, r, k))) {
        if (pierwszy == 0) pierwszy = r;
        ostatni = r;
      }
    // Lessons in rows 2 and 5 with 3 and 4 free add 2. Closed cells in between are not counted.
    if (pierwszy != ostatni)
      for (int r = pierwszy + 1; r < ostatni; ++r)
        if (wolna(stanKomorki(c, r, k))) ++wynik;
  }
  return wynik;
}

void zapamietaj(KontekstUkladania& c) {
  const size_t D = static_cast<size_t>(c.dzien);
  auto& m = c.stan.migawka;
  auto& p = c.plan;
  // The room counters, the roomless lessons, the teacher codes and the pools are copied whole; of
  // the plan strings, only this day's.
  m.zajeteSale = p.zajeteSale;
  m.lekcjeBezSali = p.lekcjeBezSali;
  m.planKlas = p.planKlas[D];
  m.planKlasPrzedmiotow = p.planKlasPrzedmiotow[D];
  m.kodyNauczycieli = c.szk.kodyNauczycieli;
  m.planNauczycieli = p.planNauczycieli[D];
  m.pulaKlas = p.pulaKlas;
  m.pulaNauczycieli = p.pulaNauczycieli;
  const int T = c.szk.liczbaNauczycieliT();
  const size_t i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, c.dzien));
  m.lekcjeZPlanu.resize(static_cast<size_t>(T));
  for (int t = 1; t <= T; ++t) m.lekcjeZPlanu[static_cast<size_t>(t - 1)] = c.ndg.rekord(t).lekcjeZPlanu[i];
}

void odtworzPlan(KontekstUkladania& c) {
  const size_t D = static_cast<size_t>(c.dzien);
  const auto& m = c.stan.migawka;
  auto& p = c.plan;
  p.zajeteSale = m.zajeteSale;
  p.lekcjeBezSali = m.lekcjeBezSali;
  p.planKlas[D] = m.planKlas;
  p.planKlasPrzedmiotow[D] = m.planKlasPrzedmiotow;
  c.szk.kodyNauczycieli = m.kodyNauczycieli;
  p.planNauczycieli[D] = m.planNauczycieli;
  p.pulaKlas = m.pulaKlas;
  p.pulaNauczycieli = m.pulaNauczycieli;
  // The pools were replaced as a whole, so what the indexes hold about them no longer applies.
  c.indeksKlas.uniewaznij();
  c.indeksNauczycieli.uniewaznij();
  const int T = c.szk.liczbaNauczycieliT();
  const size_t i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, c.dzien));
  // The size test stops at the teachers the snapshot holds.
  for (int t = 1; t <= T && static_cast<size_t>(t) <= m.lekcjeZPlanu.size(); ++t)
    c.ndg.rekord(t).lekcjeZPlanu[i] = m.lekcjeZPlanu[static_cast<size_t>(t - 1)];
}

// A first score of 30 becomes the best and is copied. Runs 2 to 50 go on whatever they score; run
// 51 finds the counter at 50 and ends the loop unless it beats the best, and the same holds for
// each run after it.
bool PetlaProb::poWyniku(long wynik, bool& zapamietaj) {
  wynikProby_ = wynik;
  zapamietaj = false;
  if (pierwsza_) {
    najlepszyWynik_ = wynikProby_;
    wynikProby_ = 0;
    pierwsza_ = false;
    zapamietaj = true;
  }
  // Returning here leaves the last score in wynikProby_, which odtworzyc() compares with the best:
  // 28 against 30 brings the copy back, 30 against 30 does not.
  if (!(wynikProby_ > najlepszyWynik_ || licznikProb_ < 50)) return false;
  if (wynikProby_ > najlepszyWynik_) {
    najlepszyWynik_ = wynikProby_;
    wynikProby_ = 0;
    zapamietaj = true;
  }
  ++licznikProb_;
  wynikProby_ = 0;
  return true;
}

WynikUkladania ukladajDzien(KontekstUkladania& c, RodzajUkladania rodzaj) {
  using platform::step;
  WynikUkladania w;
  PetlaProb petla;
  // Kept because c.wiersz is set again before each further run; auto4_bis takes its start row from
  // it.
  const int wybranyWiersz = c.wiersz;
  step([&] { wyczyscDzien(c); });
  for (;;) {
    step([&] {
      if (rodzaj == RodzajUkladania::Wierszami)
        auto4_bis(c, wybranyWiersz, 0, 0, 0);
      else
        auto2_bis(c, wybranyWiersz, 0, 0, 0);
    });
    ++w.proby;
    long wynik = 0;
    step([&] { wynik = wynikDnia(c); });
    if (c.obserwator) c.obserwator->poProbie(w.proby, wynik);
    bool kopia = false;
    const bool dalej = petla.poWyniku(wynik, kopia);
    // The copy must be made before the day is cleared below, or the best run would be lost.
    if (kopia) step([&] { zapamietaj(c); });
    // Leaves with the last run still in the plan, which is what stands if no copy goes back.
    if (!dalej) break;
    if (c.obserwator) c.obserwator->postepProby(petla.licznikProb());
    step([&] { wyczyscDzien(c); });
    c.wiersz = wybranyWiersz;
  }
  c.wiersz = 2;
  c.kolumna = 1;
  w.najlepszyWynik = petla.najlepszyWynik();
  w.ostatniWynik = petla.wynikProby();
  if (petla.odtworzyc()) {
    step([&] { odtworzPlan(c); });
    w.odtworzono = true;
  }
  return w;
}

}  // namespace timetable
