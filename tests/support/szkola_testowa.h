// Building a school through the class and teacher lists for tests, the way
// the data panels do it, and opening the lesson data.
#pragma once
#include <string>

#include "aplikacja_testowa.h"
#include "platform/cp1250.h"
#include "school_data/klasy.h"
#include "school_data/panel_danych.h"
#include "school_data/nauczyciele.h"
#include "shell/sloty.h"

namespace szkola {

// A class record: name, 16 blanks, a blank, the split flag, then a shift
// character and a day flag per school day ("11" unless given).
inline std::string rekordKlasy(const std::string& nazwa, bool podzial, const std::string& dni = "") {
  std::string r = nazwa + std::string(17, ' ') + (podzial ? "1" : "0");
  return r + (dni.empty() ? std::string("1111111111") : dni);
}

// Adds a class to the sorted list and registers it as the name box does.
inline void dodajKlase(app::Aplikacja& a, const std::string& nazwa, bool podzial = false,
                       const std::string& dni = "") {
  a.okno.Check3d1.setValue(podzial ? 1 : 0);
  a.okno.klasy.addItem(rekordKlasy(nazwa, podzial, dni));
  school_data::dolaczKlase(a, nazwa);
}

inline int indeksKlasy(const app::Aplikacja& a, const std::string& nazwa) {
  for (int i = 0; i < a.okno.klasy.listCount(); ++i)
    if (a.okno.klasy.list(i).compare(0, 2, nazwa) == 0) return i;
  return -1;
}

// Deletes a class as "usuń" does; false when refused.
inline bool usunKlase(app::Aplikacja& a, const std::string& nazwa) {
  bool ok = true;
  const int i = indeksKlasy(a, nazwa);
  school_data::usunKlase(a, nazwa, ok, a.okno.klasy.list(i)[19] == '1' ? 1 : 0);
  if (ok) a.okno.klasy.removeItem(i);
  return ok;
}

// Divides (v 1) or joins (v 0) the groups of a class as the groups box does.
inline bool zmienPodzial(app::Aplikacja& a, const std::string& nazwa, int v) {
  bool ok = true;
  int w = v;
  school_data::zmienPodzialKlasy(a, nazwa, ok, w);
  if (ok) {
    const int i = indeksKlasy(a, nazwa);
    std::string r = a.okno.klasy.list(i);
    r[19] = v == 1 ? '1' : '0';
    a.okno.klasy.setList(i, r);
  }
  return ok;
}

// A teacher record with a code ("  " for none).
inline std::string rekordNauczyciela(const std::string& kod, const std::string& nazwisko,
                                     char sala = '1') {
  std::string r = kod + (kod == "  " ? " " : "-") + shell::wLewo(nazwisko, 20) + std::string(49, ' ') + "111111*";
  return r + sala;
}

inline int indeksNauczyciela(const app::Aplikacja& a, const std::string& kod) {
  for (int i = 0; i < a.okno.nau.listCount(); ++i)
    if (a.okno.nau.list(i).compare(0, 2, kod) == 0) return i;
  return -1;
}

// A teacher entered with his code, as the code box does it.
inline void dodajNauczyciela(app::Aplikacja& a, const std::string& kod, const std::string& nazwisko = "Nowak",
                             char sala = '1') {
  a.okno.nau.addItem(rekordNauczyciela(kod, nazwisko, sala));
  if (kod == "  ") return;
  school_data::wstawKodNauczyciela(a, kod + sala + "0", a.okno.nau.newIndex());
}

inline void usunNauczyciela(app::Aplikacja& a, const std::string& kod) {
  school_data::usunNauczyciela(a, kod);
  a.okno.nau.removeItem(indeksNauczyciela(a, kod));
}

// The first opening of the lesson-hours screen: empty pools and a zero matrix.
inline void otworzDaneLekcyjne(app::Aplikacja& a) {
  auto& s = a.szk;
  auto& p = a.plan;
  if (p.pulaKlas.empty())
    for (size_t i = 0; i < s.kodyKlas.size(); i += 2) p.pulaKlas += s.kodyKlas.substr(i, 2) + " *";
  if (p.pulaNauczycieli.empty())
    for (size_t i = 0; i < s.kodyNauczycieli.size(); i += 4) {
      const std::string k = s.kodyNauczycieli.substr(i, 2);
      p.pulaNauczycieli += k + " *" + platform::lower(k) + " *";
    }
  if (s.macierzGodzin.empty())
    s.macierzGodzin.assign(static_cast<size_t>((s.liczbaWierszy() + 1) * (s.liczbaNauczycieliT() + 1)), '0');
}

// Cuts the run of code in the record that starts at pos (to the next ".")
// and puts n items in its place, or at the record's front when it had none.
inline void ustawRun(std::string& pula, long rekord, const std::string& kod, int n) {
  using shell::szukaj;
  const long koniec = szukaj(pula, "*", rekord);
  long od = szukaj(pula, kod, rekord + 3);
  long miejsce = rekord + 3;
  if (od > 0 && od < koniec) {
    shell::wytnij(pula, szukaj(pula, ".", od) - od + 1, od);
    miejsce = od;
  }
  std::string run;
  for (int i = 1; i <= n; ++i) run += kod + (i == n ? "." : " ");
  shell::wstaw(pula, run, miejsce);
}

// Types n weekly lessons into hours cell (row r, teacher c): the matrix with
// its totals and the two runs of the pools.
inline void ustawGodziny(app::Aplikacja& a, int r, int c, int n) {
  using platform::kod48;
  using platform::znak48;
  auto& s = a.szk;
  auto& m = s.macierzGodzin;
  const long T = s.liczbaNauczycieliT(), R = s.liczbaWierszy();
  const auto at = [&](long rr, long cc) -> char& { return m[static_cast<size_t>((rr - 1) * (T + 1) + cc - 1)]; };
  const int stara = kod48(at(r, c));
  at(r, c) = znak48(n);
  at(r, T + 1) = znak48(kod48(at(r, T + 1)) + n - stara);
  at(R + 1, c) = znak48(kod48(at(R + 1, c)) + n - stara);

  const std::string klucz = s.wierszeGodzin.substr(static_cast<size_t>(3 * (r - 1)), 3);
  const std::string kodN = s.kodyNauczycieli.substr(static_cast<size_t>(4 * (c - 1)), 2);
  const bool grupa = klucz[2] != ' ';
  const std::string kolumna = klucz[2] == '2' ? klucz.substr(0, 2) : platform::upper(klucz.substr(0, 2));
  const std::string nauczyciel = grupa ? platform::lower(kodN) : kodN;
  ustawRun(a.plan.pulaKlas, shell::szukaj(a.plan.pulaKlas, kolumna + " "), nauczyciel, n);
  ustawRun(a.plan.pulaNauczycieli, shell::szukaj(a.plan.pulaNauczycieli, nauczyciel + " "), kolumna, n);
}

}  // namespace szkola
