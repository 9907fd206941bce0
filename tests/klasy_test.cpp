/*
 * Checks that adding, deleting, dividing and joining classes keep several parallel strings in
 * step, and that the day plans are built and resized to fit. The class codes, the hour rows, the
 * lesson pool and the hours matrix describe the same classes in the same order, so an edit has to
 * change each of them at the matching place. The pool and the matrix stay empty until
 * otworzDaneLekcyjne has run; ustawGodziny then fills them by row and teacher number, both counted
 * from 1.
 */
#include <gtest/gtest.h>

#include "support/szkola_testowa.h"

namespace {

using school_data::budujPlanKlas;
using school_data::zmienLiczbeLekcji;

// The reference a is bound to t.a, so t has to be declared first: members are initialised in the
// order of declaration.
struct Klasy : ::testing::Test {
  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;
  void SetUp() override { a.szk.liczbaLekcji = 12; }
};

// A split class has two codes, 1A and 1a, but three hour rows of three characters: the whole class
// "1A " and the groups "1a1" and "1a2". An undivided class has one of each.
TEST_F(Klasy, AddingWithoutLessonDataTouchesOnlyCodesAndRows) {
  szkola::dodajKlase(a, "2A");
  EXPECT_EQ(a.szk.kodyKlas, "2A");
  EXPECT_EQ(a.szk.wierszeGodzin, "2A ");
  EXPECT_EQ(a.plan.pulaKlas, "");
  EXPECT_EQ(a.szk.macierzGodzin, "");
  EXPECT_TRUE(a.szk.klasyZmienione);

  szkola::dodajKlase(a, "1A", true);  // sorts first, split
  szkola::dodajKlase(a, "1B");        // after the twin of a split class
  szkola::dodajKlase(a, "3C", true);  // last, split
  EXPECT_EQ(a.szk.kodyKlas, "1A1a1B2A3C3c");
  EXPECT_EQ(a.szk.wierszeGodzin, "1A 1a11a21B 2A 3C 3c13c2");
}

// The matrix has one digit per teacher plus a row sum, and a last row of teacher totals whose
// corner stays 0. Here it reads 303, 000, 000, 022, 320: three hours of 1A with AB, two of 2B with
// CD. The pool repeats the teacher's code once per hour and ends each class record with an
// asterisk.
TEST_F(Klasy, AddingWithLessonDataInsertsPoolRecordsAndZeroRows) {
  szkola::dodajKlase(a, "1A", true);
  szkola::dodajKlase(a, "2B");
  szkola::dodajNauczyciela(a, "AB");
  szkola::dodajNauczyciela(a, "CD");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 1, 3);  // 1A with AB
  szkola::ustawGodziny(a, 4, 2, 2);  // 2B with CD
  ASSERT_EQ(a.szk.macierzGodzin, "303000000022320");
  ASSERT_EQ(a.plan.pulaKlas, "1A AB AB AB.*1a *2B CD CD.*");

  struct Przypadek {
    std::string nazwa;
    bool podzial;
    std::string kody, wiersze, pula, macierz;
  } przypadki[] = {
      {"0Z", false, "0Z1A1a2B", "0Z 1A 1a11a22B ", "0Z *1A AB AB AB.*1a *2B CD CD.*", "000303000000022320"},
      {"1C", true, "1A1a1C1c2B", "1A 1a11a21C 1c11c22B ", "1A AB AB AB.*1a *1C *1c *2B CD CD.*",
       "303000000000000000022320"},
      {"3A", false, "1A1a2B3A", "1A 1a11a22B 3A ", "1A AB AB AB.*1a *2B CD CD.*3A *", "303000000022000320"},
  };
  // Each case starts from a copy of the same school. A class that sorts last, such as 3A, still
  // gets its zero row in front of the totals row.
  for (const auto& p : przypadki) {
    AplikacjaTestowa u;
    app::Aplikacja& b = u.a;
    b.szk = a.szk;
    b.plan.pulaKlas = a.plan.pulaKlas;
    for (const auto& it : a.okno.klasy.items()) b.okno.klasy.addItem(it);
    szkola::dodajKlase(b, p.nazwa, p.podzial);
    EXPECT_EQ(b.szk.kodyKlas, p.kody) << p.nazwa;
    EXPECT_EQ(b.szk.wierszeGodzin, p.wiersze) << p.nazwa;
    EXPECT_EQ(b.plan.pulaKlas, p.pula) << p.nazwa;
    EXPECT_EQ(b.szk.macierzGodzin, p.macierz) << p.nazwa;
  }
}

