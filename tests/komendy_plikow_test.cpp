#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "files_output/komendy_plikow.h"
#include "files_output/plik_planu.h"
#include "platform/dialog_plikow.h"
#include "platform/errors.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"

using files_output::operacjaPliku;

namespace {

const char* const kBladZapisu = "Błąd zapisu.Ponów próbę.";

struct Komendy : ::testing::Test {
  AplikacjaTestowa t;
  KatalogTymczasowy k;
  platform::CommonDialog& d = t.a.okno.CMDialog1;

  // A school is open, so the save item can be chosen, and the data menu has
  // set its rows.
  Komendy() {
    t.a.okno.zapklas.setEnabled(true);
    t.a.szk.liczbaLekcji = 12;
  }

  void wybierz(const std::string& nazwa) { t.fs.fileDialog.answers.push_back({0, nazwa}); }
  void anuluj() { t.fs.fileDialog.answers.push_back({platform::err::Cancel, {}}); }
  void zmienionyPlan() {
    t.a.okno.pic(3).setEnabled(true);
    t.a.okno.klasy.addItem("1A");
    t.a.szk.lekcjeZmienione = true;
  }
};

int ile(const std::vector<std::string>& teksty, const std::string& t) {
  return static_cast<int>(std::count(teksty.begin(), teksty.end(), t));
}

// A file dialog that comes back with the read-only box ticked.
struct DialogTylkoDoOdczytu : platform::FileDialog {
  std::string nazwa;
  int showOpen(platform::CommonDialog&) override { return platform::err::Cancel; }
  int showSave(platform::CommonDialog& c) override {
    c.fileName = nazwa;
    c.flags = 263171;
    return 0;
  }
};

}  // namespace

TEST(NazwaPliku, TheExtensionIsForcedOnTheFileNameOnly) {
  // The name keeps the case the user typed: on a file system that tells
  // cases apart, another case is another file.
  struct Case { std::string nazwa, ext, wynik; } cases[] = {
      {"Plan.TXT", ".kln", "Plan.kln"},
      {"plan", ".kln", "plan.kln"},
      {"plan.k", ".kln", "plan.k"},
      {"plan.xy", ".kln", "plan.kl"},
      {"plan.backup", ".kln", "plan.klnkup"},
      {"", ".txt", ".txt"},
      // Folders keep their case and their dots.
      {"/home/Ala/my.docs/Plan", ".kln", "/home/Ala/my.docs/Plan.kln"},
      {"/home/Ala/My.Docs/PLAN.KLN", ".txt", "/home/Ala/My.Docs/PLAN.txt"},
      {"/home/Ala/v1.2/", ".kln", "/home/Ala/v1.2/.kln"},
      {"C:\\My.Docs\\Plan", ".kln", "C:\\My.Docs\\Plan.kln"},
      // The file system's own bytes (UTF-8): characters are overwritten
      // whole, never cut in two.
      {"/Dane/Łódź.TXT", ".kln", "/Dane/Łódź.kln"},
      {"план.ёжик", ".kln", "план.klnк"},
      {"plan.żó", ".kln", "plan.kl"},
  };
  for (auto& c : cases) EXPECT_EQ(platform::wymusRozszerzenie(c.nazwa, c.ext), c.wynik) << c.nazwa;
}

TEST_F(Komendy, TheSavedPlanKeepsItsFolder) {
  std::filesystem::create_directory(k / "My.Docs");
  // A name taken from an earlier printout, and one without an extension.
  for (const char* nazwa : {"My.Docs/Plan.txt", "My.Docs/Plan"}) {
    wybierz(k / nazwa);
    t.a.okno.zapklas.choose();
    EXPECT_EQ(d.fileName, k / "My.Docs/Plan.kln") << nazwa;
  }
  EXPECT_TRUE(KatalogTymczasowy::istnieje(k / "My.Docs/Plan.kln"));
}

