/*
 * Carries a plan between the document in memory and the bytes of its file. A save completes the
 * document's counters, encodes a copy of its data, decodes and checks the result, and writes it
 * last. A load reads, decodes and checks the whole file before the document is touched. Both
 * directions go through the same decoder and checker, with ZawartoscPlanu as the form in between.
 */
#include "files_output/dokument_planu.h"

#include <algorithm>
#include <utility>

#include "files_output/sprawdzenie_planu.h"
#include "platform/errors.h"
#include "platform/plik.h"
#include "school_data/nauczyciele.h"
#include "timetable/ulozone_lekcje.h"

namespace files_output {

namespace err = platform::err;
using platform::RuntimeError;

std::string wczytajPlik(const std::string& nazwa) {
  platform::FileContents c = platform::readFile(nazwa, kNajwiekszyPlik);
  // The first throw marks a file that never opened, so a caller can catch it apart; a failure
  // after opening is a plain RuntimeError. Both carry the file error number.
  if (c.error != 0 && !c.opened) throw PlikNieOtwarty(c.error, "cannot open");
  if (c.error != 0) throw RuntimeError(c.error, "cannot read");
  return std::move(c.bytes);
}

ZawartoscPlanu zawartoscPlanu(const timetable::Dokument& dok) {
  const auto& s = dok.szk;
  const auto& p = dok.plan;
  const int D = s.liczbaDni;
  // Checked before the loops below use D to index the per-day arrays, which are addressed from day
  // 1.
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
  // Overtime records count from 1 and the file's rows from 0, so teacher 1 goes to row 0. Teachers
  // without a record keep rows of zeros: with 5 teachers and a record vector of size 4, rows 3 and
  // 4 stay zero.
  for (int t = 1; t <= T && static_cast<size_t>(t) < dok.ndg.rozliczenia.size(); ++t)
    z.lekcjeZPlanu[static_cast<size_t>(t - 1)] = dok.ndg.rozliczenia[static_cast<size_t>(t)].lekcjeZPlanu;
  const int L = z.liczbaLekcji, C = z.kolumny();
  for (int d = 1; d <= 6; ++d) {
    z.blokadaDnia[static_cast<size_t>(d)] = p.blokadaDnia[static_cast<size_t>(d)];
    // Skips only the single-lesson locks when the dimensions are out of range; the day's own lock
    // has already been copied.
    if (L < 0 || L > kMaksLekcji || C > kMaksKolumn) continue;
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) z.ustawBlokade(c, r, d, p.blokadyLekcji.get(c, r, d));
  }
  return z;
}

void przygotujNoweLiczniki(timetable::Dokument& dok) {
  auto& s = dok.szk;
  auto& p = dok.plan;
  const int D = s.liczbaDni;
  // One '0' for each lesson of each day: 8 lessons over 5 days make 40 characters. Existing
  // counters are kept. The max calls stop a negative count from turning into a huge size_t.
  if (p.lekcjeBezSali.empty())
    p.lekcjeBezSali.assign(static_cast<size_t>(std::max(0, s.liczbaLekcji)) * static_cast<size_t>(std::max(0, D)), '0');
}

void tygodnieZPlanu(timetable::Dokument& dok) {
  const int D = dok.szk.liczbaDni;
  // Each teacher code takes 4 characters, so 40 characters mean 10 teachers.
  const int T = static_cast<int>(dok.szk.kodyNauczycieli.size() / 4);
  for (int t = 1; t <= T; ++t) {
    auto& r = dok.ndg.rekord(t);
    for (int d = 1; d <= D && d <= kMaksDni; ++d)
      for (int w = 1; w <= 6; ++w) {
        const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
        // Week 1 is the source and is written back unchanged. If it holds 4 lessons on day 2,
        // weeks 1 to 6 all get 4 for that day, in both fields, replacing what the document held
        // there.
        const float v = r.lekcjeZPlanu[static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, d))];
        r.lekcjeZPlanu[i] = v;
        r.lekcjePlanowane[i] = v;
      }
  }
}

void sprawdzZapis(const std::string& bajty) { sprawdzPlan(zdekodujPlan(bajty)); }

void zapiszDokument(timetable::Dokument& dok, const std::string& nazwa) {
  platform::FileWriter plik;
  // Opened before the document is changed, so a file that cannot be created leaves the counters
  // and weeks untouched. A failure further down leaves them filled in.
  if (const int kod = plik.open(nazwa)) throw RuntimeError(kod, "cannot create");
  przygotujNoweLiczniki(dok);
  tygodnieZPlanu(dok);
  const std::string bajty = zakodujPlan(zawartoscPlanu(dok));
  try {
    sprawdzZapis(bajty);
  } catch (const RuntimeError& e) {
    // The checker's error number is replaced but its text is kept; commit has not been reached at
    // this point.
    throw RuntimeError(err::BadFileName, e.what());
  }
  if (const int kod = plik.commit(bajty)) throw RuntimeError(kod, "write failed");
}

void odczytajDokument(timetable::Dokument& dok, const std::string& nazwa) {
  ZawartoscPlanu z = zdekodujPlan(wczytajPlik(nazwa));
  sprawdzPlan(z);
  // Reached only when reading, decoding and checking have all succeeded, so a bad file leaves the
  // current document as it was.
  przejmijDokument(dok, std::move(z));
}

// Checks nothing itself and indexes the day arrays by the content's day count, so z must have
// passed sprawdzPlan. Its strings are moved out, and z is not to be used afterwards.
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

  // The class count comes from s because z.kodyKlas has been moved away. Codes take 2 characters,
  // so "1a1b2a" gives 3 columns.
  const int L = s.liczbaLekcji, C = static_cast<int>(s.kodyKlas.size() / 2);
  for (int d = 1; d <= 6; ++d) {
    // A day lock missing from the content leaves the document's present value standing.
    if (z.blokadaDnia[dzien(d)]) p.blokadaDnia[dzien(d)] = *z.blokadaDnia[dzien(d)];
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) {
        // Locks lie row by row: with 3 columns, row 2 and column 2 give index 4. Positions past
        // the end of the list are set to unlocked, which also clears locks of the previous plan.
        const size_t i = static_cast<size_t>(r - 1) * static_cast<size_t>(C) + static_cast<size_t>(c - 1);
        const auto& b = z.blokady[dzien(d)];
        p.blokadyLekcji.set(c, r, d, i < b.size() && b[i]);
      }
  }

  s.siatkaGodzinGotowa = 0;
  // Computed from the school data just taken over, so it has to follow the assignments above, and
  // it precedes planPusty, which receives the same data.
  s.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(dok.szk);
  if (timetable::planPusty(s, p)) {
    s.klasyZmienione = false;
    s.nauczycieleZmienieni = false;
  }
}

}  // namespace files_output
