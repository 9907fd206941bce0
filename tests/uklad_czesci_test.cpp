/*
 * Checks the placement runs that fill part of a day: one teacher's lessons, one row, one class,
 * and teachers before classes. The first tests build a Szkolka, set its pools, flags and hours as
 * text, call the run on a context and read the cells and pools back. The later ones load PlanMaly,
 * script the dialog where one is asked for, press the button and compare plan, grids and progress
 * bar. The inputs must stand before the run starts, since it changes the plan in place.
 */
#include <gtest/gtest.h>

#include "support/niezmienniki.h"
#include "support/planowanie_testowe.h"
#include "support/szkolka.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/przyciski_ukladania.h"
#include "timetable/uklad_czesci.h"
#include "timetable/uklad_dnia.h"

using namespace timetable;

TEST(OneTeacher, LessonsADayAndWorkingDaysFollowHisRecordAndHours) {
  struct Przypadek {
    int godziny;
    const char* dni;  // flags of weekdays 1 .. 6
    int dniNauczyciela, lekcjeNaDzien;
  };
  // Lessons a day are the weekly hours divided by the working days, rounded up and at least 1: 11
  // / 5 gives 3, 9 / 4 gives 3, 0 gives 1. Six flags set still make 5 days, because the school has
  // liczbaDni 5.
  const Przypadek przypadki[] = {
      {11, "111111", 5, 3}, {10, "111111", 5, 2}, {3, "111111", 5, 1},
      {0, "111111", 5, 1},  {8, "011110", 4, 2},  {9, "011110", 4, 3},
  };
  for (const auto& p : przypadki) {
    school_data::DaneSzkoly s;
    s.liczbaDni = 5;
    // A surname in capitals holding the other teacher's code comes first.
    std::string r1 = "AB-CDEF";
    r1.resize(72, ' ');
    r1 += "000000*1";
    std::string r2 = "CD-Nowak";
    r2.resize(72, ' ');
    r2 += std::string(p.dni) + "*1";
    s.rekordyNauczycieli = r1 + r2;
    s.kodyNauczycieli = "AB10CD10";
    // The hours stand in another order than the codes, CD before AB, so they have to be found by
    // code and not by position.
    s.godzinyNauczycieli = (p.godziny < 10 ? " " : "") + std::to_string(p.godziny) + "CD 1AB";
    DzienNauczyciela w;
    ASSERT_TRUE(dzienNauczyciela(s, "cd", w));
    EXPECT_EQ(w.dniNauczyciela, p.dniNauczyciela);
    EXPECT_EQ(w.lekcjeNaDzien, p.lekcjeNaDzien) << p.godziny << " " << p.dni;
    EXPECT_FALSE(dzienNauczyciela(s, "AB", w));  // no working day
    // EF occurs in the records, but inside the surname CDEF, which must not count as a teacher.
    EXPECT_FALSE(dzienNauczyciela(s, "EF", w));
  }
}

TEST(OneTeacher, TheRowsOfEachPassGoFromTwoBelowUpToTheRowThenOnToHisLessonsADay) {
  EXPECT_EQ(wierszeNauczyciela(5, 5, 11), (std::vector<int>{7, 6, 5, 8, 9}));
  EXPECT_EQ(wierszeNauczyciela(5, 2, 11), (std::vector<int>{7, 6, 5, 6}));
  // Row 12 is beyond the last row and drops out, and the tail, which would end at 10 + 4 - 1 = 13,
  // is held to 11.
  EXPECT_EQ(wierszeNauczyciela(10, 4, 11), (std::vector<int>{11, 10, 11}));
  EXPECT_EQ(wierszeNauczyciela(1, 6, 11), (std::vector<int>{3, 2, 1, 4, 5, 6}));
}

