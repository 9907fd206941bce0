/*
 * Runs the grid in which lesson hours are typed per row and teacher, with sums in the last row and
 * column. Keys first change the text of one cell; moving on, clicking, Enter or losing the focus
 * then commits it through zapiszGodzinyLekcji. That step checks the value, updates macierzGodzin,
 * the sums and the grid together, and passes the change on to the pools. The pending edit is kept
 * in staraLiczba, wpis and the edit cell, and has to be ended before the cursor is moved by code.
 * Opening the grid builds missing pools and an empty matrix.
 */
#include "school_data/siatka_godzin.h"

#include "app/aplikacja.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "school_data/godziny_lekcji.h"
#include "school_data/nauczyciele.h"
#include "school_data/panel_danych.h"
#include "shell/sloty.h"
#include "app/wyjscie.h"
#include "timetable/ulozone_lekcje.h"
#include "timetable/pule.h"

namespace school_data {

using platform::cp1250;
using platform::kod48;
using platform::znak48;
using shell::srodek;
using shell::szukaj;
using shell::wstaw;
using shell::wytnij;

namespace {

// A value n is kept as the character 48 + n, so 207 reaches 255, the top of one byte.
constexpr int kNajwiekszaSuma = 207;  // the largest value one character holds

std::string tekstLiczby(int n) { return n == 0 ? std::string() : std::to_string(n); }

struct Wymiary {
  long R, T;
};
Wymiary wymiary(const app::Aplikacja& a) { return {a.szk.liczbaWierszy(), a.szk.liczbaNauczycieliT()}; }

// The matrix is stored row by row with T + 1 characters in a row, the last being the row's sum.
// Row and column count from 1: with T = 3, row 2, column 1 is at index 4. An index outside the
// matrix throws.
char& komorkaMacierzy(app::Aplikacja& a, long r, long c) {
  const long T = a.szk.liczbaNauczycieliT();
  return a.szk.macierzGodzin.at(static_cast<size_t>((r - 1) * (T + 1) + c - 1));
}

// The status line shows the teacher of column c.
void pokazNauczyciela(app::Aplikacja& a, int c) {
  // Column 0 holds the row labels. Surnames are 23 characters each, so column 2 starts at
  // character 24.
  if (c == 0) return;
  a.okno.Panel3D5text.setCaption(srodek(a.szk.nazwiskaNauczycieli, 23L * (c - 1) + 1, 23));
}

// A separate marker is needed because an empty text is a valid old value of a cell.
bool edycjaTrwa(const app::Aplikacja& a) { return a.szk.staraLiczba != kBrakEdycji; }

void zakonczEdycje(app::Aplikacja& a) {
  a.zaznaczenie.wpis.clear();
  a.szk.staraLiczba = kBrakEdycji;
}

// Commits the pending edit of the edit cell.
void zatwierdzEdycje(app::Aplikacja& a) {
  auto& g = a.okno;
  if (!edycjaTrwa(a) || a.zaznaczenie.wpis.empty() || g.wierszEdycji == 0 || g.kolumnaEdycji == 0) return;
  // Both texts are copied, because zapiszGodzinyLekcji ends the edit and so clears the originals
  // while it still needs them.
  std::string wpisany = a.zaznaczenie.wpis;
  const std::string stary = a.szk.staraLiczba;
  zapiszGodzinyLekcji(a, g.wierszEdycji, g.kolumnaEdycji, wpisany, stary);
}

// True for the cells of lesson hours; the labels and the sums cannot be edited.
bool komorkaGodzin(const app::Aplikacja& a, int r, int c) {
  const Wymiary w = wymiary(a);
  return r >= 1 && r <= w.R && c >= 1 && c <= w.T;
}

void klawisz(app::Aplikacja& a, int k) {
  auto& o = a.okno;
  platform::Grid& g = o.grid;
  const bool znak = (k >= '0' && k <= '9') || k == platform::vk::Space;
  if (znak) {
    if (!komorkaGodzin(a, g.row(), g.col())) return;
    // The first key of an edit records the old text and the cell, from which the sums are later
    // corrected.
    if (!edycjaTrwa(a)) {
      a.szk.staraLiczba = g.text();
      o.wierszEdycji = g.row();
      o.kolumnaEdycji = g.col();
    }
    std::string& w = a.zaznaczenie.wpis;
    w += k == platform::vk::Space ? ' ' : static_cast<char>(k);
    // A space typed first stands for 0. A third character is cut off, so typing 1, 2, 3 leaves
    // "12".
    if (w == " ") w = "0";
    if (w.size() > 2) w.resize(2);
    g.setTextMatrix(o.wierszEdycji, o.kolumnaEdycji, w);
    return;
  }
  const bool strzalka = k >= platform::vk::Left && k <= platform::vk::Down;
  if ((strzalka || k == platform::vk::Return) && !a.zaznaczenie.wpis.empty()) {
    zatwierdzEdycje(a);
    a.zaznaczenie.wpis.clear();
  }
}

// Delete or a double click on a non-empty cell sets it to 0.
void wyzeruj(app::Aplikacja& a, bool dwuklik) {
  auto& o = a.okno;
  platform::Grid& g = o.grid;
  if (!komorkaGodzin(a, g.row(), g.col()) || g.text().empty()) return;
  if (!edycjaTrwa(a)) {
    a.szk.staraLiczba = g.text();
    o.wierszEdycji = g.row();
    o.kolumnaEdycji = g.col();
  }
  if (dwuklik) {
    o.wierszEdycji = g.row();
    o.kolumnaEdycji = g.col();
  }
  // zatwierdzEdycje skips an empty entry, so the zero has to be put into wpis as well as into the
  // cell.
  a.zaznaczenie.wpis = "0";
  g.setTextMatrix(o.wierszEdycji, o.kolumnaEdycji, "0");
  zatwierdzEdycje(a);
}

}  // namespace

SiatkaGodzin::SiatkaGodzin() {
  grid.move(100, 465, 9355, 5000);
  grid.setVisible(false);
}

void zapiszGodzinyLekcji(app::Aplikacja& a, int r, int c, std::string& wpisany, const std::string& stary) {
  auto& o = a.okno;
  platform::Grid& g = o.grid;
  // The message box and selectCell below can raise grid events that lead back here. The flag stops
  // such a nested call, and the destructor of Koniec clears it on each way out, including an
  // exception.
  if (o.zapisywanie) return;
  o.zapisywanie = true;
  struct Koniec {
    bool& f;
    ~Koniec() { f = false; }
  } koniec{o.zapisywanie};
  const int wiersz = g.row(), kolumna = g.col();
  const std::string staryTekst = stary == kBrakEdycji ? std::string() : stary;

  // The hours of a teacher with lessons in the plan are fixed. The code is read from the header
  // row of the grid, and the old text is put back before the message.
  if (nauczycielMaLekcje(a, g.textMatrix(0, c))) {
    g.setTextMatrix(r, c, staryTekst);
    wpisany.clear();
    zakonczEdycje(a);
    a.zapytaj(komunikatMaLekcje(), 0);
    pokazNauczyciela(a, g.col());
    return;
  }

  std::string t = g.textMatrix(r, c);
  // A leading zero leaves just the last character: "05" becomes "5" and "00" becomes "0". A zero
  // is then shown as an empty cell.
  if (!t.empty() && t[0] == '0') t = t.substr(t.size() - 1);
  const int n = static_cast<int>(shell::wartosc(t));
  g.setTextMatrix(r, c, n == 0 ? std::string() : t);
  const Wymiary w = wymiary(a);
  const int poprzednia = static_cast<int>(shell::wartosc(staryTekst));
  // The sums are corrected by the difference, not added up again. With a row sum of 20, changing a
  // cell from 3 to 5 gives 20 + 5 - 3 = 22. The previous value must therefore be the one the
  // matrix still holds.
  const int sumaWiersza = kod48(komorkaMacierzy(a, r, w.T + 1)) + n - poprzednia;
  const int sumaKolumny = kod48(komorkaMacierzy(a, w.R + 1, c)) + n - poprzednia;
  if (sumaWiersza > kNajwiekszaSuma || sumaKolumny > kNajwiekszaSuma) {
    // Nothing that one character cannot hold is stored: the cell keeps its
    // old value, then the exit command offers to save what there is.
    g.setTextMatrix(r, c, staryTekst);
    wpisany.clear();
    zakonczEdycje(a);
    a.zapytaj(cp1250("To lekka przesada.Żegnam."), 0);
    app::wyjscie(a);
    return;
  }
  komorkaMacierzy(a, r, c) = znak48(n);
  komorkaMacierzy(a, r, w.T + 1) = znak48(sumaWiersza);
  g.setTextMatrix(r, static_cast<int>(w.T) + 1, tekstLiczby(sumaWiersza));
  komorkaMacierzy(a, w.R + 1, c) = znak48(sumaKolumny);
  g.setTextMatrix(static_cast<int>(w.R) + 1, c, tekstLiczby(sumaKolumny));

  // The edit is ended before the cursor is put back, so that events from selectCell find nothing
  // to commit.
  zakonczEdycje(a);
  if (g.row() != wiersz || g.col() != kolumna) g.selectCell(wiersz, kolumna);
  aktualizujPule(a.dokument(), r, c, wpisany);
}

void otworzDaneLekcyjne(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;
  platform::Grid& g = o.grid;
  s.pelnaDlugoscPuli = pelnaDlugoscPuli(a.szk);
  a.widok.trybWidoku = 0;

  g.setEnabled(true);
  o.Panel3D2.setVisible(false);
  o.Panel3d5.setVisible(false);
  if (a.sv.pointer) a.sv.pointer->set(platform::pointer::Hourglass);
  o.dane.setEnabled(false);
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) o.Option3d(d).setValue(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.wydruk_plik, &o.export_exel, &o.Command1,
                                                                          &o.klawisz_druk})
    c->setVisible(false);
  o.koniec_grid.setVisible(true);

  const Wymiary w = wymiary(a);
  // One extra row and column for the labels and one for the sums: with R = 10 there are 12 rows
  // and the sums stand in row 11.
  const int kolumny = static_cast<int>(w.T) + 2, wiersze = static_cast<int>(w.R) + 2;
  g.setLeft(125);
  // The fixed row and column are lifted while the size changes and set again afterwards.
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setCols(kolumny);
  g.setRows(wiersze);
  g.setFixedRows(1);
  g.setFixedCols(1);

  // The contents are filled in while this flag is 0; later openings keep them. A change of classes
  // or teachers shows up here only after the flag has gone back to 0.
  if (s.siatkaGodzinGotowa == 0) {
    platform::step([&] {
      g.setHeight(std::min(g.rowHeight(1) * (wiersze + 1) + 50, o.height() - 1200));
      for (int c = 0; c < kolumny; ++c) g.setColWidth(c, c == 0 || c == kolumny - 1 ? 520 : 350);
      // For 20 teachers there are 22 columns, which gives 350 * 21 + 1040 = 8390. A width that
      // comes within 50 of the panel's is set to the full panel.
      double szer = g.colWidth(1) * (kolumny - 1) + 2 * 520;
      if (szer >= o.Panel3D6.width() - 50) szer = o.Panel3D6.width();
      g.setWidth(szer);
    });
    // Pools that already have contents are kept. Classes 1A and 1B start as "1A *1B *"; a teacher
    // AB gets two entries, "AB *ab *", one in capitals and one in small letters.
    if (p.pulaKlas.empty())
      for (long i = 1; i <= static_cast<long>(s.kodyKlas.size()); i += 2) p.pulaKlas += srodek(s.kodyKlas, i, 2) + " *";
    if (p.pulaNauczycieli.empty())
      for (long i = 1; i <= static_cast<long>(s.kodyNauczycieli.size()); i += 4) {
        const std::string k = srodek(s.kodyNauczycieli, i, 2);
        p.pulaNauczycieli += k + " *" + platform::lower(k) + " *";
      }
    // The character '0' stands for the value zero, so the new matrix starts with no hours and zero
    // sums.
    if (s.macierzGodzin.empty()) s.macierzGodzin.assign(static_cast<size_t>((w.R + 1) * (w.T + 1)), '0');
    for (long r = 1; r <= w.R + 1; ++r)
      for (long c = 1; c <= w.T + 1; ++c)
        g.setTextMatrix(static_cast<int>(r), static_cast<int>(c), tekstLiczby(kod48(komorkaMacierzy(a, r, c))));
    for (long c = 1; c <= w.T; ++c) g.setTextMatrix(0, static_cast<int>(c), srodek(s.kodyNauczycieli, 4 * (c - 1) + 1, 2));
    g.setTextMatrix(0, kolumny - 1, "razem");
    for (long r = 1; r <= w.R; ++r) g.setTextMatrix(static_cast<int>(r), 0, srodek(s.wierszeGodzin, 3 * (r - 1) + 1, 3));
    g.setTextMatrix(wiersze - 1, 0, "razem");
    s.siatkaGodzinGotowa = 1;
  }

  o.usunac.setVisible(timetable::planPusty(s, p));
  o.Panel3d5.setLeft((o.width() - o.Panel3d5.width()) / 2);
  o.ukladplan.setEnabled(false);
  o.plan.setEnabled(false);
  for (int i = 2; i <= 8; ++i) o.pic(i).setEnabled(false);
  g.setVisible(true);
  // Any leftover edit is dropped before the cursor moves, or SelChange could commit it into the
  // grid just opened.
  zakonczEdycje(a);
  g.selectCell(1, 1);
  // Called directly, since selecting a cell that is already current need not raise RowColChange.
  pokazNauczyciela(a, g.col());
  g.setFocus();
  if (a.sv.pointer) a.sv.pointer->set(platform::pointer::Default);
}

