#include <gtest/gtest.h>

#include "files_output/eksport.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "support/plan_wydruku.h"

using namespace files_output;

namespace {

// The rows a spreadsheet makes of a pasted text: LF, CR and CR LF each end one.
std::vector<std::string> wierszeWklejenia(const std::string& t) {
  std::vector<std::string> w(1);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' || t[i] == '\n') {
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      w.emplace_back();
    } else {
      w.back() += t[i];
    }
  }
  if (w.back().empty()) w.pop_back();
  return w;
}

TabelaPrzedmiotow tabela() {
  TabelaPrzedmiotow t(30);
  t[1] = {"matematyka", "mat"};
  t[2] = {"j. polski", "pol"};
  t[4] = {"fizyka", "fiz"};  // after the first empty abbreviation: never looked at
  return t;
}

std::vector<std::string> pokoje(const PlanWydruku& w) {
  std::vector<std::string> p;
  for (size_t i = 0; i < w.s.saleOgolne.size(); i += 4) p.push_back(w.s.saleOgolne.substr(i, 3));
  return p;
}

std::string calosc(const PlanWydruku& w, int klasy) {
  const std::string k = tekstKlas(w.s, w.p, klasy);
  return tekstKlasPrzedmiotow(k, w.s, w.p, tabela(), pokoje(w)) + tekstNauczycieli(w.s, w.p);
}

// Classes 1A (split: 1A, 1a) and 1B; teachers AB, CD, EF; rooms 101, 102.
PlanWydruku maly(int dni = 3, int lekcje = 11) {
  PlanWydruku w(dni, lekcje, {"1A", "1a", "1B"}, {{"AB", "Kowalski", 18}, {"CD", "Nowak", 4}, {"EF", "Lis", 9}},
                {101, 102});
  w.lekcja(1, 2, "1A", "AB", 101);
  w.lekcja(1, 2, "1a", "ef");
  w.lekcja(1, 3, "1B", "CD");
  w.wpisPrzedmiotu(1, 3, "1B", "mat 12");
  w.wpisPrzedmiotu(1, 4, "1B", "pol");
  return w;
}

}  // namespace

TEST(EksportPlanu, CodesViewRowsOfADayAreTheGoldenText) {
  const PlanWydruku w = maly();
  const std::string t = tekstKlas(w.s, w.p, 2);
  const std::string dzien1 =
      "1A\t1a\t1B\r\n"
      "-\t-\t-\t 2\r\n"
      "AB\tEF\t-\t 1\r\n"
      "-\t-\tCD\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t 2\r\n"
      "-\t-\t-\t2\r\n";  // the filler row of an 11-row day: "-" cells and the rooms without a blank
  EXPECT_EQ(t.substr(0, 11), "3\t2\n\r3\n\r2\n\r");
  EXPECT_EQ(t.substr(11, dzien1.size()), dzien1);
  // Days 2 and 3 have no lesson: three cells of day 1 are one "-" each there.
  EXPECT_EQ(t.size(), 11 + 3 * dzien1.size() - 2 * 3);
}

TEST(EksportPlanu, SubjectsViewSplitsCellsLooksUpSubjectsAndMarksRoomsInUse) {
  const PlanWydruku w = maly();
  const std::vector<std::string> r = wierszeWklejenia(wierszePrzedmiotow(w.s, w.p, tabela(), pokoje(w)));
  ASSERT_EQ(r.size(), 3u * 13);
  // Whole-class columns only (1a is 1A's twin), then the lesson number and the rooms.
  EXPECT_EQ(r[0], "1A\t\t1B\t\t\t101\t102");
  EXPECT_EQ(r[1], "-\t-\t-\t-\t0\t\t");
  // A code with its room keeps the room's leading blank; the room in use is a bullet.
  EXPECT_EQ(r[2], "AB\t 101\t-\t-\t1\t\x95\t");
  EXPECT_EQ(r[3], "-\t-\tMATEMATYKA\t 12\t2\t\t");
  EXPECT_EQ(r[4], "-\t-\tJ. POLSKI\t-\t3\t\t");
  EXPECT_EQ(r[12], "-\t-\t-\t-\t11\t\t");  // filler row
}

