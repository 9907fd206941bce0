#include <gtest/gtest.h>

#include "support/ekrany.h"
#include "shell/sloty.h"

namespace {

struct PanelKlas : ::testing::Test, Ekrany {
  void SetUp() override { klasy(); }
  std::string rekord(const std::string& nazwa) {
    for (const auto& r : o.klasy.items())
      if (r.compare(0, 2, nazwa) == 0) return r;
    return {};
  }
};

TEST_F(PanelKlas, OpeningShowsTheClassArrangementAndLocksTheMenus) {
  EXPECT_TRUE(o.Panel3D2.visible());
  EXPECT_EQ(o.Label9.caption(), "Dane klas");
  EXPECT_EQ(o.dan(0).text(), "11");  // first use: 12 rows
  EXPECT_EQ(a.szk.liczbaLekcji, 12);
  EXPECT_EQ(o.Text6.text(), "5");
  EXPECT_FALSE(o.wyborKlasy(0).enabled());
  EXPECT_FALSE(o.wyborKlasy(1).enabled());
  EXPECT_FALSE(o.nau.visible());
  EXPECT_FALSE(o.Text4.visible());
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(o.dni(d).visible(), d <= 5) << d;
    EXPECT_EQ(o.zmiany(d).visible(), d <= 5) << d;
  }
  EXPECT_EQ(o.dni(3).caption(), cp("Środa"));  // a plan file brings its own day names
  EXPECT_EQ(o.Panel3D3.height(), 550 + 300 * 5);
  EXPECT_FALSE(o.dane.enabled());
  EXPECT_FALSE(o.plan.enabled());
  for (int i = 2; i <= 8; ++i) EXPECT_FALSE(o.pic(i).enabled()) << i;
}

TEST_F(PanelKlas, NameBoxFilter) {
  struct Przypadek {
    const char* wpisane;
    const char* wynik;
  } przypadki[] = {
      {"1a", "1A"}, {"11", ""}, {"a", ""}, {"2b", "2B"}, {"1.", ""}, {"1A9", "1A"},
      // Only A to Z after upper-casing: no case twin or above "Z".
      {"1ą", ""}, {"1[", ""}, {"1@", ""}, {"1_", ""},
  };
  for (const auto& p : przypadki) {
    o.Text1.setText("");
    pisz(o.Text1, p.wpisane);
    EXPECT_EQ(o.Text1.text(), cp(p.wynik)) << p.wpisane;
    EXPECT_EQ(o.wyborKlasy(0).enabled(), !o.Text1.text().empty()) << p.wpisane;
  }
}

TEST_F(PanelKlas, EnterAndDolaczAddTheClassFromTheBoxes) {
  o.Check3d1.userClick();
  EXPECT_EQ(o.Check3d1.caption(), "Tak");
  klasa("3c", true);
  EXPECT_EQ(rekord("3C"), "3C" + std::string(17, ' ') + "1" + "1111111111");
  EXPECT_EQ(a.szk.kodyKlas, "3C3c");
  EXPECT_EQ(o.Text1.text(), "");
  EXPECT_TRUE(o.Text1.hasFocus());

  // Shifts and days as the boxes stand; a class already there, or a single
  // digit, adds nothing.
  o.dni(2).setEnabled(true);
  o.dni(2).userClick();
  o.zmiany(4).setText("2");
  klasa("2B");
  EXPECT_EQ(rekord("2B"), "2B" + std::string(17, ' ') + "0" + "11" "00" "11" "21" "11");
  pisz(o.Text1, "2B");
  o.wyborKlasy(0).press();
  EXPECT_EQ(o.Text1.text(), "");
  pisz(o.Text1, "4");
  o.wyborKlasy(0).press();
  EXPECT_EQ(o.Text1.text(), "4");
  EXPECT_EQ(o.klasy.listCount(), 2);
  EXPECT_EQ(a.szk.kodyKlas, "2B3C3c");
}

TEST_F(PanelKlas, LessonsBoxCommitsAndCorrectsTheRowCount) {
  struct Przypadek {
    const char* wpisane;
    int wiersze;
    const char* pole;
  } przypadki[] = {{"9", 11, "10"}, {"15", 12, "11"}, {"", 11, "10"}, {"10", 11, "10"}, {"11", 12, "11"}};
  for (const auto& p : przypadki) {
    o.dan(0).setText("");
    pisz(o.dan(0), p.wpisane);
    enterDown(o.dan(0));
    EXPECT_EQ(a.szk.liczbaLekcji, p.wiersze) << p.wpisane;
    EXPECT_EQ(o.dan(0).text(), p.pole) << p.wpisane;
    EXPECT_TRUE(o.Text1.hasFocus());
  }
  // Leaving the room box commits the lessons box too; Delete empties a box.
  o.dan(0).setText("10");
  o.dan(1).raiseLostFocus();
  EXPECT_EQ(a.szk.liczbaLekcji, 11);
  o.dan(0).raiseKeyDown(platform::vk::Delete);
  EXPECT_EQ(o.dan(0).text(), "");
}

