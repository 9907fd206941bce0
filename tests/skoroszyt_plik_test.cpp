#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/workbook_file.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"

namespace err = platform::err;
using platform::cp1250;

namespace {

platform::WorkbookContent probny() {
  platform::WorkbookContent w;
  auto& plan = w.sheet(cp1250("plan"));
  plan.setText(5, 4, cp1250("Łódź & <ż>"));
  plan.setNumber(1, 33, 12);
  plan.setValue(1, 34, " 10");
  plan.setValue(2, 34, "1a");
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
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // The user's own file of that name, a workbook or anything else, stays.
  const std::string obcy = k / "moj.xlsx";
  KatalogTymczasowy::zapisz(obcy, "PK\x03\x04 not ours");
  EXPECT_FALSE(platform::writtenByProgram(obcy));
  EXPECT_EQ(platform::writeWorkbook(obcy, drugi), err::PermissionDenied);
  EXPECT_EQ(KatalogTymczasowy::czytaj(obcy), "PK\x03\x04 not ours");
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
  EXPECT_EQ(platform::writeWorkbook("", zly), err::BadFileName);
}
