/*
 * Turns toolbar and menu presses into calls to the file, school-data and settings code. Loading,
 * saving and data entry first hide the tool panels, then adjust which controls show or respond
 * before handing over. Some of these presses also set a.widok.trybWidoku, which outlives the press
 * and is read again when the window is laid out. Help, the notes and the colours leave that mode
 * alone.
 */
#include "app/polecenia.h"

#include "app/aplikacja.h"
#include "files_output/komendy_plikow.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "school_data/nauczyciele.h"
#include "school_data/panel_danych.h"
#include "school_data/siatka_godzin.h"
#include "shell/ustawienia.h"
#include "timetable/ulozone_lekcje.h"

namespace app {

using platform::cp1250;
using shell::zapiszKolory;

namespace {

const char* const kNotaInfo =
    "1) Jeżeli zaznaczona komórka znajduje się w wierszu pierwszym lub drugim, to automatyczne układanie planu "
    "rozpocznie się od lekcji 6 (w piątek od 5).\r\n"
    "Jeżeli chcemy aby układanie planu rozpoczeło sie od innej godziny lekcyjnej to musimy zaznaczyć komórkę w "
    "wierszu odpowiadającym tej właśnie godzinie.\r\n"
    "2) Przy wprowadzaniu lekcji tylko dla danej godziny lekcyjnej, układanie rozpocznie się od zaznaczonej "
    "komórki.\r\n"
    "3) Przy wprowadzaniu lekcji dla danej klasy, układanie rozpocznie się od zaznaczonej komórki.\r\n"
    "4) Jeżeli chcemy aby przy usuwaniu grupy wprowadzonych lekcji, były usuwane tylko ostatnio wprowadzone, to "
    "przed ich wprowadzaniem należy ustawić blokadę.";

// The workbook the program writes needs no macros: the note gives no
// advice to lower the spreadsheet program's macro security.
const char* const kNotaUwaga =
    "Przed uruchomieniem makra(naciśnięcie CTRL+z) można zmienić tytuł, rozmiar liter czy kolor w tabelach, nie "
    "należy zmieniać zawartości tabel, a także nie usuwać wierszy lub kolumn.";

}  // namespace

void ukryjPaneleNarzedzi(Aplikacja& a) { ukryj(a.okno.paneleNarzedzi()); }

void pic2(Aplikacja& a) {
  auto& o = a.okno;
  ukryjPaneleNarzedzi(a);
  ukryj(o.wyjsciaWydruku());
  files_output::odklas(a);
  ukryj(o.polaInformacji());
  a.widok.trybWidoku = 2;
}

void pic3(Aplikacja& a) {
  ukryjPaneleNarzedzi(a);
  // Settled before zapklas runs, so once a lesson is placed pic(4) stays disabled even when the
  // save is cancelled.
  if (timetable::lekcjaUlozona(a)) a.okno.pic(4).setEnabled(false);
  files_output::zapklas(a);
}

void nacisnietoPrzycisk(Aplikacja& a, int i) {
  auto& o = a.okno;
  ukryjPaneleNarzedzi(a);
  auto ukryj = [](std::initializer_list<platform::Control*> c) {
    for (platform::Control* x : c) x->setVisible(false);
  };
  switch (i) {
    case 4:
      ukryj({&o.naucz_przed, &o.klasy_przed});
      a.widok.trybWidoku = 2;
      // planPusty receives a.szk, so the pool length in it is refreshed first. With a plan that is
      // not empty the press ends at the next test: mode 2 is set, but the class data does not
      // open.
      a.szk.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(a.szk);
      if (!timetable::planPusty(a.szk, a.plan)) return;
      ukryj({&o.wydruk_plik, &o.export_exel});
      files_output::otwarciePlik(a);
      school_data::otworzMenuDane(a);
      school_data::otworzDaneKlas(a);
      return;
    case 5:
    case 6:
      // Button 5 keeps the mode in force; with 0, a later layout does not bring Image1 up.
      if (i == 6) a.widok.trybWidoku = 0;
      ukryj({&o.wydruk_plik, &o.export_exel, &o.naucz_przed, &o.klasy_przed});
      files_output::otwarciePlik(a);
      school_data::otworzMenuDane(a);
      if (i == 5) school_data::otworzDaneNauczycieli(a);
      else school_data::otworzDaneLekcyjne(a);
      return;
    default:
      return;
  }
}

void pomoc(Aplikacja& a) {
  // The current folder is the program's (start-up made it so).
  platform::step([&] {
    if (a.sv.shell) a.sv.shell->open("pomoc.chm");
  });
}

void nota(Aplikacja& a, bool info) {
  auto& u = a.okno.UwagaText;
  // Both buttons share one box, so a press while it is visible closes it, whichever button opened
  // it; going from one note to the other takes two presses.
  if (u.visible()) {
    u.setVisible(false);
    u.setText("");
    return;
  }
  u.setText(cp1250(info ? kNotaInfo : kNotaUwaga));
  u.setVisible(true);
}

void kolorSiatek(Aplikacja& a, bool tlo) {
  auto& o = a.okno;
  // A failure ends the command silently; the settings writer leaves the
  // file whole when it fails.
  platform::trap([&] {
    if (!a.sv.fileDialog) return;
    platform::CommonDialog& d = o.CMDialog1;
    // A reference into the settings, so assigning the picked colour below is what gives
    // zapiszKolory the new value. A nonzero answer from the dialog returns before that, and
    // settings and grids keep their colour.
    platform::Colour& kolor = tlo ? a.ust.kolorTla : a.ust.kolorLiter;
    d.color = kolor;
    if (a.sv.fileDialog->showColor(d) != 0) return;
    kolor = d.color;
    zapiszKolory(a);
    // Capped at the six day grids; a five-day plan recolours klasa and naucz for days 1 to 5.
    for (int dz = 1; dz <= std::min(a.szk.liczbaDni, 6); ++dz)
      for (platform::Grid* g : {&o.klasa(dz), &o.naucz(dz)}) {
        if (tlo) g->setBackColor(kolor);
        else g->setForeColor(kolor);
      }
  });
}

}  // namespace app
