/*
 * Runs the automatic placement from the planning buttons: a whole day, one row, one class, one
 * teacher or teachers first. Each handler sets the hourglass and trybWidoku 2, builds a context
 * for the current day with kontekstDnia, and hands it to a placement routine that works on the
 * document. Afterwards trybWidoku returns to 0 before the day's grids are redrawn from the plan
 * strings and a cell is selected. Progress reaches the screen through observer objects that the
 * context points to.
 */
#include "timetable/przyciski_ukladania.h"

#include <algorithm>
#include <cmath>

#include "app/aplikacja.h"
#include "platform/errors.h"
#include "timetable/edycja_klas.h"
#include "timetable/ekran_planu.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/kroki_ukladania.h"
#include "timetable/uklad_czesci.h"
#include "platform/cp1250.h"

namespace timetable {

using platform::step;

namespace {

// Sets the pointer on the window and, where the application has a pointer service, there too; the
// service is optional and is tested first.
void wskaznik(app::Aplikacja& a, int ksztalt) {
  a.okno.setMousePointer(ksztalt);
  if (a.sv.pointer) a.sv.pointer->set(ksztalt);
}

void odswiezEkran(app::Aplikacja& a) {
  if (a.sv.refresh) a.sv.refresh->now();
}

// The progress bar of a whole-day press: it grows by krokPostepu a run and
// is full once 50 runs followed the first; the panel clips what grows on.
struct PostepNacisku : ObserwatorUkladania {
  PostepNacisku(app::Aplikacja& a, double krok) : a(a), krokPostepu(krok) {}
  app::Aplikacja& a;
  double krokPostepu;
  void postepProby(int licznikProb) override {
    auto& o = a.okno;
    step([&] {
      o.Label3.setWidth(o.Label3.width() + krokPostepu);
      // The last width is set outright, not summed, so the bar ends exactly at the panel's width
      // less 150 whatever it started from.
      if (licznikProb == 50) o.Label3.setWidth(o.Panel3d5.width() - 150);
    });
    odswiezEkran(a);
  }
};

// After a press: the grids of the day show the plan strings again.
void odswiezSiatkiDnia(app::Aplikacja& a, int d) {
  // Both marks are cleared before zmienDzien, so that the switch to the day fills the grids anew
  // instead of keeping what they showed before the run.
  a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = 0;
  a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = 0;
  zmienDzien(a, d);
}

// Nothing placed any more: the class data may change again.
void pulePelne(app::Aplikacja& a) {
  // The pool holds the lessons still to place, so a pool at its full length means that none is
  // placed. An empty pool string passes as well.
  if (a.plan.pulaKlas.empty() || static_cast<long>(a.plan.pulaKlas.size()) == a.szk.pelnaDlugoscPuli) {
    a.okno.dostepDoDanychKlas(true);
  }
}

// The shared course of the two whole-day buttons, which differ only in the kind of placement
// passed in. The grids stay hidden from the first step until the redraw is done, and the selection
// state is cleared before the run and worked out again after it.
void nacisnijDzien(app::Aplikacja& a, RodzajUkladania rodzaj) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const int d = w.biezacyDzien;
  platform::Grid& kl = o.klasa(d);
  platform::Grid& na = o.naucz(d);
  // Both values are declared outside the step because the progress bar and the closing pointer
  // change need them after the lambda has ended.
  int wskaznikOkna = platform::pointer::Default;
  double krok = 0;
  step([&] {
    kl.setVisible(false);
    na.setVisible(false);
  });
  step([&] {
    wskaznikOkna = o.mousePointer();
    // With a panel 5150 wide the step is 5000 / 50 = 100 for each run.
    krok = (o.Panel3d5.width() - 150) / 50;
  });
  // The day's clearing leaves what the selection of its last cell sets.
  step([&] {
    w.usuwanieSeryjne = 0;
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
    o.Panel3D5text.setCaption("");
    w.wpis.clear();
  });
  a.widok.trybWidoku = 2;
  wskaznik(a, platform::pointer::Hourglass);
  step([&] { o.Label3.setVisible(true); });
  odswiezEkran(a);

  KontekstUkladania c = kontekstDnia(a, d);
  PostepNacisku postep(a, krok);
  // The context keeps the address of a local object, so it must not be used for placing once this
  // function returns.
  c.obserwator = &postep;
  const WynikUkladania wynik = ukladajDzien(c, rodzaj);
  // The run works on the context's own class code; it is copied back so that the selection state
  // holds the one the run ended with.
  w.kodKlasy = c.kodKlasy;