void zamknijDaneLekcyjne(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  // What the grid's losing the focus would commit.
  if (o.grid.visible()) platform::step([&] { zatwierdzEdycje(a); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o.wydruk_plik, &o.export_exel, &o.usunac})
    c->setVisible(false);
  o.pic(3).setEnabled(true);
  o.zapklas.setEnabled(true);
  o.dane.setEnabled(true);
  if (o.grid.visible()) {
    o.grid.setVisible(false);
    o.grid.setEnabled(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&o.Command1, &o.klawisz_druk, &o.koniec_grid})
      c->setVisible(false);
    o.plan.setEnabled(true);
    o.Panel3d5.setVisible(false);
    // Runs after the pending edit has been committed above, so the last typed number is included.
    if (s.lekcjeZmienione) uporzadkujNauczycieli(a);
  }
  s.pelnaDlugoscPuli = pelnaDlugoscPuli(a.szk);
  o.ukladplan.setEnabled(true);
  for (int i = 5; i <= 8; ++i) o.pic(i).setEnabled(true);
  // With an empty plan the class data may be opened again. Once lessons are placed,
  // dostepDoDanychKlas(false) is called instead.
  if (timetable::planPusty(s, a.plan)) {
    for (int i = 2; i <= 4; ++i) o.pic(i).setEnabled(true);
    o.zapklas.setEnabled(true);
    o.daneklas.setEnabled(true);
  } else {
    o.dostepDoDanychKlas(false);
    o.pic(2).setEnabled(true);
  }
}

