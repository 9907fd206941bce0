#include <gtest/gtest.h>

#include "files_output/eksport.h"
#include "files_output/panel_eksportu.h"
#include "support/czytnik_skoroszytu.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"

namespace {

struct PanelEksportu : ::testing::Test {
  KatalogTymczasowy k;
  PlanMaly p;
  app::Aplikacja& a = p.a;
  app::PLANY& o = a.okno;
  platform::FakeServices& fs = p.t.fs;

  PanelEksportu() {
    a.widok.sciezka = k.sciezka.string();
    o.klawisz_druk.press();
  }
  void otworzSkoroszyt() { o.OLE1.userActivate(fs.workbook); }
  // The text the workbook takes, built from the plan as it is.
  std::string oczekiwany() {
    std::vector<std::string> pokoje;
    for (int i = 0; i < o.List1.listCount(); ++i) pokoje.push_back(o.List1.list(i));
    files_output::TabelaPrzedmiotow t = a.ust.nazwyPrzedmiotow;
    t.resize(31);
    const std::string klasy = files_output::tekstKlas(a.szk, a.plan, o.klasy.listCount());
    return files_output::tekstKlasPrzedmiotow(klasy, a.szk, a.plan, t, pokoje) +
           files_output::tekstNauczycieli(a.szk, a.plan);
  }
};

}  // namespace

TEST_F(PanelEksportu, OpeningTheWorkbookPutsThePlanOnTheClipboardAndOpensItsFile) {
  ASSERT_TRUE(o.exel.visible());
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  EXPECT_EQ(fs.clipboard.clears, 1);
  EXPECT_EQ(a.wydruk.excelOtwarty, -1);
  EXPECT_EQ(a.widok.trybWidoku, 0);
  EXPECT_FALSE(o.klasy_przed.visible());
  const std::string plik = k / "plan_maly.xlsx";
  EXPECT_EQ(files_output::plikSkoroszytu(a), plik);
  ASSERT_EQ(fs.workbook.shown, std::vector<std::string>{plik});
  const SkoroszytOdczytany s = odczytajSkoroszyt(plik);
  ASSERT_TRUE(s.otwarty);
  EXPECT_EQ((*s.arkusz("plan"))["D5"], "1A");
  EXPECT_EQ((*s.arkusz("plan"))["D7"], "AB");
  EXPECT_EQ(p.t.pominieteKroki(), 0);

  // Opened again while open: the text goes to the clipboard only once.
  fs.clipboard.content = "inne";
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, "inne");
  EXPECT_EQ(fs.clipboard.clears, 1);
  EXPECT_EQ(fs.workbook.shown.size(), 2u);

  // Saved or closed in the spreadsheet program: the clipboard empties and
  // the next opening exports again.
  fs.workbook.report(platform::ole::Saved);
  EXPECT_EQ(fs.clipboard.content, "");
  EXPECT_EQ(a.wydruk.excelOtwarty, 0);
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  fs.workbook.report(platform::ole::Closed);
  EXPECT_EQ(a.wydruk.excelOtwarty, 0);
  EXPECT_EQ(fs.clipboard.content, "");
}

