#include <gtest/gtest.h>

#include "support/ekrany.h"

namespace {

struct Zatwierdzenie : ::testing::Test, Ekrany {
  // Enabled state of the buttons and items the order of entry steers.
  std::string stan() {
    std::string s;
    for (int i = 2; i <= 8; ++i) s += o.pic(i).enabled() ? '1' : '0';
    for (platform::MenuItem* m : {&o.zapklas, &o.daneklas, &o.ukladplan, &o.wydruklisty})
      s += m->enabled() ? '1' : '0';
    return s;
  }
};

TEST_F(Zatwierdzenie, OrderOfEntry) {
  //                         pic 2345678, Zapis, Dane klas, Układanie, Wydruk listy
  EXPECT_EQ(stan(), "1010000" "0100");
  menuDane();
  EXPECT_TRUE(o.daneklas.enabled());
  EXPECT_FALSE(o.danenaucz.enabled());
  EXPECT_FALSE(o.danelekcje.enabled());

  struct Krok {
    const char* opis;
    std::function<void()> akcja;
    const char* stan;
    size_t dialogiZapisu;
  } kroki[] = {
      {"OK with no class", [&] { klasy(); ok(); }, "1010000" "0100", 0},
      {"OK with a class: plans built, save offered", [&] { klasy(); klasa("1A"); ok(); }, "1111000" "1100", 1},
      {"teachers with codes and a room", [&] { nauczyciele(); sala("10"); nauczyciel("Nowak", "AB"); ok(); },
       "1111100" "1101", 1},
      {"the lesson hours opened once", [&] { lekcje(); o.koniec_grid.press(); }, "1111111" "1111", 1},
      {"a lesson placed", [&] { a.plan.zajeteSale[0] = '1'; lekcje(); o.koniec_grid.press(); }, "1101111" "1011", 1},
      {"teacher OK with a lesson placed", [&] { nauczyciele(); ok(); }, "1101111" "1011", 1},
  };
  for (auto& k : kroki) {
    k.akcja();
    EXPECT_EQ(stan(), k.stan) << k.opis;
    EXPECT_EQ(t.fs.fileDialog.seen.size(), k.dialogiZapisu) << k.opis;
    EXPECT_FALSE(o.Panel3D2.visible()) << k.opis;
    EXPECT_TRUE(o.plan.enabled() && o.dane.enabled()) << k.opis;
  }
  ASSERT_FALSE(t.fs.fileDialog.seenSave.empty());
  EXPECT_TRUE(t.fs.fileDialog.seenSave[0]);
  EXPECT_EQ(a.plan.planKlas[1].size(), 13u * 3);
  menuDane();
  EXPECT_FALSE(o.daneklas.enabled());
  EXPECT_TRUE(o.danenaucz.enabled());
  EXPECT_TRUE(o.danelekcje.enabled());
}

TEST_F(Zatwierdzenie, TeacherOkRefusals) {
  klasy();
  klasa("1A");
  ok();
  nauczyciele();
  nauczyciel("Nowak", "AB");
  ok();
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"Brak numerów sal aby można bylo układać plan.Popraw."});
  EXPECT_TRUE(o.Panel3D2.visible());

  sala("10");
  pisz(o.Text2, "Kowalski");
  enter(o.Text2);  // no code yet
  ok();
  EXPECT_EQ(komunikaty().back(), "   Brak wszystkich kodów nauczycieli.Popraw.");
  EXPECT_TRUE(o.Panel3D2.visible());
  EXPECT_FALSE(o.dane.enabled());
  EXPECT_FALSE(o.plan.enabled());
  for (int i = 2; i <= 5; ++i) EXPECT_FALSE(o.pic(i).enabled()) << i;

  o.kod.typeText("KO");
  enter(o.kod);
  ok();
  EXPECT_FALSE(o.Panel3D2.visible());
  EXPECT_EQ(a.szk.liczbaSal, 1);
  EXPECT_EQ(a.szk.nazwiskaNauczycieli.substr(0, 23), "Nowak_______________" "_AB");
}

