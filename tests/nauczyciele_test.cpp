/*
 * Exercises adding, removing and ranking teachers and rebuilding their tables, against an
 * application object that each test builds anew. A teacher's place in the code list is also the
 * column in the hours matrix and the block number in each day's plan, so the tests compare these
 * strings together after an edit. Lesson data is opened before hours are entered, because the
 * matrix and the teacher pool stay empty until then. Literal expected strings pin the fixed-width
 * layout.
 */
#include <gtest/gtest.h>

#include "support/szkola_testowa.h"

namespace {

using school_data::nauczycielMaLekcje;
using school_data::przeliczNauczycieli;
using school_data::uporzadkujNauczycieli;

struct Nauczyciele : ::testing::Test {
  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;
  void SetUp() override { a.szk.liczbaLekcji = 11; }
  // A free block is 60 characters: the 2-character code, 3 blanks, then 5 for each of the 11
  // lessons set in SetUp. Changing liczbaLekcji there means changing the 11 here.
  std::string blok(const std::string& kod) { return kod + std::string(3 + 5 * 11, ' '); }
};

TEST_F(Nauczyciele, AddingPlacesEntryBlocksColumnAndPoolRecords) {
  szkola::dodajNauczyciela(a, "  ", "Bezkodu");
  szkola::dodajNauczyciela(a, "KL", "Kowal", '0');  // neighbour above has no code: first place
  EXPECT_EQ(a.szk.kodyNauczycieli, "KL00");
  szkola::dodajNauczyciela(a, "CD");  // sorts in front of KL
  szkola::dodajNauczyciela(a, "X-");  // one-letter code
  EXPECT_EQ(a.szk.kodyNauczycieli, "CD10KL00X-10");
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(a.plan.planNauczycieli[d], blok("CD") + blok("KL") + blok("X-"));
  EXPECT_EQ(a.szk.macierzGodzin, "");  // no lesson data yet: no column, no pool records
  EXPECT_EQ(a.plan.pulaNauczycieli, "");

  szkola::dodajKlase(a, "1A");
  szkola::dodajKlase(a, "2B");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 2, 4);  // 1A with KL
  // Three rows of four: 1A 0404, 2B 0000, totals 0400. The last column holds row totals and the
  // last row teacher totals; the corner stays 0. Adding EF in second place turns them into rows of
  // five: 00404, 00000, 00400.
  ASSERT_EQ(a.szk.macierzGodzin, "040400000400");
  szkola::dodajNauczyciela(a, "EF");
  EXPECT_EQ(a.szk.kodyNauczycieli, "CD10EF10KL00X-10");
  EXPECT_EQ(a.szk.macierzGodzin, "004040000000400");
  // Pool records, an upper-case and a lower-case one for each teacher, are appended at the end, so
  // EF follows X- here although its code sorts second.
  EXPECT_EQ(a.plan.pulaNauczycieli, "CD *cd *KL 1A 1A 1A 1A.*kl *X- *x- *EF *ef *");
  EXPECT_EQ(a.plan.planNauczycieli[3], blok("CD") + blok("EF") + blok("KL") + blok("X-"));
  EXPECT_EQ(a.szk.siatkaGodzinGotowa, 0);
  EXPECT_TRUE(a.szk.nauczycieleZmienieni);
}