TEST_F(Komendy, DialogsShareTheFileNameAndSetTheirTitlesAndFilters) {
  d.fileName = k / "My.Docs/Szkola.KLN";
  t.a.wydruk.tekstWydruku = "x";
  anuluj();                              // save plan
  wybierz(k / "wydruk");                 // printout, typed without an extension
  anuluj();                              // load plan
  t.a.okno.zapklas.choose();
  operacjaPliku(t.a, files_output::kWydrukDoPliku);
  t.a.okno.odklas.choose();

  const auto& s = t.fs.fileDialog.seen;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(t.fs.fileDialog.seenSave, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(s[0].dialogTitle, "Zapis pliku danych.");
  EXPECT_EQ(s[0].filter, "dane (*.kln)|*.kln|");
  EXPECT_EQ(s[0].fileName, k / "My.Docs/Szkola.KLN");
  EXPECT_EQ(s[1].dialogTitle, "Zapis pliku danych.");
  EXPECT_EQ(s[1].filter, "dane (*.txt)|*.txt|");
  EXPECT_EQ(s[1].fileName, k / "My.Docs/Szkola.txt");  // the proposal: the name's case kept
  EXPECT_EQ(s[2].dialogTitle, "Oczyt pliku danych.");
  EXPECT_EQ(s[2].filter, "dane (*.kln)|*.kln|");
  EXPECT_EQ(s[2].fileName, k / "wydruk");      // the name last chosen
  for (const auto& c : s) {
    EXPECT_EQ(c.flags, 2);
    EXPECT_EQ(c.filterIndex, 1);
  }
  // The confirmed printout name is used as it stands.
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "wydruk"), "x\r\n");
  EXPECT_TRUE(t.dialog.pokazane.empty());  // cancels are silent
}

TEST_F(Komendy, PrintoutToAFile) {
  t.a.wydruk.tekstWydruku = cp("Plan klas\r\nśroda");
  d.fileName = k / "Plan.kln";
  wybierz(k / "plan.txt");
  t.a.okno.export_exel.setValue(1);
  t.a.okno.exel.setVisible(false);
  t.a.okno.uwaga.setVisible(false);
  t.a.okno.export_do_exela.setEnabled(false);
  EXPECT_EQ(operacjaPliku(t.a, files_output::kWydrukDoPliku), 0);
  // The proposal keeps the name's case; only its extension is forced.
  EXPECT_EQ(t.fs.fileDialog.seen.back().fileName, k / "Plan.txt");
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan.txt"), cp("Plan klas\r\nśroda\r\n"));
  EXPECT_EQ(t.a.okno.Panel3D5text.caption(), cp("Zakończyłem wydruk."));
  EXPECT_TRUE(t.a.okno.export_do_exela.enabled());
  EXPECT_TRUE(t.a.okno.exel.visible());
  EXPECT_TRUE(t.a.okno.uwaga.visible());

  // A second printout replaces the file; without the workbook box nothing
  // more is shown.
  t.a.wydruk.tekstWydruku = "krotki";
  t.a.okno.export_exel.setValue(0);
  t.a.okno.exel.setVisible(false);
  wybierz(k / "plan.txt");
  operacjaPliku(t.a, files_output::kWydrukDoPliku);
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan.txt"), "krotki\r\n");
  EXPECT_FALSE(t.a.okno.exel.visible());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(k.sciezka), {}), 1);  // no leftovers
}