TEST(EksportPlanu, TeacherRowsFollowTheNamesAndHoursRows) {
  PlanWydruku w = maly();
  w.nieobecny(2, "CD");
  const std::string t = tekstNauczycieli(w.s, w.p);
  EXPECT_EQ(t.substr(0, 36), "Kowalski\tNowak\tLis\r18\t4\t9\rAB\tCD\tEF\r\n");
  const std::vector<std::string> r = wierszeWklejenia(t);
  ASSERT_EQ(r.size(), 2u + 3 * 13 + 1);  // the closing CR LF ends one more, empty row
  EXPECT_EQ(r[2 + 2], "1A101\t-\t1A");  // a group lesson of 1a, upper-cased like every teacher cell
  EXPECT_EQ(r[2 + 3], "-\t1B\t-");
  EXPECT_EQ(r[2 + 12], "-\t-\t-");
  EXPECT_EQ(r[2 + 13 + 2], "-\t-\t-");  // away ("..") and free alike
  EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n");
  PlanWydruku bez(3, 11, {"1A"}, {});
  EXPECT_THROW(tekstNauczycieli(bez.s, bez.p), platform::RuntimeError);
}

TEST(EksportPlanu, AFiveDayPlanLandsOnTheRowsThePlanMacroCopies) {
  std::vector<std::string> kolumny;
  for (int i = 0; i < 10; ++i) {
    kolumny.push_back(std::to_string(i) + "A");
    if (i < 2) kolumny.push_back(std::to_string(i) + "a");
  }
  PlanWydruku w(5, 12, kolumny, {{"AB", "A", 1}, {"CD", "B", 2}, {"EF", "C", 3}}, {7});
  const std::vector<std::string> r = wierszeWklejenia(calosc(w, 10));
  auto rzad = [&](int n) { return r.at(static_cast<size_t>(n - 1)); };
  EXPECT_EQ(rzad(1), "12\t10");
  EXPECT_EQ(rzad(2), "");
  EXPECT_EQ(rzad(3), "3");
  EXPECT_EQ(rzad(5), "1");
  EXPECT_EQ(rzad(7).substr(0, 6), "0A\t0a\t");  // codes view, day 1 header
  EXPECT_EQ(rzad(71).substr(0, 2), "-\t");      // day 5, row 12
  EXPECT_EQ(rzad(72), "");
  EXPECT_EQ(rzad(73), "");
  EXPECT_EQ(rzad(74).substr(0, 6), "0A\t\t1A");  // subjects view, day 1 header
  EXPECT_EQ(rzad(138).substr(0, 4), "-\t-\t");
  EXPECT_EQ(rzad(139), "A\tB\tC");
  EXPECT_EQ(rzad(140), "1\t2\t3");
  EXPECT_EQ(rzad(141), "AB\tCD\tEF");
  EXPECT_EQ(rzad(205), "-\t-\t-");
  EXPECT_EQ(r.size(), 206u);  // and the closing CR LF
}

TEST(EksportPlanu, EveryDayHasThirteenRowsWhateverTheDayCount) {
  for (int dni : {3, 5, 6})
    for (int lekcje : {11, 12}) {
      const PlanWydruku w = maly(dni, lekcje);
      const std::vector<std::string> r = wierszeWklejenia(calosc(w, 2));
      EXPECT_EQ(r.size(), 6u + 13 * dni + 2 + 13 * dni + 2 + 13 * dni + 1) << dni << " days, " << lekcje;
      EXPECT_EQ(r[6 + 13 * (dni - 1)], "1A\t1a\t1B");
    }
}

TEST(EksportPlanu, AClassWithoutLessonsOnADayKeepsItsColumnAllDashes) {
  PlanWydruku w = maly();
  // 1B has no lessons on day 2: its header shift is "0", its cells closed.
  w.p.planKlas[2][3 * 2 + 2] = '0';
  const std::vector<std::string> r = wierszeWklejenia(tekstKlas(w.s, w.p, 2));
  for (int row = 1; row <= 12; ++row) EXPECT_EQ(r[6 + 13 + row].substr(0, 6), "-\t-\t-\t") << row;
  EXPECT_EQ(r[6 + 13], "1A\t1a\t1B");
}

TEST(EksportPlanu, CellSplitAndSubjectLookUp) {
  EXPECT_EQ(podzielKomorke("AB 101"), (std::pair<std::string, std::string>{"AB", " 101"}));
  EXPECT_EQ(podzielKomorke("MAT 12"), (std::pair<std::string, std::string>{"MAT", " 12"}));
  EXPECT_EQ(podzielKomorke("FIZ"), (std::pair<std::string, std::string>{"FIZ", ""}));
  EXPECT_EQ(podzielKomorke("A0 0"), (std::pair<std::string, std::string>{"A0 0", ""}));
  EXPECT_EQ(podzielKomorke("3B 4"), (std::pair<std::string, std::string>{"", "3B 4"}));
  EXPECT_EQ(nazwaPrzedmiotu("MAT", tabela()), "MATEMATYKA");
  EXPECT_EQ(nazwaPrzedmiotu("Pol", tabela()), "J. POLSKI");
  EXPECT_EQ(nazwaPrzedmiotu("FIZ", tabela()), "FIZ");
}
