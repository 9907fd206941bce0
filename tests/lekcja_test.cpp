// The lesson change over the document alone: a typed code placed and taken
// out with no question and no window, its report, its refusals, and the
// day's clearing, which ends as the cell-by-cell road through the screen did.
#include <gtest/gtest.h>

#include "files_output/plik_planu.h"
#include "platform/errors.h"
#include "support/katalog_tymczasowy.h"
#include "support/planowanie_testowe.h"
#include "timetable/edycja_klas.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/pule.h"
#include "timetable/lekcja.h"
#include "timetable/wpis_lekcji.h"

namespace {

using timetable::Odmowa;
using timetable::ZmianaWpisu;

// The small plan's document as the file gives it, taken from a loaded
// program (the loading road is tested elsewhere).
timetable::Dokument dokumentPlanuMalego() {
  PlanMaly p;
  return p.a.dokument();
}

TEST(Lekcja, PlacingAndTakingOutChangeTheDocumentAndReportTheCells) {
  timetable::Dokument dok = dokumentPlanuMalego();
  timetable::Dokument przed = dok;
  // AB into 1B (grid column 3) at row 3: his cell gets the class code.
  const ZmianaWpisu z = timetable::wpiszLekcje(dok, 1, 3, 3, "AB");
  EXPECT_EQ(z.odmowa, Odmowa::Brak);
  EXPECT_EQ(z.tekstKlasy, "AB");
  EXPECT_EQ(z.kolumnaNowa, 1);
  EXPECT_EQ(z.kolumnaStara, 0);
  EXPECT_EQ(z.C, "1B");
  EXPECT_EQ(dok.plan.planKlas[1].substr(3 * 9 + 6, 3), "AB\t");
  EXPECT_EQ(dok.plan.planNauczycieli[1].substr(5 * 3, 5), "1B   ");
  EXPECT_EQ(dok.ndg.rekord(1).lekcjeZPlanu[0], przed.ndg.rekord(1).lekcjeZPlanu[0] + 1);
  EXPECT_FALSE(z.nicNieUlozone);

  // Taken out again: every string, pool and counter is as it was.
  const ZmianaWpisu u = timetable::wpiszLekcje(dok, 1, 3, 3, "==");
  EXPECT_EQ(u.tekstKlasy, "==");
  EXPECT_EQ(u.kolumnaStara, 1);
  EXPECT_EQ(u.kolumnaNowa, 0);
  EXPECT_EQ(u.pulaKlasy, timetable::znajdzMiejsce(przed, 1, 3, 3, "  ").pulaKlasy);
  EXPECT_EQ(migawka(dok), migawka(przed));
}

TEST(Lekcja, ARefusedCodeChangesNothing) {
  struct Przypadek {
    const char* opis;
    int wiersz, kolumna;
    const char* kod;
    Odmowa odmowa;
    const char* tekst;
  } przypadki[] = {
      // AB teaches 1A at row 2.
      {"a busy teacher", 2, 3, "AB", Odmowa::NauczycielMaLekcje, "CD"},
      // A group code beside a whole-class lesson of 1A at row 2.
      {"a group beside its whole class", 2, 2, "ef", Odmowa::KlasaMaLekcje, "=="},
  };
  for (const Przypadek& c : przypadki) {
    timetable::Dokument dok = dokumentPlanuMalego();
    const timetable::Dokument przed = dok;
    const ZmianaWpisu z = timetable::wpiszLekcje(dok, 1, c.wiersz, c.kolumna, c.kod);
    EXPECT_EQ(z.odmowa, c.odmowa) << c.opis;
    EXPECT_EQ(z.tekstKlasy, c.tekst) << c.opis;
    EXPECT_EQ(dok.plan.planKlas[1], przed.plan.planKlas[1]) << c.opis;
    EXPECT_EQ(dok.plan.pulaKlas, przed.plan.pulaKlas) << c.opis;
    EXPECT_EQ(dok.plan.pulaNauczycieli, przed.plan.pulaNauczycieli) << c.opis;
  }
}

// What the screen shows and keeps after a day is cleared.
struct Ekran {
  Migawka dane;
  std::vector<std::string> klasy, nauczyciele;
  int wiersz, kolumna, wierszN, kolumnaN;
  int nrKlasy, biezacyWiersz;
  long pozycjaKlasy;
  std::string staryKod, pulaBiezacejKlasy, text3;
  bool operator==(const Ekran&) const = default;
};

Ekran ekran(PlanMaly& p) {
  Ekran e{migawka(p.a), {}, {}, p.klasa().row(), p.klasa().col(), p.naucz().row(), p.naucz().col(),
          p.a.zaznaczenie.nrKlasy, p.a.zaznaczenie.biezacyWiersz, p.a.zaznaczenie.pozycjaKlasy,
          p.a.zaznaczenie.staryKod, p.a.zaznaczenie.pulaBiezacejKlasy, p.a.okno.Text3.text()};
  for (platform::Grid* g : {&p.klasa(), &p.naucz()})
    for (int r = 0; r < g->rows(); ++r)
      for (int c = 0; c < g->cols(); ++c) (g == &p.klasa() ? e.klasy : e.nauczyciele).push_back(g->textMatrix(r, c));
  return e;
}

// The clearing as the screen did it before it had the change of its own:
// each lesson cell selected, then the entry of two blanks.
void wyczyscKomorkaPoKomorce(PlanMaly& p) {
  app::Aplikacja& a = p.a;
  auto& w = a.zaznaczenie;
  const int d = w.biezacyDzien;
  platform::Grid& g = p.klasa(d);
  w.usuwanieSeryjne = -1;
  timetable::planZmieniony(a);
  g.setVisible(false);
  p.naucz(d).setVisible(false);
  timetable::zmianaKomorkiKlasy(a, d);
  for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
    for (int j = 1; j <= a.plan.liczbaKolumn[static_cast<size_t>(d)]; ++j) {
      const std::string komorka = p.komorkaPlanu(r, a.plan.klasaKolumny.get(j, d), d).substr(0, 2);
      if (komorka == "==" || komorka == "  ") continue;
      g.selectCell(r, j);
      if (a.plan.blokadyLekcji.get(j, r, d) || g.text() == "==" || g.text() == "  ") continue;
      w.wpis = "  ";
      timetable::wpisLekcji(a, d);
    }
  g.selectCell(2, 1);
  a.okno.Text3.setVisible(true);
  a.okno.text3_bis.setVisible(false);
  w.usuwanieSeryjne = 0;
  a.okno.Panel3D5text.setCaption("");
  w.wpis.clear();
}

TEST(Lekcja, ClearingADayEndsAsTheCellByCellRoadThroughTheScreenDid) {
  // Locked and unlocked lessons, one of them at row 2, column 1 itself, and
  // the selection starting there or elsewhere.
  for (const bool naPoczatku : {false, true}) {
    PlanMaly stara, nowa;
    for (PlanMaly* p : {&stara, &nowa}) {
      p->wpisz(3, 3, "AB");
      p->wpisz(4, 1, "CD");
      p->wybierz(2, 1);
      p->klasa().userMouseDown(platform::mouse::Right, 0, 1, 1, 2, 1);  // unlocks 1A at row 2
      p->klasa().userMouseUp(platform::mouse::Right, 0, 1, 1, 2, 1);
      if (!naPoczatku) p->wybierz(5, 2);
      p->t.dialog.pokazane.clear();
    }
    wyczyscKomorkaPoKomorce(stara);
    timetable::UsuwanieDanych(nowa.a);
    EXPECT_TRUE(nowa.t.dialog.pokazane.empty());
    EXPECT_EQ(ekran(nowa), ekran(stara)) << naPoczatku;
    EXPECT_EQ(nowa.komorkaPlanu(2, 3), "CD\t") << "the locked lesson stays";
    EXPECT_EQ(nowa.komorkaPlanu(3, 3), "==\t");
    EXPECT_EQ(nowa.t.pominieteKroki(), 0);
  }
}

}  // namespace