  koniecUkladania(a);
  step([&] { kl.selectCell(2, 1); });
  // The grids come back from the strings: the restored best run, or the
  // last one.
  step([&] {
    if (wynik.odtworzono) {
      a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = 0;
      a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = 0;
    }
    odswiezSiatkiDnia(a, d);
  });
  step([&] {
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
  });
  // Called a second time because the redraw came after the first call; it puts the current cell
  // back to row 2, column 1.
  koniecUkladania(a);
  step([&] {
    // This has to follow koniecUkladania, which sets the default pointer and would overwrite the
    // restored one.
    wskaznik(a, wskaznikOkna);
    kl.setVisible(true);
    na.setVisible(true);
    kl.setFocus();
  });
  // The selection state follows the current cell and the pools as they
  // are now.
  step([&] { zmianaKomorkiKlasy(a, d); });
  pulePelne(a);
}

}  // namespace

// Gathers what a run needs for day d: the document, the placement state, the planning figures and
// the class grid's current cell. The figures are copied as they stand, so they must be computed
// beforehand, and the cell is read here, so moving it later does not change the context.
KontekstUkladania kontekstDnia(app::Aplikacja& a, int d) {
  KontekstUkladania c(a.dokument(), a.ukladanie, d);
  c.sredniaLekcji = a.liczby.sredniaLekcji;
  c.celDzienny = a.liczby.celDzienny;
  const platform::Grid& kl = a.okno.klasa(d);
  c.wiersz = kl.row();
  c.kolumna = kl.col();
  return c;
}

// Puts the screen back after a run: bar hidden, current cell at row 2, column 1, trybWidoku 0 and
// the default pointer. It takes the day from the selection state, not from a context. The width of
// 10 is where the next run's bar starts growing.
void koniecUkladania(app::Aplikacja& a) {
  auto& o = a.okno;
  const int d = a.zaznaczenie.biezacyDzien;
  step([&] {
    o.Label3.setVisible(false);
    o.Label3.setWidth(10);
  });
  step([&] { o.Panel3d5.setVisible(true); });
  step([&] {
    platform::Grid& kl = o.klasa(d);
    kl.setRow(2);
    kl.setCol(1);
  });
  a.widok.trybWidoku = 0;
  wskaznik(a, platform::pointer::Default);
}

void Command9Klik(app::Aplikacja& a) { nacisnijDzien(a, RodzajUkladania::Wierszami); }
void Command11Klik(app::Aplikacja& a) { nacisnijDzien(a, RodzajUkladania::Klasami); }
void Command3Klik(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const int d = w.biezacyDzien;
  // With no row chosen yet the run takes row 1.
  if (w.biezacyWiersz == 0) w.biezacyWiersz = 1;
  wskaznik(a, platform::pointer::Hourglass);
  // The local copy keeps the row for the closing selectCell, even if the steps in between move the
  // selection.
  const int wiersz = w.biezacyWiersz;
  a.widok.trybWidoku = 2;
  KontekstUkladania c = kontekstDnia(a, d);
  ukladajGodzine(c, wiersz);
  step([&] {
    o.Label3.setVisible(false);
    o.klasa(d).setEnabled(true);
    o.klasa(d).setFocus();
  });
  a.widok.trybWidoku = 0;
  wskaznik(a, platform::pointer::Default);
  step([&] { odswiezSiatkiDnia(a, d); });
  step([&] { o.klasa(d).selectCell(wiersz, 1); });
  o.Text3.setVisible(true);
  o.text3_bis.setVisible(false);
}

void Command6Klik(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const int d = w.biezacyDzien;
  int kolumna = o.klasa(d).col();
  // A column outside the day's class columns falls back to the first: with 12 columns, both 0 and
  // 13 become 1.
  if (kolumna == 0 || kolumna > a.plan.liczbaKolumn[static_cast<size_t>(d)]) kolumna = 1;
  if (w.biezacyWiersz == 0) w.biezacyWiersz = 1;
  wskaznik(a, platform::pointer::Hourglass);
  const int wiersz = w.biezacyWiersz;
  a.widok.trybWidoku = 2;
  KontekstUkladania c = kontekstDnia(a, d);
  ukladajKlase(c, wiersz, kolumna, d);
  step([&] {
    o.klasa(d).setEnabled(true);
    o.Label3.setVisible(false);
    o.klasa(d).setFocus();
  });
  a.widok.trybWidoku = 0;
  wskaznik(a, platform::pointer::Default);
  step([&] { odswiezSiatkiDnia(a, d); });
  step([&] { o.klasa(d).selectCell(wiersz, kolumna); });
  o.Text3.setVisible(true);
  o.text3_bis.setVisible(false);
}

