#include <gtest/gtest.h>

#include "platform/errors.h"
#include "school_data/nauczyciele.h"
#include "timetable/ekran_planu.h"
#include "support/ekrany.h"

namespace {

const char* const kPrzesada = "To lekka przesada.Żegnam.";
const char* const kPytanieWyjscia = "Czy przed wyjściem zapisać plan na dysk ?";

// Classes 1A (groups) and 2B, teachers AB and CD: rows 1A, 1a1, 1a2, 2B.
struct SiatkaGodzin : ::testing::Test, Ekrany {
  void SetUp() override { szkola(); }
  std::string komorki(int r) {
    std::string s;
    for (int c = 0; c < o.grid.cols(); ++c) s += (c ? "|" : "") + o.grid.textMatrix(r, c);
    return s;
  }
};

TEST_F(SiatkaGodzin, FirstOpeningCreatesPoolsAndMatrix) {
  EXPECT_TRUE(o.grid.visible());
  EXPECT_EQ(o.grid.rows(), 6);
  EXPECT_EQ(o.grid.cols(), 4);
  EXPECT_EQ(komorki(0), "|AB|CD|razem");
  EXPECT_EQ(komorki(2), "1a1|||");
  EXPECT_EQ(komorki(5), "razem|||");
  EXPECT_EQ(a.plan.pulaKlas, "1A *1a *2B *");
  EXPECT_EQ(a.plan.pulaNauczycieli, "AB *ab *CD *cd *");
  EXPECT_EQ(a.szk.macierzGodzin, std::string(15, '0'));
  EXPECT_EQ(o.grid.colWidth(0), 520);
  EXPECT_EQ(o.grid.colWidth(1), 350);
  EXPECT_EQ(o.grid.colWidth(3), 520);
  EXPECT_TRUE(o.koniec_grid.visible());
  EXPECT_TRUE(o.usunac.visible());
  EXPECT_EQ(a.widok.trybWidoku, 0);
  for (int i = 2; i <= 8; ++i) EXPECT_FALSE(o.pic(i).enabled()) << i;
  EXPECT_FALSE(o.plan.enabled() || o.dane.enabled() || o.ukladplan.enabled());
  // The status line names the teacher of the column.
  o.grid.selectCell(1, 2);
  EXPECT_EQ(o.Panel3D5text.caption(), "Kowalski____________" "_CD");
}

TEST_F(SiatkaGodzin, TypingCommitsCellsTotalsAndPools) {
  struct Krok {
    int r, c;
    const char* klawisze;
    const char* komorka;  // the cell as shown after the commit
    const char* pulaKlas;
    const char* pulaNauczycieli;
  } kroki[] = {
      {1, 1, "3", "3", "1A AB AB AB.*1a *2B *", "AB 1A 1A 1A.*ab *CD *cd *"},
      // A second teacher's run goes to the front; a group-1 row to the
      // class's own record in lower case, a group-2 row to its twin.
      {1, 2, "2", "2", "1A CD CD.AB AB AB.*1a *2B *", "AB 1A 1A 1A.*ab *CD 1A 1A.*cd *"},
      {2, 1, "1", "1", "1A ab.CD CD.AB AB AB.*1a *2B *", "AB 1A 1A 1A.*ab 1A.*CD 1A 1A.*cd *"},
      {3, 2, "01", "1", "1A ab.CD CD.AB AB AB.*1a cd.*2B *", "AB 1A 1A 1A.*ab 1A.*CD 1A 1A.*cd 1a.*"},
      // A run keeps its place when its hours change; 0 takes it out.
      {1, 2, "4", "4", "1A ab.CD CD CD CD.AB AB AB.*1a cd.*2B *", "AB 1A 1A 1A.*ab 1A.*CD 1A 1A 1A 1A.*cd 1a.*"},
      {1, 1, " ", "", "1A ab.CD CD CD CD.*1a cd.*2B *", "AB *ab 1A.*CD 1A 1A 1A 1A.*cd 1a.*"},
      {4, 1, "123", "12", "1A ab.CD CD CD CD.*1a cd.*2B AB AB AB AB AB AB AB AB AB AB AB AB.*",
       "AB 2B 2B 2B 2B 2B 2B 2B 2B 2B 2B 2B 2B.*ab 1A.*CD 1A 1A 1A 1A.*cd 1a.*"},
  };
  for (const auto& k : kroki) {
    godziny(k.r, k.c, k.klawisze);
    EXPECT_EQ(o.grid.textMatrix(k.r, k.c), k.komorka) << k.r << "," << k.c;
    EXPECT_EQ(a.plan.pulaKlas, k.pulaKlas) << k.r << "," << k.c;
    EXPECT_EQ(a.plan.pulaNauczycieli, k.pulaNauczycieli) << k.r << "," << k.c;
  }
  EXPECT_EQ(komorki(1), "1A ||4|4");
  EXPECT_EQ(komorki(5), "razem|13|5|");
  // Rows then totals row, each teacher then the row total; corner "0".
  EXPECT_EQ(a.szk.macierzGodzin, "044" "101" "011" "<0<" "=50");
  EXPECT_TRUE(a.szk.lekcjeZmienione);
  EXPECT_EQ(static_cast<long>(a.plan.pulaKlas.size()), 3 * 18 + 2 * 6);
}

TEST_F(SiatkaGodzin, TheCellShowsTheTypingUntilItIsCommitted) {
  o.grid.selectCell(1, 1);
  o.grid.raiseKeyDown('0');
  o.grid.raiseKeyDown('5');
  EXPECT_EQ(o.grid.textMatrix(1, 1), "05");
  EXPECT_EQ(a.szk.macierzGodzin[0], '0');
  o.grid.selectCell(2, 1);  // moving commits
  EXPECT_EQ(o.grid.textMatrix(1, 1), "5");
  EXPECT_EQ(a.szk.macierzGodzin[0], '5');
  // Delete and a double click set a cell to 0; fixed cells and totals take
  // no typing.
  for (auto zeruj : {std::function<void()>([&] { o.grid.raiseKeyUp(platform::vk::Delete); }),
                     std::function<void()>([&] { o.grid.raiseDblClick(); })}) {
    godziny(1, 1, "7");
    o.grid.selectCell(1, 1);
    zeruj();
    EXPECT_EQ(o.grid.textMatrix(1, 1), "");
    EXPECT_EQ(a.szk.macierzGodzin.substr(0, 3), "000");
    EXPECT_EQ(a.plan.pulaKlas, "1A *1a *2B *");
  }
  godziny(1, 3, "9");
  godziny(5, 1, "9");
  EXPECT_EQ(komorki(1), "1A |||");
  EXPECT_EQ(a.szk.macierzGodzin, std::string(15, '0'));
}

TEST_F(SiatkaGodzin, ATotalAbove207KeepsTheOldValueAndRunsTheExitCommand) {
  godziny(1, 1, "99");
  godziny(2, 1, "99");
  godziny(4, 1, "9");
  EXPECT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[12]), 255);  // 207 is stored
  EXPECT_EQ(o.grid.textMatrix(5, 1), "207");
  t.dialog.ok().anuluj();
  godziny(3, 1, "1");
  EXPECT_EQ(komunikaty(), (std::vector<std::string>{kPrzesada, kPytanieWyjscia}));
  EXPECT_EQ(o.grid.textMatrix(3, 1), "");
  EXPECT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[12]), 255);
  EXPECT_EQ(a.szk.macierzGodzin[6], '0');
  EXPECT_EQ(a.plan.pulaKlas.find("1a ab"), std::string::npos);
  // "Nie" ends the program without saving.
  t.dialog.ok().nie();
  EXPECT_THROW(godziny(3, 1, "1"), platform::ProgramEnded);
  EXPECT_EQ(t.fs.programEnd.unloaded, 1);
}

