/*
 * Turns a small school's plan into export text, builds the plan workbook from it and checks the
 * cells of the file that was written and read back. szkola sets up the plan, tekst joins the
 * class, subject and teacher texts in that order, and zapisany saves and reopens the result. The
 * expected addresses follow from the day count, the 11 lessons and the order of classes and
 * teachers, so changing szkola moves them.
 */
#include <gtest/gtest.h>

#include "files_output/eksport.h"
#include "files_output/skoroszyt_planu.h"
#include "platform/cp1250.h"
#include "platform/workbook_file.h"
#include "shell/dni_tygodnia.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"
#include "support/plan_wydruku.h"

using namespace files_output;
using platform::cp1250;

namespace {

// Columns 1A 1a 1B 2A 3A; teachers AB CD EF GH; rooms 101 102 103.
PlanWydruku szkola(int dni) {
  PlanWydruku w(dni, 11, {"1A", "1a", "1B", "2A", "3A"},
                {{"AB", "Kowalski", 18}, {"CD", "Nowak", 4}, {"EF", "Lis", 9}, {"GH", cp1250("Żak"), 2}},
                {101, 102, 103});
  // The second argument is the row within the day, counted from the day's header: 2 lands two rows
  // below row 5, in D7, which is lesson 1.
  w.lekcja(1, 2, "1A", "AB", 101);
  w.lekcja(1, 2, "1a", "ef");
  // Placed on the last day, whichever that is, so that a test can check where the final day ends
  // up.
  w.lekcja(dni, 3, "3A", "GH", 103);
  // The short name "mat" is looked up in the subject table filled in tekst: the class view shows
  // "MATEMATYKA" in F9 and the room "12" beside it in G9.
  w.wpisPrzedmiotu(1, 4, "1B", "mat 12");
  w.s.dniNauki = cp1250(shell::kDniTygodnia);
  return w;
}

std::string tekst(const PlanWydruku& w) {
  TabelaPrzedmiotow t(30);
  t[1] = {"matematyka", "mat"};
  std::vector<std::string> pokoje{"101", "102", "103"};
  return tekstKlasPrzedmiotow(tekstKlas(w.s, w.p, 4), w.s, w.p, t, pokoje) + tekstNauczycieli(w.s, w.p);
}

SkoroszytOdczytany zapisany(const KatalogTymczasowy& k, const PlanWydruku& w) {
  const std::string p = k / "plan.xlsx";
  // EXPECT is used because ASSERT can't stand in a function that returns a value.
  EXPECT_EQ(platform::writeWorkbook(p, skoroszytPlanu(tekst(w), w.s.liczbaDni, w.s.liczbaLekcji, w.s.dniNauki)), 0);
  return odczytajSkoroszyt(p);
}

}  // namespace

