#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/ekrany.h"
#include "support/katalog_tymczasowy.h"

namespace {

const char* const kPytanie = "Czy przed wyjściem zapisać plan na dysk ?";
const char* const kBladZapisu = "Pliku nie można zapisać.\r\nBłędna nazwa pliku lub\r\nbrak takiego katalogu.Popraw";

// A school entered through the screens, changed in the class panel, and
// saved on the way out.
struct ZapisPrzyWyjsciu : Ekrany {
  // Chooses "W&yjście"; true when the program ended.
  bool wyjdz() {
    try {
      o.wyj.choose();
    } catch (const platform::ProgramEnded&) {
      return true;
    }
    return false;
  }
  void zapiszPod(const std::string& plik) { t.fs.fileDialog.answers.push_back({0, plik}); }
};

// Loads a file into a program of its own; the messages it showed, empty when
// the file was taken.
std::vector<std::string> wczytaj(Ekrany& e, const std::string& plik) {
  e.t.fs.fileDialog.answers.push_back({0, plik});
  e.o.pic(2).press();
  std::vector<std::string> r = e.komunikaty();
  for (const auto& m : e.t.fs.messageBox.shown) r.push_back(m);
  return r;
}

enum class Zmiana { Dodana, Usunieta, Podzielona };
enum class Chwila { PrzedGodzinami, PoGodzinach, PanelOtwarty };

}  // namespace

// Classes 1A and 3C, teacher AB with room 101; then, at the moment given, a
// class added, deleted or split in the class panel, and the program left
// through "W&yjście", "Tak". Whatever the moment, the file written loads
// and saves back to the same bytes.
TEST(ZapisPrzyWyjsciu, TheExitSaveWritesAPlanThatLoadsAndSavesBackTheSame) {
  struct Case { const char* opis; Zmiana zmiana; Chwila chwila; } cases[] = {
      {"added before the hours", Zmiana::Dodana, Chwila::PrzedGodzinami},
      {"deleted before the hours", Zmiana::Usunieta, Chwila::PrzedGodzinami},
      {"split before the hours", Zmiana::Podzielona, Chwila::PrzedGodzinami},
      {"added after the hours", Zmiana::Dodana, Chwila::PoGodzinach},
      {"deleted after the hours", Zmiana::Usunieta, Chwila::PoGodzinach},
      {"split after the hours", Zmiana::Podzielona, Chwila::PoGodzinach},
      {"added, panel open", Zmiana::Dodana, Chwila::PanelOtwarty},
      {"deleted, panel open", Zmiana::Usunieta, Chwila::PanelOtwarty},
      {"split, panel open", Zmiana::Podzielona, Chwila::PanelOtwarty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opis);
    KatalogTymczasowy k;
    const std::string raz = k / "exit2.kln", dwa = k / "znowu.kln";
    {
      ZapisPrzyWyjsciu e;
      e.o.pic(4).press();
      e.klasa("1a");
      e.klasa("3c");
      e.ok();  // the first OK offers to save: the dialog is cancelled
      e.o.pic(5).press();
      e.sala("101");
      e.nauczyciel("Nowak", "ab");
      e.ok();
      if (c.chwila != Chwila::PrzedGodzinami) {
        e.o.pic(6).press();
        e.godziny(1, 1, "3");
        e.o.koniec_grid.press();
      }
      e.o.pic(4).press();
      switch (c.zmiana) {
        case Zmiana::Dodana: e.klasa("2b"); break;
        case Zmiana::Usunieta:
          ASSERT_GE(e.wybierzKlase("3C"), 0);
          e.usun();
          break;
        case Zmiana::Podzielona:
          ASSERT_GE(e.wybierzKlase("1A"), 0);
          e.o.Check3d1.userClick();
          break;
      }
      if (c.chwila != Chwila::PanelOtwarty) e.ok();
      e.t.dialog.tak();
      e.zapiszPod(raz);
      EXPECT_TRUE(e.wyjdz());
      EXPECT_EQ(e.komunikaty(), std::vector<std::string>{kPytanie});
    }
    Ekrany drugi;
    EXPECT_EQ(wczytaj(drugi, raz), std::vector<std::string>{});
    drugi.t.fs.fileDialog.answers.push_back({0, dwa});
    drugi.o.pic(3).press();
    ASSERT_TRUE(KatalogTymczasowy::istnieje(dwa));
    EXPECT_TRUE(KatalogTymczasowy::czytaj(dwa) == KatalogTymczasowy::czytaj(raz));
  }
}