void polacz(SiatkaGodzin& s, app::Aplikacja& a) {
  using platform::podlacz;
  platform::Grid& g = s.grid;
  podlacz(a.okno.danelekcje.Click, [&a] { otworzDaneLekcyjne(a); });
  podlacz(a.okno.koniec_grid.Click, [&a] { zamknijDaneLekcyjne(a); });
  podlacz(g.KeyDown, [&a](int& k, int) { klawisz(a, k); });
  podlacz(g.KeyUp, [&a](int& k, int) {
    if (k == platform::vk::Delete) wyzeruj(a, false);
  });
  podlacz(g.DblClick, [&a] { wyzeruj(a, true); });
  // One move can raise several of these events. The first commit ends the edit, and the calls
  // after it return at once.
  podlacz(g.SelChange, [&a] { zatwierdzEdycje(a); });
  podlacz(g.Click, [&a] { zatwierdzEdycje(a); });
  podlacz(g.LostFocus, [&a] {
    platform::step([&] { zatwierdzEdycje(a); });
    a.okno.Panel3D2.setVisible(false);
    a.okno.Text3.setVisible(false);
  });
  podlacz(g.GotFocus, [&a] {
    a.okno.Panel3d5.setVisible(true);
    a.zaznaczenie.wpis.clear();
  });
  podlacz(g.RowColChange, [&a, &g] { pokazNauczyciela(a, g.col()); });
}

}  // namespace school_data
