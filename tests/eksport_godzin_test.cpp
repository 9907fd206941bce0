/*
 * Builds a small overtime statement, exports it with PlikExela and compares the text field by
 * field. A teacher takes nine lines ending in CR: a heading, a line of norms, six weeks and the
 * month's totals. The records have to be filled first and then recalculated, since the export
 * reads the stored totals. The last test covers the choice of range and its limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overtime/eksport_godzin.h"
#include "overtime/przeliczenia.h"
#include "support/aplikacja_testowa.h"
#include "support/nadgodziny_testowe.h"

using overtime::Nadgodziny;
using overtime::RozliczenieNauczyciela;

namespace {

// Text after the last CR would not be returned, so the check on od reports it. An empty text gives
// no lines and passes.
std::vector<std::string> wiersze(const std::string& tekst) {
  std::vector<std::string> w;
  size_t od = 0;
  for (size_t k = tekst.find('\r'); k != std::string::npos; k = tekst.find('\r', od)) {
    w.push_back(tekst.substr(od, k - od));
    od = k + 1;
  }
  EXPECT_EQ(od, tekst.size()) << "every line ends with CR";
  return w;
}

// Tabs stand only between fields, so a week's 31 fields give 30 tabs.
std::string pola(const std::vector<std::string>& p) {
  std::string s;
  for (size_t i = 0; i < p.size(); ++i) s += (i ? "\t" : "") + p[i];
  return s;
}
// An empty week cell is exported as one space, while the unused fields of the totals line are
// truly empty.
std::vector<std::string> spacje(size_t n) { return std::vector<std::string>(n, " "); }

// Two teachers; weeks 2 and 4 are dated (week 1 is not).
Nadgodziny dwaj() {
  Nadgodziny n;
  n.liczbaWZestawieniu = 2;
  n.listaKodow = "AB=CD=";
  for (int t = 1; t <= 2; ++t) {
    RozliczenieNauczyciela& r = n.rekord(t);
    r.nazwisko = szer(t == 1 ? cp("Łukasz Kowalski") : "Anna Nowak", 20);
    r.kodNauczyciela = t == 1 ? "AB" : "CD";
    r.miesiac = szer(cp("styczeń 2027"), 20);
    r.dataZestawienia = "31.01.2027";
    r.wymiar = 18;
    r.etat = t == 1 ? 22 : 0;
    r.dniPracy = t == 1 ? 5 : 0;
    // odDo counts from 0, so index 1 is week 2 and index 3 is week 4; "0-0" marks a week without
    // dates.
    r.odDo[1] = szer("4-8", 10);
    r.odDo[3] = szer("18-22", 10);
    r.odDo[0] = szer("0-0", 10);
  }
  RozliczenieNauczyciela& a = n.rekord(1);
  for (int w : {2, 4})
    for (int d = 1; d <= 5; ++d) a.lekcjePlanowane[ix(w, d)] = 4;
  a.kolka[ix(2, 1)] = "2 ";
  a.kolka[ix(4, 1)] = "n ";
  a.lekcjePlanowane[ix(4, 1)] = 6;
  a.zwolnienia[ix(4, 3)] = "zw";
  a.lekcjePlanowane[ix(4, 3)] = 0.6f;
  a.zastepstwa[ix(2, 5)] = "3 ";
  // Data in an undated week is not exported.
  a.lekcjePlanowane[ix(1, 1)] = 9;
  for (int w : {2, 4}) {
    overtime::przeliczTydzien(a, w);
    overtime::przeliczZastepstwa(a, w);
  }
  return n;
}

}  // namespace

TEST(EksportGodzin, TwoTeachersGiveNineLinesEachWithEveryDatedWeeksValues) {
  const Nadgodziny n = dwaj();
  const std::vector<std::string> w = wiersze(overtime::PlikExela(n, 1, 2));
  ASSERT_EQ(w.size(), 18u);

  EXPECT_EQ(w[0], cp("Łukasz Kowalski\tstyczeń 2027\t31.01.2027\t2"));
  EXPECT_EQ(w[1], "18\t22\t5");
  const std::vector<std::string> pusty = spacje(31);
  EXPECT_EQ(w[2], pola(pusty));  // week 1 is not dated
  // After the dates come four fields a day for six days: absence, planned hours, kolka,
  // substitutions. The six totals follow: 5 x 4 + 2 = 22, which is 4 over the 18, and with 3
  // substitutions makes 7.
  std::vector<std::string> t2 = {"4-8", " ", "4", "2", " ", " ", "4", " ", " ", " ", "4", " ", " ",
                                 " ", "4", " ", " ", " ", "4", " ", "3", " ", " ", " ", " ",
                                 "22", "2", "3", "4", "3", "7"};
  EXPECT_EQ(w[3], pola(t2));
  EXPECT_EQ(w[4], pola(pusty));
  // The planned hours add up to 6 + 4 + 0.6 + 4 + 4 = 18.6 and the total reads 19, one over 18.
  // The "n" adds nothing and leaves its field blank.
  std::vector<std::string> t4 = {"18-22", " ", "6", " ", " ", " ", "4", " ", " ", "zw", "0,6", " ", " ",
                                 " ", "4", " ", " ", " ", "4", " ", " ", " ", " ", " ", " ",
                                 "19", " ", " ", "1", " ", "1"};
  EXPECT_EQ(w[5], pola(t4));
  EXPECT_EQ(w[6], pola(pusty));
  EXPECT_EQ(w[7], pola(pusty));
  std::vector<std::string> m(28, "");
  // Sums over both dated weeks: 4 + 1 = 5, 3 + 0 = 3 and 7 + 1 = 8.
  for (const char* s : {"5", "3", "8"}) m.push_back(s);
  EXPECT_EQ(w[8], pola(m));

  EXPECT_EQ(w[9], cp("Anna Nowak\tstyczeń 2027\t31.01.2027\t2"));
  // Zeros are written out on this line, but appear as spaces among the weeks and totals.
  EXPECT_EQ(w[10], "18\t0\t0");
  std::vector<std::string> d2 = spacje(31);
  d2[0] = "4-8";
  EXPECT_EQ(w[12], pola(d2));
  std::vector<std::string> bez(28, "");
  for (int i = 0; i < 3; ++i) bez.push_back(" ");
  EXPECT_EQ(w[17], pola(bez));
  for (size_t i : {2u, 3u, 8u, 14u})
    EXPECT_EQ(std::count(w[i].begin(), w[i].end(), '\t'), 30) << i;
}

TEST(EksportGodzin, MonthTotalsWiderThanTheirFieldsAreExportedWhole) {
  Nadgodziny n = dwaj();
  // Set after the recalculation, in the month's slot behind the six weeks. 252 and 3 do not add up
  // to 306, so the export must copy the stored texts.
  n.rekord(1).nadgodzinyRazem[6] = "306";
  n.rekord(1).nadgodzinyPlk[6] = "252";
  const std::vector<std::string> w = wiersze(overtime::PlikExela(n, 1, 1));
  ASSERT_EQ(w.size(), 9u);
  EXPECT_EQ(w[8], std::string(28, '\t') + "252\t3\t306");
}

TEST(EksportGodzin, TheRangePanelChoosesTheFirstSeventyOrTheRest) {
  Nadgodziny n;
  n.liczbaWZestawieniu = 85;
  for (int i = 1; i <= 85; ++i) n.rekord(i).nazwisko = szer("N" + std::to_string(i), 20);
  const auto wszyscy = overtime::zakresEksportu(n, false, true);
  EXPECT_EQ(wszyscy.od, 1);
  EXPECT_EQ(wszyscy.doN, 85);
  const auto pierwsi = overtime::zakresEksportu(n, true, false);
  EXPECT_EQ(pierwsi.doN, 70);
  const auto reszta = overtime::zakresEksportu(n, true, true);
  const std::vector<std::string> w = wiersze(overtime::PlikExela(n, reszta));
  // Teachers 71 to 85 are 15 blocks of nine lines; the heading still gives the full count, 85.
  ASSERT_EQ(w.size(), 9u * 15u);
  EXPECT_EQ(w[0].substr(0, 4), "N71\t");
  EXPECT_EQ(w[0].substr(w[0].rfind('\t')), "\t85");
  // A statement listing more teachers than it has records stops at the last.
  n.rozliczenia.resize(80);
  // Records count from 1, so 80 slots end at teacher 79, and 71 to 79 are nine blocks.
  EXPECT_EQ(wiersze(overtime::PlikExela(n, reszta)).size(), 9u * 9u);
  EXPECT_EQ(overtime::PlikExela(Nadgodziny{}, 1, 70), "");
}
