// Lesson locks on the small plan: the mouse toggles decided by the cell's
// colour, the day lock and unlock in both views with their captions, and
// what the whole-day removal keeps.
#include <gtest/gtest.h>

#include "support/planowanie_testowe.h"
#include "timetable/blokady.h"
#include "timetable/edycja_klas.h"
#include "timetable/kolory.h"

namespace {

namespace kolor = timetable::kolor;
using platform::mouse::Left;
using platform::mouse::Right;

bool flaga(const app::Aplikacja& a, int c, int r, int d = 1) { return a.plan.blokadyLekcji.get(c, r, d); }

// The user's click on a cell: the press selects it, the release clicks.
void klik(platform::Grid& g, int r, int c) {
  g.userMouseDown(Left, 0, 10, 10, r, c);
  g.userMouseUp(Left, 0, 10, 10, r, c);
}

// A right-button click over the current cell.
void prawy(platform::Grid& g) {
  g.userMouseDown(Right, 0, 10, 10, g.row(), g.col());
  g.userMouseUp(Right, 0, 10, 10, g.row(), g.col());
}

// The small plan with its locks taken off: the fixture locks day 1's two
// lessons.
struct PlanBezBlokad : PlanMaly {
  explicit PlanBezBlokad(bool przedmioty = false) {
    a.okno.blokada_usun.choose();
    a.plan.blokadyLekcji.clear();
    if (przedmioty) {
      a.okno.ukladplan.choose();
      a.okno.przedmioty.choose();
    }
  }
};

// The day's lessons of every class of day 1 (codes view columns 1A 1, 1a 2,
// 1B 3): AB in 1A and CD in 1B at row 2, and ef typed into 1a at row 4.
void dodajGrupe(PlanBezBlokad& p) {
  p.wpisz(4, 2, "ef");
  ASSERT_EQ(p.komorkaPlanu(4, 2), "ef\t");
}

struct Przelaczenie {
  const char* opis;
  int r, c;
  bool pomalowana, flaga;      // before: painted in the lock colour, flag set
  bool pomalowanaPo, flagaPo;  // after the right button
  bool bezZmianyKoloru;        // a free or closed cell keeps its colour
};

class PrzelaczenieBlokady : public ::testing::TestWithParam<Przelaczenie> {};

TEST_P(PrzelaczenieBlokady, RightButtonFollowsTheCellsColourNotItsFlag) {
  const Przelaczenie& w = GetParam();
  PlanBezBlokad p;
  platform::Grid& g = p.klasa();
  p.wybierz(w.r, w.c);
  if (w.pomalowana) g.setCellBackColor(kolor::Blokada);
  p.a.plan.blokadyLekcji.set(w.c, w.r, 1, w.flaga);
  const platform::Colour przed = g.cellBackColorAt(w.r, w.c);
  prawy(g);
  if (w.bezZmianyKoloru)
    EXPECT_EQ(g.cellBackColorAt(w.r, w.c), przed);
  else
    EXPECT_EQ(g.cellBackColorAt(w.r, w.c), w.pomalowanaPo ? kolor::Blokada : kolor::Bialy);
  EXPECT_EQ(flaga(p.a, w.c, w.r), w.flagaPo);
  EXPECT_EQ(p.a.plan.blokadaDnia[1], 0);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PrzelaczenieBlokady,
    ::testing::Values(Przelaczenie{"unlocked lesson locks", 2, 1, false, false, true, true, false},
                      Przelaczenie{"painted lesson with no flag unlocks", 2, 1, true, false, false, false, false},
                      Przelaczenie{"flagged lesson left unpainted locks", 2, 3, false, true, true, true, false},
                      Przelaczenie{"painted and flagged lesson unlocks", 2, 3, true, true, false, false, false},
                      Przelaczenie{"free cell stays as it is", 3, 1, false, false, false, false, true},
                      Przelaczenie{"closed cell keeps even a stale flag", 1, 1, false, true, false, true, true}),
    [](const auto& i) {
      std::string n;
      for (const char* c = i.param.opis; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

TEST(BlokadaKlikiem, ClickTogglesOnlyWithBlokujTickedAndAlwaysMarksThePlanChanged) {
  PlanBezBlokad p;
  platform::Grid& g = p.klasa();
  p.a.szk.lekcjeZmienione = false;
  klik(g, 2, 1);
  EXPECT_FALSE(flaga(p.a, 1, 2));
  EXPECT_TRUE(p.a.szk.lekcjeZmienione);

  p.a.okno.blok.userClick();
  ASSERT_EQ(p.a.okno.blok.value(), 1);
  klik(g, 2, 1);
  EXPECT_TRUE(flaga(p.a, 1, 2));
  EXPECT_EQ(g.cellBackColorAt(2, 1), kolor::Blokada);
  klik(g, 2, 1);
  EXPECT_FALSE(flaga(p.a, 1, 2));
  EXPECT_EQ(g.cellBackColorAt(2, 1), kolor::Bialy);
  // A right-button release gives no Click: one toggle, not two.
  prawy(g);
  EXPECT_TRUE(flaga(p.a, 1, 2));
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(BlokadaKlikiem, DoubleClickWithBlokujLocksOnceThenTakesTheLessonOutUnlocked) {
  PlanBezBlokad p;
  platform::Grid& g = p.klasa();
  p.a.okno.blok.setValue(1);
  g.userMouseDown(Left, 0, 10, 10, 2, 3);
  g.userMouseUp(Left, 0, 10, 10, 2, 3);
  ASSERT_TRUE(flaga(p.a, 3, 2));  // the one Click of the double click
  g.userDblClick(Left, 0, 10, 10, 2, 3);
  g.userMouseUp(Left, 0, 10, 10, 2, 3);
  EXPECT_EQ(g.textMatrix(2, 3), "==");
  EXPECT_EQ(p.komorkaPlanu(2, 3), "==\t");
  EXPECT_FALSE(flaga(p.a, 3, 2));
  EXPECT_EQ(g.cellBackColorAt(2, 3), kolor::Bialy);
}

TEST(BlokadaDnia, CodesViewLocksEveryLessonClearsOtherFlagsAndSetsTheCaption) {
  PlanBezBlokad p;
  dodajGrupe(p);
  platform::Grid& g = p.klasa();
  const platform::Colour tlo = g.cellBackColorAt(3, 1);
  p.a.plan.blokadyLekcji.set(1, 3, 1, true);  // a stale flag on a free cell
  p.a.okno.blokada.choose();
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 3; ++c) {
      const bool lekcja = (r == 2 && c != 2) || (r == 4 && c == 2);
      EXPECT_EQ(flaga(p.a, c, r), lekcja) << r << "," << c;
      if (lekcja) {
        EXPECT_EQ(g.cellBackColorAt(r, c), kolor::Blokada) << r << "," << c;
      }
    }
  EXPECT_EQ(g.cellBackColorAt(3, 1), tlo);  // free cells keep their colour
  EXPECT_EQ(p.a.plan.blokadaDnia[1], -1);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (jest)");
  EXPECT_EQ(p.a.widok.trybWidoku, 0);
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), 1);

  // Toggling every lock off by hand leaves the day's caption.
  for (auto [r, c] : {std::pair{2, 1}, {2, 3}, {4, 2}}) {
    p.wybierz(r, c);
    prawy(g);
  }
  EXPECT_FALSE(flaga(p.a, 1, 2) || flaga(p.a, 3, 2) || flaga(p.a, 2, 4));
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (jest)");

  // The unlock clears the day.
  p.a.okno.blokada.choose();
  p.a.okno.blokada_usun.choose();
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_FALSE(flaga(p.a, c, r));
      EXPECT_EQ(g.cellBackColorAt(r, c), kolor::Bialy);
    }
  EXPECT_EQ(p.a.plan.blokadaDnia[1], 0);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(BlokadaDnia, DayWithoutLessonsKeepsItsCaptionAndTheCaptionFollowsTheDay) {
  PlanBezBlokad p;
  p.a.okno.blokada.choose();  // day 1 has lessons
  p.a.plan.blokadyLekcji.set(1, 5, 3, true);
  p.a.okno.Option3d(3).userClick();
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  p.a.okno.blokada.choose();  // day 3 has none
  EXPECT_EQ(p.a.plan.blokadaDnia[3], 0);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  EXPECT_FALSE(flaga(p.a, 1, 5, 3));
  p.a.okno.Option3d(2).userClick();
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  p.a.okno.Option3d(1).userClick();
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (jest)");
}

TEST(BlokadaDnia, DayCommandsDoNothingWhileTheGridIsHidden) {
  PlanBezBlokad p;
  p.a.okno.klasa(1).setVisible(false);
  p.a.okno.blokada.choose();
  EXPECT_FALSE(flaga(p.a, 1, 2));
  EXPECT_EQ(p.a.plan.blokadaDnia[1], 0);
  p.a.plan.blokadyLekcji.set(1, 2, 1, true);
  p.a.plan.blokadaDnia[1] = -1;
  p.a.okno.blokada_usun.choose();
  EXPECT_TRUE(flaga(p.a, 1, 2));
  EXPECT_EQ(p.a.plan.blokadaDnia[1], -1);
}

// The subjects view shows 1A (column 1) and 1B (column 2) only; its cells all
// hold six characters.
TEST(BlokadaDnia, SubjectsViewLocksTheDaysLessonsUnderTheirClassesColumns) {
  PlanBezBlokad p;
  dodajGrupe(p);
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  platform::Grid& g = p.klasa();
  ASSERT_EQ(g.cols(), 3);
  p.a.okno.blokada.choose();
  // Free and closed cells are not locked, and each lesson is flagged under
  // its own class's column: 1A's under 1, 1B's under 3; 1a is not shown.
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(flaga(p.a, c, r), r == 2 && c != 2) << r << "," << c;
  EXPECT_EQ(g.cellBackColorAt(2, 1), kolor::Blokada);
  EXPECT_EQ(g.cellBackColorAt(2, 2), kolor::Blokada);
  EXPECT_NE(g.cellBackColorAt(3, 2), kolor::Blokada);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (jest)");
  EXPECT_EQ(p.a.widok.trybWidoku, 1);

  // The codes view shows the same lessons locked.
  p.a.okno.ukladplan.choose();
  p.a.okno.ukladrecz.choose();
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 1), kolor::Blokada);
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 3), kolor::Blokada);
  EXPECT_NE(p.klasa().cellBackColorAt(4, 2), kolor::Blokada);

  // The unlock from the subjects view clears them all.
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  p.a.okno.blokada_usun.choose();
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_FALSE(flaga(p.a, c, r)) << r << "," << c;
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST(BlokadaDnia, LockedLessonSurvivesTheDaysClearing) {
  PlanBezBlokad p;
  dodajGrupe(p);
  p.wybierz(2, 3);
  prawy(p.klasa());
  ASSERT_TRUE(flaga(p.a, 3, 2));
  timetable::UsuwanieDanych(p.a);
  EXPECT_EQ(p.komorkaPlanu(2, 3), "CD\t");
  EXPECT_EQ(p.komorkaPlanu(2, 1), "==\t");
  EXPECT_EQ(p.komorkaPlanu(4, 2), "==\t");
  EXPECT_EQ(p.komorkaNauczyciela(2, 2), "1B   ");
  EXPECT_TRUE(p.t.dialog.teksty().empty());
}