TEST(OneTeacher, HisGroupThenWholeClassLessonsArePlacedOneARowAroundTheSelectedRow) {
  Szkolka s({"1A", "1a", "1B"}, {{"AB", '0'}, {"CD", '0'}});
  s.szk.rekordyNauczycieli.replace(72, 6, "111111");
  s.szk.godzinyNauczycieli = " 5AB 0CD";
  s.pule({{"1A", "ab", 1}, {"1a", "ab", 1}, {"1B", "AB", 3}});
  auto c = s.kontekst(1);
  c.wiersz = 5;
  ASSERT_TRUE(ukladajNauczyciela(c, "ab", 1, false));
  // One lesson a day: rows 7, 6, 5 and 5 again. Pass 1 (group 1) takes
  // row 7, pass 2 rows 6 and 5, and the group-2 lesson finds no free row.
  EXPECT_EQ(s.klasa(7, 1), "ab");
  EXPECT_EQ(s.klasa(6, 3), "AB");
  EXPECT_EQ(s.klasa(5, 3), "AB");
  EXPECT_EQ(c.umieszczone, 3);
  EXPECT_EQ(s.rekord(s.plan.pulaNauczycieli, "ab"), "1a.");
  EXPECT_EQ(s.rekord(s.plan.pulaNauczycieli, "AB"), "1B.");
}

TEST(OneRow, TheRunStartsAtTheCurrentColumnsClassAndSkipsAbsentClosedAndSecondShiftClasses) {
  Szkolka s({"1A", "1B", "1C", "1D", "1E"}, {{"AA", '0'}, {"AB", '0'}, {"AC", '0'}, {"AD", '0'}, {"AE", '0'}});
  s.szk.limitBezSali = 9;
  s.plan.planKlas[1][5] = '0';  // 1B absent on day 1
  s.plan.planKlas[1][14] = '2';  // 1E in the second shift
  ustawKolumnyKodow(s.szk, s.plan, 1);
  s.pule({{"1A", "AA", 2}, {"1B", "AB", 2}, {"1C", "AC", 2}, {"1D", "AD", 2}, {"1E", "AE", 2}});
  s.ustawKlase(3, 3, "  ");  // 1C closed at row 3
  auto c = s.kontekst(1);
  c.kolumna = 2;  // shows 1C
  // The run goes right from 1C and does not come back to 1A, whose cell stays free. 1E, as a
  // second-shift class, is passed over at row 3 but filled at row 6.
  ukladajGodzine(c, 3);
  EXPECT_EQ(s.klasa(3, 1), "==");
  EXPECT_EQ(s.klasa(3, 3), "  ");
  EXPECT_EQ(s.klasa(3, 4), "AD");
  EXPECT_EQ(s.klasa(3, 5), "==");
  c.kolumna = 2;
  ukladajGodzine(c, 6);
  EXPECT_EQ(s.klasa(6, 3), "AC");
  EXPECT_EQ(s.klasa(6, 5), "AE");
}

TEST(OneClass, TheRunFillsSixRowsFromTheSelectedOneAndStopsAtTheLastRow) {
  std::vector<std::pair<std::string, char>> n;
  std::vector<std::tuple<std::string, std::string, int>> serie;
  for (int t = 0; t < 8; ++t) {
    const std::string kod = std::string("A") + static_cast<char>('A' + t);
    n.push_back({kod, '0'});
    serie.push_back({"1A", kod, 1});
  }
  Szkolka s({"1A"}, n, 12);
  s.szk.limitBezSali = 9;
  s.pule(serie);
  auto c = s.kontekst(1);
  ukladajKlase(c, 9, 7, 1);  // column beyond the grid: nothing
  EXPECT_EQ(c.umieszczone, 0);
  // Six rows from 9 would reach 14, but the grid has 12, so rows 9 to 12 are filled. The pool's
  // eight lessons are enough for six rows, so it is the end of the grid that stops the run.
  ukladajKlase(c, 9, 1, 1);
  std::string wiersze;
  for (int r = 1; r <= 12; ++r) wiersze += s.klasa(r, 1) == "==" || s.klasa(r, 1) == "  " ? '.' : 'x';
  EXPECT_EQ(wiersze, "........xxxx");
}

TEST(TeacherFirst, TheLoopStopsAtTheFirstRunWithoutGapsAndKeepsIt) {
  Szkolka s({"1A"}, {{"AB", '0'}, {"CD", '0'}});
  s.szk.rekordyNauczycieli.replace(72, 6, "111111");
  s.szk.rekordyNauczycieli.replace(152, 6, "111111");
  s.szk.godzinyNauczycieli = " 2AB 1CD";
  s.pule({{"1A", "AB", 2}, {"1A", "CD", 1}});
  auto c = s.kontekst(1);
  c.sredniaLekcji = 3;
  c.celDzienny[1] = 3;
  const WynikNauczycieli w = ukladajNauczycieliNajpierw(c);
  EXPECT_EQ(w.proby, 1);
  EXPECT_EQ(w.ostatniWynik, 0);
  EXPECT_FALSE(w.odtworzono);
  EXPECT_EQ(bench_support::lekcjeUlozone(s.szk, s.plan, 1), 3);
}