TEST_F(PanelKlas, TheRowCountOfTheTeacherPlansIsTakenOnceBeforeOk) {
  a.plan.planNauczycieli[1] = "AB   ";
  for (const char* w : {"10", "10"}) {
    o.dan(0).setText(w);
    enterDown(o.dan(0));
  }
  o.dan(0).raiseKeyDown(platform::vk::Delete);
  pisz(o.dan(0), "11");
  o.dan(0).raiseLostFocus();
  EXPECT_EQ(a.szk.poprzedniaLiczbaLekcji, 12);
  EXPECT_EQ(a.szk.liczbaLekcji, 12);
}

TEST_F(PanelKlas, ReservedRooms) {
  klasa("1A");
  klasa("2B");
  a.szk.saleOgolne = " 10_";
  wybierzKlase("1A");
  pisz(o.dan(1), "12");
  enterDown(o.dan(1));
  wybierzKlase("1A");
  pisz(o.dan(1), "7");
  enterDown(o.dan(1));
  EXPECT_EQ(a.szk.saleKlas, "1A  7.");
  EXPECT_EQ(rekord("1A").substr(2, 3), "  7");
  EXPECT_EQ(o.dan(1).text(), "");

  // 0, letters and a number with a letter are emptied without a message;
  // a general-use room is refused with one.
  for (const char* zla : {"0", "abc", "12A", "A12"}) {
    wybierzKlase("2B");
    o.dan(1).setText("");
    pisz(o.dan(1), zla);
    enterDown(o.dan(1));
    EXPECT_EQ(o.dan(1).text(), "") << zla;
  }
  EXPECT_TRUE(komunikaty().empty());
  wybierzKlase("2B");
  pisz(o.dan(1), "10");
  enterDown(o.dan(1));
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"Sala przeznaczona do ogólnego użytku.Zmień numer."});
  EXPECT_EQ(a.szk.saleKlas, "1A  7.");
  EXPECT_EQ(rekord("2B").substr(2, 3), "   ");

  // No class selected: nothing stored, the text stays.
  o.klasy.setListIndex(-1);
  pisz(o.dan(1), "15");
  enterDown(o.dan(1));
  EXPECT_EQ(o.dan(1).text(), "15");
  EXPECT_EQ(a.szk.saleKlas, "1A  7.");
}

TEST_F(PanelKlas, SelectingAClassShowsItsRecordAndChangesNothing) {
  klasa("1A", true);
  std::string r = rekord("1A");
  r.replace(r.size() - 2, 2, "20");  // Friday off, shift 2 written
  o.klasy.setList(0, r);
  o.klasy.setListIndex(0);
  EXPECT_TRUE(o.wyborKlasy(1).enabled());
  EXPECT_EQ(o.Check3d1.value(), 1);
  EXPECT_EQ(o.dni(5).value(), 0);
  EXPECT_EQ(o.zmiany(5).text(), "2");
  EXPECT_TRUE(o.dni(1).enabled());
  // Opening the data menu ticks every day box from code: no record changes.
  menuDane();
  EXPECT_EQ(o.dni(5).value(), 1);
  EXPECT_EQ(rekord("1A"), r);
  // Getting into the name box deselects.
  o.Text1.raiseGotFocus();
  EXPECT_EQ(o.klasy.listIndex(), -1);
  EXPECT_FALSE(o.wyborKlasy(1).enabled());
  EXPECT_EQ(o.Check3d1.value(), 0);
}

TEST_F(PanelKlas, DayBoxesActOnlyOnTheUsersClick) {
  klasa("1A");
  o.klasy.setListIndex(0);
  a.szk.klasyZmienione = false;
  o.dni(3).userClick();  // Wednesday off
  EXPECT_EQ(o.zmiany(3).text(), "0");
  EXPECT_EQ(rekord("1A").substr(24, 2), "00");
  EXPECT_TRUE(a.szk.klasyZmienione);
  o.dni(3).userClick();
  EXPECT_EQ(o.zmiany(3).text(), "1");
  EXPECT_EQ(rekord("1A").substr(24, 2), "11");
  o.dni(4).setValue(0);  // from code
  EXPECT_EQ(rekord("1A").substr(26, 2), "11");
}

TEST_F(PanelKlas, ShiftBoxKeys) {
  klasa("1A");
  o.klasy.setListIndex(0);
  o.dni(2).userClick();  // Tuesday off
  struct Przypadek {
    int dzien;
    std::vector<int> klawisze;
    const char* pole;
    const char* zapis;  // shift character and day flag of that day
  } przypadki[] = {
      {2, {'2'}, "0", "00"},        // an unticked day takes only 0
      {1, {'0'}, "1", "11"},        // a ticked day has lessons in a shift
      {1, {'2'}, "2", "21"},
      {1, {'x', '5'}, "2", "21"},   // other keys are swallowed
      {3, {8, 13}, "1", "11"},      // emptied and confirmed on a ticked day
      {2, {8, 13}, "0", "00"},
  };
  for (const auto& p : przypadki) {
    platform::TextBox& z = o.zmiany(p.dzien);
    z.raiseGotFocus();
    for (int k : p.klawisze) z.type(k);
    EXPECT_EQ(z.text(), p.pole) << p.dzien;
    EXPECT_EQ(rekord("1A").substr(2 * p.dzien + 18, 2), p.zapis) << p.dzien;
  }
  // Enter moves to the next day's box, from the last back to the first.
  o.zmiany(5).raiseGotFocus();
  o.zmiany(5).type(13);
  EXPECT_TRUE(o.zmiany(1).hasFocus());
  // With no class selected the box is locked and takes no key.
  o.klasy.setListIndex(-1);
  o.zmiany(1).raiseGotFocus();
  EXPECT_TRUE(o.zmiany(1).locked());
  EXPECT_EQ(o.zmiany(1).raiseKeyPress('2'), 0);
}

