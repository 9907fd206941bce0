// The clearing button on the small plan: the day's unlocked lessons go on
// the planning screen, in either view; every hour and pool on the hours
// screen; "Nie" leaves everything.
#include <gtest/gtest.h>

#include "support/planowanie_testowe.h"

namespace {

const char* const kPytanieDnia = " Czy napewno chcesz usunąć wprowadzone dane ? \r\nWszystkie zmiany będą utracone.";

// Day 1 of the small plan holds AB in 1A and CD in 1B at row 2, both locked
// by the file; AB also teaches 1B at row 3 in a general room, unlocked.
struct Czyszczenie : ::testing::Test {
  PlanMaly p;
  app::Aplikacja& a = p.a;
  Czyszczenie() {
    p.wpisz(3, 3, "AB");
    p.t.dialog.pokazane.clear();
  }
};

TEST_F(Czyszczenie, NieChangesNothing) {
  const Migawka przed = migawka(a);
  p.t.dialog.nie();
  a.okno.usunac.press();
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{kPytanieDnia});
  EXPECT_EQ(migawka(a), przed);
}

TEST_F(Czyszczenie, LockedLessonsStayAndTheRestGoWithTheirRooms) {
  ASSERT_EQ(p.slot(a.plan.zajeteSale, 1, 3), '1');
  // The lock on 1A comes off; the one on 1B stays.
  p.wybierz(2, 1);
  p.klasa().userMouseDown(platform::mouse::Right, 0, 1, 1, 2, 1);
  p.klasa().userMouseUp(platform::mouse::Right, 0, 1, 1, 2, 1);
  ASSERT_FALSE(a.plan.blokadyLekcji.get(1, 2, 1));
  p.t.dialog.tak();
  a.okno.usunac.press();
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{kPytanieDnia});  // no gap question
  EXPECT_EQ(p.komorkaPlanu(2, 3), "CD\t");
  EXPECT_EQ(p.klasa().textMatrix(2, 3), "CD");
  EXPECT_EQ(p.komorkaPlanu(2, 1), "==\t");
  EXPECT_EQ(p.komorkaPlanu(3, 3), "==\t");
  EXPECT_EQ(p.komorkaNauczyciela(1, 2), "     ");
  EXPECT_EQ(p.komorkaNauczyciela(1, 3), "     ");
  EXPECT_EQ(p.slot(a.plan.zajeteSale, 1, 3), '0');
  EXPECT_EQ(p.rekordKlasy("1B"), "1B AB AB.CD CD.*");
  EXPECT_EQ(p.rekordKlasy("1A"), "1A AB AB AB AB.ef ef.*");
  EXPECT_TRUE(p.klasa().visible() && p.naucz().visible());
  EXPECT_EQ(p.klasa().row(), 2);
  EXPECT_EQ(p.klasa().col(), 1);
  EXPECT_EQ(a.okno.text_sale.caption(), "wolnych sal : 2");
  EXPECT_EQ(a.okno.Panel3D5text.caption(), "");
  EXPECT_EQ(a.zaznaczenie.usuwanieSeryjne, 0);
  EXPECT_TRUE(a.szk.lekcjeZmienione);
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST_F(Czyszczenie, TheSubjectsViewDoesNotOfferTheButton) {
  a.okno.ukladplan.choose();
  a.okno.przedmioty.choose();
  EXPECT_FALSE(a.okno.usunac.visible());
  const Migawka przed = migawka(a);
  a.okno.usunac.press();
  EXPECT_TRUE(p.t.dialog.teksty().empty());
  EXPECT_EQ(migawka(a), przed);
}

TEST(CzyszczenieGodzin, HoursScreenEmptiesTheMatrixAndThePools) {
  PlanMaly p;
  auto& a = p.a;
  a.okno.frame3d1.setEnabled(false);
  a.okno.grid.setRows(4);
  a.okno.grid.setCols(5);
  a.okno.grid.setTextMatrix(2, 3, "4");
  p.t.dialog.nie();
  a.okno.usunac.press();
  EXPECT_EQ(p.t.dialog.teksty(), std::vector<std::string>{" Czy napewno chcesz usunąć \r\n      wszystkie dane lekcyjne ?"});
  EXPECT_EQ(a.szk.macierzGodzin, "40040022002223056340");
  p.t.dialog.tak();
  a.okno.usunac.press();
  EXPECT_EQ(a.szk.macierzGodzin, std::string(20, '0'));
  EXPECT_EQ(a.plan.pulaKlas, "1A *1a *1B *");
  EXPECT_EQ(a.plan.pulaNauczycieli, "AB *ab *CD *cd *EF *ef *");
  EXPECT_EQ(a.okno.grid.textMatrix(2, 3), "");
  EXPECT_TRUE(a.szk.lekcjeZmienione);
  EXPECT_TRUE(a.okno.Panel3d5.visible());
}

}  // namespace
