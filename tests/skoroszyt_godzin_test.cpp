/*
 * Lays out the overtime text of two teachers in a workbook, saves it in a temporary folder and
 * checks the cells read back from the file. The text has tabs between cells and a carriage return
 * after each line, nine lines a teacher. One sheet takes these lines from A1 as they come; the
 * other gets a print block for each teacher, kWierszeBloku rows apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "overtime/skoroszyt_godzin.h"
#include "platform/workbook_file.h"
#include "support/aplikacja_testowa.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"

namespace {

// The tab goes before every field but the first, so n fields give n - 1 tabs and no empty cell at
// the end.
std::string linia(std::initializer_list<const char*> pola) {
  std::string s;
  bool pierwsze = true;
  for (const char* p : pola) {
    s += (pierwsze ? "" : "\t") + cp(p);
    pierwsze = false;
  }
  return s + "\r";
}

// Two teachers' export text: week 2 dated for both; the first has a sick-day
// credit of 0,6 on Wednesday and overtime in the month.
std::string tekst() {
  std::string t;
  const std::string pusty = [] {
    std::string s = " ";
    // The first blank and 30 more after tabs make 31 cells, columns A to AE.
    for (int i = 1; i < 31; ++i) s += "\t ";
    return s + "\r";
  }();
  for (int n = 0; n < 2; ++n) {
    t += linia({n == 0 ? "Łukasz Kowalski" : "Anna Nowak", "styczeń", "31.01.2027", "2"});
    t += linia({"18", n == 0 ? "22" : "0", n == 0 ? "5" : "0"});
    t += pusty;
    t += linia({"4-8", " ", "4", "2", " ", " ", "4", " ", " ", "zw", "0,6", " ", " ", " ", "4", " ", " ",
                " ", "4", " ", "3", " ", " ", " ", " ", "19", "2", "3", "1", "3", "4"});
    for (int w = 0; w < 4; ++w) t += pusty;
    // The 28 tabs skip columns A to AB, so the three totals land in AC, AD and AE. The second
    // teacher has blanks there, which read back as empty.
    t += std::string(28, '\t') + (n == 0 ? "1\t3\t4\r" : " \t \t \r");
  }
  return t;
}

}  // namespace

TEST(SkoroszytGodzin, TheTextGoesToGodzinyFromA1AndEachTeacherGetsAPrintBlock) {
  platform::WorkbookContent w;
  w.sheet("plan");
  overtime::ulozArkuszeGodzin(w, tekst());
  ASSERT_EQ(w.sheets().size(), 3u);
  EXPECT_EQ(w.sheets()[1].name(), "godziny(wydruk)");
  EXPECT_EQ(w.sheets()[2].name(), "godziny");

  KatalogTymczasowy k;
  ASSERT_EQ(platform::writeWorkbook(k / "g.xlsx", w), 0);
  const SkoroszytOdczytany s = odczytajSkoroszyt(k / "g.xlsx");
  ASSERT_TRUE(s.otwarty);
  const ArkuszOdczytany* g = s.arkusz("godziny");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ((*g)["A1"], cp("Łukasz Kowalski"));
  EXPECT_EQ((*g)["B1"], cp("styczeń"));
  EXPECT_EQ((*g)["C1"], "31.01.2027");
  EXPECT_EQ((*g)["D1"], "2");  // the teacher count the macro reads
  EXPECT_EQ((*g)["A4"], "4-8");
  EXPECT_EQ((*g)["J4"], "zw");
  EXPECT_EQ((*g)["K4"], "0.6");  // a number, as a paste makes it
  EXPECT_EQ((*g)["AE4"], "4");
  EXPECT_EQ((*g)["A3"], "");     // a lone blank pastes as nothing visible
  EXPECT_EQ((*g)["AC9"], "1");
  // The first teacher fills rows 1 to 9, so the second begins at row 10 and has the totals in row
  // 18.
  EXPECT_EQ((*g)["A10"], "Anna Nowak");
  EXPECT_EQ((*g)["AE18"], "");

  const ArkuszOdczytany* d = s.arkusz("godziny(wydruk)");
  ASSERT_NE(d, nullptr);
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    const int r = 1 + overtime::kWierszeBloku * b;
    EXPECT_EQ((*d)[adres(r, 1)], "Wykaz godzin ponadwymiarowych");
    EXPECT_EQ((*d)[adres(r + 1, 1)], cp("imię i nazwisko:"));
    EXPECT_EQ((*d)[adres(r + 1, 4)], b == 0 ? cp("Łukasz Kowalski") : std::string("Anna Nowak"));
    EXPECT_EQ((*d)[adres(r + 3, 2)], cp("poniedziałek"));
    EXPECT_EQ((*d)[adres(r + 4, 2)], "zw");
    EXPECT_EQ((*d)[adres(r + 4, 31)], "razem");
    EXPECT_EQ((*d)[adres(r + 6, 1)], "4-8");      // week 2
    EXPECT_EQ((*d)[adres(r + 6, 11)], "0.6");
    EXPECT_EQ((*d)[adres(r + 6, 26)], "19");
    EXPECT_EQ((*d)[adres(r + 11, 28)], "razem:");
    EXPECT_EQ((*d)[adres(r + 11, 31)], b == 0 ? "4" : "");
  }
  // The row where a third block would start is empty, so no more blocks than teachers are made.
  EXPECT_EQ((*d)[adres(1 + 2 * overtime::kWierszeBloku, 1)], "");
}
