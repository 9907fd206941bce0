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
#include "school_data/nauczyciele.h"
#include "app/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/ulozone_lekcje.h"

namespace files_output {

namespace err = platform::err;
using platform::RuntimeError;

namespace {

// The whole file, or a RuntimeError with its file error number. The name is
// the file system's own, as the dialog gave it.
std::string wczytajPlik(const std::string& nazwa) {
  platform::FileContents c = platform::readFile(nazwa, kNajwiekszyPlik);
  if (c.error != 0 && !c.opened) throw PlikNieOtwarty(c.error, "cannot open");
  if (c.error != 0) throw RuntimeError(c.error, "cannot read");
  return std::move(c.bytes);
}

// Runs one step of the writer; a failure is kept (the first one) and the
// writer goes on.
template <class F>
void krok(std::optional<RuntimeError>& blad, F&& f) {
  std::string co;
  const int kod = platform::trap(f, &co);
  if (kod != 0 && !blad) blad = RuntimeError(kod, co);
}

}  // namespace

void bladZapisu(app::Aplikacja& a) {
  a.zapytaj(platform::cp1250("Pliku nie można zapisać.\r\nBłędna nazwa pliku lub\r\n"
                             "brak takiego katalogu.Popraw"),
            0);
}

ZawartoscPlanu zawartoscPlanu(const timetable::Dokument& dok) {
  const auto& s = dok.szk;
  const auto& p = dok.plan;
  const int D = s.liczbaDni;
  if (D < 0 || D > kMaksDni) throw RuntimeError(err::SubscriptRange, "liczbaDni");
  ZawartoscPlanu z;
  z.rekordyKlas = s.rekordyKlas;
  z.liczbaLekcji = s.liczbaLekcji;
  z.liczbaDni = s.liczbaDni;
  z.zmiana2Od = s.zmiana2Od;
  z.zajeteSale = p.zajeteSale;
  z.kodyKlas = s.kodyKlas;
  z.saleKlas = s.saleKlas;
  z.wierszeGodzin = s.wierszeGodzin;
  z.dniNauki = s.dniNauki;
  z.dniNaukiAscii = s.dniNaukiAscii;
  for (int d = 1; d <= D; ++d) {
    z.planKlas[static_cast<size_t>(d)] = p.planKlas[static_cast<size_t>(d)];
    z.planKlasPrzedmiotow[static_cast<size_t>(d)] = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
  }
  z.liczbaSal = s.liczbaSal;
  z.limitBezSali = s.limitBezSali;
  for (int d = 1; d <= D; ++d) z.planNauczycieli[static_cast<size_t>(d)] = p.planNauczycieli[static_cast<size_t>(d)];
  z.rekordyNauczycieli = s.rekordyNauczycieli;
  z.nazwiskaNauczycieli = s.nazwiskaNauczycieli;
  z.kodyNauczycieli = s.kodyNauczycieli;
  z.wolneSale = p.wolneSale;
  z.saleOgolne = s.saleOgolne;
  z.pulaKlas = p.pulaKlas;
  z.macierzGodzin = s.macierzGodzin;
  z.godzinyNauczycieli = s.godzinyNauczycieli;
  z.pulaNauczycieli = p.pulaNauczycieli;
  z.lekcjeBezSali = p.lekcjeBezSali;
  const int T = z.nauczyciele();
  z.lekcjeZPlanu.assign(static_cast<size_t>(T), std::array<float, 36>{});
  for (int t = 1; t <= T && static_cast<size_t>(t) < dok.ndg.rozliczenia.size(); ++t)
    z.lekcjeZPlanu[static_cast<size_t>(t - 1)] = dok.ndg.rozliczenia[static_cast<size_t>(t)].lekcjeZPlanu;
  const int L = z.liczbaLekcji, C = z.kolumny();
  for (int d = 1; d <= 6; ++d) {
    z.blokadaDnia[static_cast<size_t>(d)] = p.blokadaDnia[static_cast<size_t>(d)];
    if (L < 0 || L > kMaksLekcji || C > kMaksKolumn) continue;
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) z.ustawBlokade(c, r, d, p.blokadyLekcji.get(c, r, d));
  }
  return z;
}

namespace {

// What every save puts in order in the document first: the no-room
// counters of a plan that has none, and every week of a plan day taking the
// timetable's count of week 1 (in both overtime fields).
void przygotujNoweLiczniki(timetable::Dokument& dok) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const int D = s.liczbaDni;
  if (p.lekcjeBezSali.empty())
    p.lekcjeBezSali.assign(static_cast<size_t>(std::max(0, s.liczbaLekcji)) * static_cast<size_t>(std::max(0, D)), '0');
}

void tygodnieZPlanu(timetable::Dokument& dok) {
  const int D = dok.szk.liczbaDni;
  const int T = static_cast<int>(dok.szk.kodyNauczycieli.size() / 4);
  for (int t = 1; t <= T; ++t) {
    auto& r = dok.ndg.rekord(t);
    for (int d = 1; d <= D && d <= kMaksDni; ++d)
      for (int w = 1; w <= 6; ++w) {
        const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
        const float v = r.lekcjeZPlanu[static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, d))];
        r.lekcjeZPlanu[i] = v;
        r.lekcjePlanowane[i] = v;
      }
  }
}

// What is saved must load again: the bytes are read back and checked.
void sprawdzZapis(const std::string& bajty) { sprawdzPlan(zdekodujPlan(bajty)); }

}  // namespace