// A plan whose strings disagree (here a day plan one cell short) is not
// written: the old file stays, the user is told, the change flags stay set
// and the exit goes on offering to save.
TEST(ZapisPrzyWyjsciu, APlanThatWouldNotLoadIsNotWritten) {
  KatalogTymczasowy k;
  const std::string plik = k / "plan.kln";
  ZapisPrzyWyjsciu e;
  e.szkola();
  e.godziny(1, 1, "2");
  e.o.koniec_grid.press();
  e.zapiszPod(plik);
  e.o.pic(3).press();
  const std::string stary = KatalogTymczasowy::czytaj(plik);
  ASSERT_FALSE(stary.empty());
  ASSERT_EQ(wczytaj(*std::make_unique<Ekrany>(), plik), std::vector<std::string>{});

  e.a.szk.lekcjeZmienione = true;
  e.a.szk.nauczycieleZmienieni = true;
  e.a.plan.planNauczycieli[2].resize(e.a.plan.planNauczycieli[2].size() - 5);
  e.t.dialog.pokazane.clear();
  e.zapiszPod(plik);
  e.o.pic(3).press();
  EXPECT_EQ(e.komunikaty(), std::vector<std::string>{kBladZapisu});
  EXPECT_TRUE(KatalogTymczasowy::czytaj(plik) == stary);
  EXPECT_EQ(k.pliki(), 1u);
  EXPECT_TRUE(e.a.szk.lekcjeZmienione);
  EXPECT_TRUE(e.a.szk.nauczycieleZmienieni || e.a.szk.nauczycielePrzebudowani);

  // On the exit road the program goes on and asks again next time.
  e.t.dialog.pokazane.clear();
  e.t.dialog.tak().ok();
  e.zapiszPod(plik);
  EXPECT_FALSE(e.wyjdz());
  EXPECT_EQ(e.komunikaty(), (std::vector<std::string>{kPytanie, kBladZapisu}));
  EXPECT_TRUE(KatalogTymczasowy::czytaj(plik) == stary);
  e.t.dialog.pokazane.clear();
  e.t.dialog.anuluj();
  EXPECT_FALSE(e.wyjdz());
  EXPECT_EQ(e.komunikaty(), std::vector<std::string>{kPytanie});
}

// Deleting a teacher takes his code out together with his list entry, also
// when a step after it fails (here the focus cannot go back to the surname
// box): a list without him and strings with his code would make a plan the
// program refuses.
TEST(ZapisPrzyWyjsciu, ADeletedTeacherLeavesNoCodeBehind) {
  KatalogTymczasowy k;
  AplikacjaTestowa t;  // not Ekrany: one step is made to fail here
  auto& o = t.a.okno;
  const auto pisz = [](platform::TextBox& b, const std::string& tekst) {
    b.raiseGotFocus();
    b.typeText(tekst);
  };
  o.pic(4).press();
  pisz(o.Text1, "1A");
  o.Text1.type(13);
  o.wyborKlasy(2).press();
  o.pic(5).press();
  pisz(o.Text4, "10");
  o.Text4.raiseKeyDown(platform::vk::Return);
  for (const char* n : {"Nowak", "Lis"}) {
    pisz(o.Text2, n);
    o.Text2.type(13);
    o.kod.typeText(std::string(n) == "Nowak" ? "AB" : "CD");
    o.kod.type(13);
  }
  o.wyborKlasy(2).press();
  ASSERT_EQ(t.a.szk.kodyNauczycieli, "AB10CD10");
  o.pic(5).press();
  o.nau.setListIndex(0);
  const long przed = t.pominieteKroki();
  o.Text2.setEnabled(false);
  o.wyborKlasy(1).press();
  EXPECT_EQ(t.pominieteKroki(), przed + 1);  // the focus that could not move
  EXPECT_EQ(o.nau.listCount(), 1);
  EXPECT_EQ(t.a.szk.kodyNauczycieli, "CD10");
  o.Text2.setEnabled(true);
  t.dialog.tak();
  t.fs.fileDialog.answers.push_back({0, k / "plan.kln"});
  EXPECT_THROW(o.wyj.choose(), platform::ProgramEnded);
  Ekrany drugi;
  EXPECT_EQ(wczytaj(drugi, k / "plan.kln"), std::vector<std::string>{});
}
