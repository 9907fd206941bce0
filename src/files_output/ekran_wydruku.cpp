/*
 * Drives the print screen and sends the class and teacher tables to the printer, to a text file or
 * into the workbook texts. The two check boxes choose the output, and the table buttons read them
 * when pressed, so these roads meet in tabele. That function builds the shared
 * a.wydruk.tekstWydruku, which goes to drukuj or is written out by operacjaPliku. Opening and
 * closing the screen swaps the visible controls, and their visibility is input too: tabele tests
 * the workbook panel before it keeps a text and the planning buttons before it picks the output.
 */
#include "files_output/ekran_wydruku.h"

#include <initializer_list>

#include "app/aplikacja.h"
#include "files_output/eksport.h"
#include "files_output/komendy_plikow.h"
#include "files_output/panel_eksportu.h"
#include "files_output/wydruki.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/ustawienia.h"

namespace files_output {

using platform::cp1250;

namespace {

void pokaz(std::initializer_list<platform::Control*> c, bool v) {
  for (platform::Control* x : c) x->setVisible(v);
}

// The room list's items, in its order.
std::vector<std::string> pokoje(const app::Aplikacja& a) {
  std::vector<std::string> p;
  for (int i = 0; i < a.okno.List1.listCount(); ++i) p.push_back(a.okno.List1.list(i));
  return p;
}

// Pads a copy of the table to 31 rows, so that rows 1 to 30 can be indexed even when fewer
// subjects are set; the settings themselves stay unchanged.
TabelaPrzedmiotow przedmioty(const app::Aplikacja& a) {
  TabelaPrzedmiotow t = a.ust.nazwyPrzedmiotow;
  if (t.size() < 31) t.resize(31);
  return t;
}

// One table button's road: the printout text, the workbook text of the
// view, then the output. `v` is the view when the button was pressed.
void tabele(app::Aplikacja& a, Tabela t) {
  auto& o = a.okno;
  const int v = a.widok.trybWidoku;
  const int d = a.zaznaczenie.biezacyDzien;
  // The view switches to mode 2 for the length of the work and goes back to v at the end, after a
  // caught failure too. The choices below therefore go by v, not by the field.
  a.widok.trybWidoku = 2;
  const bool eksport = o.export_exel.value() == 1;
  const bool doPliku = o.wydruk_plik.value() == 1;
  try {
    // With both boxes ticked, both kinds of text are built; with export alone, tekstWydruku keeps
    // its earlier content.
    if (!eksport || doPliku) {
      const auto& u = a.ust;
      const int n = kolumnyNaBlok(t, v, u.kolumnyWydruku, u.kolumnyWydrukuKlas, u.kolumnyWydrukuNauczycieli);
      if (a.sv.printer) a.sv.printer->setFont("courier", 0);
      a.wydruk.tekstWydruku.clear();
      a.wydruk.tekstWydruku = tabeleDnia(t, a.szk, a.plan, d, v, n, o.dni(d).caption());
    }
    if (eksport) {
      // The texts are kept only while the workbook panel is there to open.
      if (t == Tabela::Klasy && v == 0) {
        std::string k = tekstKlas(a.szk, a.plan, o.klasy.listCount());
        if (o.exel.visible()) a.wydruk.excelKlasy = std::move(k);
      } else if (t == Tabela::Klasy && v == 1) {
        // The subjects text begins with the stored codes text, so excelKlasy has to be filled
        // first by a class export in view 0.
        std::string k = tekstKlasPrzedmiotow(a.wydruk.excelKlasy, a.szk, a.plan, przedmioty(a), pokoje(a));
        if (o.exel.visible()) a.wydruk.excelKlasyPrzedmioty = std::move(k);
      } else if (t == Tabela::Nauczyciele && v == 1) {
        std::string n = tekstNauczycieli(a.szk, a.plan);
        if (o.exel.visible()) a.wydruk.excelNauczyciele = std::move(n);
      }
      if (!doPliku) {
        o.export_do_exela.setEnabled(true);
        pokaz({&o.exel, &o.uwaga}, true);
      }
    }
    const platform::Button& planowanie = t == Tabela::Klasy ? o.Command2 : o.Command3;
    // With the file box ticked, the text goes to a file only while the matching planning button is
    // hidden, as otworzEkranWydruku leaves it. If that button is visible, the table is printed
    // when export is off, and nothing more is sent when it is on.
    if (!doPliku || planowanie.visible()) {
      if (!eksport) {
        o.Panel3D5text.setCaption(cp1250("Proszę zaczekać."));
        drukuj(a, a.wydruk.tekstWydruku + "\r\n");
        o.Panel3D5text.setCaption("");
      }
    } else {
      operacjaPliku(a, kWydrukDoPliku);
    }
  } catch (...) {
    platform::currentErrorNumber();  // the program's end goes on
    platform::step([&] { o.Option3d(d).setValue(true); });
    o.Panel3D5text.setCaption(cp1250("Błąd wydruku."));
    // drukuj ends the job after its last line, so a failure between two lines would leave the job
    // open; it is closed here.
    if (a.sv.printer) platform::trap([&] { a.sv.printer->endDoc(); });
  }
  a.widok.trybWidoku = v;
}

// The two buttons of the print screen with their captions, both shown.
void przyciski(app::Aplikacja& a, const char* klasy, const char* nauczyciele) {
  auto& o = a.okno;
  o.klasy_przed.setCaption(cp1250(klasy));
  o.naucz_przed.setCaption(cp1250(nauczyciele));
  pokaz({&o.klasy_przed, &o.naucz_przed}, true);
}

}  // namespace

// Cuts the text at each CR LF and prints the pieces in order. A, CR LF, B gives two lines, and a
// CR LF at the very end adds no empty line after it. An empty text prints no line but still ends
// the job. Without a printer it throws, which tabele turns into the message in Panel3D5text.
void drukuj(app::Aplikacja& a, const std::string& tekst) {
  platform::Printer* p = a.sv.printer;
  if (!p) throw platform::RuntimeError(482, "no printer");
  size_t od = 0;
  while (od < tekst.size()) {
    const size_t k = tekst.find("\r\n", od);
    if (k == std::string::npos) {
      p->printLine(tekst.substr(od));
      break;
    }
    p->printLine(tekst.substr(od, k - od));
    od = k + 2;
  }
  p->endDoc();
}

void tabeleKlas(app::Aplikacja& a) { tabele(a, Tabela::Klasy); }
void tabeleNauczycieli(app::Aplikacja& a) { tabele(a, Tabela::Nauczyciele); }

void otworzEkranWydruku(app::Aplikacja& a) {
  auto& o = a.okno;
  pokaz({&o.wydruk_plik, &o.export_exel}, true);
  const bool eksport = o.export_exel.value() == 1;
  if (a.widok.trybWidoku == 1) {
    // Opening the screen builds no text: in export mode it just puts the workbook panel in place
    // of the two table buttons.
    if (eksport) {
      pokaz({&o.klasy_przed, &o.naucz_przed}, false);
      pokaz({&o.exel, &o.uwaga}, true);
    } else {
      przyciski(a, "Klasy", "Naucz.");
    }
  } else if (eksport) {
    o.klasy_przed.setCaption("Plan(kopiuj)");
    pokaz({&o.klasy_przed, &o.naucz_przed}, false);
    pokaz({&o.exel, &o.uwaga}, true);
  } else {
    przyciski(a, "Klasy", "Naucz.");
  }
  o.Command1.setVisible(true);
  // Command2 and Command3 must be hidden here, because tabele leaves the file road when it finds
  // the matching one visible.
  pokaz({&o.klawisz_druk, &o.koniec_grid, &o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command10,
         &o.Command11, &o.uwaga2, &o.blok, &o.text_sale},
        false);
}

void zamknijEkranWydruku(app::Aplikacja& a) {
  auto& o = a.okno;
  pokaz({&o.wydruk_plik, &o.export_exel, &o.UwagaText, &o.exel, &o.uwaga, &o.Command1, &o.klasy_przed,
         &o.naucz_przed},
        false);
  // Command2 and Command3 are shown for every view first; view 1 hides them again below, so that
  // of these three only klawisz_druk stays.
  pokaz({&o.klawisz_druk, &o.Command2, &o.Command3}, true);
  if (a.widok.trybWidoku == 0) {
    pokaz({&o.Command6, &o.Command9, &o.Command11, &o.uwaga2, &o.blok}, true);
    o.Command10.setVisible(false);
  } else if (a.widok.trybWidoku == 1) {
    pokaz({&o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command11, &o.uwaga2, &o.blok}, false);
  }
}

void wydrukDoPlikuKlik(app::Aplikacja& a) {
  auto& o = a.okno;
  const bool doPliku = o.wydruk_plik.value() == 1;
  // Unticking the file box ticks export, so this click moves between the two outputs; eksportKlik
  // is the handler that can leave both boxes unticked.
  o.export_exel.setValue(doPliku ? 0 : 1);
  // The panel's visibility is set before tabeleKlas runs, because tabele drops the workbook text
  // while exel is hidden.
  pokaz({&o.exel, &o.uwaga}, !doPliku);
  const bool eksport = o.export_exel.value() == 1;
  if (a.widok.trybWidoku == 1) {
    if (eksport) przyciski(a, "Klasy(kopiuj)", "Naucz.(kopiuj)");
    else przyciski(a, "Klasy", "Naucz.");
    if (eksport) tabeleKlas(a);
  } else if (eksport) {
    o.klasy_przed.setCaption("Plan(kopiuj)");
    o.klasy_przed.setVisible(true);
    o.naucz_przed.setVisible(false);
    tabeleKlas(a);
  } else {
    przyciski(a, "Klasy", "Naucz.");
  }
}

void eksportKlik(app::Aplikacja& a) {
  auto& o = a.okno;
  const bool eksport = o.export_exel.value() == 1;
  // Ticking "export-excel" unticks "wydruk do pliku"; unticking it leaves
  // both unticked, which is the printer's road: were the two boxes always
  // opposite, "Klasy" and "Naucz." could never print on paper.
  if (eksport) o.wydruk_plik.setValue(0);
  // This has to come before tabeleKlas, or the text built there would not be kept.
  pokaz({&o.exel, &o.uwaga}, eksport);
  if (eksport) {
    if (a.widok.trybWidoku == 1) {
      pokaz({&o.klasy_przed, &o.naucz_przed}, false);
      tabeleKlas(a);
    } else {
      tabeleKlas(a);
      pokaz({&o.klasy_przed, &o.naucz_przed}, false);
    }
  } else if (o.wydruk_plik.value() == 0) {
    przyciski(a, "Klasy", "Naucz.");
  }
}

void wydrukListy(app::Aplikacja& a) {
  const bool drukarka = a.zapytaj(cp1250(" Czy wydruk na drukarkę ?"), -1) == -1;
  platform::step([&] {
    if (a.sv.printer) a.sv.printer->setFont("Courier", 0);
  });
  // Both roads below use this shared text, so it must be filled before either starts.
  a.wydruk.tekstWydruku = listaNauczycieli(a.szk);
  if (drukarka) {
    platform::step([&] { drukuj(a, a.wydruk.tekstWydruku); });
    return;
  }
  platform::step([&] { operacjaPliku(a, kWydrukDoPliku); });
  // The clipboard is filled on the file road alone, and after a cancelled save dialog as well,
  // because the number returned by operacjaPliku is not tested.
  platform::step([&] {
    if (!a.sv.clipboard) return;
    a.sv.clipboard->clear();
    a.sv.clipboard->setText(wierszeNazwiskIGodzin(a.szk));
  });
}

void parametryWydruku(app::Aplikacja& a) {
  auto& u = a.ust;
  const std::string pytanieKlas = cp1250("Podaj liczbę kolumn na wydruku danych klas:");
  // The dialog takes a number of at most 2 digits, preset with the count.
  auto zapytajLiczbe = [&](const std::string& pytanie, int preset) {
    // liczbaWpisana carries the value both ways: the preset goes in and the answer is read back
    // from the same field, so it must be set right before the question.
    a.kom.liczbaWpisana = static_cast<int16_t>(preset);
    a.zapytaj(pytanie, 1);
    return static_cast<int>(a.kom.liczbaWpisana);
  };
  int ostatnia = 0;
  if (a.widok.trybWidoku == 0) {
    ostatnia = zapytajLiczbe(pytanieKlas, u.kolumnyWydruku == 0 ? 22 : u.kolumnyWydruku);
    // An answer of 0 or less leaves the stored count alone. With kolumnyWydruku at 0 the dialog
    // offers 22; an answer of 30 stores 30 and lets the settings be written at the end.
    if (ostatnia > 0) u.kolumnyWydruku = ostatnia;
  } else {
    const int preset = u.kolumnyWydrukuKlas == 0 && a.widok.trybWidoku == 1 ? 10 : u.kolumnyWydrukuKlas;
    ostatnia = zapytajLiczbe(pytanieKlas, preset);
    if (ostatnia > 0) u.kolumnyWydrukuKlas = ostatnia;
    if (a.widok.trybWidoku == 1) {
      ostatnia = zapytajLiczbe(cp1250("Podaj liczbę kolumn na wydruku danych nauczycieli:"),
                               u.kolumnyWydrukuNauczycieli == 0 ? 12 : u.kolumnyWydrukuNauczycieli);
      if (ostatnia > 0) u.kolumnyWydrukuNauczycieli = ostatnia;
    }
  }
  if (ostatnia > 0) shell::zapiszParametryWydruku(a);
}

void wyborDrukarki(app::Aplikacja& a) {
  platform::trap([&] {
    if (a.sv.fileDialog) a.sv.fileDialog->showPrinter(a.okno.CMDialog1);
  });
}

// The handlers hold `a` by reference, so it must outlive the controls' events.
void polaczEkranWydruku(app::Aplikacja& a) {
  using platform::podlacz;
  auto& o = a.okno;
  podlacz(o.klawisz_druk.Click, [&a] { otworzEkranWydruku(a); });
  podlacz(o.Command1.Click, [&a] { zamknijEkranWydruku(a); });
  podlacz(o.wydruk_plik.Click, [&a] { wydrukDoPlikuKlik(a); });
  podlacz(o.export_exel.Click, [&a] { eksportKlik(a); });
  podlacz(o.klasy_przed.Click, [&a] { tabeleKlas(a); });
  podlacz(o.naucz_przed.Click, [&a] { tabeleNauczycieli(a); });
  podlacz(o.wydruklisty.Click, [&a] { wydrukListy(a); });
  podlacz(o.wydruki.Click, [&a] { parametryWydruku(a); });
  podlacz(o.drukowanie.Click, [&a] { wyborDrukarki(a); });
  polaczPanelEksportu(a);
}

}  // namespace files_output