TEST(BlokadaDnia, ALockIsPaintedOnItsClassInBothViews) {
  PlanBezBlokad p;
  p.a.plan.blokadyLekcji.set(2, 5, 1, true);  // the 1a column of the codes view
  p.a.plan.blokadyLekcji.set(3, 6, 1, true);  // the 1B column
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  ASSERT_EQ(p.klasa().cols(), 3);  // 1A, 1B: the twin has no column here
  EXPECT_EQ(p.klasa().cellBackColorAt(6, 2), kolor::Blokada);
  EXPECT_NE(p.klasa().cellBackColorAt(5, 2), kolor::Blokada);
  EXPECT_NE(p.klasa().cellBackColorAt(5, 1), kolor::Blokada);
}

// Each way of setting a lock, in each view, on 1B's lesson at row 2: the
// flag lands under 1B's column of the codes view (3), never under the
// subjects view's column of 1B (2).
TEST(BlokadaDnia, LocksSetEitherWayInEitherViewLandInTheClasssCodesViewColumn) {
  for (const bool przedmioty : {false, true})
    for (const bool blokuj : {false, true}) {
      SCOPED_TRACE(std::string(przedmioty ? "subjects view" : "codes view") + (blokuj ? ", Blokuj" : ", right button"));
      PlanBezBlokad p(przedmioty);
      const int c = przedmioty ? 2 : 3;
      if (blokuj) {
        p.a.okno.blok.setValue(1);
        klik(p.klasa(), 2, c);
      } else {
        p.wybierz(2, c);
        prawy(p.klasa());
      }
      EXPECT_TRUE(flaga(p.a, 3, 2));
      EXPECT_FALSE(flaga(p.a, 2, 2));
      EXPECT_EQ(p.klasa().cellBackColorAt(2, c), kolor::Blokada);
      // The other view shows the same lock on the same lesson, and its
      // toggle takes it off.
      p.a.okno.ukladplan.choose();
      if (przedmioty) p.a.okno.ukladrecz.choose();
      else p.a.okno.przedmioty.choose();
      const int inna = przedmioty ? 3 : 2;
      EXPECT_EQ(p.klasa().cellBackColorAt(2, inna), kolor::Blokada);
      p.wybierz(2, inna);
      prawy(p.klasa());
      EXPECT_FALSE(flaga(p.a, 3, 2));
      EXPECT_FALSE(flaga(p.a, 2, 2));
    }
}

