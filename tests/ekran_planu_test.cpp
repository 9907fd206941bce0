// The planning screen on the small plan: the figures of the planning menu,
// both views' grids and column maps, the lock colours, the day switch, the
// grid heights and the header marks.
#include <gtest/gtest.h>

#include "support/planowanie_testowe.h"
#include "shell/sloty.h"
#include "timetable/kolory.h"

namespace {

using timetable::kolor::Blokada;

// ---------------------------------------------------------------- figures

struct Liczby {
  const char* opis;
  const char* kodyKlas;
  const char* wierszeGodzin;
  std::vector<int> sumyWierszy;  // the row totals of the hours matrix
  int dni;
  int godziny;                   // H, spread over the teachers' entries
  long srednia;
  std::vector<std::pair<int, int>> cele;  // (matrix row, daily target)
};

class Planowanie : public ::testing::TestWithParam<Liczby> {};

TEST_P(Planowanie, AverageAndDailyTargets) {
  const Liczby& q = GetParam();
  AplikacjaTestowa t;
  auto& s = t.a.szk;
  s.kodyKlas = q.kodyKlas;
  s.wierszeGodzin = q.wierszeGodzin;
  s.liczbaDni = q.dni;
  s.kodyNauczycieli = "AB10CD10";
  // Two teachers share H; a matrix of rows of 3 characters (two teachers
  // and the row total) and the column totals.
  s.godzinyNauczycieli = shell::wPrawo(q.godziny - q.godziny / 2, 2) + "AB" + shell::wPrawo(q.godziny / 2, 2) + "CD";
  for (int n : q.sumyWierszy) s.macierzGodzin += std::string("00") + platform::znak48(n);
  if (!q.sumyWierszy.empty()) s.macierzGodzin += "000";
  t.a.liczby.celDzienny.fill(-7);
  timetable::policzPlanowanie(t.a);
  EXPECT_EQ(t.a.liczby.sredniaLekcji, q.srednia);
  EXPECT_EQ(s.pelnaDlugoscPuli, 3L * q.godziny + 2 * static_cast<long>(s.kodyKlas.size()));
  EXPECT_EQ(t.a.widok.liczbaNauczycieli, 2);
  for (auto [r, cel] : q.cele) EXPECT_EQ(t.a.liczby.celDzienny[static_cast<size_t>(r)], cel) << "row " << r;
  EXPECT_EQ(t.pominieteKroki(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Planowanie,
    ::testing::Values(
        Liczby{"an even average", "1A1B1C1D", "1A 1B 1C 1D ", {25, 25, 25, 25}, 5, 100, 5, {{1, 5}, {4, 5}}},
        Liczby{"a half rounds down to the even", "1A1B1C1D", "1A 1B 1C 1D ", {}, 5, 90, 4, {}},
        Liczby{"a half rounds up to the even", "1A1B1C1D", "1A 1B 1C 1D ", {}, 5, 110, 6, {}},
        // 1A split: rows 1A, 1a1, 1a2 total 20 + 4 + 4 = 28 over 5 days; 1B under row 4.
        Liczby{"a split class and the class after it", "1A1a1B", "1A 1a11a21B ", {20, 4, 4, 22}, 5, 50, 3,
               {{1, 6}, {2, -7}, {3, -7}, {4, 4}}},
        Liczby{"halves of the daily target", "1A1B", "1A 1B ", {22, 18}, 4, 40, 5, {{1, 6}, {2, 4}}},
        // Nothing to divide by: no classes, no days, no matrix.
        Liczby{"no classes", "", "", {}, 5, 30, 0, {}},
        Liczby{"no days", "1A1B", "1A 1B ", {10, 10}, 0, 20, 0, {{1, 0}, {2, 0}}},
        Liczby{"no matrix yet", "1A1B", "1A 1B ", {}, 5, 0, 0, {{1, 0}, {2, 0}}}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

// ---------------------------------------------------------------- grids

std::vector<std::string> wiersz(const platform::Grid& g, int r) {
  std::vector<std::string> v;
  for (int c = 0; c < g.cols(); ++c) v.push_back(g.textMatrix(r, c));
  return v;
}
using W = std::vector<std::string>;

TEST(EkranPlanu, CodesViewShowsEveryClassColumnTheFileHoldsWithLocksAndDaysOff) {
  PlanMaly p;
  auto& o = p.a.okno;
  EXPECT_EQ(p.a.widok.trybWidoku, 0);
  EXPECT_EQ(p.a.zaznaczenie.biezacyDzien, 1);
  EXPECT_TRUE(p.klasa(1).visible());
  EXPECT_TRUE(p.naucz(1).visible());
  EXPECT_FALSE(p.klasa(2).visible());
  // Day 1: 1A, its twin 1a and 1B; lesson 1 is row 2.
  EXPECT_EQ(wiersz(p.klasa(), 0), (W{"   ", "1A", "1a", "1B"}));
  EXPECT_EQ(wiersz(p.klasa(), 1), (W{"  0", "  ", "  ", "  "}));
  EXPECT_EQ(wiersz(p.klasa(), 2), (W{"  1", "AB", "==", "CD"}));
  EXPECT_EQ(wiersz(p.klasa(), 11), (W{" 10", "==", "==", "=="}));
  EXPECT_EQ(p.klasa().rows(), 12);
  // The class grid has the focus, on the first lesson row; the teacher grid
  // had it before, so the box between them shows the class's lessons.
  EXPECT_TRUE(p.klasa().hasFocus());
  EXPECT_TRUE(o.Text3.visible());
  EXPECT_FALSE(o.text3_bis.visible());
  EXPECT_EQ(p.klasa().row(), 2);
  EXPECT_EQ(p.klasa().col(), 1);
  EXPECT_EQ(wiersz(p.naucz(), 0), (W{"   ", "AB", "CD", "EF"}));
  EXPECT_EQ(wiersz(p.naucz(), 2), (W{"  1", "1A", "1B", "  "}));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(p.klasa().colWidth(c), 330);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(p.naucz().colWidth(c), 330);
  // The two locked lessons of day 1, nothing else.
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(p.klasa().cellBackColorAt(r, c) == Blokada, r == 2 && c != 2) << r << "," << c;
  EXPECT_EQ(o.blokada.caption(), "&Blokada (jest)");

  // Day 2: the group lesson of 1a with its room, its lock.
  o.Option3d(2).userClick();
  EXPECT_EQ(p.a.zaznaczenie.biezacyDzien, 2);
  EXPECT_FALSE(p.klasa(1).visible());
  EXPECT_TRUE(p.klasa(2).visible() && p.klasa(2).enabled());
  EXPECT_EQ(wiersz(p.klasa(2), 3), (W{"  2", "==", "ef", "=="}));
  EXPECT_EQ(wiersz(p.naucz(2), 3), (W{"  2", "  ", "  ", "1a"}));
  EXPECT_EQ(p.klasa(2).cellBackColorAt(3, 2), Blokada);
  EXPECT_NE(p.klasa(2).cellBackColorAt(3, 1), Blokada);
  EXPECT_EQ(o.blokada.caption(), "&Blokada (brak)");
  EXPECT_EQ(p.klasa(2).row(), 2);
  EXPECT_EQ(p.klasa(2).col(), 1);

  // Day 3: 1B has no lessons and no column; Nowak is away all day.
  o.Option3d(3).userClick();
  EXPECT_EQ(wiersz(p.klasa(3), 0), (W{"   ", "1A", "1a"}));
  EXPECT_EQ(p.a.plan.liczbaKolumn[3], 2);
  EXPECT_EQ(p.a.plan.kolumnaKlasy.get(3, 3), 0);
  EXPECT_EQ(p.a.plan.kolumnaKlasy.get(3, 1), 3);
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(p.naucz(3).textMatrix(r, 2), "..");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(EkranPlanu, SubjectsViewShowsWholeClassesWithSubjectsAndRooms) {
  PlanMaly p(true);
  auto& pl = p.a.plan;
  EXPECT_EQ(p.a.widok.trybWidoku, 1);
  EXPECT_EQ(wiersz(p.klasa(), 0), (W{"   ", "1A    ", "1B    "}));
  EXPECT_EQ(wiersz(p.klasa(), 2), (W{"  1", "AB  12", "CD    "}));
  EXPECT_EQ(wiersz(p.klasa(), 3), (W{"  2", "==    ", "==    "}));
  EXPECT_EQ(wiersz(p.naucz(), 0), (W{"   ", "AB   ", "CD   ", "EF   "}));
  EXPECT_EQ(wiersz(p.naucz(), 2), (W{"  1", "1A 12", "1B   ", "     "}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(p.klasa().colWidth(c), 650);
  EXPECT_EQ(pl.klasaWWidokuPrzedmiotow.get(1, 1), -1);
  EXPECT_EQ(pl.klasaWWidokuPrzedmiotow.get(2, 1), 0);
  EXPECT_EQ(pl.kolumnaKlasy.get(2, 1), 0);
  EXPECT_EQ(pl.kolumnaKlasy.get(3, 1), 2);
  // The twin's group lesson has no column here, its teacher's cell does.
  p.a.okno.Option3d(2).userClick();
  EXPECT_EQ(p.klasa(2).cols(), 3);
  EXPECT_EQ(wiersz(p.naucz(2), 3), (W{"  2", "     ", "     ", "1a101"}));
  // The codes view again: every day is filled anew, the twin has its column.
  p.a.okno.ukladplan.choose();
  p.a.okno.ukladrecz.choose();
  EXPECT_EQ(wiersz(p.klasa(), 0), (W{"   ", "1A", "1a", "1B"}));
  EXPECT_EQ(pl.kolumnaKlasy.get(2, 1), 2);
  EXPECT_EQ(pl.klasaWWidokuPrzedmiotow.get(1, 1), 0);
  EXPECT_EQ(p.klasa().colWidth(1), 330);
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(EkranPlanu, TheBoxBetweenTheGridsShowsTheClassesLessonsThroughEntriesAndDaySwitches) {
  PlanMaly p;
  auto& o = p.a.okno;
  const auto klasyWidac = [&] { return o.Text3.visible() && !o.text3_bis.visible(); };
  EXPECT_TRUE(klasyWidac());
  p.wpisz(3, 3, "AB");  // 1B, lesson 2
  EXPECT_EQ(p.klasa().textMatrix(3, 3), "AB");
  EXPECT_TRUE(klasyWidac());
  EXPECT_EQ(o.Text3.text(), p.a.zaznaczenie.pulaBiezacejKlasy);
  o.Option3d(2).userClick();
  EXPECT_TRUE(klasyWidac());
  EXPECT_TRUE(p.klasa(2).hasFocus());
  p.wybierz(2, 1, 2);
  EXPECT_TRUE(klasyWidac());
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(EkranPlanu, TheSubjectsViewShowsItsStatusTextAndLeavesTheFocusOnTheTeacherGrid) {
  PlanMaly p(true);
  EXPECT_EQ(p.a.okno.Panel3D5text.caption(), cp("Zatwierdzaj - naciskając ENTER."));
  EXPECT_TRUE(p.naucz().hasFocus());
  EXPECT_TRUE(p.a.zaznaczenie.wpis.empty());
}

TEST(EkranPlanu, ADayIsFilledOnceAViewUntilTheOtherViewOpens) {
  PlanMaly p;
  auto& o = p.a.okno;
  o.Option3d(2).userClick();
  // A change behind the grid's back is not shown by going back to the day.
  p.a.plan.planKlas[2].replace(4 * 9, 2, "XY");
  o.Option3d(1).userClick();
  o.Option3d(2).userClick();
  EXPECT_EQ(p.klasa(2).textMatrix(4, 1), "==");
  EXPECT_EQ(p.a.siatki.siatkaKlasPrzedmiotowGotowa[2], 0);
  // The subjects view marks the codes view unfilled; back in it, day 2 is read again.
  o.ukladplan.choose();
  o.przedmioty.choose();
  EXPECT_EQ(p.a.siatki.siatkaKlasGotowa[2], 0);
  o.ukladplan.choose();
  o.ukladrecz.choose();
  o.Option3d(2).userClick();
  EXPECT_EQ(p.klasa(2).textMatrix(4, 1), "XY");
}

TEST(EkranPlanu, TheMenuAloneShowsNoGridAndTheButtonsOpenTheViews) {
  PlanMaly p;
  auto& o = p.a.okno;
  o.ukladplan.choose();
  for (int d = 1; d <= 6; ++d) {
    EXPECT_FALSE(o.klasa(d).visible());
    EXPECT_FALSE(o.naucz(d).visible());
  }
  EXPECT_FALSE(o.Text3.visible());
  // The data panel's own fields go with it, whatever the last panel showed.
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&o.Label6, &o.Text6, &o.Label5, &o.Text5, &o.Label4})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_FALSE(o.Option3d(4).visible());
  EXPECT_TRUE(o.Option3d(3).visible());
  o.pic(8).press();
  EXPECT_EQ(p.a.widok.trybWidoku, 1);
  EXPECT_TRUE(o.klasa(1).visible());
  EXPECT_EQ(o.klasa(1).cols(), 3);
  EXPECT_FALSE(o.Command2.visible());
  EXPECT_FALSE(o.blok.visible());
  EXPECT_TRUE(o.PanelPrzed.visible());
  o.pic(7).press();
  EXPECT_EQ(p.a.widok.trybWidoku, 0);
  EXPECT_EQ(o.klasa(1).cols(), 4);
  for (platform::Control* c : {static_cast<platform::Control*>(&o.Command2), static_cast<platform::Control*>(&o.Command3),
                               static_cast<platform::Control*>(&o.Command6), static_cast<platform::Control*>(&o.Command9),
                               static_cast<platform::Control*>(&o.Command11), static_cast<platform::Control*>(&o.uwaga2),
                               static_cast<platform::Control*>(&o.blok)})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_FALSE(o.Command10.visible());
  // Lessons are placed: the class data stay closed.
  EXPECT_FALSE(o.daneklas.enabled());
  EXPECT_FALSE(o.pic(4).enabled());
}

TEST(EkranPlanu, GridHeightFollowsTheScreen) {
  for (auto [ekran, wysokosc] : {std::pair{7500.0, 2500.0}, std::pair{7999.0, 2500.0}, std::pair{8000.0, 3450.0}}) {
    PlanMaly p;
    p.t.fs.screen.whole.height = ekran;
    p.a.okno.ukladplan.choose();
    p.a.okno.ukladrecz.choose();
    for (int d = 1; d <= 3; ++d) {
      EXPECT_EQ(p.klasa(d).height(), wysokosc) << ekran;
      EXPECT_EQ(p.naucz(d).height(), wysokosc) << ekran;
    }
    EXPECT_EQ(p.naucz(1).top(), p.a.okno.Text3.top() + p.a.okno.Text3.height() + 15);
  }
}

TEST(EkranPlanu, PickModeMarksTheHeaderAndFocusClearsIt) {
  PlanMaly p;
  auto& o = p.a.okno;
  const platform::Colour naglowek = p.a.widok.kolorNaglowka;
  p.wybierz(3, 2);
  o.setMousePointer(platform::pointer::Cross);
  p.klasa().raiseLostFocus();
  EXPECT_EQ(p.klasa().cellBackColorAt(0, 2), timetable::kolor::Znacznik);
  EXPECT_EQ(p.a.siatki.oznaczonaKolumnaKlas[1], 2);
  EXPECT_EQ(p.klasa().row(), 3);
  p.wybierz(3, 3);
  p.klasa().raiseGotFocus();
  EXPECT_EQ(p.klasa().cellBackColorAt(0, 2), naglowek);
  EXPECT_EQ(p.a.siatki.oznaczonaKolumnaKlas[1], 3);
  EXPECT_EQ(p.klasa().col(), 3);
  // Without the cross the header stays unmarked.
  o.setMousePointer(platform::pointer::Default);
  p.klasa().raiseLostFocus();
  EXPECT_NE(p.klasa().cellBackColorAt(0, 3), timetable::kolor::Znacznik);
}

TEST(EkranPlanu, ATeacherGridClickBelowTheFirstLessonRowRunsItsSelectionHandler) {
  PlanMaly p;
  int wywolania = 0;
  p.naucz().RowColChange = nullptr;
  p.naucz().selectCell(1, 1);
  p.naucz().RowColChange = [&] { ++wywolania; };
  p.naucz().raiseClick();
  EXPECT_EQ(wywolania, 0);
  p.naucz().RowColChange = nullptr;
  p.naucz().selectCell(2, 1);
  p.naucz().RowColChange = [&] { ++wywolania; };
  p.naucz().raiseClick();
  EXPECT_EQ(wywolania, 1);
  p.a.widok.trybWidoku = 1;
  p.naucz().raiseClick();
  EXPECT_EQ(wywolania, 1);
}

}  // namespace
