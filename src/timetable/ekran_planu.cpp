/*
 * Draws the plan of each day into a pair of grids, one by class and one by teacher, in a codes
 * view or a subjects view. Opening a view sizes the grids and fills day 1 when its filled mark is
 * 0; the other days are filled when zmienDzien first shows them. Both views draw in the same
 * grids, so opening one clears the filled marks of the other. trybWidoku tells the handlers which
 * view is on (0 codes, 1 subjects) and stands at 2 while a fill runs. przygotujPlanowanie has to
 * come first, since the fills read the row numbers it builds.
 */
#include "timetable/ekran_planu.h"

#include <cmath>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "app/aplikacja.h"
#include "school_data/nauczyciele.h"
#include "shell/sloty.h"
#include "timetable/blokady.h"
#include "timetable/kolory.h"
#include "timetable/kolumny_dnia.h"
#include "timetable/liczby_planowania.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"

namespace timetable {

using platform::step;

namespace {

// With no screen the height counts as 0, which falls on the low side and gives 2500; from 8000 up
// the grids get 3450.
double wysokoscSiatki(app::Aplikacja& a) {
  const double ekran = a.sv.screen ? a.sv.screen->size().height : 0;
  return ekran < 8000 ? 2500 : 3450;
}

double szerokoscEkranu(app::Aplikacja& a) { return a.sv.screen ? a.sv.screen->size().width : 0; }

void wskaznik(app::Aplikacja& a, int ksztalt) {
  if (a.sv.pointer) a.sv.pointer->set(ksztalt);
}

void pokaz(std::initializer_list<platform::Control*> c, bool v) {
  for (platform::Control* x : c) x->setVisible(v);
}

// Rows, columns, the top of the teacher grid and column 0 of every day's
// pair, before the first fill in a view.
void ustawSiatki(app::Aplikacja& a, double szerokosc0, bool paskiPrzedmiotow) {
  auto& o = a.okno;
  const auto& s = a.szk;
  const int nK = s.liczbaKolumnKlas(), nT = s.liczbaNauczycieliT();
  const double ekran = szerokoscEkranu(a);
  for (int d = 1; d <= s.liczbaDni; ++d) {
    platform::Grid& k = o.klasa(d);
    platform::Grid& n = o.naucz(d);
    step([&] {
      k.setRows(s.liczbaLekcji + 1);
      n.setRows(s.liczbaLekcji + 1);
      k.setCols(nK + 1);
      n.setCols(nT + 1);
    });
    // The teacher grid sits 15 below the box Text3, so its place follows the box's position and
    // height at the time of the call.
    step([&] { n.setTop(o.Text3.top() + o.Text3.height() + 15); });
    step([&] {
      k.setColWidth(0, szerokosc0);
      n.setColWidth(0, szerokosc0);
    });
    step([&] {
      if (!paskiPrzedmiotow) {
        k.setScrollBars(3);
        n.setScrollBars(3);
      } else {
        // The columns at 650 each are set against the screen: 20 class columns and the fixed one
        // make 21 * 650 = 13650, so a screen 15000 wide gives 2 and one 12000 wide gives 3. With
        // no screen the width is 0 and the result is 3.
        k.setScrollBars((nK + 1) * 650.0 < ekran ? 2 : 3);
        n.setScrollBars(nT * 650.0 < ekran ? 2 : 3);
      }
    });
  }
}

// The numbers of rows 0 to L down the fixed column, in one paste.
void numeryWierszy(platform::Grid& g, const std::string& numeryLekcji, int L) {
  g.setRow(0);
  g.setCol(0);
  g.setRowSel(L);
  g.setColSel(0);
  std::string t;
  // Row r takes characters 3r + 1 to 3r + 3: row 0 the three leading blanks, row 1 characters 4 to
  // 6 with the entry for 0, row 2 the entry for 1.
  for (int r = 0; r <= L; ++r) t += shell::srodek(numeryLekcji, 3L * r + 1, 3) + "\r";
  g.setClip(t);
}

// An option that is on already is switched off first, so that setting it is a change of value each
// time, even for the day already chosen.
void dzienOpcja(app::Aplikacja& a, int d) {
  platform::OptionButton& o = a.okno.Option3d(d);
  if (o.value()) o.setValue(false);
  o.setValue(true);
}

}  // namespace

void policzPlanowanie(app::Aplikacja& a) {
  auto& s = a.szk;
  a.widok.liczbaNauczycieli = s.liczbaNauczycieliT();
  s.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(s);
  a.liczby.sredniaLekcji = sredniaLekcji(s);
  policzCeleDzienne(s, a.liczby.celDzienny);
}

void przygotujPlanowanie(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  // Every other screen's controls go.
  step([&] {
    pokaz({&o.Panel3D2, &o.grid, &o.PanelPrzed, &o.exel, &o.UwagaText, &o.Panel3d5, &o.Text3, &o.text3_bis,
           &o.Command1, &o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command10, &o.Command11, &o.uwaga,
           &o.uwaga2, &o.usunac, &o.klawisz_druk, &o.koniec_grid, &o.blok, &o.Label8, &o.Text7, &o.Label6,
           &o.Text6, &o.Label5, &o.Text5, &o.Label4},
          false);
  });
  // The frame stays disabled until one of the two views has dealt with its day 1 grids and enables
  // it again.
  step([&] {
    o.frame3d1.setEnabled(false);
    o.Check3d1.setEnabled(true);
  });
  for (int d = 1; d <= s.liczbaDni; ++d)
    step([&] {
      o.dni(d).setValue(1);
      o.dni(d).setEnabled(false);
    });
  // The grids, hidden, at the height the screen allows.
  const double wys = wysokoscSiatki(a);
  for (int d = 1; d <= s.liczbaDni; ++d)
    step([&] {
      o.klasa(d).setVisible(false);
      o.naucz(d).setVisible(false);
      o.Option3d(d).setValue(false);
      o.klasa(d).setHeight(wys);
      // Read back from the class grid rather than set from wys, so that the two grids of a day
      // match whatever height the first one reports.
      o.naucz(d).setHeight(o.klasa(d).height());
    });
  // Row labels.
  a.liczby.numeryLekcji = "   ";
  // Three blanks for row 0 come first, then an entry of width 3 for each number from 0;
  // numeryWierszy finds its rows by this fixed width.
  for (int n = 0; n <= s.liczbaLekcji; ++n) a.liczby.numeryLekcji += shell::wPrawo(n, 3);
  // Colours and the day options.
  for (int d = 1; d <= 6; ++d) {
    // All six pairs get the colours, also those beyond liczbaDni; only the options of the days in
    // use are shown.
    for (platform::Grid* g : {&o.klasa(d), &o.naucz(d)}) {
      g->setBackColor(a.ust.kolorTla);
      g->setForeColor(a.ust.kolorLiter);
    }
    o.Option3d(d).setVisible(d <= s.liczbaDni);
  }
  // The data and printout menus.
  o.dane.setEnabled(true);
  o.wydruklisty.setEnabled(true);
  // The room counters of a new plan.
  if (a.plan.lekcjeBezSali.empty())
    a.plan.lekcjeBezSali.assign(static_cast<size_t>(s.liczbaDni * s.liczbaLekcji), '0');
  o.Panel3d5.setLeft((o.width() - o.Panel3d5.width()) / 2);
  o.Panel3D5text.setCaption("");
  // The planning figures.
  policzPlanowanie(a);
}

// The order matters: day 1 is filled before its option is set, so that zmienDzien finds the filled
// mark and does not fill it a second time. The grids of every day are disabled in between, and the
// day switch enables day 1 again.
void otworzWidokKodow(app::Aplikacja& a) {
  auto& o = a.okno;
  const auto& s = a.szk;
  auto& w = a.zaznaczenie;
  step([&] {
    pokaz({&o.UwagaText, &o.exel, &o.klasy_przed, &o.naucz_przed, &o.uwaga}, false);
    if (o.klawisz_druk.visible()) {
      o.text_sale.setVisible(true);
      pokaz({&o.export_exel, &o.wydruk_plik}, false);
    }
  });
  step([&] {
    pokaz({&o.Panel3d5, &o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command11, &o.uwaga2, &o.blok,
           &o.usunac},
          true);
    o.Command10.setVisible(false);
    w.wpis.clear();
  });
  step([&] {
    const bool wolno = nicNieUmieszczono(a);
    o.dostepDoDanychKlas(wolno);
  });
  step([&] {
    if (a.siatki.siatkaKlasGotowa[1] == 0) {
      ustawSiatki(a, 330, false);
      // The mode is set before the fills, because they choose the columns and the filled mark by
      // it. The sizes come earlier still, as the teacher fill does not set its own number of
      // columns.
      a.widok.trybWidoku = 0;
      wypelnijPlanKlas(a, 1, 3, 330, a.plan.planKlas[1]);
      wypelnijPlanNauczycieli(a, 1, 5, 330, a.plan.planNauczycieli[1], 2);
    }
  });
  for (int d = 1; d <= s.liczbaDni; ++d)
    step([&] {
      o.klasa(d).setEnabled(false);
      o.naucz(d).setEnabled(false);
      a.siatki.siatkaKlasPrzedmiotowGotowa[static_cast<size_t>(d)] = 0;
      a.siatki.siatkaNauczycieliPrzedmiotowGotowa[static_cast<size_t>(d)] = 0;
    });
  step([&] { o.frame3d1.setEnabled(true); });
  step([&] {
    // zmienDzien hides the pair of biezacyDzien before it shows the new one. With 1 set here that
    // is day 1's own pair; those of the other days were hidden by przygotujPlanowanie.
    w.biezacyDzien = 1;
    a.widok.trybWidoku = 0;
    dzienOpcja(a, 1);
  });
  step([&] {
    w.biezacyWiersz = 1;
    o.Panel3d5.setEnabled(true);
    o.Panel3D5text.setCaption("");
    o.klawisz_druk.setVisible(true);
    o.Text3.setVisible(true);
    o.Image1.setVisible(false);
    o.setMousePointer(platform::pointer::Default);
    wskaznik(a, platform::pointer::Default);
    a.widok.trybWidoku = 0;
  });
  step([&] {
    o.klasa(1).setVisible(true);
    o.naucz(1).setVisible(true);
    o.klasa(1).setRow(2);
    o.klasa(1).setCol(1);
    o.klasa(1).setFocus();
  });
}

void otworzWidokPrzedmiotow(app::Aplikacja& a) {
  auto& o = a.okno;
  const auto& s = a.szk;
  auto& w = a.zaznaczenie;
  step([&] {
    pokaz({&o.PanelPrzed, &o.Panel3d5}, true);
    if (nicNieUmieszczono(a)) {
      o.pic(4).setEnabled(true);
    } else {
      o.dostepDoDanychKlas(false);
    }
  });
  step([&] {
    w.wpis.clear();
    w.wolnyTekst = 0;
    pokaz({&o.UwagaText, &o.exel, &o.klasy_przed, &o.naucz_przed, &o.uwaga}, false);
  });
  step([&] {
    if (a.siatki.siatkaKlasPrzedmiotowGotowa[1] == 0) {
      ustawSiatki(a, 650, true);
      a.widok.trybWidoku = 1;
      // Class cells are 7 characters here, of which 6 are shown. The teacher grid reads the same
      // string as in the codes view, but shows all 5 characters of a cell instead of 2.
      wypelnijPlanKlas(a, 1, 7, 650, a.plan.planKlasPrzedmiotow[1]);
      wypelnijPlanNauczycieli(a, 1, 5, 650, a.plan.planNauczycieli[1], 5);
    }
  });
  step([&] { o.Image1.setVisible(false); });
  w.biezacyDzien = 1;
  for (int d = 1; d <= s.liczbaDni; ++d)
    step([&] {
      a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = 0;
      a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = 0;
      o.klasa(d).setEnabled(false);
      o.naucz(d).setEnabled(false);
    });
  step([&] {
    a.widok.trybWidoku = 1;
    o.wydruklisty.setEnabled(true);
    o.frame3d1.setEnabled(true);
    dzienOpcja(a, 1);
  });
  step([&] {
    o.Panel3d5.setEnabled(true);
    o.Panel3D5text.setCaption("");
    pokaz({&o.klawisz_druk, &o.Text3}, true);
    pokaz({&o.text3_bis, &o.Image1, &o.Command2, &o.Command3, &o.Command9, &o.Command10, &o.Command11, &o.uwaga2,
           &o.blok},
          false);
    o.setMousePointer(platform::pointer::Default);
    wskaznik(a, platform::pointer::Default);
  });
  step([&] {
    o.klasa(1).setVisible(true);
    o.naucz(1).setVisible(true);
    o.klasa(1).setRow(2);
    o.klasa(1).setCol(1);
    o.naucz(1).setRow(2);
    o.naucz(1).setCol(1);
    // The focus goes to the class grid and then on to the teacher grid, so the teacher grid is the
    // one that holds it when the view is open.
    o.klasa(1).setFocus();
    o.naucz(1).setFocus();
  });
}

// Row numbers, body and headers are each pasted as one block into a selection; only the lock
// colours are set cell by cell. The column maps are rebuilt first, since the later steps ask them
// which class a grid column shows. A day without classes (J = 0) keeps just the fixed column with
// its row numbers.
void wypelnijPlanKlas(app::Aplikacja& a, int d, int w, double cw, const std::string& s) {
  auto& o = a.okno;
  const auto& szk = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.klasa(d);
  const int L = szk.liczbaLekcji, N = szk.liczbaKolumnKlas();
  // Hidden while it is built.
  step([&] { g.setVisible(false); });
  wskaznik(a, platform::pointer::Hourglass);
  // v keeps the caller's view while the mode stands at 2, so that handlers acting on 0 or 1 do not
  // take the fill's moves of the current cell for the user's. The column maps must be given v:
  // with 2 they would map no class.
  const int v = a.widok.trybWidoku;
  a.widok.trybWidoku = 2;
  // The classes with lessons this day (the subjects view: whole classes only).
  ustawKolumnyDnia(szk, p, d, v);
  const int J = p.liczbaKolumn[static_cast<size_t>(d)];
  // The string runs row by row, N cells of w characters to a row. With w = 3 and N = 10, row 2 of
  // class column 4 starts at 3 * (20 + 3) + 1 = 70 and gives characters 70 and 71. The last
  // character of a cell is left out; in row 0 of the codes string it is the shift digit.
  const auto komorka = [&](int e, int k) {
    return shell::srodek(s, static_cast<long>(w) * (static_cast<long>(e) * N + k - 1) + 1, w - 1);
  };
  // The columns.
  step([&] { g.setCols(J + 1); });
  // Row labels.
  step([&] { numeryWierszy(g, a.liczby.numeryLekcji, L); });
  // The body, row by row.
  step([&] {
    if (J == 0 || L == 0) return;
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(L);
    g.setColSel(J);
    std::string t;
    // A cell adds w - 1 characters and a tab, hence w for each.
    t.reserve(static_cast<size_t>(L) * J * w);
    for (int r = 1; r <= L; ++r) {
      for (int j = 1; j <= J; ++j) t += komorka(r, p.klasaKolumny.get(j, d)) + "\t";
      t += "\r";
    }
    g.setClip(t);
  });
  // Headers.
  step([&] {
    for (int j = 1; j <= J; ++j) g.setColWidth(j, cw);
    if (J == 0) return;
    g.setRow(0);
    g.setCol(1);
    g.setRowSel(0);
    g.setColSel(J);
    std::string t;
    for (int j = 1; j <= J; ++j) t += komorka(0, p.klasaKolumny.get(j, d)) + "\t";
    g.setClip(t);
  });
  // Every cell's colour from its lesson's lock (kept under the class's
  // column of the codes view): the lock colour, or the grid's own, so that
  // no cell keeps a colour the other view or an earlier fill left on it.
  step([&] {
    // The last usable index, as column 0 is counted too. A lock column past it counts as not
    // locked, and so does 0, the answer for a grid column that shows no class.
    const int ostatnia = static_cast<int>(p.blokadyLekcji.columns()) - 1;
    for (int c = 1; c < g.cols(); ++c) {
      const int kolumna = kolumnaBlokady(a, d, c);
      for (int r = 1; r <= L && r < g.rows(); ++r) {
        const bool blokada = kolumna >= 1 && kolumna <= ostatnia && p.blokadyLekcji.get(kolumna, r, d);
        g.setRow(r);
        g.setCol(c);
        g.setCellBackColor(blokada ? kolor::Blokada : kolor::Siatki);
      }
    }
  });
  // Shown, and marked filled.
  a.widok.trybWidoku = v;
  step([&] { g.setVisible(true); });
  if (v == 0)
    a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = -1;
  else
    a.siatki.siatkaKlasPrzedmiotowGotowa[static_cast<size_t>(d)] = -1;
  wskaznik(a, platform::pointer::Default);
}

// Every teacher has a fixed column, number k for teacher k, so no maps are needed; but the numbers
// of rows and columns must have been set by ustawSiatki.
void wypelnijPlanNauczycieli(app::Aplikacja& a, int d, int w, double cw, const std::string& s, int n) {
  auto& o = a.okno;
  const auto& szk = a.szk;
  platform::Grid& g = o.naucz(d);
  const int L = szk.liczbaLekcji, T = szk.liczbaNauczycieliT();
  g.setVisible(false);
  wskaznik(a, platform::pointer::Hourglass);
  const int v = a.widok.trybWidoku;
  a.widok.trybWidoku = 2;
  numeryWierszy(g, a.liczby.numeryLekcji, L);
  std::string t;
  for (int k = 1; k <= T; ++k) {
    g.setColWidth(k, cw);
    g.setRow(0);
    g.setCol(k);
    g.setRowSel(L);
    g.setColSel(k);
    t.clear();
    // The string runs teacher by teacher, L + 1 cells each, the header first. With w = 5 and L =
    // 8, row 3 of teacher 2 starts at 5 * (9 + 3) + 1 = 61; n = 2 takes characters 61 and 62, n =
    // 5 the whole cell.
    for (int j = 0; j <= L; ++j)
      t += shell::srodek(s, static_cast<long>(w) * ((L + 1L) * (k - 1) + j) + 1, n) + "\r";
    g.setClip(t);
  }
  g.setVisible(true);
  // The loop leaves the current cell in the last column. It returns to the first body cell, if
  // there is one, while the mode is still 2.
  if (L >= 1 && T >= 1) {
    g.setRow(1);
    g.setCol(1);
  }
  a.widok.trybWidoku = v;
  if (v == 0)
    a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = -1;
  else
    a.siatki.siatkaNauczycieliPrzedmiotowGotowa[static_cast<size_t>(d)] = -1;
  wskaznik(a, platform::pointer::Default);
}

void zmienDzien(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  auto& p = a.plan;
  const size_t D = static_cast<size_t>(d);
  step([&] {
    // The old pair is hidden before the new one is shown; the other way round, choosing the day
    // already on view would leave it hidden.
    const int stary = w.biezacyDzien;
    for (platform::Grid* g : {&o.klasa(stary), &o.naucz(stary)}) {
      g->setVisible(false);
      g->setEnabled(false);
    }
  });
  step([&] {
    for (platform::Grid* g : {&o.klasa(d), &o.naucz(d)}) {
      g->setEnabled(true);
      g->setVisible(true);
    }
    w.biezacyDzien = d;
  });
  step([&] { o.blokada.setCaption(p.blokadaDnia[D] != 0 ? "&Blokada (jest)" : "&Blokada (brak)"); });
  step([&] {
    if (a.widok.trybWidoku == 0) {
      // A mark of 0 asks for a fill; a day already marked in this view is shown as it stands,
      // without reading its string again.
      if (a.siatki.siatkaKlasGotowa[D] == 0) wypelnijPlanKlas(a, d, 3, 330, p.planKlas[D]);
      if (a.siatki.siatkaNauczycieliGotowa[D] == 0) wypelnijPlanNauczycieli(a, d, 5, 330, p.planNauczycieli[D], 2);
    } else if (a.widok.trybWidoku == 1) {
      if (a.siatki.siatkaKlasPrzedmiotowGotowa[D] == 0) wypelnijPlanKlas(a, d, 7, 650, p.planKlasPrzedmiotow[D]);
      if (a.siatki.siatkaNauczycieliPrzedmiotowGotowa[D] == 0)
        wypelnijPlanNauczycieli(a, d, 5, 650, p.planNauczycieli[D], 5);
    }
  });
  step([&] {
    // Text3 belongs to the class side and text3_bis to the teacher side, so the box that is
    // showing tells which grid gets the focus on the new day.
    platform::Grid& g = o.Text3.visible() ? o.klasa(d) : o.naucz(d);
    g.setRow(2);
    g.setCol(1);
    g.setFocus();
  });
  w.biezacyWiersz = 2;
  step([&] {
    if (a.widok.trybWidoku == 0 && o.klawisz_druk.visible()) {
      pokaz({&o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command11, &o.uwaga2, &o.blok}, true);
      o.Command10.setVisible(false);
    }
  });
}

namespace {

// Paints the header cell of a column back in the status panel's colour; the
// current cell stays where it was.
void zdejmijZnacznik(app::Aplikacja& a, platform::Grid& g, int kolumna) {
  // 0 stands for no remembered column, and a remembered one may lie past the end after a fill with
  // fewer columns; both are passed over.
  if (kolumna < 1 || kolumna >= g.cols()) return;
  const int r = g.row(), c = g.col();
  // Declared before the first move and alive until the return, so that it spans the move to the
  // header and the move back.
  shell::TrybZajety zajety(a.widok);
  g.setRow(0);
  g.setCol(kolumna);
  g.setCellBackColor(a.widok.kolorNaglowka);
  g.setRow(r);
  g.setCol(c);
}

// Only the row has to move, because the column to mark is the one the current cell is in. A
// current cell in the fixed column gets no mark.
void polozZnacznik(app::Aplikacja& a, platform::Grid& g) {
  const int r = g.row(), c = g.col();
  if (c < 1) return;
  shell::TrybZajety zajety(a.widok);
  g.setRow(0);
  g.setCellBackColor(kolor::Znacznik);
  g.setRow(r);
  g.setCol(c);
}

bool trybWskazania(const app::Aplikacja& a) { return a.okno.mousePointer() == platform::pointer::Cross; }

}  // namespace

void klasaGotFocus(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  step([&] {
    if (a.widok.trybWidoku == 1) {
      w.wpis.clear();
      o.Panel3D5text.setCaption(platform::cp1250("Zatwierdzaj - naciskając ENTER."));
    }
  });
  step([&] {
    if (planPusty(a.szk, a.plan, FormaPlanuPustego::BezPustychSal)) {
      o.pic(3).setEnabled(true);
      o.pic(4).setEnabled(true);
      o.zapklas.setEnabled(true);
    } else {
      o.dostepDoDanychKlas(false);
    }
  });
  step([&] {
    if (a.widok.trybWidoku == 0 && o.klawisz_druk.visible()) pokaz({&o.text_sale, &o.export_exel, &o.wydruk_plik}, false);
  });
  step([&] {
    platform::Grid& g = o.klasa(d);
    // The remembered column is needed for wiping its header, so it is replaced by the current one
    // only afterwards.
    zdejmijZnacznik(a, g, a.siatki.oznaczonaKolumnaKlas[static_cast<size_t>(d)]);
    a.siatki.oznaczonaKolumnaKlas[static_cast<size_t>(d)] = g.col();
  });
}

void klasaLostFocus(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  step([&] {
    if (!planPusty(a.szk, a.plan, FormaPlanuPustego::SaleWolne)) o.pic(4).setEnabled(false);
  });
  step([&] {
    o.text_sale.setVisible(false);
    w.wolnyTekst = 0;
  });
  step([&] {
    // Outside the codes view the marks are left alone. The old mark is wiped first; then, in pick
    // mode, the header of the current column is painted, so that the column stays visible while
    // the focus is elsewhere. The column is remembered in either case, for the next wipe.
    if (a.widok.trybWidoku != 0) return;
    platform::Grid& g = o.klasa(d);
    zdejmijZnacznik(a, g, a.siatki.oznaczonaKolumnaKlas[static_cast<size_t>(d)]);
    if (trybWskazania(a)) polozZnacznik(a, g);
    a.siatki.oznaczonaKolumnaKlas[static_cast<size_t>(d)] = g.col();
  });
}

void nauczGotFocus(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  auto& w = a.zaznaczenie;
  step([&] {
    if (a.widok.trybWidoku == 0 && o.klawisz_druk.visible()) pokaz({&o.text_sale, &o.export_exel, &o.wydruk_plik}, false);
  });
  step([&] {
    platform::Grid& g = o.naucz(d);
    int& znak = a.siatki.oznaczonaKolumnaNauczycieli[static_cast<size_t>(d)];
    // znak refers to the stored entry itself. While it is 0 nothing is wiped or stored here;
    // nauczLostFocus is where it gets its first column.
    if (znak != 0) {
      zdejmijZnacznik(a, g, znak);
      znak = g.col();
    }
  });
  if (a.widok.trybWidoku == 1) w.wpis.clear();
}

void nauczLostFocus(app::Aplikacja& a, int d) {
  auto& o = a.okno;
  platform::Grid& g = o.naucz(d);
  if (a.widok.trybWidoku == 0) {
    int& znak = a.siatki.oznaczonaKolumnaNauczycieli[static_cast<size_t>(d)];
    if (znak > 0) {
      zdejmijZnacznik(a, g, znak);
      if (trybWskazania(a)) polozZnacznik(a, g);
    }
    znak = g.col();
  }
  // A grid that is already hidden leaves the boxes as they are, so a day switch can still tell
  // from Text3 which side was in use.
  if (g.visible()) {
    o.Text3.setVisible(true);
    o.text3_bis.setVisible(false);
  }
}

}  // namespace timetable
