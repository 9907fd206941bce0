#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files_output/panel_eksportu.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"

namespace {

// One CSV file of LibreOffice's export: rows of cells, quotes resolved.
std::vector<std::vector<std::string>> csv(const std::string& tekst) {
  std::vector<std::vector<std::string>> w(1, std::vector<std::string>(1));
  bool cudzyslow = false;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (cudzyslow) {
      if (c == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') w.back().back() += '"', ++i;
      else if (c == '"') cudzyslow = false;
      else w.back().back() += c;
    } else if (c == '"') {
      cudzyslow = true;
    } else if (c == ',') {
      w.back().emplace_back();
    } else if (c == '\n') {
      w.emplace_back(1);
    } else if (c != '\r') {
      w.back().back() += c;
    }
  }
  return w;
}

std::string komorka(const std::vector<std::vector<std::string>>& a, int wiersz, int kolumna) {
  if (wiersz < 1 || static_cast<size_t>(wiersz) > a.size()) return {};
  const auto& r = a[static_cast<size_t>(wiersz - 1)];
  return static_cast<size_t>(kolumna) <= r.size() && kolumna >= 1 ? r[static_cast<size_t>(kolumna - 1)] : std::string();
}

}  // namespace

// The exported workbook as LibreOffice Calc reads it (headless, every sheet
// to CSV); skipped where Calc is not installed.
TEST(SkoroszytWCalc, TheExportedWorkbookOpensInCalcAndShowsThePlan) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice Calc (libreoffice-calc-nogui) is not installed";
  KatalogTymczasowy k;
  PlanMaly p;
  p.a.widok.sciezka = k.sciezka.string();
  p.a.okno.klawisz_druk.press();
  p.a.okno.OLE1.userActivate(p.t.fs.workbook);
  const std::string plik = files_output::plikSkoroszytu(p.a);
  ASSERT_TRUE(KatalogTymczasowy::istnieje(plik));

  const std::string wyjscie = k / "csv";
  std::filesystem::create_directory(wyjscie);
  const std::string polecenie = "cd '" + k.sciezka.string() + "' && timeout 120 soffice --headless --norestore "
                                "-env:UserInstallation=file://" + k.sciezka.string() + "/profil "
                                "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' "
                                "--outdir '" + wyjscie + "' '" + plik + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(polecenie.c_str()), 0) << polecenie;
  // Calc names each sheet's file after the workbook: NAME-SHEET.csv.
  const std::string przed = wyjscie + "/" + std::filesystem::path(plik).stem().string() + "-";
  const auto plan = csv(KatalogTymczasowy::czytaj(przed + "plan.csv"));
  const auto klasy = csv(KatalogTymczasowy::czytaj(przed + "klasy.csv"));
  const auto wydruk = csv(KatalogTymczasowy::czytaj(przed + "klasy(wydruk).csv"));
  // The codes view from D5: the header and day 1's lesson 1 (AB in 1A, CD in 1B).
  EXPECT_EQ(komorka(plan, 5, 4), "1A");
  EXPECT_EQ(komorka(plan, 5, 5), "1a");
  EXPECT_EQ(komorka(plan, 7, 4), "AB");
  EXPECT_EQ(komorka(plan, 7, 6), "CD");
  EXPECT_EQ(komorka(plan, 5, 2), "Poniedz.");
  // The teachers from row 3 of column C + 7 = 10.
  EXPECT_EQ(komorka(plan, 5, 10), "AB");
  EXPECT_EQ(komorka(plan, 7, 10).substr(0, 2), "1A");
  EXPECT_EQ(komorka(klasy, 5, 4), "1A");
  EXPECT_EQ(komorka(klasy, 7, 4), "AB");
  EXPECT_EQ(komorka(wydruk, 1, 1), "Klasa 1A");
  EXPECT_TRUE(KatalogTymczasowy::istnieje(przed + "pomoc.csv"));
}