TEST(Command2, TheTypedCodeMustBeATeachersCodeOfTwoCharacters) {
  struct Przypadek {
    const char* wpisany;
    bool komunikat;
  };
  // "10" and "0C" are pieces of the joined code text, where records look like AB10 or CD00, yet
  // neither starts a record, so both are refused. Lower case is accepted, and an empty entry ends
  // without a message.
  const Przypadek przypadki[] = {{"XY", true}, {"10", true}, {"ab", false}, {"", false}, {"0C", true}};
  for (const auto& p : przypadki) {
    PlanMaly pm;
    pm.t.dialog.wpisz(p.wpisany).ok();
    pm.a.okno.Command2.press();
    const auto teksty = pm.t.dialog.teksty();
    ASSERT_GE(teksty.size(), 1u);
    EXPECT_EQ(teksty[0], "Podaj kod nauczyciela\r\nktórego chcesz wprowadzić : ");
    EXPECT_EQ(pm.t.dialog.pokazane[0].rodzaj, 2);
    if (p.komunikat) {
      ASSERT_EQ(teksty.size(), 2u) << p.wpisany;
      EXPECT_EQ(teksty[1], "Brak nauczyciela o takim kodzie.Popraw.");
    } else {
      EXPECT_EQ(teksty.size(), 1u) << p.wpisany;
    }
  }
}

TEST(Command2, ATeachersLessonsArePlacedAndTheBarGrowsRowByRow) {
  PlanMaly pm;
  auto& a = pm.a;
  std::vector<double> szer;
  // Each refresh during the press stores the bar's width, so the hook has to be in place first;
  // the sorted check below then shows that the bar does not shrink.
  pm.t.fs.refresh.onRefresh = [&] { szer.push_back(a.okno.Label3.width()); };
  pm.wybierz(3, 1);
  const auto przed = bench_support::lekcjeUlozone(a.szk, a.plan, 1);
  pm.t.dialog.wpisz("ab").ok();
  a.okno.Command2.press();
  EXPECT_GT(bench_support::lekcjeUlozone(a.szk, a.plan, 1), przed);
  EXPECT_FALSE(szer.empty());
  EXPECT_TRUE(std::is_sorted(szer.begin(), szer.end()));
  EXPECT_LE(szer.back(), a.okno.Panel3d5.width() - 160);
  EXPECT_FALSE(a.okno.Label3.visible());
  EXPECT_EQ(a.okno.Label3.width(), 10);
  EXPECT_EQ(bench_support::Niezmienniki(a.szk, a.plan).sprawdz(a.szk, a.plan), "");
  EXPECT_EQ(a.okno.klasa(1).row(), 2);
  EXPECT_EQ(pm.t.pominieteKroki(), 0);
}

TEST(PartRuns, Command3Command6AndCommand10AddLessonsAndTheGridsShowThem) {
  for (int przycisk : {3, 6, 10}) {
    PlanMaly pm;
    auto& a = pm.a;
    pm.wybierz(4, 1);
    const auto przed = bench_support::lekcjeUlozone(a.szk, a.plan, 1);
    auto& b = przycisk == 3 ? a.okno.Command3 : przycisk == 6 ? a.okno.Command6 : a.okno.Command10;
    b.setVisible(true);
    b.press();
    EXPECT_GT(bench_support::lekcjeUlozone(a.szk, a.plan, 1), przed) << przycisk;
    EXPECT_EQ(bench_support::Niezmienniki(a.szk, a.plan).sprawdz(a.szk, a.plan), "");
    // A grid column and a class column can differ when a class is absent that day, so klasaKolumny
    // translates; substr drops the cell's third character, which the grid does not show.
    for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
      for (int j = 1; j <= a.plan.liczbaKolumn[1]; ++j)
        EXPECT_EQ(a.okno.klasa(1).textMatrix(r, j), pm.komorkaPlanu(r, a.plan.klasaKolumny.get(j, 1)).substr(0, 2));
    EXPECT_EQ(a.widok.trybWidoku, 0);
    EXPECT_EQ(pm.t.pominieteKroki(), 0);
  }
}