TEST_F(Nauczyciele, RemovingTakesHoursRunsBlocksAndRecords) {
  szkola::dodajKlase(a, "1A", true);
  szkola::dodajKlase(a, "2B");
  szkola::dodajNauczyciela(a, "AB");
  szkola::dodajNauczyciela(a, "CD");
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 1, 3);  // 1A   AB 3
  szkola::ustawGodziny(a, 1, 2, 1);  // 1A   CD 1
  szkola::ustawGodziny(a, 2, 2, 2);  // 1a1  cd 2
  szkola::ustawGodziny(a, 3, 2, 1);  // 1a2  cd 1
  szkola::ustawGodziny(a, 4, 2, 5);  // 2B   CD 5
  // A new run goes in front of the record's older ones: AB was entered first and stands last.
  // Hours of group 1a1 go as cd into record 1A, those of 1a2 into record 1a.
  ASSERT_EQ(a.plan.pulaKlas, "1A cd cd.CD.AB AB AB.*1a cd.*2B CD CD CD CD CD.*");
  ASSERT_EQ(a.szk.macierzGodzin, "314022011055390");

  // A room typed into AB's cell reads like CD's code: CD's block is still
  // found by his number.
  for (int d = 1; d <= 5; ++d) a.plan.planNauczycieli[d].replace(5, 5, "1ACD ");
  const std::string blokAB = a.plan.planNauczycieli[1].substr(0, 60);
  szkola::usunNauczyciela(a, "CD");
  EXPECT_EQ(a.szk.kodyNauczycieli, "AB10");
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(a.plan.planNauczycieli[d], blokAB);
  EXPECT_EQ(a.szk.macierzGodzin, "3300000030");
  EXPECT_EQ(a.plan.pulaKlas, "1A AB AB AB.*1a *2B *");
  EXPECT_EQ(a.plan.pulaNauczycieli, "AB 1A 1A 1A.*ab *");

  // A new code: his old hours and runs are gone, his blocks come back free.
  szkola::dodajNauczyciela(a, "ZZ");
  szkola::ustawGodziny(a, 4, 2, 1);
  szkola::usunNauczyciela(a, "AB");
  EXPECT_EQ(a.szk.macierzGodzin, "0000001110");
  EXPECT_EQ(a.plan.pulaKlas, "1A *1a *2B ZZ.*");
  EXPECT_EQ(a.plan.pulaNauczycieli, "ZZ 2B.*zz *");
  EXPECT_EQ(a.plan.planNauczycieli[2], blok("ZZ"));

  // An unknown code changes nothing.
  const std::string macierz = a.szk.macierzGodzin;
  school_data::usunNauczyciela(a, "QQ");
  EXPECT_EQ(a.szk.macierzGodzin, macierz);
  EXPECT_EQ(a.szk.kodyNauczycieli, "ZZ10");
}

TEST_F(Nauczyciele, TablesRebuiltFromTheLists) {
  a.okno.nau.addItem(szkola::rekordNauczyciela("  ", "Bez"));
  a.okno.nau.addItem(szkola::rekordNauczyciela("AB", "Ann  Maria"));
  a.okno.nau.addItem(szkola::rekordNauczyciela("CD", "Abcdefghijklmnopqrst"));
  a.okno.nau.addItem(szkola::rekordNauczyciela("EF", "Jan Kos"));
  a.okno.List1.addItem(" 12");
  a.okno.List1.addItem("  5");
  szkola::dodajKlase(a, "1A");
  a.szk.liczbaDni = 2;
  a.szk.liczbaLekcji = 2;
  a.szk.godzinyNauczycieli = "12AB 5CD";
  a.plan.pulaKlas = std::string(55, '.');
  a.plan.zajeteSale = "0000";

  // The names table has 23 characters a teacher: the name padded with _ to 21, then the code. Two
  // blanks end a name, so "Ann  Maria" becomes Ann, while the single blank in Jan Kos stays; a
  // blank code shows as two more _.
  przeliczNauczycieli(a);
  EXPECT_EQ(a.szk.pelnaDlugoscPuli, 3 * 17 + 2 * 2);
  EXPECT_EQ(a.szk.nazwiskaNauczycieli, std::string(23, '_') + "Ann" + std::string(18, '_') + "AB" +
                                           "Abcdefghijklmnopqrst_CD" + "Jan Kos" + std::string(14, '_') + "EF");
  EXPECT_EQ(a.szk.rekordyNauczycieli.size(), 320u);
  EXPECT_EQ(a.szk.saleOgolne, "  5_ 12_");
  EXPECT_EQ(a.szk.liczbaSal, 2);
  EXPECT_EQ(a.plan.wolneSale, "d1.g1.  5_ 12_*g2.  5_ 12_*d2.g1.  5_ 12_*g2.  5_ 12_*");
  EXPECT_FALSE(a.szk.nauczycieleZmienieni);
  EXPECT_TRUE(a.szk.nauczycielePrzebudowani);

  // One lesson in a general room: the room tables stay.
  a.okno.List1.addItem(" 30");
  a.plan.zajeteSale = "0100";
  // Both signs of a placed lesson are given, a 1 among the rooms and a pool one character short of
  // 55, so this case does not tell which of them keeps the room tables.
  a.plan.pulaKlas.pop_back();
  przeliczNauczycieli(a);
  EXPECT_EQ(a.szk.saleOgolne, "  5_ 12_");
  EXPECT_EQ(a.szk.liczbaSal, 2);
}

