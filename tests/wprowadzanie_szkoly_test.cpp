#include <gtest/gtest.h>

#include "support/ekrany.h"
#include "support/katalog_tymczasowy.h"

namespace {

// A new user's first school: two classes, three teachers, two rooms and the
// weekly hours, entered through the screens, saved, and loaded again by a
// new run of the program.
struct WprowadzanieSzkoly : ::testing::Test, Ekrany {
  KatalogTymczasowy k;
  std::string plik = k / "szkola.kln";
};

TEST_F(WprowadzanieSzkoly, TheSchoolEnteredComesBackFromItsFile) {
  o.pic(4).press();
  klasa("1a");
  klasa("2b");
  t.fs.fileDialog.answers.push_back({0, plik});
  ok();  // the first OK with classes offers to save
  ASSERT_EQ(t.fs.fileDialog.seen.size(), 1u);

  o.pic(5).press();
  sala("10");
  sala("12");
  nauczyciel("Nowak", "ab");
  nauczyciel("Kowalski", "cd");
  nauczyciel("wiśniewska anna", "ef");
  ok();
  ASSERT_FALSE(o.Panel3D2.visible()) << (komunikaty().empty() ? "" : komunikaty().back());

  o.pic(6).press();
  // Columns follow the codes: AB Nowak, CD Kowalski, EF Wiśniewska.
  godziny(1, 1, "3");
  godziny(1, 2, "2");
  godziny(1, 3, "4");
  godziny(2, 1, "5");
  godziny(2, 2, "1");
  godziny(2, 3, "2");
  o.koniec_grid.press();
  EXPECT_EQ(a.szk.godzinyNauczycieli, " 8AB 6EF 3CD");
  t.fs.fileDialog.answers.push_back({0, plik});
  o.pic(3).press();
  EXPECT_FALSE(a.szk.lekcjeZmienione);
  const std::string pulaKlas = a.plan.pulaKlas, pulaNauczycieli = a.plan.pulaNauczycieli;
  const std::string macierz = a.szk.macierzGodzin;
  EXPECT_EQ(pulaKlas, "1A EF EF EF EF.CD CD.AB AB AB.*2B EF EF.CD.AB AB AB AB AB.*");

  Ekrany drugi;
  drugi.t.fs.fileDialog.answers.push_back({0, plik});
  drugi.o.pic(2).press();
  auto& o2 = drugi.o;
  EXPECT_EQ(o2.klasy.items().size(), 2u);
  EXPECT_EQ(o2.klasy.list(0).substr(0, 2), "1A");
  EXPECT_EQ(o2.klasy.list(1).substr(0, 2), "2B");
  ASSERT_EQ(o2.nau.listCount(), 3);
  EXPECT_EQ(o2.nau.list(0).substr(0, 8), "AB-Nowak");
  EXPECT_EQ(o2.nau.list(1).substr(0, 11), "CD-Kowalski");
  EXPECT_EQ(o2.nau.list(2).substr(0, 18), cp("EF-Wiśniewska Anna"));
  EXPECT_EQ(o2.List1.items(), (std::vector<std::string>{" 10", " 12"}));
  EXPECT_EQ(drugi.a.plan.pulaKlas, pulaKlas);
  EXPECT_EQ(drugi.a.plan.pulaNauczycieli, pulaNauczycieli);
  EXPECT_EQ(drugi.a.szk.macierzGodzin, macierz);

  // The hours screen shows them again, and every next step is open.
  o2.pic(6).press();
  EXPECT_EQ(o2.grid.textMatrix(1, 3), "4");
  EXPECT_EQ(o2.grid.textMatrix(3, 1), "8");
  EXPECT_EQ(o2.grid.textMatrix(2, 4), "8");
  o2.koniec_grid.press();
  for (int i = 2; i <= 8; ++i) EXPECT_TRUE(o2.pic(i).enabled()) << i;
  EXPECT_TRUE(drugi.komunikaty().empty());
}

}  // namespace