TEST_F(Komendy, ACancelledPrintoutDialogWritesNothing) {
  t.a.wydruk.tekstWydruku = "x";
  d.fileName = k / "plan.kln";
  anuluj();
  EXPECT_EQ(operacjaPliku(t.a, files_output::kWydrukDoPliku), platform::err::Cancel);
  EXPECT_FALSE(KatalogTymczasowy::istnieje(k / "plan.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(k.sciezka));
  EXPECT_TRUE(t.dialog.pokazane.empty());
  EXPECT_EQ(t.a.okno.Panel3D5text.caption(), "");
}

TEST_F(Komendy, PrintoutFailuresByTheirNumbers) {
  // The file cannot be created: the create message, and the general one
  // unless the old number is one of the file-name failures.
  std::filesystem::create_directory(k / "folder");
  struct Case { std::string nazwa; int kod; bool komunikat; } cases[] = {
      {k / "brak/plan.txt", platform::err::PathNotFound, false},
      {k / (std::string(300, 'a') + ".txt"), platform::err::BadFileName2, false},
      {k / "folder", platform::err::PathFileAccess, true},
  };
  for (auto& c : cases) {
    AplikacjaTestowa u;
    u.a.wydruk.tekstWydruku = "x";
    u.fs.fileDialog.answers.push_back({0, c.nazwa});
    EXPECT_EQ(operacjaPliku(u.a, files_output::kWydrukDoPliku), c.komunikat ? 0 : c.kod) << c.nazwa;
    ASSERT_FALSE(u.dialog.teksty().empty()) << c.nazwa;
    EXPECT_TRUE(u.dialog.teksty()[0].starts_with("Pliku nie można zapisać.")) << c.nazwa;
    EXPECT_EQ(ile(u.dialog.teksty(), kBladZapisu), c.komunikat ? 1 : 0) << c.nazwa;
    EXPECT_NE(u.a.okno.Panel3D5text.caption(), cp("Zakończyłem wydruk.")) << c.nazwa;
  }
  EXPECT_TRUE(std::filesystem::is_directory(k / "folder"));

  // How the system's errors map onto the old numbers.
  EXPECT_EQ(platform::fileCreateErrorFromErrno(ENOENT), platform::err::PathNotFound);
  EXPECT_EQ(platform::fileErrorFromErrno(ENOENT), platform::err::FileNotFound);
  EXPECT_EQ(platform::fileCreateErrorFromErrno(ENOSPC), platform::err::DiskFull);
  EXPECT_EQ(platform::fileCreateErrorFromErrno(EACCES), platform::err::PermissionDenied);
}

TEST_F(Komendy, TheReadOnlyBoxStopsBothSaveRoads) {
  DialogTylkoDoOdczytu ro;
  ro.nazwa = k / "plan.kln";
  t.a.sv.fileDialog = &ro;
  t.a.wydruk.tekstWydruku = "x";
  t.a.okno.zapklas.choose();
  operacjaPliku(t.a, files_output::kWydrukDoPliku);
  EXPECT_EQ(t.fs.messageBox.shown, (std::vector<std::string>(2, "Plik tylko do odczytu.")));
  EXPECT_TRUE(t.dialog.pokazane.empty());  // the writer did not run
  EXPECT_TRUE(std::filesystem::is_empty(k.sciezka));
}

TEST_F(Komendy, TheLoadAsksToSaveUnsavedChanges) {
  // The answer, and whether the save dialog comes before the open dialog.
  struct Case { int przycisk; bool zapis; } cases[] = {{1, true}, {2, false}, {3, true}};
  for (auto& c : cases) {
    AplikacjaTestowa u;
    u.a.okno.pic(3).setEnabled(true);
    u.a.okno.klasy.addItem("1A");
    u.a.szk.nauczycielePrzebudowani = true;
    u.dialog.dodaj({c.przycisk, false, {}});
    u.a.okno.odklas.choose();
    ASSERT_FALSE(u.dialog.pokazane.empty());
    EXPECT_EQ(u.dialog.teksty()[0], "Czy zapisać zmieniony plan na dysk?");
    EXPECT_EQ(u.dialog.pokazane[0].przyciski, (std::vector<std::string>{"Tak", "Nie", "Anuluj"}));
    const std::vector<bool> oczekiwane = c.zapis ? std::vector<bool>{true, false} : std::vector<bool>{false};
    EXPECT_EQ(u.fs.fileDialog.seenSave, oczekiwane) << c.przycisk;
  }
  // No change, or no class: no question.
  t.a.okno.pic(3).setEnabled(true);
  t.a.szk.klasyZmienione = true;
  t.a.okno.odklas.choose();
  t.a.okno.klasy.addItem("1A");
  t.a.szk.klasyZmienione = false;
  t.a.okno.odklas.choose();
  EXPECT_TRUE(t.dialog.pokazane.empty());
  EXPECT_EQ(t.fs.fileDialog.seenSave, (std::vector<bool>{false, false}));
}

TEST_F(Komendy, ACancelledLoadLeavesThePlanButNoScreen) {
  t.a.plan.pulaKlas = "1A AB.*";
  for (int dz = 1; dz <= 5; ++dz) t.a.okno.klasa(dz).setVisible(true);
  t.a.okno.Option3d(2).setValue(true);
  t.a.okno.grid.setVisible(true);
  t.a.okno.Text3.setVisible(true);
  t.a.szk.poprzedniaLiczbaLekcji = 11;
  anuluj();
  t.a.okno.pic(2).press();
  EXPECT_EQ(t.a.plan.pulaKlas, "1A AB.*");
  for (int dz = 1; dz <= 5; ++dz) EXPECT_FALSE(t.a.okno.klasa(dz).visible()) << dz;
  EXPECT_FALSE(t.a.okno.Option3d(2).value());
  EXPECT_FALSE(t.a.okno.frame3d1.enabled());
  EXPECT_FALSE(t.a.okno.grid.visible());
  EXPECT_FALSE(t.a.okno.Text3.visible());
  EXPECT_EQ(t.a.szk.poprzedniaLiczbaLekcji, 0);
  EXPECT_EQ(t.a.widok.trybWidoku, 2);
  EXPECT_TRUE(t.dialog.pokazane.empty());
  EXPECT_TRUE(t.fs.messageBox.shown.empty());
}

TEST_F(Komendy, AFileThatCannotBeReadIsReported) {
  // Missing, or a folder: whatever its number, a file that does not open is
  // reported by the load command.
  std::filesystem::create_directory(k / "plan.kln");
  for (const char* nazwa : {"brak.kln", "plan.kln"}) {
    t.fs.messageBox.shown.clear();
    wybierz(k / nazwa);
    t.a.okno.odklas.choose();
    EXPECT_EQ(t.fs.messageBox.shown, std::vector<std::string>{cp("Błąd odczytu. spróbuj jeszcze raz.")}) << nazwa;
    EXPECT_TRUE(t.dialog.pokazane.empty()) << nazwa;
  }
}

TEST_F(Komendy, LoadingAndSavingThroughTheMenu) {
  const std::string wzorzec = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";
  wybierz(wzorzec);
  t.a.okno.odklas.choose();
  EXPECT_TRUE(t.dialog.pokazane.empty());
  EXPECT_TRUE(t.fs.messageBox.shown.empty());
  EXPECT_EQ(t.a.szk.kodyKlas, "1A1a1B");
  EXPECT_EQ(t.a.okno.klasy.listCount(), 2);
  EXPECT_TRUE(t.a.okno.pic(3).enabled());
  // Saved again under a new name, the file is the same.
  wybierz(k / "Kopia.KLN");
  t.a.okno.pic(3).press();
  EXPECT_TRUE(t.dialog.pokazane.empty());
  EXPECT_EQ(d.fileName, k / "Kopia.kln");
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "Kopia.kln"), KatalogTymczasowy::czytaj(wzorzec));
}