namespace {

TEST(Lekcja, AClearingWhoseLessonFailsEndsAsTheLessonByLessonRoad) {
  // 1B's record is gone from the class pool, so each of its lessons fails
  // to go out; the clearing passes over them and takes out the rest, as the
  // road of one change at a time does.
  bool bladWidziany = false;
  {
    const int d = 1;
    timetable::Dokument dok = dokumentPlanuMalego();
    timetable::ustawKolumnyKodow(dok.szk, dok.plan, d);
    ASSERT_EQ(timetable::wpiszLekcje(dok, d, 3, 3, "AB").odmowa, Odmowa::Brak);
    ASSERT_EQ(timetable::wpiszLekcje(dok, d, 4, 1, "CD").odmowa, Odmowa::Brak);
    const size_t b = dok.plan.pulaKlas.find("*1B ");
    ASSERT_NE(b, std::string::npos);
    dok.plan.pulaKlas.replace(b + 1, 2, "XB");
    timetable::Dokument wzor = dok;
    const long przed = platform::skippedSteps().count;
    size_t zmianyWzoru = 0;
    for (int r = 1; r <= wzor.szk.liczbaLekcji; ++r)
      for (int j = 1; j <= wzor.plan.liczbaKolumn[static_cast<size_t>(d)]; ++j)
        platform::step([&] {
          const long P = timetable::komorkaKlasy(wzor.szk, r, wzor.plan.klasaKolumny.get(j, d));
          const std::string c = wzor.plan.planKlas[static_cast<size_t>(d)].substr(static_cast<size_t>(P - 1), 2);
          if (c == "  " || c == "==" || c == "..") return;
          const int k = timetable::kolumnaBlokady(wzor, d, j);
          if (k >= 1 && wzor.plan.blokadyLekcji.get(k, r, d)) return;
          timetable::wpiszLekcje(wzor, d, r, j, "  ");
          ++zmianyWzoru;
        });
    const long pominieteWzoru = platform::skippedSteps().count - przed;
    const timetable::CzyszczenieDnia c = timetable::wyczyscDzien(dok, d);
    const long pominiete = platform::skippedSteps().count - przed - pominieteWzoru;
    if (pominieteWzoru > 0) bladWidziany = true;
    EXPECT_EQ(pominiete, pominieteWzoru) << d;
    EXPECT_EQ(c.zmiany.size(), zmianyWzoru) << d;
    EXPECT_EQ(migawka(dok), migawka(wzor)) << d;
  }
  EXPECT_TRUE(bladWidziany);
}

TEST(NumerNauczyciela, OnlyAMatchAtAnEntrysStartIsACode) {
  school_data::DaneSzkoly s;
  // Teacher 1 "A1" with the flags 1 and 0, teacher 2 "10", teacher 3 "CD".
  s.kodyNauczycieli = "A1101011CD10";
  struct {
    const char* kod;
    int numer;
  } przypadki[] = {{"A1", 1}, {"a1", 1}, {"10", 2}, {"CD", 3}, {"cd", 3}, {"11", 0}, {"1C", 0}, {"EF", 0}, {"", 0}};
  for (const auto& c : przypadki) EXPECT_EQ(school_data::numerNauczyciela(s, c.kod), c.numer) << c.kod;
}

}  // namespace