TEST(BlokadaDnia, AFillPaintsEveryCellFromItsFlagSoNoCellKeepsTheOtherViewsColour) {
  PlanBezBlokad p;
  // 1a's cell at row 2 (codes column 2) locked in the codes view by hand.
  dodajGrupe(p);
  p.wybierz(4, 2);
  prawy(p.klasa());
  ASSERT_TRUE(flaga(p.a, 2, 4));
  // The subjects view: 1B stands in grid column 2 and has no lock at row 4.
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  for (int r = 1; r < p.klasa().rows(); ++r)
    for (int c = 1; c < p.klasa().cols(); ++c)
      EXPECT_NE(p.klasa().cellBackColorAt(r, c), kolor::Blokada) << r << "," << c;
  // A toggle there follows the colour and the flag alike.
  p.wybierz(2, 2);
  prawy(p.klasa());
  EXPECT_TRUE(flaga(p.a, 3, 2));
  // Back in the codes view: 1a's lock and 1B's, each on its own column.
  p.a.okno.ukladplan.choose();
  p.a.okno.ukladrecz.choose();
  for (int r = 1; r < p.klasa().rows(); ++r)
    for (int c = 1; c < p.klasa().cols(); ++c)
      EXPECT_EQ(p.klasa().cellBackColorAt(r, c) == kolor::Blokada, (r == 4 && c == 2) || (r == 2 && c == 3))
          << r << "," << c;
}

TEST(BlokadaDnia, LoadedLocksArePaintedAgainByEveryFillAndKeptUnderATypedLesson) {
  PlanMaly p;  // the file locks AB in 1A and CD in 1B on day 1, ef in 1a on day 2
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (jest)");
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 1), kolor::Blokada);
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 3), kolor::Blokada);
  p.a.okno.Option3d(2).userClick();
  EXPECT_EQ(p.klasa(2).cellBackColorAt(3, 2), kolor::Blokada);
  EXPECT_EQ(p.a.okno.blokada.caption(), "&Blokada (brak)");
  // Another view and back: the grids are filled again and painted again.
  p.a.okno.ukladplan.choose();
  p.a.okno.przedmioty.choose();
  p.a.okno.ukladplan.choose();
  p.a.okno.ukladrecz.choose();
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 3), kolor::Blokada);
  // A lesson typed over a locked one keeps the lock and its colour.
  p.t.dialog.tak().tak();
  p.wpisz(2, 1, "ef");
  ASSERT_EQ(p.komorkaPlanu(2, 1), "ef\t");
  EXPECT_TRUE(flaga(p.a, 1, 2));
  EXPECT_EQ(p.klasa().cellBackColorAt(2, 1), kolor::Blokada);
}

}  // namespace