TEST_F(PanelKlas, ShiftTwoBox) {
  o.Text6.setText("");
  pisz(o.Text6, "9");
  enterDown(o.Text6);
  EXPECT_EQ(a.szk.zmiana2Od, 10);
  o.dan(0).setText("");
  enterDown(o.dan(0));  // 11 rows
  o.Text6.setText("9");
  o.Text6.raiseLostFocus();
  EXPECT_EQ(a.szk.zmiana2Od, 10);
  a.szk.liczbaLekcji = 10;  // a plan file's count: the shift cannot start past the day
  o.Text6.raiseLostFocus();
  EXPECT_EQ(a.szk.zmiana2Od, 6);
  EXPECT_EQ(o.Text6.text(), "5");
}

TEST_F(PanelKlas, JoiningGroupsThatHoldHoursIsRefused) {
  klasa("1A", true);
  a.szk.macierzGodzin = "0";  // lesson data exist (no teacher yet)
  a.plan.pulaKlas = "1A *1a AB.*";
  o.klasy.setListIndex(0);
  o.Check3d1.userClick();
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"          Klasa 1A\r\nma wprowadzone lekcje.\rUsuń je w danych lekcyjnych."});
  EXPECT_EQ(o.Check3d1.value(), 1);
  EXPECT_EQ(o.Check3d1.caption(), "Tak");
  EXPECT_EQ(rekord("1A")[19], '1');
  EXPECT_EQ(a.szk.kodyKlas, "1A1a");
}

TEST_F(PanelKlas, InfoShowsAndHidesTheHelpOnGroups) {
  o.infoKlas.press();
  EXPECT_TRUE(o.UwagaText.visible());
  EXPECT_EQ(platform::utf8(o.UwagaText.text()).rfind("Jeżeli chcemy tworzyć podział na grupy", 0), 0u);
  EXPECT_NE(o.UwagaText.text().find(cp("układanie planu.W takim przypadku")), std::string::npos);
  EXPECT_EQ(o.UwagaText.text().substr(o.UwagaText.text().size() - 2), "\r\n");
  o.infoKlas.press();
  EXPECT_FALSE(o.UwagaText.visible());
  EXPECT_EQ(o.UwagaText.text(), "");
}

TEST_F(PanelKlas, DeletingAClassTakesItsReservationAlong) {
  klasa("1A");
  klasa("2B");
  o.klasy.setListIndex(0);
  pisz(o.dan(1), "12");
  enterDown(o.dan(1));
  o.klasy.setListIndex(0);
  o.klasy.raiseKeyDown(platform::vk::Delete);
  EXPECT_EQ(a.szk.saleKlas, "");
  EXPECT_EQ(a.szk.kodyKlas, "2B");
  EXPECT_EQ(o.klasy.listCount(), 1);
  EXPECT_FALSE(o.wyborKlasy(1).enabled());
}

TEST_F(PanelKlas, ButtonsNeedRowsAndDays) {
  a.szk.liczbaLekcji = 0;
  o.Text3.setVisible(true);
  ok();
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"Brak liczby dni nauki lub liczby lekcji.Popraw."});
  EXPECT_TRUE(o.Panel3D2.visible());
  EXPECT_FALSE(o.Text3.visible());
}

}  // namespace

namespace {

TEST_F(PanelKlas, TheGroupsBoxOpensUntickedAfterTheTeacherPanelLeftItAtTak) {
  klasa("1A");
  ok();
  nauczyciele();
  ASSERT_EQ(o.Check3d1.value(), 1);  // the needs-a-room box
  ASSERT_EQ(o.Check3d1.caption(), "Tak");
  sala("10");
  nauczyciel("Nowak", "AB");
  ok();
  ASSERT_FALSE(o.Panel3D2.visible() && o.nau.visible());
  klasy();
  EXPECT_EQ(o.Check3d1.value(), 0);
  EXPECT_EQ(o.Check3d1.caption(), "Nie");
  // A class added without touching the box is a whole class.
  o.Text1.typeText("2B");
  enter(o.Text1);
  EXPECT_EQ(rekord("2B").substr(19, 1), "0");
  EXPECT_EQ(a.szk.kodyKlas.find("2b"), std::string::npos);
}

}  // namespace