// A class with hours in any of its rows is refused with a message and nothing changes. Hours of
// group 2 stand in the twin's pool record with the teacher's code in lower case, "1a ab ab.".
TEST_F(Klasy, DeletingRemovesEntriesOrRefusesWithMessage) {
  szkola::dodajKlase(a, "1A", true);
  szkola::dodajKlase(a, "1B");
  szkola::dodajKlase(a, "2C");
  szkola::dodajNauczyciela(a, "AB");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 3, 1, 2);  // group 2 of 1A
  szkola::ustawGodziny(a, 5, 1, 1);  // 2C

  const std::string macierz = a.szk.macierzGodzin, pula = a.plan.pulaKlas;
  EXPECT_FALSE(szkola::usunKlase(a, "1A"));  // its own row is all "0", a group row is not
  EXPECT_FALSE(szkola::usunKlase(a, "2C"));
  EXPECT_EQ(a.szk.macierzGodzin, macierz);
  EXPECT_EQ(a.plan.pulaKlas, pula);
  EXPECT_EQ(a.szk.kodyKlas, "1A1a1B2C");
  ASSERT_EQ(t.dialog.pokazane.size(), 2u);
  EXPECT_EQ(t.dialog.pokazane[0].komunikat,
            cp("            Klasa  1A\r\nma wprowadzone lekcje.\rUsuń je w danych lekcyjnych."));
  EXPECT_EQ(t.dialog.pokazane[0].rodzaj, 0);

  EXPECT_TRUE(szkola::usunKlase(a, "1B"));  // after a split class
  EXPECT_EQ(a.szk.kodyKlas, "1A1a2C");
  EXPECT_EQ(a.szk.wierszeGodzin, "1A 1a11a22C ");
  EXPECT_EQ(a.szk.macierzGodzin, "0000221130");
  EXPECT_EQ(a.plan.pulaKlas, "1A *1a ab ab.*2C AB.*");

  szkola::ustawGodziny(a, 3, 1, 0);
  // 2C was row 5 until 1B went; now it is row 4.
  szkola::ustawGodziny(a, 4, 1, 0);
  EXPECT_TRUE(szkola::usunKlase(a, "1A"));  // first, split
  EXPECT_EQ(a.szk.kodyKlas, "2C");
  EXPECT_EQ(a.szk.macierzGodzin, "0000");
  EXPECT_EQ(a.plan.pulaKlas, "2C *");
  EXPECT_TRUE(szkola::usunKlase(a, "2C"));  // last
  EXPECT_EQ(a.szk.kodyKlas, "");
  EXPECT_EQ(a.szk.wierszeGodzin, "");
  EXPECT_EQ(a.szk.macierzGodzin, "00");
  EXPECT_EQ(a.plan.pulaKlas, "");
  EXPECT_EQ(a.plan.pulaNauczycieli, "AB *ab *");
}

// With every class deleted the pool is empty but the matrix keeps its totals
// row; new classes and teachers must still get their rows, columns and records.
TEST_F(Klasy, MatrixStaysWholeAfterTheLastClassWasDeleted) {
  szkola::dodajKlase(a, "1A");
  szkola::dodajNauczyciela(a, "AB");
  szkola::otworzDaneLekcyjne(a);
  ASSERT_TRUE(szkola::usunKlase(a, "1A"));
  ASSERT_EQ(a.szk.macierzGodzin, "00");

  szkola::dodajKlase(a, "2A", true);
  // Three rows for the split class and one of totals, each with one teacher and a sum: 4 x 2 = 8
  // digits. A second teacher makes it 4 x 3 = 12.
  EXPECT_EQ(a.szk.macierzGodzin, "00000000");
  EXPECT_EQ(a.plan.pulaKlas, "2A *2a *");
  szkola::dodajNauczyciela(a, "CD");
  EXPECT_EQ(a.szk.macierzGodzin, std::string(12, '0'));
  EXPECT_EQ(a.plan.pulaNauczycieli, "AB *ab *CD *cd *");
  szkola::dodajKlase(a, "3B");
  EXPECT_EQ(a.szk.macierzGodzin, std::string(15, '0'));
  EXPECT_EQ(a.plan.pulaKlas, "2A *2a *3B *");
}