TEST_F(SiatkaGodzin, HoursOfATeacherWithLessonsStay) {
  godziny(1, 1, "3");
  a.plan.planKlas[1].replace(6, 2, "AB");
  godziny(1, 1, "5");
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"Nauczyciel ma wprowadzone lekcje.\r\nUsuń je najpierw w planie klas."});
  EXPECT_EQ(o.grid.textMatrix(1, 1), "3");
  EXPECT_EQ(a.szk.macierzGodzin[0], '3');
  EXPECT_EQ(a.szk.staraLiczba, "000");
}

TEST_F(SiatkaGodzin, OkRanksTheTeachersAlsoAboveNinetyNineHours) {
  godziny(1, 1, "60");
  godziny(4, 1, "60");
  godziny(1, 2, "2");
  o.koniec_grid.press();
  EXPECT_FALSE(o.grid.visible());
  EXPECT_FALSE(o.koniec_grid.visible());
  EXPECT_EQ(a.szk.godzinyNauczycieli.substr(2, 2), "AB");
  EXPECT_EQ(school_data::wartoscGodzin(a.szk.godzinyNauczycieli.substr(0, 2)), 120);
  EXPECT_EQ(a.szk.godzinyNauczycieli.substr(4), " 2CD");
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, 3 * 122 + 2 * 6);
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, static_cast<long>(a.plan.pulaKlas.size()));
  // The planning figures read the field as the ranking wrote it.
  a.szk.pelnaDlugoscPuli = 0;
  timetable::policzPlanowanie(a);
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, 3 * 122 + 2 * 6);
  // The class data can be opened again: nothing is placed.
  EXPECT_TRUE(o.pic(4).enabled());
  EXPECT_TRUE(o.daneklas.enabled());
}

TEST_F(SiatkaGodzin, ExitFromTheHoursScreenAsks) {
  godziny(1, 1, "3");
  ASSERT_FALSE(o.pic(3).enabled());
  t.dialog.anuluj();
  o.wyj.choose();
  EXPECT_EQ(komunikaty(), std::vector<std::string>{kPytanieWyjscia});
  EXPECT_TRUE(o.grid.visible());
}

TEST_F(SiatkaGodzin, ClassesAndTeachersAddedLaterAreLaidOutAnew) {
  godziny(1, 1, "3");
  o.koniec_grid.press();
  nauczyciele();
  wybierzNauczyciela("AB");
  usun();
  ok();
  lekcje();
  EXPECT_EQ(komorki(0), "|CD|razem");
  EXPECT_EQ(komorki(1), "1A ||");
  EXPECT_EQ(komorki(5), "razem||");
}

}  // namespace