TEST(SkoroszytPlanu, TheWrittenFileHoldsThePlanWhereThePlanMacroPutsIt) {
  KatalogTymczasowy k;
  const SkoroszytOdczytany s = zapisany(k, szkola(5));
  ASSERT_TRUE(s.otwarty);
  std::vector<std::string> nazwy;
  for (const auto& n : arkuszePlanu()) nazwy.push_back(n);
  EXPECT_EQ(s.nazwy(), nazwy);
  const ArkuszOdczytany& plan = *s.arkusz("plan");
  const ArkuszOdczytany& klasy = *s.arkusz("klasy");
  const ArkuszOdczytany& godziny = *s.arkusz("godziny");
  // The counts, back where the macro writes them.
  EXPECT_EQ(godziny["AG1"], "5");
  EXPECT_EQ(godziny["AH1"], "4");
  EXPECT_EQ(godziny["AG3"], "4");
  EXPECT_EQ(godziny["AG5"], "3");
  // Codes view from D5: the header row, then lesson 1 of day 1, then day 5.
  EXPECT_EQ(plan["D5"], "1A");
  EXPECT_EQ(plan["E5"], "1a");
  EXPECT_EQ(plan["D7"], "AB");
  EXPECT_EQ(plan["E7"], "EF");
  // Three rooms less the 101 taken by AB leave two; the group lesson of 1a has no room and takes
  // none.
  EXPECT_EQ(plan["I7"], "2");  // free rooms at that lesson
  // A day takes 13 rows, two more than the 11 lessons, so day 5 starts at 5 + 4 * 13 = 57 and its
  // third row is 60.
  EXPECT_EQ(plan["H" + std::to_string(5 + 4 * 13 + 3)], "GH");
  EXPECT_EQ(plan["B5"], cp1250("Poniedz."));
  // Subjects view from D5: whole classes only, subject and room.
  EXPECT_EQ(klasy["D5"], "1A");
  // Each class takes two columns here, subject and room, and the group column 1a is left out. 1B
  // therefore follows 1A directly, in F.
  EXPECT_EQ(klasy["F5"], "1B");
  EXPECT_EQ(klasy["D7"], "AB");
  EXPECT_EQ(klasy["E7"], "101");
  EXPECT_EQ(klasy["F9"], "MATEMATYKA");
  EXPECT_EQ(klasy["G9"], "12");
  EXPECT_EQ(klasy["L7"], "1");  // the lesson number, then the rooms
  EXPECT_EQ(klasy["M5"], "101");
  // The mark shows that room 101 is taken at this lesson; 102 is free, so its cell stays empty.
  EXPECT_EQ(klasy["M7"], cp1250("•"));
  EXPECT_EQ(klasy["N7"], "");
  // Names, hours and teachers in "plan" from row 3 of column C + 7 = 12 (L).
  EXPECT_EQ(plan["L3"], "Kowalski");
  EXPECT_EQ(plan["O3"], cp1250("Żak"));
  EXPECT_EQ(plan["L4"], "18");
  EXPECT_EQ(plan["L5"], "AB");
  EXPECT_EQ(plan["L7"], "1A101");
  EXPECT_EQ(plan["N7"], "1A");
  // The printable blocks: one a class, one a teacher.
  const ArkuszOdczytany& wk = *s.arkusz("klasy(wydruk)");
  EXPECT_EQ(wk["A1"], "Klasa 1A");
  EXPECT_EQ(wk["B2"], cp1250("Poniedz."));
  EXPECT_EQ(wk["B4"], "AB");
  EXPECT_EQ(wk["C4"], "101");
  EXPECT_EQ(wk["A15"], "Klasa 1B");
  EXPECT_EQ(wk["B20"], "MATEMATYKA");
  // Class blocks are 14 rows apart, and 1a gets none. 3A is the fourth whole class and starts at 1
  // + 3 * 14 = 43, so row 57 is empty.
  EXPECT_EQ(wk["A43"], "Klasa 3A");
  EXPECT_EQ(wk["A57"], "");
  const ArkuszOdczytany& wn = *s.arkusz("nauczyciele(wydruk)");
  EXPECT_EQ(wn["A1"], "Kowalski (AB)");
  EXPECT_EQ(wn["B4"], "1A101");
  EXPECT_EQ(wn["A43"], cp1250("Żak (GH)"));
  // Teacher blocks keep the same 14-row step. GH starts at 43, its row 3 falls on 43 + 3 + 1 = 47,
  // and column F is day 5 because B is day 1.
  EXPECT_EQ(wn["F47"], "3A103");
  const ArkuszOdczytany& wg = *s.arkusz("godziny(wydruk)");
  EXPECT_EQ(wg["B2"], "18");
  EXPECT_EQ(wg["B4"], "1");
  EXPECT_EQ(wg["F4"], "0");
  // The index counts from 0, so 7 is the eighth sheet.
  EXPECT_NE(s.czesc("xl/workbook.xml").find("activeTab=\"7\""), std::string::npos);  // "pomoc" shown first
}

TEST(SkoroszytPlanu, ThePlanFollowsTheDayCount) {
  for (int dni : {3, 6}) {
    KatalogTymczasowy k;
    const SkoroszytOdczytany s = zapisany(k, szkola(dni));
    const ArkuszOdczytany& plan = *s.arkusz("plan");
    // The header row of the last day: 5 + 2 * 13 = 31 for three days and 5 + 5 * 13 = 70 for six.
    const int ostatni = 5 + (dni - 1) * 13;
    EXPECT_EQ(plan["B" + std::to_string(ostatni)], shell::nazwaDnia(cp1250(shell::kDniTygodnia), dni)) << dni;
    EXPECT_EQ(plan["H" + std::to_string(ostatni + 3)], "GH") << dni;
    EXPECT_EQ(plan["L" + std::to_string(ostatni + 3)], "-") << dni;
    EXPECT_EQ(plan["O" + std::to_string(ostatni + 3)], "3A103") << dni;
    // Looks the address up in the map itself, so the test requires that no cell exists where one
    // more day would begin, not just that it is blank.
    EXPECT_EQ(s.arkusz("klasy")->komorki.count("D" + std::to_string(ostatni + 13)), 0u) << dni;
  }
}

// With two class columns the plan sheets aren't filled in. The pasted text stays in "godziny",
// which is shown first so that the user sees it, while "plan" exists but has no cells.
TEST(SkoroszytPlanu, ASchoolTooSmallForTheMacroKeepsThePasteInGodziny) {
  PlanWydruku w(5, 11, {"1A", "1B"}, {{"AB", "Kowalski", 18}, {"CD", "Nowak", 4}, {"EF", "Lis", 9}});
  const auto k = skoroszytPlanu(tekst(w), 5, 11, w.s.dniNauki);
  EXPECT_EQ(k.find("godziny")->shown(1, 33), "2");
  EXPECT_EQ(k.find("godziny")->shown(7, 33), "1A");
  EXPECT_TRUE(k.find("plan")->cells().empty());
  EXPECT_EQ(k.active(), "godziny");
}
