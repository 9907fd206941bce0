#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"
#include "support/limit_plikow.h"
#include "support/szkola_testowa.h"

namespace {

const char* const kPytanie = "Czy przed wyjściem zapisać plan na dysk ?";

// Class 1A registered and its empty plans built, as the class panel's OK
// leaves them, with no change pending: a save writes a plan that loads.
void jednaKlasa(app::Aplikacja& a) {
  a.szk.liczbaLekcji = 12;
  szkola::dodajKlase(a, "1A");
  school_data::budujPlanKlas(a);
  a.szk.klasyZmienione = false;
  a.szk.planKlasPrzebudowany = false;
}

struct Wyjscie : ::testing::Test {
  AplikacjaTestowa t;
  KatalogTymczasowy k;

  // A plan that can be saved and holds an unsaved change.
  void zmienionyPlan() {
    t.a.okno.pic(3).setEnabled(true);
    t.a.okno.zapklas.setEnabled(true);
    t.a.okno.pic(4).setEnabled(false);
    jednaKlasa(t.a);
    t.a.szk.klasyZmienione = true;
  }
  // Chooses "W&yjście"; true when the program ended.
  bool wyjdz() {
    try {
      t.a.okno.wyj.choose();
    } catch (const platform::ProgramEnded&) {
      return true;
    }
    return false;
  }
  void zapiszPod(const std::string& nazwa) { t.fs.fileDialog.answers.push_back({0, nazwa}); }
  void anulujZapis() { t.fs.fileDialog.answers.push_back({platform::err::Cancel, {}}); }
  int pytania() const {
    int n = 0;
    for (const auto& s : t.dialog.teksty()) n += s == kPytanie;
    return n;
  }
};

}  // namespace

TEST_F(Wyjscie, EndsAtOnceWhenThereIsNothingToSave) {
  struct Case { const char* opis; bool pic3, klasa, zmiana; } cases[] = {
      {"no class", true, false, true},
      {"no change", true, true, false},
  };
  for (auto& c : cases) {
    AplikacjaTestowa u;
    u.a.okno.pic(3).setEnabled(c.pic3);
    if (c.klasa) jednaKlasa(u.a);
    u.a.szk.klasyZmienione = c.zmiana;
    EXPECT_THROW(u.a.okno.wyj.choose(), platform::ProgramEnded) << c.opis;
    EXPECT_EQ(u.fs.programEnd.unloaded, 1) << c.opis;  // the window's unload still runs
    EXPECT_EQ(u.fs.programEnd.endedNow, 0) << c.opis;
    EXPECT_TRUE(u.dialog.pokazane.empty()) << c.opis;
    EXPECT_TRUE(u.fs.fileDialog.seen.empty()) << c.opis;
  }
  // Each change flag alone is enough for the question.
  for (int i = 0; i < 5; ++i) {
    AplikacjaTestowa u;
    u.a.okno.pic(3).setEnabled(true);
    jednaKlasa(u.a);
    bool* flagi[] = {&u.a.szk.klasyZmienione, &u.a.szk.nauczycieleZmienieni, &u.a.szk.lekcjeZmienione,
                     &u.a.szk.planKlasPrzebudowany, &u.a.szk.nauczycielePrzebudowani};
    *flagi[i] = true;
    u.dialog.anuluj();
    EXPECT_NO_THROW(u.a.okno.wyj.choose()) << i;
    EXPECT_EQ(u.dialog.teksty(), std::vector<std::string>{kPytanie}) << i;
  }
  // Also while a screen has the save button off: its work is unsaved too,
  // and "Tak" saves it.
  AplikacjaTestowa u;
  u.a.okno.pic(3).setEnabled(false);
  u.a.okno.zapklas.setEnabled(false);
  jednaKlasa(u.a);
  u.a.szk.lekcjeZmienione = true;
  u.dialog.tak();
  u.fs.fileDialog.answers.push_back({0, k / "plan.kln"});
  EXPECT_THROW(u.a.okno.wyj.choose(), platform::ProgramEnded);
  EXPECT_EQ(u.dialog.teksty(), std::vector<std::string>{kPytanie});
  EXPECT_EQ(u.fs.fileDialog.seen.size(), 1u);
  EXPECT_FALSE(KatalogTymczasowy::czytaj(k / "plan.kln").empty());
}

TEST_F(Wyjscie, AnswersOfTheQuestion) {
  // Tak / Nie / Anuluj, and for Tak a save dialog that is cancelled or a save
  // that succeeds.
  struct Case { const char* opis; int przycisk; bool zapis; bool koniec; int unloaded, endedNow, clears; int flaga; } cases[] = {
      {"Tak, save cancelled", 1, false, false, 0, 0, 1, -1},
      {"Tak, save succeeds", 1, true, true, 0, 1, 0, -1},
      {"Nie", 2, false, true, 1, 0, 0, 0},
      {"Anuluj", 3, false, false, 0, 0, 1, 0},
  };
  for (auto& c : cases) {
    AplikacjaTestowa u;
    KatalogTymczasowy kat;
    u.a.okno.pic(3).setEnabled(true);
    u.a.okno.pic(4).setEnabled(false);
    jednaKlasa(u.a);
    u.a.szk.klasyZmienione = true;
    u.dialog.dodaj({c.przycisk, false, {}});
    if (c.zapis) u.fs.fileDialog.answers.push_back({0, kat / "plan.kln"});
    bool koniec = false;
    try {
      u.a.okno.wyj.choose();
    } catch (const platform::ProgramEnded&) {
      koniec = true;
    }
    EXPECT_EQ(koniec, c.koniec) << c.opis;
    ASSERT_EQ(u.dialog.pokazane.size(), 1u) << c.opis;
    EXPECT_EQ(u.dialog.teksty()[0], kPytanie);
    EXPECT_EQ(u.dialog.pokazane[0].przyciski, (std::vector<std::string>{"Tak", "Nie", "Anuluj"}));
    EXPECT_EQ(u.fs.programEnd.unloaded, c.unloaded) << c.opis;
    EXPECT_EQ(u.fs.programEnd.endedNow, c.endedNow) << c.opis;
    EXPECT_EQ(u.fs.clipboard.clears, c.clears) << c.opis;
    EXPECT_EQ(u.a.widok.wyjsciePoZapisie, c.flaga) << c.opis;
    EXPECT_EQ(u.fs.fileDialog.seen.size(), c.przycisk == 1 ? 1u : 0u) << c.opis;
    if (c.zapis) {
      EXPECT_TRUE(KatalogTymczasowy::istnieje(kat / "plan.kln")) << c.opis;
    }
  }
}