TEST_F(Komendy, OpeningTheFileMenu) {
  auto& o = t.a.okno;
  auto& s = t.a.szk;
  // Two teachers of 5 and 12 hours, one split class: 3 x 17 + 2 x 4.
  s.godzinyNauczycieli = "12CD 5AB";
  s.kodyKlas = "1A1a";
  s.liczbaLekcji = 2;
  s.liczbaDni = 1;
  t.a.plan.zajeteSale = "00";
  t.a.plan.pulaKlas = std::string(59, 'x');
  s.staraLiczba = "7";
  o.klasy.addItem("1A");
  o.zapklas.setEnabled(false);
  for (platform::Control* c : o.paneleNarzedzi()) c->setVisible(true);
  o.plan.choose();
  EXPECT_EQ(s.pelnaDlugoscPuli, 59);
  EXPECT_FALSE(o.wydruklisty.enabled());  // no teacher codes
  EXPECT_TRUE(o.daneklas.enabled());
  EXPECT_TRUE(o.pic(4).enabled());
  EXPECT_TRUE(o.zapklas.enabled());
  // The pop-up panels go, as at every toolbar press.
  for (const platform::Control* c :
       std::initializer_list<const platform::Control*>{&o.PanelPrzed, &o.exel, &o.uwaga, &o.UwagaText})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(s.staraLiczba, "000");

  // A lesson placed: no class data.
  s.kodyNauczycieli = "AB10CD10";
  t.a.plan.pulaKlas.resize(56);
  t.a.plan.zajeteSale = "01";
  o.plan.choose();
  EXPECT_TRUE(o.wydruklisty.enabled());
  EXPECT_FALSE(o.daneklas.enabled());
  EXPECT_FALSE(o.pic(4).enabled());
}

TEST_F(Komendy, TheSaveButtonLocksTheClassDataWhileLessonsArePlaced) {
  auto& o = t.a.okno;
  t.a.szk.liczbaLekcji = 2;
  t.a.szk.liczbaDni = 1;
  struct Case { std::string sale; bool pic4; } cases[] = {{"", true}, {"00", true}, {"10", false}};
  o.pic(3).setEnabled(true);
  for (auto& c : cases) {
    o.pic(4).setEnabled(true);
    o.uwaga.setVisible(true);
    t.a.plan.zajeteSale = c.sale;
    anuluj();
    o.pic(3).press();
    EXPECT_EQ(o.pic(4).enabled(), c.pic4) << c.sale;
    EXPECT_FALSE(o.uwaga.visible());
  }
  EXPECT_EQ(t.fs.fileDialog.seenSave, (std::vector<bool>{true, true, true}));
}