TEST_F(Nauczyciele, RankingByWeeklyHours) {
  szkola::dodajKlase(a, "1A");
  szkola::dodajKlase(a, "1B");
  szkola::dodajKlase(a, "1C");
  for (const char* k : {"AB", "CD", "EF", "GH", "KL"}) szkola::dodajNauczyciela(a, k);
  szkola::otworzDaneLekcyjne(a);
  szkola::ustawGodziny(a, 1, 1, 5);   // AB 5
  szkola::ustawGodziny(a, 1, 2, 12);  // CD 12
  szkola::ustawGodziny(a, 1, 3, 18);  // EF 18
  szkola::ustawGodziny(a, 2, 4, 18);  // GH 18
  for (int r = 1; r <= 3; ++r) szkola::ustawGodziny(a, r, 5, r == 3 ? 9 : 99);  // KL 207
  // 99 + 99 + 9 = 207 and 48 + 207 = 255, the largest value one byte holds. The cast is needed
  // where char is signed.
  ASSERT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[3 * 6 + 4]), 255);  // KL's total

  uporzadkujNauczycieli(a);
  // 207 keeps the 2-character field: 20 tens as the character 48 + 20.
  EXPECT_EQ(a.szk.godzinyNauczycieli, "D7KL18GH18EF12CD 5AB");
  // D is character 68, so (68 - 48) * 10 + 7 = 207; a leading blank counts as no tens.
  EXPECT_EQ(school_data::wartoscGodzin("D7"), 207);
  EXPECT_EQ(school_data::wartoscGodzin(" 5"), 5);
  EXPECT_EQ(school_data::pelnaDlugoscPuli(a.szk), static_cast<long>(a.plan.pulaKlas.size()));

  // Totals above 127 are bytes above 175: the row total of 1A drops from 134 to 129.
  szkola::usunNauczyciela(a, "AB");
  EXPECT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[4]), 48 + 129);
  EXPECT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[3 * 5 + 3]), 48 + 207);
}

TEST_F(Nauczyciele, LessonsInTheClassPlan) {
  a.plan.planKlas[3] = "1A11a1==\tab\t";
  a.plan.planKlas[4] = "1A11a1CD\t==\t";
  EXPECT_TRUE(nauczycielMaLekcje(a, "AB"));  // a group lesson
  EXPECT_TRUE(nauczycielMaLekcje(a, "cd"));
  EXPECT_FALSE(nauczycielMaLekcje(a, "EF"));
  // A plain text search would find the blank code in this blank cell; the answer must still be no.
  a.plan.planKlas[2] = "  \t";
  EXPECT_FALSE(nauczycielMaLekcje(a, "  "));
}

TEST_F(Nauczyciele, MoreThanSeventyTeachers) {
  szkola::dodajKlase(a, "1A");
  szkola::otworzDaneLekcyjne(a);
  std::string kody;
  for (int i = 0; i < 75; ++i) {
    // The codes run from AA to CW in sorted order, so a teacher's number is i + 1: CU is i = 2 *
    // 26 + 20 = 72, number 73.
    const std::string k = {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
    szkola::dodajNauczyciela(a, k);
    kody += k + "10";
  }
  szkola::ustawGodziny(a, 1, 73, 2);
  EXPECT_EQ(a.szk.kodyNauczycieli, kody);
  EXPECT_EQ(a.szk.macierzGodzin.size(), 2u * 76);
  szkola::usunNauczyciela(a, "CU");  // number 73
  EXPECT_EQ(a.szk.macierzGodzin, std::string(150, '0'));
  EXPECT_EQ(a.plan.planNauczycieli[1].size(), 74u * 60);
  EXPECT_EQ(a.plan.pulaKlas, "1A *");
}

}  // namespace