TEST_F(Wyjscie, AfterACancelledSaveTheNextSuccessfulSaveEndsTheProgram) {
  zmienionyPlan();
  t.dialog.tak();
  anulujZapis();
  EXPECT_FALSE(wyjdz());
  EXPECT_EQ(t.fs.programEnd.endedNow, 0);
  zapiszPod(k / "plan.kln");
  EXPECT_THROW(t.a.okno.zapklas.choose(), platform::ProgramEnded);
  EXPECT_EQ(t.fs.programEnd.endedNow, 1);
  EXPECT_EQ(t.fs.programEnd.unloaded, 0);  // ended at once: no unload
  EXPECT_TRUE(KatalogTymczasowy::istnieje(k / "plan.kln"));
}

TEST_F(Wyjscie, AFailedSaveLeavesTheProgramRunningAndThePlanUnsaved) {
  zmienionyPlan();
  t.a.szk.klasyZmienione = false;
  t.a.szk.lekcjeZmienione = true;
  t.a.szk.planKlasPrzebudowany = true;
  t.a.szk.nauczycielePrzebudowani = true;
  // The file may grow only a little: the writer clears flags as it goes and
  // then fails on a long pool.
  t.a.plan.pulaNauczycieli = std::string(200000, 'x');
  t.dialog.tak();
  zapiszPod(k / "plan.kln");
  bool koniec = false;
  {
    LimitRozmiaruPlikow limit(4096);
    koniec = wyjdz();
  }

  EXPECT_FALSE(koniec);
  EXPECT_EQ(t.fs.programEnd.endedNow, 0);
  EXPECT_EQ(t.fs.clipboard.clears, 1);
  EXPECT_TRUE(t.a.szk.lekcjeZmienione);
  EXPECT_TRUE(t.a.szk.planKlasPrzebudowany);
  EXPECT_TRUE(t.a.szk.nauczycielePrzebudowani);
  EXPECT_FALSE(t.a.szk.klasyZmienione);
  // The next exit still offers to save.
  t.dialog.anuluj();
  EXPECT_FALSE(wyjdz());
  EXPECT_EQ(pytania(), 2);
}

// Closing the window's frame: with unsaved work the exit command's question,
// with nothing changed the unload at once. The front-end asks QueryUnload,
// then unloads unless it was cancelled.
TEST(ZamkniecieOkna, ClosingTheFrameOverUnsavedWorkAsksTheExitsQuestion) {
  struct Case { const char* opis; bool zmiana; int przycisk; bool zapis; bool zamkniete, zapisane, geometria; } cases[] = {
      {"nothing changed", false, 0, false, true, false, true},
      {"Tak, saved", true, 1, true, true, true, false},  // ends inside the save, no unload
      {"Tak, save cancelled", true, 1, false, false, false, false},
      {"Nie", true, 2, false, true, false, true},
      {"Anuluj", true, 3, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opis);
    AplikacjaTestowa u;
    KatalogTymczasowy kat;
    u.a.widok.sciezka = kat.sciezka.string();
    jednaKlasa(u.a);
    u.a.okno.pic(3).setEnabled(true);
    u.a.szk.lekcjeZmienione = c.zmiana;
    if (c.przycisk) u.dialog.dodaj({c.przycisk, false, {}});
    if (c.zapis) u.fs.fileDialog.answers.push_back({0, kat / "plan.kln"});
    u.fs.clipboard.content = "x";

    bool zamkniete = false;
    try {
      int anuluj = 0;
      u.a.okno.QueryUnload(anuluj);
      if (anuluj == 0) {
        u.a.okno.Unload();
        zamkniete = true;
      }
    } catch (const platform::ProgramEnded&) {
      zamkniete = true;
    }
    EXPECT_EQ(zamkniete, c.zamkniete);
    EXPECT_EQ(u.dialog.teksty(), c.zmiana ? std::vector<std::string>{kPytanie} : std::vector<std::string>{});
    EXPECT_EQ(KatalogTymczasowy::istnieje(kat / "plan.kln"), c.zapisane);
    EXPECT_EQ(KatalogTymczasowy::istnieje(kat / "param.dat"), c.geometria);
    EXPECT_EQ(u.fs.programEnd.endedNow, c.zapisane ? 1 : 0);
    // A window that stays open is one the exit left open: clipboard cleared,
    // the work still unsaved.
    if (!c.zamkniete) {
      EXPECT_EQ(u.fs.clipboard.content, "");
      EXPECT_TRUE(u.a.szk.lekcjeZmienione);
    }
  }
}