namespace {

// The same steps through the document alone and through the screens: the
// small plan loaded, AB placed in 1B at row 3, CD placed in 1A at row 4 and
// taken out again, AB placed on day 2 and the day cleared, the plan saved.
TEST(Dokument, TheDocumentAloneSavesWhatTheScreensSaveForTheSameSteps) {
  KatalogTymczasowy k;
  const std::string plik = std::string(DORVASK_FIXTURES) + "/plan_maly.kln";

  timetable::Dokument dok;
  files_output::odczytajDokument(dok, plik);
  for (int d = 1; d <= 2; ++d) timetable::ustawKolumnyKodow(dok.szk, dok.plan, d);
  EXPECT_EQ(timetable::wpiszLekcje(dok, 1, 3, 3, "AB").odmowa, Odmowa::Brak);
  EXPECT_EQ(timetable::wpiszLekcje(dok, 1, 4, 1, "CD").odmowa, Odmowa::Brak);
  EXPECT_EQ(timetable::wpiszLekcje(dok, 1, 4, 1, "==").tekstKlasy, "==");
  EXPECT_EQ(timetable::wpiszLekcje(dok, 2, 4, 3, "AB").odmowa, Odmowa::Brak);
  EXPECT_FALSE(timetable::wyczyscDzien(dok, 2).zmiany.empty());
  files_output::zapiszDokument(dok, k / "dokument.kln");

  PlanMaly p;
  p.t.dialog.tak().tak().tak().tak();
  p.wpisz(3, 3, "AB");
  p.wpisz(4, 1, "CD");
  int del = platform::vk::Delete;
  p.klasa().raiseKeyDown(del, 0);
  p.wpisz(4, 3, "AB", 2);
  EXPECT_EQ(p.komorkaPlanu(4, 3, 2), "AB\t");
  p.a.okno.usunac.press();
  files_output::zapiszPlan(p.a, k / "ekrany.kln");

  const std::string ekrany = KatalogTymczasowy::czytaj(k / "ekrany.kln");
  ASSERT_FALSE(ekrany.empty());
  EXPECT_EQ(p.komorkaPlanu(3, 3), "AB\t");
  EXPECT_EQ(p.komorkaPlanu(4, 1), "==\t");
  EXPECT_EQ(p.komorkaPlanu(4, 3, 2), "==\t");
  EXPECT_NE(ekrany, KatalogTymczasowy::czytaj(plik));
  EXPECT_EQ(KatalogTymczasowy::czytaj(k / "dokument.kln"), ekrany);
  EXPECT_EQ(p.t.pominieteKroki(), 0);
}

}  // namespace
