/*
 * Clears either the lessons of one day or all weekly hours, depending on whether frame3d1 is
 * enabled, after a question that can still stop it. usunacKlik picks the branch and puts the
 * pointer back afterwards. The day branch leaves the removal itself to timetable::UsuwanieDanych
 * and sets the widgets before and after it; the hours branch empties the grid cells and then has
 * wyzerujGodziny reset the data behind them.
 */
#include "school_data/czyszczenie_danych.h"

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "school_data/godziny_lekcji.h"
#include "shell/sloty.h"
#include "timetable/edycja_klas.h"
#include "timetable/komorki_planu.h"

namespace school_data {

using platform::step;

namespace {

void wskaznik(app::Aplikacja& a, int ksztalt) {
  if (a.sv.pointer) a.sv.pointer->set(ksztalt);
}

// The day shown loses every lesson that is not locked.
void wyczyscDzien(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  const std::string pytanie = platform::cp1250(" Czy napewno chcesz usunąć wprowadzone dane ? ") + "\r\n" +
                              platform::cp1250("Wszystkie zmiany będą utracone.");
  // Only the answer -1 goes on; nothing has been changed before this point.
  if (a.zapytaj(pytanie, -1) != -1) return;
  const int d = w.biezacyDzien;
  // klasa and naucz are indexed by the day below, so a number outside 1 to 6 ends here.
  if (d < 1 || d > 6) return;
  step([&] {
    a.widok.trybWidoku = 0;
    wskaznik(a, platform::pointer::Hourglass);
    o.Panel3D5text.setCaption("Usuwanie danych.");
  });
  step([&] {
    o.klasa(d).setRow(1);
    o.klasa(d).setCol(1);
  });
  // The walk that a whole-day placement also runs first.
  timetable::UsuwanieDanych(a);
  step([&] {
    o.klasa(d).setVisible(true);
    o.naucz(d).setVisible(true);
    o.klasa(d).setRow(2);
    o.klasa(d).setCol(1);
  });
  step([&] {
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
    o.klasa(d).setFocus();
    o.text_sale.setCaption("wolnych sal :" + shell::liczba(a.szk.liczbaSal));
  });
  w.usuwanieSeryjne = 0;
  o.Panel3D5text.setCaption("");
  w.wpis.clear();
}

// Every weekly hour back to zero, both pools empty.
void wyczyscGodziny(app::Aplikacja& a) {
  auto& o = a.okno;
  const std::string pytanie =
      platform::cp1250(" Czy napewno chcesz usunąć ") + "\r\n" + "      wszystkie dane lekcyjne ?";
  if (a.zapytaj(pytanie, -1) != -1) return;
  a.szk.lekcjeZmienione = true;
  o.Panel3d5.setVisible(false);
  step([&] {
    platform::Grid& g = o.grid;
    // Row 0 and column 0 are skipped and keep their text.
    for (int r = 1; r < g.rows(); ++r)
      for (int c = 1; c < g.cols(); ++c) g.setTextMatrix(r, c, "");
    if (g.rows() > 1 && g.cols() > 1) {
      g.setRow(1);
      g.setCol(1);
    }
  });
  wyzerujGodziny(a.dokument());
  o.Panel3d5.setVisible(true);
}

}  // namespace

void usunacKlik(app::Aplikacja& a) {
  // The pointer the window had goes back at the end.
  const int ksztalt = a.okno.mousePointer();
  if (a.okno.frame3d1.enabled())
    wyczyscDzien(a);
  else
    wyczyscGodziny(a);
  wskaznik(a, ksztalt);
}

}  // namespace school_data
