/*
 * Presses the buttons Command9 and Command11 on a small plan, calls the function that arranges one
 * day on a generated school, and checks the grids, the selection and the saved files. No
 * application object outlives its test, so a press starts from a known plan. Where the plan before
 * and after is compared, the invariant checker is built first, takes the school and plan as they
 * stand, and is asked again after the arranging; an empty string means that no rule was broken.
 * Repeatability is proved by starting twice from the same data and comparing the bytes of the
 * saved files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/niezmienniki.h"
#include "support/szkola_generowana.h"
#include "timetable/ekran_planu.h"
#include "timetable/kolumny_dnia.h"
#include "school_data/klasy.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"
#include "timetable/przyciski_ukladania.h"
#include "timetable/pule.h"

namespace {

// Reads in binary so that files compare byte for byte. A file that can't be opened gives an empty
// string, so callers check the size as well as equality.
std::string plik(const std::string& n) {
  std::ifstream f(n, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The grid shows the day's strings.
void siatkiZgodne(PlanMaly& p, int d) {
  auto& a = p.a;
  auto& kl = a.okno.klasa(d);
  // Row 0 and column 0 hold headers, so both loops start at 1. A shown column is not a class
  // number: klasaKolumny maps column j of day d to its class. Only the two-character code at the
  // front of a cell is compared.
  for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
    for (int j = 1; j <= a.plan.liczbaKolumn[static_cast<size_t>(d)]; ++j)
      EXPECT_EQ(kl.textMatrix(r, j), p.komorkaPlanu(r, a.plan.klasaKolumny.get(j, d), d).substr(0, 2)) << r << "," << j;
  auto& na = a.okno.naucz(d);
  for (int t = 1; t <= 3; ++t)
    for (int r = 1; r <= a.szk.liczbaLekcji; ++r) EXPECT_EQ(na.textMatrix(r, t), p.komorkaNauczyciela(t, r, d).substr(0, 2));
}

}  // namespace

TEST(WholeDayPress, TheBarGrowsWhileTheGridsStayHiddenAndTheGridsComeBackFilled) {
  // A pointer to member lets the same checks run for both buttons, with a fresh plan for each.
  for (platform::Button timetable::PrzyciskiPlanu::*przycisk : {&timetable::PrzyciskiPlanu::Command9, &timetable::PrzyciskiPlanu::Command11}) {
    PlanMaly p;
    auto& a = p.a;
    const bench_support::Niezmienniki niezmienniki(a.szk, a.plan);
    std::vector<double> szerokosci;
    bool ukryte = true;
    // Runs inside the press at each screen refresh. A hidden bar is noted as -1, so the sorted
    // check below also fails if the bar vanishes after it was first shown.
    p.t.fs.refresh.onRefresh = [&] {
      szerokosci.push_back(a.okno.Label3.visible() ? a.okno.Label3.width() : -1);
      ukryte = ukryte && !a.okno.klasa(1).visible() && !a.okno.naucz(1).visible();
    };
    // Cleared first, so that finding it true afterwards proves the press set it.
    a.szk.lekcjeZmienione = false;
    (a.okno.*przycisk).press();
    // A fatal check, because the second and the last widths are read below.
    ASSERT_GE(szerokosci.size(), 51u);
    EXPECT_TRUE(ukryte);
    EXPECT_TRUE(std::is_sorted(szerokosci.begin(), szerokosci.end()));
    EXPECT_GT(szerokosci.back(), szerokosci[1]);
    EXPECT_GE(szerokosci.back(), a.okno.Panel3d5.width() - 150);
    EXPECT_FALSE(a.okno.Label3.visible());
    EXPECT_EQ(a.okno.Label3.width(), 10);
    EXPECT_TRUE(a.okno.klasa(1).visible());
    EXPECT_EQ(a.widok.trybWidoku, 0);
    EXPECT_EQ(p.t.fs.pointer.history.front(), platform::pointer::Hourglass);
    EXPECT_EQ(p.t.fs.pointer.shape, platform::pointer::Default);
    EXPECT_TRUE(a.szk.lekcjeZmienione);
    EXPECT_GT(bench_support::lekcjeUlozone(a.szk, a.plan, 1), 2);
    EXPECT_EQ(niezmienniki.sprawdz(a.szk, a.plan), "");
    EXPECT_EQ(p.t.pominieteKroki(), 0);
    siatkiZgodne(p, 1);
  }
}

TEST(WholeDayPress, AfterThePressTheSelectionFollowsTheCurrentCellSoTypingWorks) {
  PlanMaly p;
  auto& a = p.a;
  a.okno.Command9.press();
  EXPECT_EQ(a.okno.klasa(1).row(), 2);
  EXPECT_EQ(a.okno.klasa(1).col(), 1);
  const long rekord = timetable::znajdzRekord(a.plan.pulaKlas, "1A");
  EXPECT_EQ(a.zaznaczenie.pozycjaKlasy, rekord);
  EXPECT_EQ(a.zaznaczenie.pulaBiezacejKlasy, timetable::pozycjeRekordu(a.plan.pulaKlas, rekord));
  EXPECT_EQ(a.okno.Text3.text(), a.zaznaczenie.pulaBiezacejKlasy);
  // Take out the lesson of row 2 by typing a blank, then put it back.
  const std::string kod = a.okno.klasa(1).textMatrix(2, 1);
  // "==" is an empty cell. Without a real code here, the removal and the retyping below would
  // prove nothing.
  ASSERT_NE(kod, "==");
  p.wpisz(2, 1, " ");
  EXPECT_EQ(p.komorkaPlanu(2, 1).substr(0, 2), "==");
  p.wpisz(2, 1, kod);
  EXPECT_EQ(p.komorkaPlanu(2, 1).substr(0, 2), kod);
  EXPECT_EQ(bench_support::Niezmienniki(a.szk, a.plan).sprawdz(a.szk, a.plan), "");
}

TEST(WholeDayPress, TheSavedDayLoadsAgainAsItWasAndTwoPressesFromOneFileSaveTheSameBytes) {
  KatalogTymczasowy k;
  std::string zapisy[2];
  for (int i = 0; i < 2; ++i) {
    PlanMaly p;
    // Day 2 is chosen before the press, which is why planKlas[2] is the string compared after
    // loading.
    p.a.okno.Option3d(2).userClick();
    p.a.okno.Command9.press();
    const std::string nazwa = k / ("wynik" + std::to_string(i) + ".kln");
    files_output::zapiszPlan(p.a, nazwa);
    zapisy[i] = plik(nazwa);
    PlanMaly q;
    files_output::odczytajPlan(q.a, nazwa);
    EXPECT_EQ(q.a.plan.planKlas[2], p.a.plan.planKlas[2]);
    EXPECT_EQ(q.a.plan.pulaKlas, p.a.plan.pulaKlas);
  }
  // Two unreadable files would also compare equal, so emptiness is ruled out first.
  EXPECT_FALSE(zapisy[0].empty());
  EXPECT_EQ(zapisy[0], zapisy[1]);
}

TEST(WholeDayPress, AnotherPlanLoadedForgetsTheSecondShiftMark) {
  PlanMaly p;
  p.a.ukladanie.jestZmiana2 = true;
  files_output::odczytajPlan(p.a, std::string(DORVASK_FIXTURES) + "/plan_maly.kln");
  EXPECT_FALSE(p.a.ukladanie.jestZmiana2);
}

TEST(WholeWeek, TwoPressesOfEveryDayFromOneLoadedFileSaveByteIdenticalPlans) {
  KatalogTymczasowy k;
  const std::string zrodlo = k / "m.kln";
  {
    // The generated school is written to disk once and both runs load that file, so they can't
    // differ in their start.
    AplikacjaTestowa t;
    auto g = bench_support::generujSzkole(bench_support::Rozmiar::M);
    t.a.szk = g.szk;
    t.a.plan = g.plan;
    t.a.ndg = g.ndg;
    files_output::zapiszPlan(t.a, zrodlo);
  }
  std::string zapisy[2];
  for (int i = 0; i < 2; ++i) {
    AplikacjaTestowa t;
    auto& a = t.a;
    files_output::odczytajPlan(a, zrodlo);
    timetable::policzPlanowanie(a);
    const bench_support::Niezmienniki n(a.szk, a.plan);
    for (int d = 1; d <= a.szk.liczbaDni; ++d) {
      timetable::ustawKolumnyKodow(a.szk, a.plan, d);
      timetable::KontekstUkladania c(a.dokument(), a.ukladanie, d);
      c.sredniaLekcji = a.liczby.sredniaLekcji;
      c.celDzienny = a.liczby.celDzienny;
      // Odd days use Wierszami and even days Klasami, so one week exercises both ways: days 1 and
      // 3 the first, day 2 the second.
      timetable::ukladajDzien(c, d % 2 ? timetable::RodzajUkladania::Wierszami : timetable::RodzajUkladania::Klasami);
      // Checked after each day, so a failure shows up at the first day that breaks a rule.
      EXPECT_EQ(n.sprawdz(a.szk, a.plan), "");
    }
    const std::string nazwa = k / ("wynik" + std::to_string(i) + ".kln");
    files_output::zapiszPlan(a, nazwa);
    zapisy[i] = plik(nazwa);
  }
  EXPECT_GT(zapisy[0].size(), 1000u);
  EXPECT_EQ(zapisy[0], zapisy[1]);
}

TEST(WholeDayPress, NewClassPlansForgetTheSecondShiftMark) {
  PlanMaly p;
  p.a.ukladanie.jestZmiana2 = true;
  school_data::budujPlanKlas(p.a);
  EXPECT_FALSE(p.a.ukladanie.jestZmiana2);
}
