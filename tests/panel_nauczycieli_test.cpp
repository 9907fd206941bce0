/*
 * Drives the teacher panel the way a user would, by typing, pressing Enter, clicking and double
 * clicking, and checks the outcome in the list rows, in the code string and in the teacher plans.
 * The fixture opens the panel on a school that has class 1A and no teacher. A surname creates a
 * list row first; a code given afterwards adds a four-byte entry to kodyNauczycieli and a block to
 * the day plans, so tests that look at blocks must enter both in that order. Refusals are checked
 * through komunikaty() and through the data staying as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ekrany.h"
#include "shell/sloty.h"

namespace {

const char* const kTakiKod = "Taki kod już istnieje.";
const char* const kMaLekcje = "Nauczyciel ma wprowadzone lekcje.\r\nUsuń je najpierw w planie klas.";

struct PanelNauczycieli : ::testing::Test, Ekrany {
  // The class is entered before the teacher panel opens, so every test starts with 1A already in
  // the school.
  void SetUp() override {
    klasy();
    klasa("1A");
    ok();
    nauczyciele();
  }
  // Finds a row by its beginning: two code characters, a dash, then the surname, or three blanks
  // while there is no code. A row has 80 bytes: 23 for code and surname, 49 blanks, six day flags
  // from offset 72, a star, and the room flag at 79. No match gives an empty text, on which a
  // substr past the start throws.
  std::string rekord(const std::string& poczatek) {
    for (const auto& r : o.nau.items())
      if (r.compare(0, poczatek.size(), poczatek) == 0) return r;
    return {};
  }
  // Cuts teacher t's block out of day d; both count from 1. A block is a five-byte head and one
  // five-byte cell per lesson, so with 11 lessons it has 60 bytes and teacher 2 starts at 60.
  std::string blok(int d, int t) {
    const long L = a.szk.liczbaLekcji;
    return a.plan.planNauczycieli[static_cast<size_t>(d)].substr(static_cast<size_t>((t - 1) * (L + 1) * 5), static_cast<size_t>((L + 1) * 5));
  }
  // Builds the block expected of a teacher without lessons: code, three blanks, then the same cell
  // for every lesson. The default cell is a free one; a day off is passed as "..   ".
  std::string wolny(const std::string& kodN, const std::string& komorka = "     ") {
    std::string b = kodN + "   ";
    for (int i = 0; i < a.szk.liczbaLekcji; ++i) b += komorka;
    return b;
  }
};

TEST_F(PanelNauczycieli, OpeningShowsTheTeacherArrangement) {
  EXPECT_EQ(o.Label9.caption(), "Dane nauczycieli");
  EXPECT_EQ(o.Panel3D2.width(), 7120);
  EXPECT_TRUE(o.nau.visible() && o.List1.visible() && o.Text4.visible() && o.Text5.visible());
  EXPECT_FALSE(o.klasy.visible() || o.Text1.visible() || o.wyborKlasy(0).visible() || o.zmiany(1).visible());
  EXPECT_EQ(o.label(2).caption(), "Nazwisko nauczyciela :");
  EXPECT_EQ(o.wyborKlasy(1).left(), o.wyborKlasy(2).left());
  EXPECT_EQ(o.Text5.text(), "1");
  EXPECT_EQ(o.Check3d1.caption(), "Tak");
  EXPECT_FALSE(o.kod.enabled());  // no teacher yet
  EXPECT_TRUE(o.Text2.hasFocus());
  EXPECT_FALSE(o.dane.enabled() || o.plan.enabled() || o.pic(2).enabled());
  // With a lesson placed the rooms are locked.
  a.plan.pulaKlas = "1A AB.*";
  a.plan.zajeteSale[0] = '1';
  // Hidden by hand so that the next call shows whether opening brings the room box back; with a
  // lesson placed it must not.
  o.Text4.setVisible(false);
  school_data::otworzDaneNauczycieli(a);
  EXPECT_FALSE(o.Text4.visible());
  EXPECT_FALSE(o.List1.enabled() || o.Text5.enabled() || o.Text4.enabled());
  EXPECT_EQ(o.List1.backColor(), 0x00FFFFFFu);
}

TEST_F(PanelNauczycieli, SurnamesAreCapitalised) {
  struct Przypadek {
    const char* wpisane;
    const char* nazwisko;
  } przypadki[] = {
      {"nowak", "Nowak"}, {"  jan kowalski", "Jan Kowalski"}, {"MARIA  anna nowak", "Maria  Anna nowak"},
      {"żak", "Żak"},
  };
  // Leading blanks go and inner ones stay. The first two words get a capital and the rest is lower
  // case, so the third word of "MARIA  anna nowak" ends as "nowak".
  for (const auto& p : przypadki) {
    pisz(o.Text2, p.wpisane);
    enter(o.Text2);
    EXPECT_EQ(rekord("   " + cp(p.nazwisko)), "   " + shell::wLewo(cp(p.nazwisko), 20) + std::string(49, ' ') + "111111*1") << p.wpisane;
    EXPECT_EQ(o.Text2.text(), "");
  }
  EXPECT_TRUE(o.kod.enabled());
}

TEST_F(PanelNauczycieli, CodeBoxFilter) {
  pisz(o.Text2, "Nowak");
  enter(o.Text2);
  struct Przypadek {
    const char* wpisane;
    const char* pole;
  } przypadki[] = {{"1", ""}, {" ", ""}, {".", ""}, {"*", ""}, {"a", "A"}, {"ab", "AB"}, {"aą", ""}, {"a@", ""}};
  // A refused character after a good letter costs the letter too: "aą" and "a@" leave an empty
  // box, not "A".
  for (const auto& p : przypadki) {
    o.kod.setText("");
    o.kod.typeText(cp(p.wpisane));
    EXPECT_EQ(o.kod.text(), cp(p.pole)) << p.wpisane;
  }
  // Releasing a key below 64 (Shift, the digits, the arrows) empties it.
  o.kod.setText("AB");
  o.kod.raiseKeyUp(platform::vk::Shift);
  EXPECT_EQ(o.kod.text(), "");
  o.kod.setText("AB");
  // Return is also below 64, yet it must keep the text, or Enter would have no code to store.
  o.kod.raiseKeyUp(platform::vk::Return);
  EXPECT_EQ(o.kod.text(), "AB");
}

TEST_F(PanelNauczycieli, CodesGoOneAfterAnother) {
  // Without codes the rows sort by surname as Kowalski, Lis, Nowak, which is why KO, LI and X
  // below reach them in that order and not in the order of typing.
  for (const char* n : {"Nowak", "Kowalski", "Lis"}) {
    pisz(o.Text2, n);
    enter(o.Text2);
  }
  // The code box takes the first teacher without a code, and after each
  // code the next one.
  for (const char* k : {"KO", "LI", "X"}) {
    o.kod.typeText(k);
    enter(o.kod);
  }
  EXPECT_EQ(o.nau.list(0).substr(0, 7), "KO-Kowa");
  EXPECT_EQ(o.nau.list(1).substr(0, 6), "LI-Lis");
  EXPECT_EQ(o.nau.list(2).substr(0, 6), "X- Now");  // one letter: position 3 keeps its blank
  EXPECT_EQ(a.szk.kodyNauczycieli, "KO10LI10X-10");

  // A code in use, or a letter of one, is refused.
  for (const char* k : {"LI", "I", "O"}) {
    wybierzNauczyciela("X-");
    o.kod.typeText(k);
    enter(o.kod);
  }
  EXPECT_EQ(komunikaty(), (std::vector<std::string>{kTakiKod, kTakiKod, kTakiKod}));
  EXPECT_EQ(a.szk.kodyNauczycieli, "KO10LI10X-10");
  EXPECT_EQ(o.kod.text(), "");
}

TEST_F(PanelNauczycieli, DayBlocksFollowTheWorkingDays) {
  pisz(o.Text2, "Nowak");
  enter(o.Text2);
  wybierzNauczyciela("   Nowak");
  o.dni(2).userClick();  // Tuesday off before he has a code
  EXPECT_EQ(rekord("   Nowak").substr(72, 8), "101111*1");
  // Until there is a code the day off lives in the row alone; the blocks are made from those flags
  // when the code is entered.
  EXPECT_TRUE(a.plan.planNauczycieli[2].empty());
  o.kod.typeText("AB");
  enter(o.kod);
  EXPECT_EQ(blok(1, 1), wolny("AB"));
  EXPECT_EQ(blok(2, 1), wolny("AB", "..   "));
  // A new code keeps following them.
  wybierzNauczyciela("AB");
  o.kod.typeText("AC");
  enter(o.kod);
  EXPECT_EQ(blok(2, 1), wolny("AC", "..   "));
  EXPECT_EQ(blok(3, 1), wolny("AC"));
  // Ticking the day again frees it.
  wybierzNauczyciela("AC");
  o.dni(2).userClick();
  EXPECT_EQ(blok(2, 1), wolny("AC"));
  EXPECT_TRUE(a.szk.nauczycieleZmienieni);
}

TEST_F(PanelNauczycieli, ADayWithLessonsStays) {
  nauczyciel("Nowak", "AB");
  // Offset 15 is cell 3 after the head. The five bytes are the class and a three-character room,
  // here 1A in " 12".
  a.plan.planNauczycieli[4].replace(5 * 3, 5, "1A 12");
  wybierzNauczyciela("AB");
  o.dni(4).userClick();
  EXPECT_EQ(komunikaty(), std::vector<std::string>{kMaLekcje});
  // The click is undone: the box is ticked again and the flag of day 4, at offset 75, is still 1.
  EXPECT_EQ(o.dni(4).value(), 1);
  EXPECT_EQ(rekord("AB").substr(75, 1), "1");
}

TEST_F(PanelNauczycieli, NoMoreThanSeventyCodes) {
  std::string kody;
  // Makes the distinct codes AA to CR. ZZ is not among them, so the refusal below comes from the
  // limit and not from a duplicate.
  for (int i = 0; i < 70; ++i) kody += std::string{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)} + "10";
  a.szk.kodyNauczycieli = kody;
  pisz(o.Text2, "Nowak");
  enter(o.Text2);
  o.kod.typeText("ZZ");
  enter(o.kod);
  EXPECT_EQ(komunikaty(), std::vector<std::string>{"Za dużo nauczycieli (najwyżej 70).Popraw."});
  EXPECT_EQ(a.szk.kodyNauczycieli, kody);
  EXPECT_EQ(rekord("   Nowak").substr(0, 3), "   ");
}

TEST_F(PanelNauczycieli, EditingASurnameKeepsCodeAndFlags) {
  nauczyciel("Nowak", "NO");
  wybierzNauczyciela("NO");
  o.Check3d1.userClick();  // needs no room
  EXPECT_EQ(a.szk.kodyNauczycieli, "NO00");
  // The index is kept because the rename must happen in place: the row sorts by its code, which a
  // new surname does not touch.
  const int i = wybierzNauczyciela("NO");
  o.nau.raiseDblClick();
  EXPECT_EQ(o.Text2.text(), "Nowak");
  EXPECT_EQ(o.kod.text(), "NO");
  o.Text2.setText("");
  pisz(o.Text2, "nowacki");
  enter(o.Text2);
  EXPECT_EQ(o.nau.list(i), "NO-" + shell::wLewo("Nowacki", 20) + std::string(49, ' ') + "111111*0");
  EXPECT_FALSE(o.edycjaNauczyciela);

  // A teacher without a code: his surname and two blanks.
  pisz(o.Text2, "Lis");
  enter(o.Text2);
  // Three blanks sort before any code, so Lis is row 0, above NO.
  o.nau.setListIndex(0);
  o.nau.raiseDblClick();
  EXPECT_EQ(o.Text2.text(), "Lis");
  EXPECT_EQ(o.kod.text(), "  ");
  EXPECT_EQ(o.kod.selLength(), 2);
  EXPECT_TRUE(o.kod.hasFocus());
}

TEST_F(PanelNauczycieli, ACodeChangeEndsTheSurnameEdit) {
  nauczyciel("Nowak", "AB");
  nauczyciel("Kowalski", "CD");
  pisz(o.Text2, "Bezkodu");
  enter(o.Text2);
  // Nowak's edit starts, then his code changes: his entry moves below CD.
  wybierzNauczyciela("AB");
  o.nau.raiseDblClick();
  // The rows are now Bezkodu, AB-Nowak, CD-Kowalski. After the change to EF the place Nowak had
  // belongs to Kowalski, so an edit that went on by position would rename the wrong teacher.
  ASSERT_TRUE(o.edycjaNauczyciela);
  o.kod.setText("");
  o.kod.typeText("EF");
  enter(o.kod);
  EXPECT_FALSE(o.edycjaNauczyciela);
  EXPECT_EQ(o.Text2.text(), "");
  // The next surname is a new teacher; no entry is renamed.
  pisz(o.Text2, "nowacka");
  enter(o.Text2);
  // Compares code and surname, the first 23 bytes, in sorted order, so the test does not depend on
  // where a row stands in the list.
  std::vector<std::string> nazwiska;
  for (const auto& r : o.nau.items()) nazwiska.push_back(shell::przytnij(r.substr(0, 23)));
  std::sort(nazwiska.begin(), nazwiska.end());
  EXPECT_EQ(nazwiska, (std::vector<std::string>{"Bezkodu", "CD-Kowalski", "EF-Nowak", "Nowacka"}));
  EXPECT_TRUE(komunikaty().empty());
}

TEST_F(PanelNauczycieli, RoomEntries) {
  a.szk.saleKlas = "1A 12.";
  struct Przypadek {
    const char* wpisane;
    const char* sale;
  } przypadki[] = {
      {"5", "  5_"}, {"1015", "  5_101_"}, {"A", "  5_101_"}, {"12A", "  5_101_"}, {"0", "  5_101_"},
      {"5", "  5_101_"}, {"12", "  5_101_"},  // reserved for 1A
  };
  // A room is stored right-aligned in three characters plus "_", so "5" becomes "  5_" and "1015"
  // keeps its first three digits. Letters, zero, a repeated room and a class's own room are
  // dropped without a message, and the box is emptied either way.
  for (const auto& p : przypadki) {
    sala(p.wpisane);
    EXPECT_EQ(a.szk.saleOgolne, p.sale) << p.wpisane;
    EXPECT_EQ(o.Text4.text(), "") << p.wpisane;
  }
  EXPECT_EQ(o.List1.items(), (std::vector<std::string>{"  5", "101"}));
  EXPECT_TRUE(komunikaty().empty());
  o.Text5.setText("");
  // Two ways to store the limit are covered: leaving the box, where a text that is no number gives
  // 0, and Enter.
  pisz(o.Text5, "x");
  o.Text5.raiseLostFocus();
  EXPECT_EQ(a.szk.limitBezSali, 0);
  o.Text5.setText("3");
  enterDown(o.Text5);
  EXPECT_EQ(a.szk.limitBezSali, 3);
}

TEST_F(PanelNauczycieli, NeedsARoomBox) {
  nauczyciel("Nowak", "AB");
  wybierzNauczyciela("AB");
  o.Check3d1.userClick();
  EXPECT_EQ(o.Check3d1.caption(), "Nie");
  EXPECT_EQ(rekord("AB").substr(79), "0");
  EXPECT_EQ(a.szk.kodyNauczycieli, "AB00");
  // Locked for a teacher with a lesson in the plan.
  a.plan.planKlas[1].replace(6, 2, "AB");
  // The plan was changed directly, past the window, so the teacher is deselected and chosen again
  // before the lock is checked. Offset 6 is row 2 of a plan with one class column.
  o.nau.setListIndex(-1);
  wybierzNauczyciela("AB");
  EXPECT_FALSE(o.Check3d1.enabled());
}

}  // namespace
