#include <gtest/gtest.h>

#include "support/ekrany.h"
#include "support/katalog_tymczasowy.h"

namespace {

// A school taken through several screens in turn, as a user moves between
// data entry, planning and the plan file.
struct MiedzyEkranami : ::testing::Test, Ekrany {
  KatalogTymczasowy k;
  std::string plik = k / "plan.kln";

  // The school of the fixture with AB 2 hours in 1A and CD 3 in 2B, and the
  // planning screen open in the codes view.
  void planowanie() {
    szkola();
    godziny(1, 1, "2");
    godziny(4, 2, "3");
    o.koniec_grid.press();
    o.pic(7).press();
  }
  // Types a teacher code into a cell of day d's class grid.
  void wpisz(int d, int r, int kolumna, const std::string& kod) {
    if (a.zaznaczenie.biezacyDzien != d) o.Option3d(d).userClick();
    o.klasa(d).selectCell(r, kolumna);
    for (char c : kod) o.klasa(d).raiseKeyPress(static_cast<unsigned char>(c));
  }
  float lekcje(int t, int d) { return a.ndg.rekord(t).lekcjeZPlanu[static_cast<size_t>(d - 1)]; }
  int numer(const std::string& kodN) const {
    const size_t p = a.szk.kodyNauczycieli.find(kodN);
    return p == std::string::npos ? 0 : static_cast<int>(p / 4 + 1);
  }
};

// The planned lessons of the overtime records belong to a teacher, not to a
// place in the teacher list: a teacher added or removed in front of another
// leaves the other's counts with him, in memory and in the plan file.
TEST_F(MiedzyEkranami, PlannedLessonsStayWithTheirTeacherWhenTeachersComeAndGo) {
  planowanie();
  wpisz(1, 2, 3, "CD");  // Monday, lesson 1, 2B
  wpisz(2, 3, 3, "CD");  // Tuesday, lesson 2, 2B
  wpisz(2, 2, 1, "AB");  // Tuesday, lesson 1, 1A
  ASSERT_EQ(numer("CD"), 2);
  ASSERT_EQ(lekcje(2, 1), 1);
  ASSERT_EQ(lekcje(2, 2), 1);
  ASSERT_EQ(lekcje(1, 2), 1);

  o.pic(5).press();
  nauczyciel("Lis", "bc");  // sorts between AB and CD
  ok();
  ASSERT_EQ(a.szk.kodyNauczycieli.substr(0, 12), "AB10BC10CD10");
  EXPECT_EQ(lekcje(1, 2), 1);  // AB
  EXPECT_EQ(lekcje(2, 1), 0);  // BC, new
  EXPECT_EQ(lekcje(2, 2), 0);
  EXPECT_EQ(lekcje(3, 1), 1);  // CD
  EXPECT_EQ(lekcje(3, 2), 1);

  t.fs.fileDialog.answers.push_back({0, plik});
  o.pic(3).press();
  Ekrany drugi;
  drugi.t.fs.fileDialog.answers.push_back({0, plik});
  drugi.o.pic(2).press();
  EXPECT_EQ(drugi.a.ndg.rekord(2).lekcjeZPlanu[0], 0);
  EXPECT_EQ(drugi.a.ndg.rekord(3).lekcjeZPlanu[0], 1);
  EXPECT_EQ(drugi.a.ndg.rekord(3).lekcjeZPlanu[1], 1);

  // Taking BC out again moves CD's counts back to his place.
  o.pic(5).press();
  wybierzNauczyciela("BC");
  usun();
  ok();
  ASSERT_EQ(numer("CD"), 2);
  EXPECT_EQ(lekcje(1, 2), 1);
  EXPECT_EQ(lekcje(2, 1), 1);
  EXPECT_EQ(lekcje(2, 2), 1);
  EXPECT_EQ(lekcje(3, 1), 0);
  EXPECT_EQ(lekcje(3, 2), 0);
}

// With nothing placed the class data stay open after the data panel's OK,
// also when the pools changed length there: a teacher who had weekly hours
// taken out, a class added or taken out.
TEST_F(MiedzyEkranami, ClassDataStayOpenWhenThePanelChangedThePools) {
  szkola();
  godziny(1, 1, "2");
  godziny(4, 2, "3");
  o.koniec_grid.press();
  ASSERT_TRUE(o.pic(4).enabled());

  o.pic(5).press();
  ASSERT_EQ(wybierzNauczyciela("AB"), 0);
  usun();
  ok();
  ASSERT_FALSE(o.Panel3D2.visible());
  EXPECT_TRUE(o.pic(4).enabled());
  EXPECT_TRUE(o.daneklas.enabled());
  o.pic(4).press();
  EXPECT_TRUE(o.Panel3D2.visible());

  // So does a class added or taken out while the hours exist.
  klasa("3C");
  ok();
  EXPECT_TRUE(o.pic(4).enabled());
  o.pic(4).press();
  ASSERT_GE(wybierzKlase("3C"), 0);
  usun();
  ok();
  EXPECT_TRUE(o.pic(4).enabled());
  EXPECT_TRUE(o.daneklas.enabled());
}

}  // namespace