TEST_F(PanelEksportu, TheWorkbookIsNamedAfterThePlanFileLoadedOrSavedNotAfterAPrintoutFile) {
  {
    AplikacjaTestowa t;
    t.a.widok.sciezka = k.sciezka.string();
    EXPECT_EQ(files_output::plikSkoroszytu(t.a), k / "plan.xlsx");  // no plan file yet
  }
  // The plan came from plan_maly.kln; a printout goes to a file named wyd1.
  o.wydruk_plik.userClick();
  fs.fileDialog.answers.push_back({0, k / "wyd1.txt"});
  o.klasy_przed.press();
  ASSERT_TRUE(KatalogTymczasowy::istnieje(k / "wyd1.txt"));
  o.wydruk_plik.userClick();
  ASSERT_TRUE(o.exel.visible());
  otworzSkoroszyt();
  EXPECT_EQ(fs.workbook.shown, std::vector<std::string>{k / "plan_maly.xlsx"});
  EXPECT_TRUE(odczytajSkoroszyt(k / "plan_maly.xlsx").otwarty);
  EXPECT_FALSE(KatalogTymczasowy::istnieje(k / "wyd1.xlsx"));

  // Saved under another name: the next workbook takes that name.
  fs.fileDialog.answers.push_back({0, k / "szkola"});
  o.zapklas.choose();
  ASSERT_TRUE(KatalogTymczasowy::istnieje(k / "szkola.kln"));
  fs.workbook.report(platform::ole::Closed);
  otworzSkoroszyt();
  ASSERT_EQ(fs.workbook.shown.size(), 2u);
  EXPECT_EQ(fs.workbook.shown[1], k / "szkola.xlsx");

  // A load that fails keeps the name of the plan in memory.
  fs.fileDialog.answers.push_back({0, k / "brak.kln"});
  o.odklas.choose();
  EXPECT_EQ(files_output::plikSkoroszytu(a), k / "szkola.xlsx");
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST_F(PanelEksportu, AWorkbookThatCannotBeWrittenOrOpenedLeavesTheTextAndSaysSo) {
  // A file of the user's own under that name is never overwritten.
  KatalogTymczasowy::zapisz(k / "plan_maly.xlsx", "moj arkusz");
  otworzSkoroszyt();
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan_maly.xlsx"), "moj arkusz");
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Nie zapisano skoroszytu; plan jest w schowku."));
  EXPECT_TRUE(fs.workbook.shown.empty());
  EXPECT_EQ(k.pliki(), 1u);  // nothing half-written beside it

  // The failed write counts as no workbook opened: the next opening tries
  // again, with no close in between.
  std::filesystem::remove(k / "plan_maly.xlsx");
  fs.workbook.showResult = false;
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Nie otwarto skoroszytu; plan jest w schowku."));
}

TEST_F(PanelEksportu, AWorkbookThatWasNotWrittenOrDidNotOpenDoesNotCountAsOpenAndCanBeOpenedAgain) {
  // In the codes view with "wydruk do pliku" ticked and unticked again the
  // print screen shows "Plan(kopiuj)" beside the workbook.
  o.wydruk_plik.userClick();
  o.wydruk_plik.userClick();
  ASSERT_TRUE(o.exel.visible());
  ASSERT_TRUE(o.klasy_przed.visible());
  ASSERT_FALSE(o.naucz_przed.visible());
  const auto nieOtwarty = [&](const char* komunikat) {
    EXPECT_EQ(fs.clipboard.content, oczekiwany());
    EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250(komunikat));
    EXPECT_EQ(a.wydruk.excelOtwarty, 0);
    EXPECT_TRUE(o.klasy_przed.visible());
    EXPECT_FALSE(o.naucz_przed.visible());
    EXPECT_EQ(o.klasy_przed.caption(), "Plan(kopiuj)");
    EXPECT_EQ(a.widok.trybWidoku, 0);
  };

  // The write fails: a file of the user's own holds the name.
  KatalogTymczasowy::zapisz(k / "plan_maly.xlsx", "moj arkusz");
  otworzSkoroszyt();
  nieOtwarty("Nie zapisano skoroszytu; plan jest w schowku.");
  EXPECT_TRUE(fs.workbook.shown.empty());
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan_maly.xlsx"), "moj arkusz");

  // The open fails: no spreadsheet program. The next opening exports again.
  std::filesystem::remove(k / "plan_maly.xlsx");
  fs.workbook.showResult = false;
  fs.clipboard.content = "inne";
  otworzSkoroszyt();
  nieOtwarty("Nie otwarto skoroszytu; plan jest w schowku.");
  EXPECT_EQ(fs.workbook.shown, std::vector<std::string>{k / "plan_maly.xlsx"});
  EXPECT_EQ(fs.clipboard.clears, 2);

  // Tried again once it can open: the workbook is open.
  fs.workbook.showResult = true;
  fs.clipboard.content = "inne";
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  EXPECT_EQ(a.wydruk.excelOtwarty, -1);
  EXPECT_FALSE(o.klasy_przed.visible());
  EXPECT_EQ(fs.workbook.shown.size(), 2u);

  // Opened again while open, and it no longer opens: nothing watches it
  // now, so it is not open any more and the next opening exports.
  fs.workbook.showResult = false;
  fs.clipboard.content = "inne";
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, "inne");
  EXPECT_EQ(o.Panel3D5text.caption(), platform::cp1250("Nie otwarto skoroszytu; plan jest w schowku."));
  EXPECT_EQ(a.wydruk.excelOtwarty, 0);
  fs.workbook.showResult = true;
  otworzSkoroszyt();
  EXPECT_EQ(fs.clipboard.content, oczekiwany());
  EXPECT_EQ(a.wydruk.excelOtwarty, -1);
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

TEST_F(PanelEksportu, TheHiddenMenuItemTogglesThePanelWithItsNote) {
  o.Command1.press();
  ASSERT_FALSE(o.exel.visible());
  o.export_do_exela.setEnabled(true);
  o.export_do_exela.Click();  // the item is hidden: no user reaches it
  EXPECT_TRUE(o.exel.visible());
  EXPECT_TRUE(o.uwaga.visible());
  o.export_do_exela.Click();  // the item is hidden: no user reaches it
  EXPECT_FALSE(o.exel.visible());
  EXPECT_FALSE(o.uwaga.visible());
}