namespace {

// The one-teacher run's progress bar: it grows a row at a time up to the
// panel's width less 160 twips.
struct PostepNauczyciela : ObserwatorUkladania {
  explicit PostepNauczyciela(app::Aplikacja& a) : a(a) {}
  app::Aplikacja& a;
  void postepWiersza(int m) override {
    auto& o = a.okno;
    step([&] {
      const double W = o.Panel3d5.width();
      const double koniec = W - 160;
      if (o.Label3.width() < koniec) {
        // The first factor is a double, so nothing after the floor is cut to whole numbers. With W
        // = 6000, 40 characters of teacher codes, 5 days and m = 25: floor(6000 / 41) = 146, and
        // 146 * 5 * 15 / 25 = 438. The min below keeps the bar from passing W - 160 = 5840.
        const double krok = std::floor(W / (static_cast<double>(a.szk.kodyNauczycieli.size()) + 1)) * a.szk.liczbaDni * 15 / m;
        o.Label3.setWidth(std::min(o.Label3.width() + krok, koniec));
      } else {
        o.Label3.setWidth(koniec);
      }
    });
    odswiezEkran(a);
  }
};

}  // namespace

void Command2Klik(app::Aplikacja& a) {
  auto& o = a.okno;
  const int d = a.zaznaczenie.biezacyDzien;
  a.zapytaj(platform::cp1250("Podaj kod nauczyciela\r\nktórego chcesz wprowadzić : "), 2);
  const std::string kod = a.kom.tekstWpisany;
  // Only a two-character answer is looked up. Any other gives 0, which leads to the message below,
  // except that an empty answer ends the press without a word.
  const long p = kod.size() == 2 ? pozycjaNauczyciela(a.szk, kod) : 0;
  if (p > 0) {
    step([&] {
      o.Label3.setVisible(true);
      o.Panel3D5text.setCaption("");
    });
    wskaznik(a, platform::pointer::Hourglass);
    a.widok.trybWidoku = 2;
    KontekstUkladania c = kontekstDnia(a, d);
    PostepNauczyciela postep(a);
    c.obserwator = &postep;
    const bool zaczeta = ukladajNauczyciela(c, kod, p, true);
    // A run that never started needs no full reset; only the pointer, the bar and trybWidoku, all
    // changed just above, are put back.
    if (zaczeta) {
      koniecUkladania(a);
    } else {
      wskaznik(a, platform::pointer::Default);
      step([&] { o.Label3.setVisible(false); });
      a.widok.trybWidoku = 0;
    }
    step([&] { o.klasa(d).setEnabled(true); });
    step([&] { odswiezSiatkiDnia(a, d); });
    step([&] { o.klasa(d).selectCell(2, 1); });
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
  } else if (!kod.empty()) {
    a.zapytaj(platform::cp1250("Brak nauczyciela o takim kodzie.Popraw."), 0);
  }
}

// Places the teachers first for the whole day. Like the other whole-day presses it hides both
// grids until the redraw, but it sets no observer, so no progress bar is moved from here.
void Command10Klik(app::Aplikacja& a) {
  auto& o = a.okno;
  const int d = a.zaznaczenie.biezacyDzien;
  platform::Grid& kl = o.klasa(d);
  platform::Grid& na = o.naucz(d);
  step([&] {
    kl.setVisible(false);
    na.setVisible(false);
  });
  // Read before the hourglass is set, so that the closing step can restore the window's own
  // pointer after koniecUkladania has set the default one.
  const int wskaznikOkna = o.mousePointer();
  wskaznik(a, platform::pointer::Hourglass);
  a.widok.trybWidoku = 2;
  KontekstUkladania c = kontekstDnia(a, d);
  const WynikNauczycieli wynik = ukladajNauczycieliNajpierw(c);
  koniecUkladania(a);
  step([&] {
    if (wynik.odtworzono) {
      a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = 0;
      a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = 0;
    }
    odswiezSiatkiDnia(a, d);
  });
  step([&] { kl.selectCell(2, 1); });
  step([&] {
    kl.setVisible(true);
    na.setVisible(true);
  });
  step([&] { wskaznik(a, wskaznikOkna); });
  step([&] { kl.setFocus(); });
  pulePelne(a);
}

// Ties the six placement buttons to their handlers. The lambdas hold the application by reference,
// so it has to live as long as the buttons can be clicked.
void polaczUkladanie(app::Aplikacja& a) {
  auto& o = a.okno;
  platform::podlacz(o.Command9.Click, [&a] { Command9Klik(a); });
  platform::podlacz(o.Command11.Click, [&a] { Command11Klik(a); });
  platform::podlacz(o.Command3.Click, [&a] { Command3Klik(a); });
  platform::podlacz(o.Command6.Click, [&a] { Command6Klik(a); });
  platform::podlacz(o.Command2.Click, [&a] { Command2Klik(a); });
  platform::podlacz(o.Command10.Click, [&a] { Command10Klik(a); });
}

}  // namespace timetable