TEST_F(Komendy, AFailedSaveIsReportedAndKeepsTheFlags) {
  zmienionyPlan();
  // A folder that does not exist: the writer's own message, nothing else
  // from the command.
  wybierz(k / "brak/plan.kln");
  t.a.okno.zapklas.choose();
  EXPECT_TRUE(t.a.szk.lekcjeZmienione);
  EXPECT_FALSE(KatalogTymczasowy::istnieje(k / "brak"));
  ASSERT_EQ(t.dialog.teksty().size(), 1u);
  EXPECT_TRUE(t.dialog.teksty()[0].starts_with("Pliku nie można zapisać.")) << t.dialog.teksty()[0];
}

TEST_F(Komendy, AFileNameIsTheNameTheUserChose) {
  const std::string wzorzec = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";
  wybierz(wzorzec);
  t.a.okno.odklas.choose();
  ASSERT_EQ(t.a.szk.kodyKlas, "1A1a1B");

  // Cyrillic and Polish names: saved under that very name, the two plans
  // stay apart, and each loads back from its own file.
  wybierz(k / "план.kln");
  t.a.okno.zapklas.choose();
  t.a.szk.zmiana2Od = 5;
  wybierz(k / "тест.kln");
  t.a.okno.zapklas.choose();
  t.a.szk.zmiana2Od = 4;
  wybierz(k / "Łódź żółw.kln");
  t.a.okno.zapklas.choose();
  EXPECT_TRUE(t.dialog.pokazane.empty());
  for (const char* n : {"план.kln", "тест.kln", "Łódź żółw.kln"})
    EXPECT_TRUE(KatalogTymczasowy::istnieje(k / n)) << n;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(k.sciezka), {}), 3);
  const int oczekiwane[] = {6, 5, 4};
  int i = 0;
  for (const char* n : {"план.kln", "тест.kln", "Łódź żółw.kln"}) {
    AplikacjaTestowa u;
    u.fs.fileDialog.answers.push_back({0, k / n});
    u.a.okno.odklas.choose();
    EXPECT_EQ(u.a.szk.zmiana2Od, oczekiwane[i++]) << n;
    EXPECT_EQ(u.a.okno.CMDialog1.fileName, k / n);
  }
  EXPECT_EQ(t.pominieteKroki(), 0) << platform::skippedSteps().lastWhat;
}

TEST_F(Komendy, TheOverwriteQuestionIsAboutTheFileWritten) {
  // Plan.kln and plan.kln are two files: saving over Plan.kln writes Plan.kln.
  const std::string wzorzec = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";
  std::filesystem::copy_file(wzorzec, k / "plan.kln");
  {
    std::ofstream(k / "Plan.kln") << "plan A";
  }
  wybierz(wzorzec);
  t.a.okno.odklas.choose();
  wybierz(k / "Plan.kln");
  t.a.okno.zapklas.choose();
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "Plan.kln"), KatalogTymczasowy::czytaj(wzorzec));
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan.kln"), KatalogTymczasowy::czytaj(wzorzec));
  std::ofstream(k / "plan.kln") << "plan B";

  // "plan" typed in the dialog: the dialog adds the extension itself, so it
  // asks about plan.kln, which is the file written.
  wybierz(k / "plan");
  t.a.okno.zapklas.choose();
  EXPECT_EQ(t.fs.fileDialog.seen.back().defaultExt, "kln");
  EXPECT_EQ(t.fs.fileDialog.asked.back(), k / "plan.kln");
  EXPECT_EQ(d.fileName, k / "plan.kln");
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "plan.kln"), KatalogTymczasowy::czytaj(wzorzec));
  EXPECT_FALSE(KatalogTymczasowy::istnieje(k / "plan"));

  // The printout's name stands as confirmed: no extension is added to it.
  t.a.wydruk.tekstWydruku = "x";
  wybierz(k / "wydruk");
  operacjaPliku(t.a, files_output::kWydrukDoPliku);
  EXPECT_EQ(t.fs.fileDialog.seen.back().defaultExt, "");
  EXPECT_TRUE(KatalogTymczasowy::istnieje(k / "wydruk"));
}