// After either stop of the teacher panel's OK, nothing but a further OK
// leaves the panel: every menu and button that reaches another screen stays
// disabled, also on a school whose planning was open before.
TEST_F(Zatwierdzenie, AfterEitherStopOfTheTeacherOkOnlyOkLeavesThePanel) {
  const auto wyjsciaZamkniete = [&](const char* opis) {
    EXPECT_TRUE(o.Panel3D2.visible()) << opis;
    for (platform::MenuItem* m : {&o.dane, &o.plan, &o.ukladplan})
      EXPECT_FALSE(m->enabled()) << opis << ": " << m->name();
    for (int i = 2; i <= 8; ++i) EXPECT_FALSE(o.pic(i).enabled()) << opis << ": pic(" << i << ")";
  };
  szkola();
  o.koniec_grid.press();
  ASSERT_TRUE(o.ukladplan.enabled() && o.pic(8).enabled());

  // A teacher without a code.
  nauczyciele();
  pisz(o.Text2, "Bezkodu");
  enter(o.Text2);
  ok();
  ASSERT_EQ(komunikaty().back(), "   Brak wszystkich kodów nauczycieli.Popraw.");
  wyjsciaZamkniete("no code");
  // No room left.
  wybierzNauczyciela("   Bezkodu");
  usun();
  o.List1.setListIndex(0);
  usun();
  ASSERT_EQ(o.List1.listCount(), 0);
  ok();
  ASSERT_EQ(komunikaty().back(), "Brak numerów sal aby można bylo układać plan.Popraw.");
  EXPECT_EQ(a.szk.liczbaSal, 0);
  wyjsciaZamkniete("no room");

  // Corrected, the OK goes through and the next steps open again.
  sala("12");
  ok();
  EXPECT_FALSE(o.Panel3D2.visible());
  EXPECT_TRUE(o.dane.enabled() && o.plan.enabled() && o.ukladplan.enabled());
  for (int i = 2; i <= 8; ++i) EXPECT_TRUE(o.pic(i).enabled()) << i;
}

TEST_F(Zatwierdzenie, TeacherOkRanksBeforeItRebuildsTheTeacherTables) {
  szkola();
  godziny(1, 1, "3");  // AB in 1A
  o.koniec_grid.press();
  ASSERT_EQ(a.szk.godzinyNauczycieli, " 3AB 0CD");
  nauczyciele();
  sala("20");
  wybierzNauczyciela("AB");
  usun();  // his hours and runs go with him
  ok();
  EXPECT_EQ(a.szk.godzinyNauczycieli, " 0CD");
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, static_cast<long>(a.plan.pulaKlas.size()));
  // With the pools full the room tables follow the room list.
  EXPECT_EQ(a.szk.saleOgolne, " 10_ 20_");
  EXPECT_NE(a.plan.wolneSale.find("g1. 10_ 20_*"), std::string::npos);
}

TEST_F(Zatwierdzenie, DeleteButton) {
  klasy();
  klasa("1A");
  ok();
  nauczyciele();
  sala("10");
  sala("20");
  nauczyciel("Nowak", "AB");
  pisz(o.Text2, "Kowalski");
  enter(o.Text2);

  // A room selected while no teacher is.
  o.nau.setListIndex(-1);
  o.List1.setListIndex(0);
  EXPECT_TRUE(o.wyborKlasy(1).enabled());
  usun();
  EXPECT_EQ(a.szk.saleOgolne, " 20_");
  EXPECT_EQ(o.List1.items(), std::vector<std::string>{" 20"});
  EXPECT_FALSE(o.wyborKlasy(1).enabled());

  // The user's choice of a room survives the focus's going to the button.
  sala("30");
  o.List1.userSelect(1);
  o.List1.raiseLostFocus();
  o.wyborKlasy(1).press();
  EXPECT_EQ(a.szk.saleOgolne, " 20_");
  // Another entry started clears the room selection: no room goes.
  o.List1.userSelect(0);
  o.Text5.raiseGotFocus();
  o.wyborKlasy(1).press();
  EXPECT_EQ(a.szk.saleOgolne, " 20_");

  // A teacher without a code: only his list item goes.
  const std::string kody = a.szk.kodyNauczycieli;
  wybierzNauczyciela("   Kowalski");
  usun();
  EXPECT_EQ(o.nau.listCount(), 1);
  EXPECT_EQ(a.szk.kodyNauczycieli, kody);

  // A teacher with lessons in the plan stays.
  a.plan.planKlas[2].replace(9, 2, "ab");
  wybierzNauczyciela("AB");
  usun();
  EXPECT_EQ(komunikaty().back(), "Nauczyciel ma wprowadzone lekcje.\r\nUsuń je najpierw w planie klas.");
  EXPECT_EQ(o.nau.listCount(), 1);
  a.plan.planKlas[2].replace(9, 2, "==");
  wybierzNauczyciela("AB");
  o.nau.raiseKeyDown(platform::vk::Delete);
  EXPECT_EQ(o.nau.listCount(), 0);
  EXPECT_EQ(a.szk.kodyNauczycieli, "");
  EXPECT_FALSE(o.kod.enabled());
}

}  // namespace
