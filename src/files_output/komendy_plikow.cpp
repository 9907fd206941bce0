/*
 * Runs the menu commands that save and load the plan, and writes a printout to a text file. The
 * roads share one dialog object, CMDialog1, which also carries the chosen file name, so it has to
 * be set up again before each showing. operacjaPliku picks the road by number, and its result
 * tells what is still to be reported: 0 covers success and failures already shown to the user,
 * while another value is left to the caller. odklas relies on this to avoid a second message.
 */
#include "files_output/komendy_plikow.h"

#include <algorithm>
#include <string>

#include "app/aplikacja.h"
#include "files_output/plik_planu.h"
#include "platform/cp1250.h"
#include "platform/dialog_plikow.h"
#include "platform/errors.h"
#include "platform/plik.h"
#include "school_data/nauczyciele.h"
#include "school_data/panel_danych.h"
#include "timetable/ulozone_lekcje.h"

namespace files_output {
namespace {

namespace err = platform::err;

constexpr int kMbOk = 0;
constexpr int kMbInformacja = 64;
const char* const kTytul = "Plan lekcji";
const char* const kFiltrPlanu = "dane (*.kln)|*.kln|";
const char* const kPrzyrostekPlanu = "kln";
const char* const kFiltrWydruku = "dane (*.txt)|*.txt|";
const char* const kTytulZapisu = "Zapis pliku danych.";
const char* const kTytulOdczytu = "Oczyt pliku danych.";

using platform::cichyOdczyt;
using platform::cichyZapis;
using platform::kFlagiTylkoDoOdczytu;
using platform::ustawDialog;
using platform::wymusRozszerzenie;

// Without a dialog service the result is Cancel, so the callers stop as if the user had backed
// out; pokazOdczyt does the same.
int pokazZapis(app::Aplikacja& a) {
  return a.sv.fileDialog ? a.sv.fileDialog->showSave(a.okno.CMDialog1) : err::Cancel;
}

int pokazOdczyt(app::Aplikacja& a) {
  return a.sv.fileDialog ? a.sv.fileDialog->showOpen(a.okno.CMDialog1) : err::Cancel;
}

void komunikatSystemowy(app::Aplikacja& a, const char* utf8, int przyciski) {
  if (a.sv.messageBox) a.sv.messageBox->show(platform::cp1250(utf8), przyciski, kTytul);
}

// The read-only test after a save dialog; shows its message when it holds.
bool tylkoDoOdczytu(app::Aplikacja& a) {
  if (a.okno.CMDialog1.flags != kFlagiTylkoDoOdczytu) return false;
  komunikatSystemowy(a, "Plik tylko do odczytu.", kMbOk + kMbInformacja);
  return true;
}

bool zmiany(const school_data::DaneSzkoly& s) {
  return s.klasyZmienione || s.nauczycieleZmienieni || s.lekcjeZmienione || s.planKlasPrzebudowany ||
         s.nauczycielePrzebudowani;
}

int zapisPlanu(app::Aplikacja& a) {
  auto& s = a.szk;
  // This runs ahead of the writer, so that its changes to the teacher data reach the file; an
  // empty macierzGodzin skips it.
  if (s.nauczycieleZmienieni && !s.macierzGodzin.empty())
    platform::step([&] { school_data::uporzadkujNauczycieli(a); });
  // The writer forces the extension and, when it fails, puts the change
  // flags back; on the exit road a successful save has ended the program
  // inside it.
  const int kod = platform::trap([&] {
    auto& d = a.okno.CMDialog1;
    d.fileName = wymusRozszerzenie(d.fileName, ".kln");
    zapiszPlan(a, d.fileName);
  });
  // A quiet failure goes back as its number, while any other is shown here and becomes 0. A result
  // of 0 is therefore no proof that the file was written.
  if (kod == 0) return 0;
  if (cichyZapis(kod)) return kod;
  a.zapytaj(platform::cp1250("Błąd zapisu.Ponów próbę."), 0);
  return 0;
}

int odczytPlanu(app::Aplikacja& a) {
  a.szk.siatkaGodzinGotowa = 0;
  // A file that does not open goes back to the load command, whatever its
  // number.
  bool otwarty = true;
  const int kod = platform::trap([&] {
    try {
      // The catch only notes that the file did not open and throws on, so that trap still yields
      // the number. Such a failure is returned unreported; later ones that are not quiet are shown
      // below and become 0.
      odczytajPlan(a, a.okno.CMDialog1.fileName);
    } catch (const PlikNieOtwarty&) {
      otwarty = false;
      throw;
    }
  });
  if (kod == 0 || !otwarty || cichyOdczyt(kod)) return kod;
  a.zapytaj(platform::cp1250("Błąd odczytu.Ponów próbę."), 0);
  return 0;
}

int wydrukDoPliku(app::Aplikacja& a) {
  auto& d = a.okno.CMDialog1;
  // The name left in the dialog by an earlier file command serves as the proposal, with its
  // extension forced to .txt.
  d.fileName = wymusRozszerzenie(d.fileName, ".txt");
  ustawDialog(d, kTytulZapisu, kFiltrWydruku);
  int kod = pokazZapis(a);
  // A cancelled dialog writes nothing.
  if (kod == 0) {
    // A read-only choice has already shown its message, so it counts as reported.
    if (tylkoDoOdczytu(a)) return 0;
    platform::FileWriter plik;
    kod = plik.open(d.fileName);
    if (kod != 0)
      platform::step([&] { bladZapisu(a); });
    else
      kod = plik.commit(a.wydruk.tekstWydruku + "\r\n");
    if (kod == 0) {
      a.okno.Panel3D5text.setCaption(platform::cp1250("Zakończyłem wydruk."));
      // With export ticked as well, the workbook panel is opened here, because tabele opens it
      // only when the file box is not ticked.
      if (a.okno.export_exel.value() == 1) {
        a.okno.export_do_exela.setEnabled(true);
        a.okno.exel.setVisible(true);
        a.okno.uwaga.setVisible(true);
      }
    }
  }
  if (kod == 0 || cichyZapis(kod)) return kod;
  a.zapytaj(platform::cp1250("Błąd zapisu.Ponów próbę."), 0);
  return 0;
}

// First step of the load: no grid, no print or planning control stays on
// screen.
void wyczyscEkrany(app::Aplikacja& a) {
  auto& o = a.okno;
  const int dni = a.szk.liczbaDni;
  platform::step([&] { app::ukryj(o.ekranyPlanu()); });
  platform::step([&] {
    for (int d = 1; d <= dni; ++d) {
      o.klasa(d).setVisible(false);
      o.naucz(d).setVisible(false);
    }
  });
  platform::step([&] {
    for (int d = 1; d <= dni; ++d) o.Option3d(d).setValue(false);
  });
  o.frame3d1.setEnabled(false);
  a.szk.poprzedniaLiczbaLekcji = 0;
}

}  // namespace

// A mode outside the four cases does nothing and returns 0, the same as success.
int operacjaPliku(app::Aplikacja& a, int tryb) {
  switch (tryb) {
    case kZapisPlanu: return zapisPlanu(a);
    case kOdczytPlanu: return odczytPlanu(a);
    case kWydrukDoPliku: return wydrukDoPliku(a);
    case kCzyszczeniePlanu: wyczyscPlan(a); return 0;
    default: return 0;
  }
}

namespace {

// Sets the pointer in two places, the window and the pointer service, which may be absent.
void domyslnyWskaznik(app::Aplikacja& a) {
  a.okno.setMousePointer(platform::pointer::Default);
  if (a.sv.pointer) a.sv.pointer->set(platform::pointer::Default);
}

}  // namespace

void wyczyscPlan(app::Aplikacja& a) {
  auto& s = a.szk;
  auto& p = a.plan;
  // The loop depends on liczbaDni, which keeps its value: with 5 days set, slot 6 is not touched.
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) {
    p.planKlas[static_cast<size_t>(d)].clear();
    p.planKlasPrzedmiotow[static_cast<size_t>(d)].clear();
    p.planNauczycieli[static_cast<size_t>(d)].clear();
  }
  for (std::string* t : {&p.pulaKlas, &p.pulaNauczycieli, &s.kodyKlas, &s.wierszeGodzin, &s.rekordyKlas,
                         &s.macierzGodzin, &s.kodyNauczycieli, &s.rekordyNauczycieli, &s.nazwiskaNauczycieli,
                         &s.godzinyNauczycieli, &p.wolneSale, &p.zajeteSale})
    t->clear();
  s.limitBezSali = 2;
  for (int i = 5; i <= 8; ++i) a.okno.pic(i).setEnabled(false);
  a.okno.ukladplan.setEnabled(false);
  a.okno.zapklas.setEnabled(false);
  domyslnyWskaznik(a);
}