TEST_F(Komendy, ANameOfAnyLegalLengthSaves) {
  // 252 bytes with the extension: the longest names a folder takes (255)
  // leave no room for a temporary name built from them.
  const std::string wzorzec = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";
  wybierz(wzorzec);
  t.a.okno.odklas.choose();
  for (size_t dlugosc : {252u, 255u}) {
    const std::string nazwa = std::string(dlugosc - 4, 'p') + ".kln";
    wybierz(k / nazwa);
    t.a.okno.zapklas.choose();
    EXPECT_TRUE(t.dialog.pokazane.empty()) << dlugosc;
    EXPECT_EQ(KatalogTymczasowy::czytaj(k / nazwa), KatalogTymczasowy::czytaj(wzorzec)) << dlugosc;
    // And again over the file that is now there.
    wybierz(k / nazwa);
    t.a.okno.zapklas.choose();
    EXPECT_TRUE(t.dialog.pokazane.empty()) << dlugosc;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(k.sciezka), {}), 2);  // no temporary left
}

namespace {

TEST(RoutinesNoRoadReaches, EmptyThePlanTheLessonsOrShowTheNotFoundMessage) {
  const std::string plik = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";
  {
    // Mode 2 of the dispatcher: the whole school and plan go, and the steps
    // after the class data are closed again.
    AplikacjaTestowa t;
    auto& a = t.a;
    files_output::odczytajPlan(a, plik);
    for (int i = 5; i <= 8; ++i) a.okno.pic(i).setEnabled(true);
    a.okno.ukladplan.setEnabled(true);
    a.okno.zapklas.setEnabled(true);
    ASSERT_FALSE(a.szk.kodyKlas.empty());
    EXPECT_EQ(operacjaPliku(a, files_output::kCzyszczeniePlanu), 0);
    for (const std::string* s : {&a.plan.pulaKlas, &a.plan.pulaNauczycieli, &a.szk.kodyKlas, &a.szk.wierszeGodzin,
                                 &a.szk.rekordyKlas, &a.szk.macierzGodzin, &a.szk.kodyNauczycieli,
                                 &a.szk.rekordyNauczycieli, &a.szk.nazwiskaNauczycieli, &a.szk.godzinyNauczycieli,
                                 &a.plan.wolneSale, &a.plan.zajeteSale})
      EXPECT_TRUE(s->empty());
    for (int d = 1; d <= a.szk.liczbaDni; ++d) {
      EXPECT_TRUE(a.plan.planKlas[static_cast<size_t>(d)].empty());
      EXPECT_TRUE(a.plan.planKlasPrzedmiotow[static_cast<size_t>(d)].empty());
      EXPECT_TRUE(a.plan.planNauczycieli[static_cast<size_t>(d)].empty());
    }
    EXPECT_EQ(a.szk.limitBezSali, 2);
    for (int i = 5; i <= 8; ++i) EXPECT_FALSE(a.okno.pic(i).enabled());
    EXPECT_FALSE(a.okno.ukladplan.enabled());
    EXPECT_FALSE(a.okno.zapklas.enabled());
    EXPECT_EQ(a.okno.mousePointer(), platform::pointer::Default);
    EXPECT_TRUE(t.dialog.pokazane.empty());
  }
  {
    // The lessons and teacher tables go; the class data stay.
    AplikacjaTestowa t;
    auto& a = t.a;
    files_output::odczytajPlan(a, plik);
    const std::string klasy = a.szk.kodyKlas, plan = a.plan.planKlas[1];
    files_output::wyczyscLekcje(a);
    for (const std::string* s : {&a.szk.nazwiskaNauczycieli, &a.szk.godzinyNauczycieli, &a.plan.wolneSale,
                                 &a.plan.pulaNauczycieli, &a.szk.rekordyNauczycieli, &a.plan.pulaKlas,
                                 &a.plan.zajeteSale, &a.plan.planNauczycieli[1]})
      EXPECT_TRUE(s->empty());
    EXPECT_EQ(a.szk.kodyKlas, klasy);
    EXPECT_EQ(a.plan.planKlas[1], plan);
    EXPECT_EQ(a.szk.limitBezSali, 2);
  }
  {
    AplikacjaTestowa t;
    files_output::bladOdczytu(t.a);
    ASSERT_EQ(t.dialog.teksty().size(), 1u);
    EXPECT_EQ(t.dialog.teksty()[0],
              "Pliku nie odnaleziono.\r\nBrak danych o tej nazwie lub\r\nniewłaściwie podany katalog.Popraw.");
  }
}

}  // namespace