// Dividing puts two zero rows after the class row and an empty twin record in the pool; the
// class's own hours stay. Joining takes them out again and must give back the very same strings.
TEST_F(Klasy, DividingAndJoining) {
  szkola::dodajKlase(a, "1A");
  szkola::dodajKlase(a, "2B");
  szkola::dodajNauczyciela(a, "AB");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 1, 1);
  const std::string macierz = a.szk.macierzGodzin, pula = a.plan.pulaKlas, wiersze = a.szk.wierszeGodzin;

  ASSERT_TRUE(szkola::zmienPodzial(a, "1A", 1));
  EXPECT_EQ(a.szk.kodyKlas, "1A1a2B");
  EXPECT_EQ(a.szk.wierszeGodzin, "1A 1a11a22B ");
  EXPECT_EQ(a.plan.pulaKlas, "1A AB.*1a *2B *");
  EXPECT_EQ(a.szk.macierzGodzin, "1100000010");

  szkola::ustawGodziny(a, 3, 1, 2);  // group 2: the twin's record lists lessons
  bool ok = true;
  int v = 0;
  // The call asks for joining with v = 0. On refusal ok turns false and v returns as 1, the
  // division that still holds.
  school_data::zmienPodzialKlasy(a, "1A", ok, v);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(t.dialog.teksty().back(), "          Klasa 1A\r\nma wprowadzone lekcje.\rUsuń je w danych lekcyjnych.");
  EXPECT_EQ(a.szk.kodyKlas, "1A1a2B");

  szkola::ustawGodziny(a, 3, 1, 0);
  ASSERT_TRUE(szkola::zmienPodzial(a, "1A", 0));
  EXPECT_EQ(a.szk.kodyKlas, "1A2B");
  EXPECT_EQ(a.szk.wierszeGodzin, wiersze);
  EXPECT_EQ(a.szk.macierzGodzin, macierz);
  EXPECT_EQ(a.plan.pulaKlas, pula);
}

// Each day string is a header and 12 lesson rows, three characters per class column, or seven in
// the subjects plan. The first digit of each day's pair in "1111112100" goes into the header: 21
// makes Thursday "1A2", 00 makes Friday "1A0" and leaves the class's cells blank instead of "==".
TEST_F(Klasy, EmptyClassPlansOfASplitClass) {
  a.szk.zmiana2Od = 6;
  szkola::dodajKlase(a, "1A", true, "1111112100");  // Thursday second shift, Friday off
  szkola::dodajKlase(a, "2B");
  a.plan.lekcjeBezSali = "123";
  a.siatki.siatkaKlasGotowa[2] = -1;
  budujPlanKlas(a);

  EXPECT_EQ(a.szk.rekordyKlas, szkola::rekordKlasy("1A", true, "1111112100") + szkola::rekordKlasy("2B", false));
  EXPECT_EQ(a.plan.zajeteSale, std::string(60, '0'));
  EXPECT_EQ(a.plan.lekcjeBezSali, std::string(60, '0'));
  for (int d = 1; d <= 5; ++d) {
    const std::string& p = a.plan.planKlas[d];
    const std::string& q = a.plan.planKlasPrzedmiotow[d];
    ASSERT_EQ(p.size(), 13u * 3 * 3);
    ASSERT_EQ(q.size(), 13u * 7 * 3);
    EXPECT_EQ(p.substr(9, 9), "  \t  \t  \t");
    EXPECT_EQ(q.substr(0, 21), "1A     1a     2B     ");
  }
  EXPECT_EQ(a.plan.planKlas[1].substr(0, 9), "1A11a12B1");
  EXPECT_EQ(a.plan.planKlas[4].substr(0, 18), "1A21a22B1  \t  \t  \t");
  EXPECT_EQ(a.plan.planKlas[4].substr(18, 9), "==\t==\t==\t");
  EXPECT_EQ(a.plan.planKlas[5].substr(0, 9), "1A01a02B1");
  EXPECT_EQ(a.plan.planKlas[5].substr(12 * 9, 9), "  \t  \t==\t");
  EXPECT_EQ(a.plan.planKlasPrzedmiotow[5].substr(2 * 21, 21), "      \t      \t==    \t");
  EXPECT_EQ(a.siatki.siatkaKlasGotowa[2], 0);
  EXPECT_FALSE(a.szk.klasyZmienione);
  EXPECT_TRUE(a.szk.planKlasPrzebudowany);
}