// Empties the teacher plans and the pools but keeps the class plans, kodyKlas, kodyNauczycieli and
// macierzGodzin, which wyczyscPlan clears too.
void wyczyscLekcje(app::Aplikacja& a) {
  auto& s = a.szk;
  auto& p = a.plan;
  for (int d = 1; d <= std::min(s.liczbaDni, 6); ++d) p.planNauczycieli[static_cast<size_t>(d)].clear();
  for (std::string* t : {&s.nazwiskaNauczycieli, &s.godzinyNauczycieli, &p.wolneSale, &p.pulaNauczycieli,
                         &s.rekordyNauczycieli, &p.pulaKlas, &p.zajeteSale})
    t->clear();
  s.limitBezSali = 2;
  domyslnyWskaznik(a);
}

void bladOdczytu(app::Aplikacja& a) {
  // The plan file is closed already: no file stays open after its road.
  a.zapytaj(platform::cp1250("Pliku nie odnaleziono.\r\nBrak danych o tej nazwie lub\r\n"
                             "niewłaściwie podany katalog.Popraw."),
            0);
}

void zapklas(app::Aplikacja& a) {
  ustawDialog(a.okno.CMDialog1, kTytulZapisu, kFiltrPlanu, kPrzyrostekPlanu);
  // Neither early return tells the caller, so odklas goes on to load even when nothing was saved.
  if (pokazZapis(a) != 0) return;
  if (tylkoDoOdczytu(a)) return;
  operacjaPliku(a, kZapisPlanu);
}