void zapiszDokument(timetable::Dokument& dok, const std::string& nazwa) {
  platform::FileWriter plik;
  if (const int kod = plik.open(nazwa)) throw RuntimeError(kod, "cannot create");
  przygotujNoweLiczniki(dok);
  tygodnieZPlanu(dok);
  const std::string bajty = zakodujPlan(zawartoscPlanu(dok));
  try {
    sprawdzZapis(bajty);
  } catch (const RuntimeError& e) {
    throw RuntimeError(err::BadFileName, e.what());
  }
  if (const int kod = plik.commit(bajty)) throw RuntimeError(kod, "write failed");
}

void odczytajDokument(timetable::Dokument& dok, const std::string& nazwa) {
  ZawartoscPlanu z = zdekodujPlan(wczytajPlik(nazwa));
  sprawdzPlan(z);
  przejmijDokument(dok, std::move(z));
}

void zapiszPlan(app::Aplikacja& a, const std::string& nazwa) {
  auto& okno = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;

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
    if (const int kod = plik.commit(bajty)) throw RuntimeError(kod, "write failed");
  });

  if (blad) {
    plik.discard();
    s.klasyZmienione = s.klasyZmienione || klasyPrzed;
    s.nauczycieleZmienieni = s.nauczycieleZmienieni || nauczycielePrzed;
    s.lekcjeZmienione = lekcjePrzed;
    s.planKlasPrzebudowany = planKlasPrzebudowany;
    s.nauczycielePrzebudowani = nauczycielePrzebudowani;
    throw *blad;
  }

  s.poprzedniaLiczbaLekcji = 0;
  s.klasyZmienione = false;
  s.nauczycieleZmienieni = false;
  s.lekcjeZmienione = false;
  s.nauczycielePrzebudowani = false;
  s.planKlasPrzebudowany = false;
  okno.dane.setEnabled(true);
  okno.danenaucz.setEnabled(true);
  okno.pic(5).setEnabled(true);

  if (a.widok.wyjsciePoZapisie == -1) a.koniec();
}

void przejmijDokument(timetable::Dokument& dok, ZawartoscPlanu&& z) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const int D = z.liczbaDni;
  const auto dzien = [](int d) { return static_cast<size_t>(d); };

  s.rekordyKlas = std::move(z.rekordyKlas);
  s.liczbaLekcji = z.liczbaLekcji;
  s.liczbaDni = D;
  s.zmiana2Od = z.zmiana2Od;
  p.zajeteSale = std::move(z.zajeteSale);
  s.kodyKlas = std::move(z.kodyKlas);
  s.saleKlas = std::move(z.saleKlas);
  s.wierszeGodzin = std::move(z.wierszeGodzin);
  s.dniNauki = std::move(z.dniNauki);
  s.dniNaukiAscii = std::move(z.dniNaukiAscii);
  for (int d = 1; d <= D; ++d) {
    p.planKlas[dzien(d)] = std::move(z.planKlas[dzien(d)]);
    p.planKlasPrzedmiotow[dzien(d)] = std::move(z.planKlasPrzedmiotow[dzien(d)]);
  }
  s.klasyZmienione = false;
  s.siatkaGodzinGotowa = 0;

  s.liczbaSal = z.liczbaSal;
  s.limitBezSali = z.limitBezSali;
  for (int d = 1; d <= D; ++d) p.planNauczycieli[dzien(d)] = std::move(z.planNauczycieli[dzien(d)]);
  s.rekordyNauczycieli = std::move(z.rekordyNauczycieli);
  s.nazwiskaNauczycieli = std::move(z.nazwiskaNauczycieli);
  s.kodyNauczycieli = std::move(z.kodyNauczycieli);
  p.wolneSale = std::move(z.wolneSale);
  s.saleOgolne = std::move(z.saleOgolne);
  s.nauczycieleZmienieni = false;

  p.pulaKlas = std::move(z.pulaKlas);
  s.macierzGodzin = std::move(z.macierzGodzin);
  s.godzinyNauczycieli = std::move(z.godzinyNauczycieli);
  p.pulaNauczycieli = std::move(z.pulaNauczycieli);
  p.lekcjeBezSali = std::move(z.lekcjeBezSali);

  for (size_t t = 1; t <= z.lekcjeZPlanu.size(); ++t) {
    auto& r = dok.ndg.rekord(static_cast<int>(t));
    for (int d = 1; d <= D; ++d)
      for (int w = 1; w <= 6; ++w) {
        const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
        r.lekcjeZPlanu[i] = z.lekcjeZPlanu[t - 1][i];
      }
  }

  const int L = s.liczbaLekcji, C = static_cast<int>(s.kodyKlas.size() / 2);
  for (int d = 1; d <= 6; ++d) {
    if (z.blokadaDnia[dzien(d)]) p.blokadaDnia[dzien(d)] = *z.blokadaDnia[dzien(d)];
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) {
        const size_t i = static_cast<size_t>(r - 1) * static_cast<size_t>(C) + static_cast<size_t>(c - 1);
        const auto& b = z.blokady[dzien(d)];
        p.blokadyLekcji.set(c, r, d, i < b.size() && b[i]);
      }
  }

  s.siatkaGodzinGotowa = 0;
  s.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(dok.szk);
  if (timetable::planPusty(s, p)) {
    s.klasyZmienione = false;
    s.nauczycieleZmienieni = false;
  }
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

  if (s.kodyNauczycieli.empty()) {
    okno.ukladplan.setEnabled(false);
    okno.danelekcje.setEnabled(false);
    for (int i : {6, 7, 8}) okno.pic(i).setEnabled(false);
  }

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
}

}  // namespace files_output