// Teacher day plans whose cells name their row, so a resize shows which
// cells moved: teacher t's cell of row r reads "<t>" + r.
std::string planNauczycieli(int T, int L) {
  std::string p;
  for (int t = 1; t <= T; ++t) {
    p += std::string(t == 1 ? "AB" : "CD") + "   ";
    for (int r = 1; r <= L; ++r) p += std::to_string(t) + shell::wPrawo(r, 4);
  }
  return p;
}

// Growing and shrinking are not inverse. Growing from 11 repeats row 10, giving 1 to 10, 10, 11,
// while shrinking from 12 drops row 1. The room strings are reset to zeros, one per day and lesson
// row, so the ones set before the call must vanish.
TEST_F(Klasy, LessonRowChangeResizesEveryTeacherBlock) {
  szkola::dodajNauczyciela(a, "AB");
  szkola::dodajNauczyciela(a, "CD");
  struct Przypadek {
    int z, na;
  } przypadki[] = {{11, 12}, {12, 11}};
  for (const auto& c : przypadki) {
    for (int d = 1; d <= 5; ++d) a.plan.planNauczycieli[d] = planNauczycieli(2, c.z);
    a.szk.liczbaLekcji = c.na;
    a.szk.poprzedniaLiczbaLekcji = c.z;
    a.plan.lekcjeBezSali = std::string(5 * c.z, '1');
    zmienLiczbeLekcji(a);
    std::string oczekiwany;
    for (int t = 1; t <= 2; ++t) {
      const std::string n = std::to_string(t);
      oczekiwany += std::string(t == 1 ? "AB" : "CD") + "   ";
      if (c.na > c.z) {  // the lesson-9 cell repeated in front of the lesson-10 cell
        for (int r = 1; r <= 10; ++r) oczekiwany += n + shell::wPrawo(r, 4);
        oczekiwany += n + "  10" + n + "  11";
      } else {  // the lesson-0 cell goes
        for (int r = 2; r <= 12; ++r) oczekiwany += n + shell::wPrawo(r, 4);
      }
    }
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(a.plan.planNauczycieli[d], oczekiwany) << c.z << "->" << c.na;
    EXPECT_EQ(a.plan.zajeteSale, std::string(5 * c.na, '0'));
    EXPECT_EQ(a.plan.lekcjeBezSali, std::string(5 * c.na, '0'));
    EXPECT_EQ(a.szk.poprzedniaLiczbaLekcji, c.na);
  }

  // Nothing recorded: nothing changes, not even the room counters.
  a.szk.poprzedniaLiczbaLekcji = 0;
  // The plan has 11 rows after the last case, so 12 would call for a resize; the recorded count of
  // 0 alone prevents it.
  a.szk.liczbaLekcji = 12;
  a.plan.zajeteSale = "x";
  const std::string przed = a.plan.planNauczycieli[1];
  zmienLiczbeLekcji(a);
  EXPECT_EQ(a.plan.planNauczycieli[1], przed);
  EXPECT_EQ(a.plan.zajeteSale, "x");
}

}  // namespace