void odklas(app::Aplikacja& a) {
  // The screens are cleared before any question is asked, so they stay cleared when the open
  // dialog is cancelled.
  wyczyscEkrany(a);
  if (planDoZapisu(a)) {
    // "Tak" and "Anuluj" both save first; the load goes on in every case.
    if (a.zapytaj(platform::cp1250("Czy zapisać zmieniony plan na dysk?"), -1) != 0) zapklas(a);
  }
  // zapklas may just have set the same dialog up for saving, so the title and filter are set
  // again.
  ustawDialog(a.okno.CMDialog1, kTytulOdczytu, kFiltrPlanu);
  int kod = pokazOdczyt(a);
  // Tested first to keep a cancelled dialog silent; another number from the dialog, or one the
  // reader left unreported, ends in the message below.
  if (kod == err::Cancel) return;
  if (kod == 0) kod = operacjaPliku(a, kOdczytPlanu);
  if (kod != 0) komunikatSystemowy(a, "Błąd odczytu. spróbuj jeszcze raz.", kMbOk);
}

void otwarciePlik(app::Aplikacja& a) {
  auto& o = a.okno;
  auto& s = a.szk;
  app::ukryj(o.paneleNarzedzi());
  o.wydruklisty.setEnabled(!s.kodyNauczycieli.empty());
  s.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(a.szk);
  // While the plan is empty, the class data are opened for access, and saving is enabled once the
  // class list has an item.
  if (timetable::planPusty(s, a.plan)) {
    o.dostepDoDanychKlas(true);
    if (o.klasy.listCount() > 0) o.zapklas.setEnabled(true);
  } else {
    o.dostepDoDanychKlas(false);
  }
  s.staraLiczba = "000";
}

bool zmianyDoZapisu(const app::Aplikacja& a) { return a.okno.klasy.listCount() > 0 && zmiany(a.szk); }

// Stricter than zmianyDoZapisu: the toolbar button pic(3) must be enabled as well.
bool planDoZapisu(const app::Aplikacja& a) { return a.okno.pic(3).enabled() && zmianyDoZapisu(a); }

}  // namespace files_output
