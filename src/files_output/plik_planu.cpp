/*
 * Saves the open plan to a file and loads one into the application, keeping the change flags,
 * lists and menus in step. A save recomputes derived data, gathers and encodes the content, checks
 * the bytes and only then commits them; an error in a step discards the new file and restores the
 * flags. A load decodes and checks into local content first, so a bad file throws before
 * przejmijPlan replaces the document and refills the screens. Both record the file name only on
 * success.
 */
#include "files_output/plik_planu.h"
#include "files_output/sprawdzenie_planu.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp1250.h"
#include "platform/dialog_plikow.h"
#include "platform/errors.h"
#include "platform/plik.h"
#include "shell/dni_tygodnia.h"
#include "school_data/klasy.h"
#include "school_data/panel_danych.h"
#include "school_data/nauczyciele.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"

namespace files_output {

namespace err = platform::err;
using platform::RuntimeError;

namespace {

// Runs one step of the writer; a failure is kept (the first one) and the
// writer goes on.
template <class F>
void krok(std::optional<RuntimeError>& blad, F&& f) {
  std::string co;
  // trap turns a thrown error into a code, so later steps still run after a failure; an error
  // already stored is not overwritten.
  const int kod = platform::trap(f, &co);
  if (kod != 0 && !blad) blad = RuntimeError(kod, co);
}

}  // namespace

void bladZapisu(app::Aplikacja& a) {
  a.zapytaj(platform::cp1250("Pliku nie można zapisać.\r\nBłędna nazwa pliku lub\r\n"
                             "brak takiego katalogu.Popraw"),
            0);
}

void zapiszPlan(app::Aplikacja& a, const std::string& nazwa) {
  auto& okno = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;

  // Opened before any state changes, so a name that cannot be created leaves the flags and the
  // plan untouched.
  platform::FileWriter plik;
  if (const int kod = plik.open(nazwa)) {
    bladZapisu(a);
    throw RuntimeError(kod, "cannot create");
  }

  // The flags as they were, to be put back if the save fails.
  const bool klasyPrzed = s.klasyZmienione, nauczycielePrzed = s.nauczycieleZmienieni,
             lekcjePrzed = s.lekcjeZmienione;
  bool planKlasPrzebudowany = s.planKlasPrzebudowany;
  bool nauczycielePrzebudowani = s.nauczycielePrzebudowani;

  std::optional<RuntimeError> blad;

  // The empty class plans follow edited class data, but only while no
  // lesson is placed: a rebuild would wipe the placed lessons.
  if (s.klasyZmienione && timetable::planPusty(s, p))
    krok(blad, [&] { school_data::budujPlanKlas(a); });
  // budujPlanKlas may have raised the flag; folding it into the local copy keeps it for a failed
  // save, since the member is cleared below.
  planKlasPrzebudowany = planKlasPrzebudowany || s.planKlasPrzebudowany;

  const int D = s.liczbaDni;
  krok(blad, [&] {
    if (D < 0 || D > kMaksDni) throw RuntimeError(err::SubscriptRange, "liczbaDni");
  });

  s.planKlasPrzebudowany = false;
  krok(blad, [&] { school_data::zmienLiczbeLekcji(a); });
  if (s.nauczycieleZmienieni) krok(blad, [&] { school_data::przeliczNauczycieli(a); });
  nauczycielePrzebudowani = nauczycielePrzebudowani || s.nauczycielePrzebudowani;

  okno.danelekcje.setEnabled(true);
  s.nauczycielePrzebudowani = false;
  const bool saNauczyciele = !s.kodyNauczycieli.empty();
  okno.danelekcje.setEnabled(saNauczyciele);
  okno.pic(6).setEnabled(saNauczyciele);
  s.lekcjeZmienione = false;

  przygotujNoweLiczniki(a);
  krok(blad, [&] { tygodnieZPlanu(a); });

  ZawartoscPlanu z;
  // Gathering and encoding are skipped after an error, so a partly recomputed plan does not reach
  // commit.
  if (!blad) krok(blad, [&] { z = zawartoscPlanu(a); });
  if (!blad) krok(blad, [&] {
    // A plan the reader would refuse is not written, and the old file
    // stays. Told like a file that cannot be created, so the save command
    // adds no message of its own.
    const std::string bajty = zakodujPlan(z);
    try {
      sprawdzZapis(bajty);
    } catch (const RuntimeError& e) {
      bladZapisu(a);
      throw RuntimeError(err::BadFileName, e.what());
    }
    // A throw here does not leave zapiszPlan at once: krok stores it, and the block below cleans
    // up before throwing it on.
    if (const int kod = plik.commit(bajty)) throw RuntimeError(kod, "write failed");
  });

  if (blad) {
    plik.discard();
    // A flag set before the save or raised by one of its steps stays set, so a later save still
    // sees the change. lekcjeZmienione takes its old value outright because it was cleared above.
    s.klasyZmienione = s.klasyZmienione || klasyPrzed;
    s.nauczycieleZmienieni = s.nauczycieleZmienieni || nauczycielePrzed;
    s.lekcjeZmienione = lekcjePrzed;
    s.planKlasPrzebudowany = planKlasPrzebudowany;
    s.nauczycielePrzebudowani = nauczycielePrzebudowani;
    throw *blad;
  }

  // Reached only after a successful commit, so dropping the flags says that memory and file agree.
  s.poprzedniaLiczbaLekcji = 0;
  s.klasyZmienione = false;
  s.nauczycieleZmienieni = false;
  s.lekcjeZmienione = false;
  s.nauczycielePrzebudowani = false;
  s.planKlasPrzebudowany = false;
  okno.dane.setEnabled(true);
  okno.danenaucz.setEnabled(true);
  okno.pic(5).setEnabled(true);
  a.wydruk.plikPlanu = nazwa;

  // Last, so that an exit after saving finds the flags cleared and the file name stored.
  if (a.widok.wyjsciePoZapisie == -1) a.koniec();
}


void przejmijPlan(app::Aplikacja& a, ZawartoscPlanu&& z) {
  auto& okno = a.okno;
  const auto& s = a.szk;
  const bool byliNauczyciele = !a.plan.planNauczycieli[1].empty();
  // Another plan: the automatic placement starts afresh on it.
  a.ukladanie = {};
  przejmijDokument(a, std::move(z));
  const int D = s.liczbaDni;

  for (int d = 1; d <= 6; ++d) okno.Option3d(d).setVisible(d <= D);
  okno.pic(3).setEnabled(true);
  okno.zapklas.setEnabled(true);
  okno.klasy.clear();
  // A class record is 20 + 2 x D characters, 30 for five days; the loop bound skips an incomplete
  // tail.
  const size_t dlugosc = static_cast<size_t>(20 + 2 * D);
  for (size_t i = 0; i + dlugosc <= s.rekordyKlas.size(); i += dlugosc)
    okno.klasy.addItem(s.rekordyKlas.substr(i, dlugosc));

  if (byliNauczyciele) {
    okno.danelekcje.setEnabled(true);
    okno.pic(6).setEnabled(true);
  }
  okno.danenaucz.setEnabled(true);
  okno.pic(5).setEnabled(true);

  okno.nau.clear();
  okno.List1.clear();
  okno.wydruklisty.setEnabled(true);
  // The count comes from the names, 23 characters a teacher, the text from records of 80: the
  // second teacher's starts at position 81, as srodek counts from 1.
  for (size_t i = 0; i < s.nazwiskaNauczycieli.size() / 23; ++i)
    okno.nau.addItem(shell::srodek(s.rekordyNauczycieli, static_cast<long>(80 * i + 1), 80));
  for (size_t i = 0; i < s.saleOgolne.size(); i += 4) okno.List1.addItem(s.saleOgolne.substr(i, 3));
  okno.danelekcje.setEnabled(true);
  okno.pic(6).setEnabled(true);

  okno.ukladplan.setEnabled(true);
  okno.pic(7).setEnabled(true);
  okno.pic(8).setEnabled(true);

  okno.dane.setEnabled(true);

  for (int d = 1; d <= D; ++d) {
    const std::string nazwa = shell::nazwaDnia(s.dniNauki, d);
    okno.dni(d).setCaption(nazwa);
    okno.Option3d(d).setCaption(nazwa.substr(0, 2));
  }
  okno.Panel3D3.setHeight(550 + 300 * D);
  okno.Text7.setEnabled(false);

  for (int d = 1; d <= D; ++d) {
    a.siatki.siatkaKlasGotowa[static_cast<size_t>(d)] = 0;
    a.siatki.siatkaKlasPrzedmiotowGotowa[static_cast<size_t>(d)] = 0;
    a.siatki.siatkaNauczycieliGotowa[static_cast<size_t>(d)] = 0;
    a.siatki.siatkaNauczycieliPrzedmiotowGotowa[static_cast<size_t>(d)] = 0;
  }

  // Must follow the enabling above: a plan without teachers switches these items off again.
  if (s.kodyNauczycieli.empty()) {
    okno.ukladplan.setEnabled(false);
    okno.danelekcje.setEnabled(false);
    for (int i : {6, 7, 8}) okno.pic(i).setEnabled(false);
  }

  // Class data opens for editing only while no lesson is placed; the same test guards the rebuild
  // in zapiszPlan.
  if (timetable::planPusty(s, a.plan)) {
    okno.zapklas.setEnabled(true);
    okno.dostepDoDanychKlas(true);
  } else {
    okno.dostepDoDanychKlas(false);
    okno.List1.setEnabled(false);
  }
}

void odczytajPlan(app::Aplikacja& a, const std::string& nazwa) {
  a.szk.siatkaGodzinGotowa = 0;
  a.okno.text_sale.setVisible(false);
  a.siatki.siatkaKlasGotowa[1] = 0;
  ZawartoscPlanu z = zdekodujPlan(wczytajPlik(nazwa));
  sprawdzPlan(z);
  przejmijPlan(a, std::move(z));
  a.wydruk.plikPlanu = nazwa;
}

}  // namespace files_output
