/*
 * Checks the workbook writer on disk: contents, overwriting, failures and number format. Most
 * tests write into a fresh temporary folder and count the files left there, so a leftover working
 * file would be noticed. The writer returns 0 or an error number, and replaces an existing file
 * only if it recognises that file as its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/workbook_file.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"

namespace err = platform::err;
using platform::cp1250;

namespace {

// A workbook of edge cases: text that needs escaping in XML, a number given as text with a leading
// blank, a control character, a cell emptied again and a sheet with no cells that is also the
// active one.
platform::WorkbookContent probny() {
  platform::WorkbookContent w;
  auto& plan = w.sheet(cp1250("plan"));
  plan.setText(5, 4, cp1250("Łódź & <ż>"));
  plan.setNumber(1, 33, 12);
  plan.setValue(1, 34, " 10");
  plan.setValue(2, 34, "1a");
  // The literal is split because a hex escape takes every hex digit after it: "\x01b" would be one
  // character, not 1 followed by "b".
  plan.setText(3, 1, std::string("a\x01" "b"));
  plan.setText(5, 5, "x");
  plan.setText(5, 5, "");  // taken out again
  w.sheet(cp1250("dyżury"));
  w.sheet(cp1250("klasy(wydruk)")).setText(1, 1, "blok", platform::cellstyle::Bold | platform::cellstyle::Border);
  w.setActive(cp1250("dyżury"));
  return w;
}

}  // namespace

TEST(SkoroszytZapis, SheetsAndCellsComeBackFromTheWrittenFileInCodePage1250) {
  KatalogTymczasowy k;
  const std::string p = k / "plan.xlsx";
  ASSERT_EQ(platform::writeWorkbook(p, probny()), 0);
  EXPECT_EQ(k.pliki(), 1u);  // nothing of the writer's own is left beside it
  const SkoroszytOdczytany s = odczytajSkoroszyt(p);
  ASSERT_TRUE(s.otwarty);
  EXPECT_EQ(s.nazwy(), (std::vector<std::string>{"plan", cp1250("dyżury"), "klasy(wydruk)"}));
  const ArkuszOdczytany& plan = *s.arkusz("plan");
  EXPECT_EQ(plan["D5"], cp1250("Łódź & <ż>"));
  EXPECT_EQ(plan["AG1"], "12");
  EXPECT_EQ(plan["AH1"], "10");
  EXPECT_EQ(plan["AH2"], "1a");
  EXPECT_EQ(plan["A3"], "ab");  // a control character has no place in the file
  EXPECT_EQ(plan["E5"], "");
  EXPECT_EQ(s.arkusz("klasy(wydruk)")->komorki.at("A1"), "blok");
  // Sheets are counted from 0, so 1 is the second, the empty one made active.
  EXPECT_NE(s.czesc("xl/workbook.xml").find("activeTab=\"1\""), std::string::npos);
  EXPECT_TRUE(platform::writtenByProgram(p));
}

TEST(SkoroszytZapis, ReplacesItsOwnWorkbookButNeverAFileItDidNotWrite) {
  KatalogTymczasowy k;
  const std::string p = k / "plan.xlsx";
  ASSERT_EQ(platform::writeWorkbook(p, probny()), 0);
  ::chmod(p.c_str(), 0640);
  platform::WorkbookContent drugi;
  drugi.sheet("plan").setText(1, 1, "drugi");
  ASSERT_EQ(platform::writeWorkbook(p, drugi), 0);
  EXPECT_EQ((*odczytajSkoroszyt(p).arkusz("plan"))["A1"], "drugi");
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  // The mode set on the first file must survive the rewrite, so replacing a workbook doesn't
  // change who may read it.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // The user's own file of that name, a workbook or anything else, stays.
  const std::string obcy = k / "moj.xlsx";
  KatalogTymczasowy::zapisz(obcy, "PK\x03\x04 not ours");
  EXPECT_FALSE(platform::writtenByProgram(obcy));
  // The content begins like a zip archive, so a check of the first bytes alone would not be enough
  // to refuse it.
  EXPECT_EQ(platform::writeWorkbook(obcy, drugi), err::PermissionDenied);
  EXPECT_EQ(KatalogTymczasowy::czytaj(obcy), "PK\x03\x04 not ours");
  // The path is the folder itself, which gives a different error from a file that belongs to
  // someone else.
  EXPECT_EQ(platform::writeWorkbook(k.sciezka.string(), drugi), err::PathFileAccess);
  EXPECT_EQ(k.pliki(), 2u);
}

TEST(SkoroszytZapis, AFailedWriteLeavesNothingHalfWritten) {
  KatalogTymczasowy k;
  EXPECT_EQ(platform::writeWorkbook(k / "brak/plan.xlsx", probny()), err::PathNotFound);
  // A sheet name the file cannot hold fails the whole write.
  platform::WorkbookContent zly;
  zly.sheet("a/b");
  EXPECT_NE(platform::writeWorkbook(k / "plan.xlsx", zly), 0);
  EXPECT_EQ(k.pliki(), 0u);
  // The sheet name is still unusable here, but the empty file name is what gets reported.
  EXPECT_EQ(platform::writeWorkbook("", zly), err::BadFileName);
}

TEST(SkoroszytZapis, NumbersKeepTheirDecimalPointUnderALocaleWithAComma) {
  KatalogTymczasowy k;
  // A Polish locale of the test's own (the machine may have none installed).
  const std::string polecenie = "localedef -i pl_PL -f UTF-8 '" + (k / "pl_PL.UTF-8") + "' >/dev/null 2>&1";
  if (std::system(polecenie.c_str()) != 0) GTEST_SKIP() << "no pl_PL locale can be made (the locales package is missing)";
  ::setenv("LOCPATH", k.sciezka.c_str(), 1);
  // Copied into a string, because a later setlocale call may overwrite the text it returned.
  const std::string dawny = std::setlocale(LC_NUMERIC, nullptr);
  const bool polski = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr;
  char liczba[16];
  std::snprintf(liczba, sizeof liczba, "%.1f", 0.5);
  platform::WorkbookContent w;
  w.sheet("godziny").setNumber(1, 1, 0.5);
  w.sheet("godziny").setNumber(1, 2, 1234.25);
  // Results are only collected while the Polish locale is on. The checks wait until it has been
  // put back, since a failed ASSERT leaves the test at once and would carry the comma over to
  // later tests.
  const int wynik = polski ? platform::writeWorkbook(k / "a.xlsx", w) : -1;
  const std::string pokazana = w.find("godziny")->shown(1, 1);
  std::setlocale(LC_NUMERIC, dawny.c_str());
  ::unsetenv("LOCPATH");
  ASSERT_TRUE(polski);
  ASSERT_STREQ(liczba, "0,5");  // the locale does write a comma
  ASSERT_EQ(wynik, 0);
  EXPECT_EQ(pokazana, "0.5");
  const SkoroszytOdczytany s = odczytajSkoroszyt(k / "a.xlsx");
  EXPECT_EQ((*s.arkusz("godziny"))["A1"], "0.5");
  EXPECT_EQ((*s.arkusz("godziny"))["B1"], "1234.25");
}
