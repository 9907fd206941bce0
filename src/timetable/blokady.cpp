#include "timetable/blokady.h"

#include <algorithm>

#include "platform/errors.h"
#include "app/aplikacja.h"
#include "timetable/edycja_klas.h"
#include "timetable/kolory.h"
#include "timetable/pule.h"
#include "timetable/komorki_planu.h"
#include "timetable/ulozone_lekcje.h"

namespace timetable {

using platform::step;

namespace {

// The lock flags go up to this grid column, as far as the plan file keeps them.
constexpr int kOstatniaKolumna = 100;


void podpisBlokady(app::Aplikacja& a, int d) {
  a.okno.blokada.setCaption(a.plan.blokadaDnia[static_cast<size_t>(d)] != 0 ? "&Blokada (jest)"
                                                                            : "&Blokada (brak)");
}

// Paints cell (r, c) of a hidden grid; the current cell moves, no handler acts.
void pomaluj(platform::Grid& g, int r, int c, platform::Colour kolor) {
  g.setRow(r);
  g.setCol(c);
  g.setCellBackColor(kolor);
}

// After a day command: the grid back on screen, the view as it was, the
// current cell on row 2, column 1 and the focus on the grid.
void pokazPoKomendzie(app::Aplikacja& a, platform::Grid& g, int widok) {
  step([&] { g.setVisible(true); });
  a.widok.trybWidoku = widok;
  step([&] {
    g.setRow(2);
    g.setCol(1);
  });
  step([&] { g.setFocus(); });
}

}  // namespace

// A lesson's lock is kept under its class's column of the codes view, the
// numbering of the day commands and the whole-day removals, whichever view
// set it.
void przelaczBlokade(app::Aplikacja& a, int d) {
  platform::Grid& g = a.okno.klasa(d);
  const int r = g.row(), c = g.col();
  if (r < 1 || c < 1) return;
  if (wolnaLubZamknieta(g.text())) return;
  const int kolumna = kolumnaBlokady(a, d, c);
  if (kolumna < 1 || kolumna > kOstatniaKolumna) return;
  if (g.cellBackColor() == kolor::Blokada) {
    g.setCellBackColor(kolor::Bialy);
    a.plan.blokadyLekcji.set(kolumna, r, d, false);
  } else {
    g.setCellBackColor(kolor::Blokada);
    a.plan.blokadyLekcji.set(kolumna, r, d, true);
  }
}

void myszWGoreKlasy(app::Aplikacja& a, int d, int przycisk) {
  if (przycisk != platform::mouse::Right || !a.okno.klasa(d).visible()) return;
  step([&] { przelaczBlokade(a, d); });
}

void klikKlasy(app::Aplikacja& a, int d) {
  if (!a.okno.klasa(d).visible()) return;
  if (a.okno.blok.value() == 1) step([&] { przelaczBlokade(a, d); });
  planZmieniony(a);
}

// The day lock tells a lesson from the day plan, as the cells of the
// subjects view all hold six characters, and flags each lesson under its
// class's column of the codes view, the columns by which the whole-day
// removals read the locks; the grid on screen is painted where it shows the
// lesson.
void zablokujDzien(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& p = a.plan;
  const int d = a.zaznaczenie.biezacyDzien;
  if (d < 1 || d > 6) return;
  platform::Grid& g = o.klasa(d);
  if (!g.visible()) return;
  const int widok = a.widok.trybWidoku;
  a.widok.trybWidoku = 2;
  step([&] { g.setVisible(false); });
  bool zablokowano = false;
  const std::vector<int> kolumny = kolumnyKodow(a, d);
  for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
    for (int c = 1; c <= p.liczbaKolumn[static_cast<size_t>(d)]; ++c)
      step([&] {
        const int k = p.klasaKolumny.get(c, d);
        const auto f = std::find(kolumny.begin() + 1, kolumny.end(), k);
        if (f == kolumny.end()) return;
        const int kolumna = static_cast<int>(f - kolumny.begin());
        if (kolumna > kOstatniaKolumna) return;
        const bool lekcja = lekcjaWPlanie(a, d, r, k);
        p.blokadyLekcji.set(kolumna, r, d, lekcja);
        if (!lekcja) return;
        zablokowano = true;
        pomaluj(g, r, c, kolor::Blokada);
      });
  if (zablokowano) {
    p.blokadaDnia[static_cast<size_t>(d)] = -1;
    step([&] { podpisBlokady(a, d); });
  }
  pokazPoKomendzie(a, g, widok);
}

// The day unlock clears the flags of every column of the day, in the codes
// view's numbering and in the grid's own.
void odblokujDzien(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& p = a.plan;
  const int d = a.zaznaczenie.biezacyDzien;
  if (d < 1 || d > 6) return;
  platform::Grid& g = o.klasa(d);
  if (!g.visible()) return;
  const int widok = a.widok.trybWidoku;
  a.widok.trybWidoku = 2;
  p.blokadaDnia[static_cast<size_t>(d)] = 0;
  step([&] { podpisBlokady(a, d); });
  step([&] { g.setVisible(false); });
  const int naEkranie = p.liczbaKolumn[static_cast<size_t>(d)];
  const int J = std::max(naEkranie, static_cast<int>(kolumnyKodow(a, d).size()) - 1);
  for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
    for (int c = 1; c <= J && c <= kOstatniaKolumna; ++c)
      step([&] {
        p.blokadyLekcji.set(c, r, d, false);
        if (r < g.rows() && c < g.cols() && c <= naEkranie) pomaluj(g, r, c, kolor::Bialy);
      });
  pokazPoKomendzie(a, g, widok);
}

}  // namespace timetable
