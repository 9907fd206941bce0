/*
 * Checks the placement of a whole day: the row run auto4_bis, the class run auto2_bis, and
 * ukladajDzien, which repeats a run, keeps the best day and puts it back if the last one is worse.
 * Scoring, the stop rule, the snapshot and the clearing are also tested by themselves, on the
 * small Szkolka or on a generated school. Runs change the plan, the pools and the teachers' lesson
 * counts together, so tests copy the state first and compare after. Observers hooked to the
 * context look at the plan in the middle of a press, where the end result could hide a mistake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/niezmienniki.h"
#include "support/planowanie_testowe.h"
#include "support/szkola_generowana.h"
#include "support/szkolka.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/lekcja.h"
#include "timetable/uklad_dnia.h"
#include "timetable/usuwanie_dnia.h"

using namespace timetable;

namespace {

// Keeps the row of the first lesson a run shows; 0 means none yet, so later calls change nothing
// once a row is stored.
struct PierwszaLekcja : ObserwatorUkladania {
  int wiersz = 0;
  void lekcjaPokazana(int, int r, int, int, std::string_view, std::string_view) override {
    if (wiersz == 0) wiersz = r;
  }
};

// One class with lessons of ten teachers, sredniaLekcji 6, target 3.
Szkolka jednaKlasa(int dni) {
  std::vector<std::pair<std::string, char>> n;
  std::vector<std::tuple<std::string, std::string, int>> serie;
  // Ten teachers with two lessons give 20 in the pool, more than the 11 rows of a day can take, so
  // one day cannot use it up.
  for (int t = 0; t < 10; ++t) {
    const std::string kod = std::string("A") + static_cast<char>('A' + t);
    n.push_back({kod, '0'});
    serie.push_back({"1A", kod, 2});
  }
  Szkolka s({"1A"}, n, 11, dni);
  s.szk.limitBezSali = 9;
  s.pule(serie);
  return s;
}

}  // namespace

TEST(StartRow, BothRunsStartWhereTheNumberOfSchoolDaysAndTheDaySay) {
  struct Przypadek {
    int dni, dzien;
    RodzajUkladania rodzaj;
    int wybrany, pierwszy;
  };
  // sredniaLekcji is 6, and both runs normally start one row further, at 7. The row run starts at
  // 6 from day 5 on, the class run at 6 on the last school day, so day 5 of 6 gives 6 and 7. A
  // selected row 8 moves the row run's start to 8 but not the class run's.
  const Przypadek przypadki[] = {
      {5, 1, RodzajUkladania::Wierszami, 2, 7},  {5, 4, RodzajUkladania::Wierszami, 1, 7},
      {5, 5, RodzajUkladania::Wierszami, 2, 6},  {5, 5, RodzajUkladania::Wierszami, 8, 8},
      {6, 5, RodzajUkladania::Wierszami, 2, 6},  {6, 6, RodzajUkladania::Wierszami, 0, 6},
      {4, 4, RodzajUkladania::Wierszami, 2, 7},  {5, 1, RodzajUkladania::Klasami, 8, 7},
      {5, 5, RodzajUkladania::Klasami, 2, 6},    {6, 5, RodzajUkladania::Klasami, 2, 7},
      {6, 6, RodzajUkladania::Klasami, 2, 6},    {4, 4, RodzajUkladania::Klasami, 2, 6},
      {4, 3, RodzajUkladania::Klasami, 2, 7},
  };
  for (const auto& p : przypadki) {
    Szkolka s = jednaKlasa(p.dni);
    auto c = s.kontekst(p.dzien);
    c.sredniaLekcji = 6;
    c.celDzienny[1] = 3;
    c.wiersz = p.wybrany;
    PierwszaLekcja o;
    c.obserwator = &o;
    if (p.rodzaj == RodzajUkladania::Wierszami)
      auto4_bis(c, p.wybrany, 0, 0, 0);
    else
      auto2_bis(c, p.wybrany, 0, 0, 0);
    EXPECT_EQ(o.wiersz, p.pierwszy) << p.dni << " days, day " << p.dzien << ", run " << static_cast<int>(p.rodzaj);
  }
}

TEST(StartRow, AWholeClassIsFilledOnlyInTheRowsItsTargetAllowsAndTheClassRunStopsAtAGap) {
  Szkolka s = jednaKlasa(5);
  auto c = s.kontekst(1);
  c.sredniaLekcji = 6;
  c.celDzienny[1] = 5;
  auto4_bis(c, 2, 0, 0, 0);
  // Rows 7 down to 2, and the target fill adds nothing: 6 lessons >= 5.
  std::string wiersze;
  for (int r = 1; r <= 11; ++r) wiersze += s.klasa(r, 1) == "==" || s.klasa(r, 1) == "  " ? '.' : 'x';
  EXPECT_EQ(wiersze, ".xxxxxx....");

  // The class run visits rows 7 down to sredniaLekcji - 5 + 2 = 3.
  Szkolka s2 = jednaKlasa(5);
  auto c2 = s2.kontekst(1);
  c2.sredniaLekcji = 6;
  c2.celDzienny[1] = 5;
  auto2_bis(c2, 2, 0, 0, 0);
  wiersze.clear();
  for (int r = 1; r <= 11; ++r) wiersze += s2.klasa(r, 1) == "==" || s2.klasa(r, 1) == "  " ? '.' : 'x';
  // Five lessons meet the target of 5, so row 2 stays free, unlike in the row run.
  EXPECT_EQ(wiersze, "..xxxxx....");
}

TEST(Score, ClassesWithTwoOrMoreLessonRowsAddTheirLessons) {
  Szkolka s({"1A", "1B", "1C", "1D"}, {{"AB", '0'}});
  s.plan.planKlas[1][11] = '0';  // 1D has no column on day 1
  ustawKolumnyKodow(s.szk, s.plan, 1);
  auto c = s.kontekst(1);
  c.sredniaLekcji = 6;
  for (int r : {2, 3, 5}) s.ustawKlase(r, 1, "AB");
  s.ustawKlase(4, 2, "AB");
  s.ustawKlase(3, 4, "AB");
  s.ustawKlase(4, 4, "AB");
  s.ustawKlase(11, 3, "AB");  // beyond sredniaLekcji + 4
  s.ustawKlase(2, 3, "AB");
  // 1A adds its 3 lessons. 1B has one lesson row, 1C has one too once row 11 is left out as beyond
  // 6 + 4 = 10, and 1D has no column, so none of them adds anything.
  EXPECT_EQ(wynikDnia(c), 3);
  EXPECT_EQ(okienkaKlas(c), 1);
}

TEST(BestOfN, TheLoopMakesFiftyOneRunsAndThenGoesOnOnlyWhileEachRunBeatsTheBest) {
  struct Przypadek {
    std::vector<long> wyniki;  // scores of the runs, the rest repeats the last
    int proby;
    bool odtworzyc;
    std::vector<int> kopie;  // runs after which the day is kept
  };
  std::vector<long> rowne(51, 10), wyzej(51, 10), nizej(51, 10), lepszyWSrodku(51, 10);
  wyzej.back() = 11;
  wyzej.push_back(12);
  wyzej.push_back(12);
  nizej.back() = 9;
  lepszyWSrodku[20] = 30;
  // Equal scores keep the first copy and need no restoring, as the last day is just as good. In
  // wyzej run 51 scores 11 and run 52 scores 12, so both are kept and the loop goes on; run 53
  // only equals the best and ends it. In the last two cases the final run is below the best, so
  // the kept day has to come back.
  const Przypadek przypadki[] = {
      {rowne, 51, false, {1}},
      {wyzej, 53, false, {1, 51, 52}},
      {nizej, 51, true, {1}},
      {lepszyWSrodku, 51, true, {1, 21}},
  };
  for (const auto& p : przypadki) {
    PetlaProb petla;
    int n = 0;
    std::vector<int> kopie;
    for (;;) {
      const long w = p.wyniki[static_cast<size_t>(std::min<int>(n, static_cast<int>(p.wyniki.size()) - 1))];
      ++n;
      bool kopia = false;
      const bool dalej = petla.poWyniku(w, kopia);
      if (kopia) kopie.push_back(n);
      // The bound of 100 ends the test if the loop never says stop.
      if (!dalej || n > 100) break;
    }
    EXPECT_EQ(n, p.proby);
    EXPECT_EQ(petla.odtworzyc(), p.odtworzyc);
    EXPECT_EQ(kopie, p.kopie);
  }
}

TEST(BestOfN, ADayWithoutClassColumnsMakesExactlyFiftyOneEmptyRuns) {
  Szkolka s({"1A"}, {{"AB", '0'}});
  s.plan.planKlas[1][2] = '0';
  ustawKolumnyKodow(s.szk, s.plan, 1);
  s.pule({{"1A", "AB", 3}});
  const auto przed = s.plan.pulaKlas;
  auto c = s.kontekst(1);
  c.sredniaLekcji = 6;
  for (auto rodzaj : {RodzajUkladania::Wierszami, RodzajUkladania::Klasami}) {
    const WynikUkladania w = ukladajDzien(c, rodzaj);
    // The runs score 0 and none beats the first, so the loop ends at its minimum of 51 and has
    // nothing to restore.
    EXPECT_EQ(w.proby, 51);
    EXPECT_EQ(w.najlepszyWynik, 0);
    EXPECT_FALSE(w.odtworzono);
    EXPECT_EQ(s.plan.pulaKlas, przed);
  }
}

TEST(Snapshot, TheDayComesBackExactlyAsItWasKept) {
  auto g = bench_support::generujSzkole(bench_support::Rozmiar::S);
  auto c = g.kontekst(2);
  auto4_bis(c, 2);
  zapamietaj(c);
  const auto plan = g.plan;
  const auto kody = g.szk.kodyNauczycieli;
  std::vector<float> lekcje;
  for (int t = 1; t <= g.szk.liczbaNauczycieliT(); ++t) lekcje.push_back(g.ndg.rekord(t).lekcjeZPlanu[1]);
  wyczyscDzien(c);
  auto2_bis(c, 2);
  // A change in the teachers' codes, which lie outside the plan, checks that the snapshot covers
  // them as well.
  g.szk.kodyNauczycieli[3] = '1';
  odtworzPlan(c);
  EXPECT_EQ(g.plan.planKlas, plan.planKlas);
  EXPECT_EQ(g.plan.planKlasPrzedmiotow, plan.planKlasPrzedmiotow);
  EXPECT_EQ(g.plan.planNauczycieli, plan.planNauczycieli);
  EXPECT_EQ(g.plan.pulaKlas, plan.pulaKlas);
  EXPECT_EQ(g.plan.pulaNauczycieli, plan.pulaNauczycieli);
  EXPECT_EQ(g.plan.zajeteSale, plan.zajeteSale);
  EXPECT_EQ(g.plan.lekcjeBezSali, plan.lekcjeBezSali);
  EXPECT_EQ(g.szk.kodyNauczycieli, kody);
  for (int t = 1; t <= g.szk.liczbaNauczycieliT(); ++t) EXPECT_EQ(g.ndg.rekord(t).lekcjeZPlanu[1], lekcje[static_cast<size_t>(t - 1)]);
}

TEST(Clearing, EveryUnlockedLessonGoesBackAndTheLockedOnesStay) {
  auto g = bench_support::generujSzkole(bench_support::Rozmiar::S);
  const auto przed = g.plan;
  const auto ndg = g.ndg;
  auto c = g.kontekst(1);
  auto4_bis(c, 2);
  ASSERT_GT(c.umieszczone, 0);
  int r = 1;
  const auto bezLekcji = [&](int w) { return wolna(stanKomorki(c, w, 1)) || zamknieta(stanKomorki(c, w, 1)); };
  while (r < g.szk.liczbaLekcji && bezLekcji(r)) ++r;
  // The search also stops at the last row, so this makes sure that a lesson was really found
  // before it is locked.
  ASSERT_FALSE(bezLekcji(r));
  g.plan.blokadyLekcji.set(1, r, 1, true);
  // Copied, because the clearing edits the plan text this cell is read from.
  const std::string zablokowana(stanKomorki(c, r, 1));
  wyczyscDzien(c);
  EXPECT_EQ(stanKomorki(c, r, 1), zablokowana);
  EXPECT_EQ(c.usuniete, c.umieszczone - 1);
  EXPECT_EQ(bench_support::lekcjeUlozone(g.szk, g.plan, 1), 1);
  EXPECT_EQ(bench_support::Niezmienniki(g.szk, przed).sprawdz(g.szk, g.plan), "");
  EXPECT_EQ(c.wiersz, 2);
  EXPECT_EQ(c.kolumna, 1);
  EXPECT_TRUE(g.szk.lekcjeZmienione);
}

TEST(Clearing, ThePlacementsClearingEndsAsThePlainOneAndTheNextRunPlacesTheSame) {
  // The placement's clearing finds the pool records through the context's
  // indexes and moves them with every edit; it must end where the plain
  // clearing ends, and the run after it must place what a run with fresh
  // indexes places.
  for (const auto rozmiar : {bench_support::Rozmiar::M, bench_support::Rozmiar::L}) {
    auto g = bench_support::generujSzkole(rozmiar);
    auto c = g.kontekst(1);
    auto4_bis(c, 2);
    ASSERT_GT(c.umieszczone, 0);
    // Copied after the placement, so both schools start from the same filled day; c still works on
    // g.
    auto wzor = g;
    const timetable::CzyszczenieDnia zwykle = timetable::wyczyscDzien(wzor, 1);
    long usunieteWzoru = 0;
    for (const auto& z : zwykle.zmiany)
      if (z.odmowa == timetable::Odmowa::Brak) ++usunieteWzoru;
    // usuniete is a running count, so the difference is what this clearing removed.
    const long przed = c.usuniete;
    wyczyscDzien(c);
    EXPECT_EQ(c.usuniete - przed, usunieteWzoru);
    EXPECT_TRUE(migawka(g) == migawka(wzor)) << "clearing";
    auto cw = wzor.kontekst(1);
    auto4_bis(c, 2);
    auto4_bis(cw, 2);
    EXPECT_GT(cw.umieszczone, 0);
    EXPECT_TRUE(migawka(g) == migawka(wzor)) << "next run";
  }
}

namespace {

// Checks the invariants after every run of a press.
struct Straznik : ObserwatorUkladania {
  // n takes its reference from the plan as it is now, so the guard must be built before the first
  // run; g is held by reference and has to outlive it.
  Straznik(const bench_support::SzkolaGenerowana& g) : g(g), n(g.szk, g.plan) {}
  const bench_support::SzkolaGenerowana& g;
  bench_support::Niezmienniki n;
  std::vector<std::string> bledy;
  int proby = 0;
  void poProbie(int, long) override {
    ++proby;
    const std::string b = n.sprawdz(g.szk, g.plan);
    if (!b.empty()) bledy.push_back(b);
  }
};

}  // namespace

TEST(WholeWeek, EveryRunOnTheMiddleSchoolKeepsTheInvariantsAndTheLocksSurvive) {
  for (auto rozmiar : {bench_support::Rozmiar::M}) {
    auto g = bench_support::generujSzkole(rozmiar);
    Straznik st(g);
    const std::string zablokowane = g.plan.planKlas[1];
    for (int d = 1; d <= g.szk.liczbaDni; ++d)
      for (auto rodzaj : {RodzajUkladania::Wierszami, RodzajUkladania::Klasami}) {
        auto c = g.kontekst(d);
        c.obserwator = &st;
        const WynikUkladania w = ukladajDzien(c, rodzaj);
        EXPECT_GE(w.proby, 51);
        EXPECT_GT(bench_support::lekcjeUlozone(g.szk, g.plan, d), 0);
        EXPECT_EQ(st.n.sprawdz(g.szk, g.plan), "");
      }
    // front() is evaluated only when the check fails, so the list is not empty then.
    EXPECT_TRUE(st.bledy.empty()) << st.bledy.front();
    // Two kinds of run on five days, with at least 51 runs to a press: 510.
    EXPECT_GE(st.proby, 2 * 5 * 51);
    // Every locked lesson of day 1 is still where it was.
    for (int r = 1; r <= g.szk.liczbaLekcji; ++r)
      for (int j = 1; j <= g.plan.liczbaKolumn[1]; ++j)
        if (g.plan.blokadyLekcji.get(j, r, 1)) {
          const size_t P = static_cast<size_t>(komorkaKlasy(g.szk, r, g.plan.klasaKolumny.get(j, 1)) - 1);
          EXPECT_EQ(g.plan.planKlas[1].substr(P, 2), zablokowane.substr(P, 2));
        }
  }
}

namespace {

// Looks at the locked cells after every run.
struct Zamki : ObserwatorUkladania {
  // komorki and kody run in parallel: kody[i] is the code that has to stand in komorki[i], so both
  // must have the same length.
  Zamki(const bench_support::SzkolaGenerowana& g, std::vector<std::pair<int, int>> k, std::vector<std::string> x)
      : g(g), komorki(std::move(k)), kody(std::move(x)) {}
  const bench_support::SzkolaGenerowana& g;
  std::vector<std::pair<int, int>> komorki;  // (row, class column)
  std::vector<std::string> kody;
  int zle = 0, proby = 0;
  // Checks day 1 alone; a cell that stays wrong is counted again after the next run, so zle is not
  // a count of cells.
  void poProbie(int, long) override {
    ++proby;
    for (size_t i = 0; i < komorki.size(); ++i)
      if (g.plan.planKlas[1].substr(static_cast<size_t>(komorkaKlasy(g.szk, komorki[i].first, komorki[i].second) - 1), 2) !=
          kody[i])
        ++zle;
  }
};

}  // namespace

TEST(Locks, LockedLessonsStayThroughEveryRunOfBothPressesAndCountInTheScore) {
  auto g = bench_support::generujSzkole(bench_support::Rozmiar::S);
  auto c = g.kontekst(1);
  auto4_bis(c, 2);
  // Lock the lessons of class 1 and keep nothing else.
  std::vector<std::pair<int, int>> komorki;
  std::vector<std::string> kody;
  for (int r = 1; r <= g.szk.liczbaLekcji; ++r) {
    const std::string x(stanKomorki(c, r, 1));
    if (x == "==" || x == "  ") continue;
    // Locks go by grid column while the cells here go by class column, so kolumnaKlasy translates.
    g.plan.blokadyLekcji.set(g.plan.kolumnaKlasy.get(1, 1), r, 1, true);
    komorki.push_back({r, 1});
    kody.push_back(x);
  }
  // A class with a single lesson row adds nothing to the score, so the equality below needs two.
  ASSERT_GE(komorki.size(), 2u);
  wyczyscDzien(c);
  const long tylkoZamki = wynikDnia(c);
  EXPECT_EQ(tylkoZamki, static_cast<long>(komorki.size()));
  Zamki z(g, komorki, kody);
  for (auto rodzaj : {RodzajUkladania::Wierszami, RodzajUkladania::Klasami}) {
    auto k = g.kontekst(1);
    k.obserwator = &z;
    ukladajDzien(k, rodzaj);
  }
  // The same watcher serves both presses, so its count adds up to at least 2 * 51 = 102.
  EXPECT_GE(z.proby, 102);
  EXPECT_EQ(z.zle, 0);
}
