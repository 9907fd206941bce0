// The small plan of the fixture loaded and its planning screen open, with
// helpers that type into the day grids as a user does.
#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "aplikacja_testowa.h"
#include "files_output/plik_planu.h"
#include "timetable/ekran_planu.h"

// Everything manual entry and the day's clearing may change.
struct Migawka {
  std::vector<std::string> teksty;
  std::vector<float> lekcje;
  bool operator==(const Migawka&) const = default;
};

inline Migawka migawka(const timetable::Dokument& dok) {
  const auto& p = dok.plan;
  Migawka m;
  for (int d = 1; d <= 6; ++d)
    for (const std::string* s : {&p.planKlas[d], &p.planKlasPrzedmiotow[d], &p.planNauczycieli[d]})
      m.teksty.push_back(*s);
  for (const std::string* s : {&p.pulaKlas, &p.pulaNauczycieli, &p.zajeteSale, &p.lekcjeBezSali, &p.wolneSale})
    m.teksty.push_back(*s);
  // The small plan's three teachers at least, so that its records compare
  // the same way whatever the school holds.
  const int n = std::max(3, dok.szk.liczbaNauczycieliT());
  for (int t = 1; t <= n; ++t)
    for (float v : const_cast<timetable::Dokument&>(dok).ndg.rekord(t).lekcjeZPlanu) m.lekcje.push_back(v);
  return m;
}

// The same with every slot's free rooms in order, for plans that gave rooms
// back (a room given back goes to the end of its list).
inline Migawka migawkaBezKolejnosciSal(Migawka m) {
  std::string& wolne = m.teksty.back();
  std::string wynik;
  size_t i = 0;
  // Each slot ends in "*"; its rooms stand after the last ".".
  for (size_t k; (k = wolne.find('*', i)) != std::string::npos; i = k + 1) {
    const size_t kropka = wolne.rfind('.', k);
    const size_t start = kropka == std::string::npos || kropka < i ? i : kropka + 1;
    std::vector<std::string> sale;
    for (size_t j = start; j + 4 <= k; j += 4) sale.push_back(wolne.substr(j, 4));
    std::sort(sale.begin(), sale.end());
    wynik += wolne.substr(i, start - i);
    for (const auto& x : sale) wynik += x;
    wynik += '*';
  }
  wolne = wynik + wolne.substr(i);
  return m;
}
inline Migawka migawkaBezKolejnosciSal(const app::Aplikacja& a) { return migawkaBezKolejnosciSal(migawka(a)); }

// The fixture: classes 1A (split, room 12: columns 1A and 1a) and 1B, teachers
// AB (Kowalski, needs a room), CD (Nowak, no room, day 3 off), EF
// (Wiśniewska, needs a room); 3 days of 11 rows, general rooms 101 and 102.
// Day 1, row 2 (lesson 1): AB in 1A, CD in 1B; day 2, row 3: ef in 1a, room 101.
struct PlanMaly {
  AplikacjaTestowa t;
  app::Aplikacja& a = t.a;

  explicit PlanMaly(bool przedmioty = false) {
    files_output::odczytajPlan(a, std::string(DORVASK_FIXTURES) + "/plan_maly.kln");
    a.okno.ukladplan.choose();
    if (przedmioty)
      a.okno.przedmioty.choose();
    else
      a.okno.ukladrecz.choose();
  }
  platform::Grid& klasa(int d = 1) { return a.okno.klasa(d); }
  platform::Grid& naucz(int d = 1) { return a.okno.naucz(d); }
  // Selects a cell of day d's class grid as the user does.
  void wybierz(int r, int kolumna, int d = 1) {
    if (d != a.zaznaczenie.biezacyDzien) a.okno.Option3d(d).userClick();
    klasa(d).selectCell(r, kolumna);
  }
  // Types a text into a class cell, key by key.
  void wpisz(int r, int kolumna, const std::string& tekst, int d = 1) {
    wybierz(r, kolumna, d);
    for (char c : tekst) klasa(d).raiseKeyPress(static_cast<unsigned char>(c));
  }
  std::string komorkaPlanu(int r, int k, int d = 1) const {
    return a.plan.planKlas[d].substr(static_cast<size_t>(r * 9 + 3 * (k - 1)), 3);
  }
  std::string komorkaPrzedmiotu(int r, int k, int d = 1) const {
    return a.plan.planKlasPrzedmiotow[d].substr(static_cast<size_t>(7 * (r * 3 + k - 1)), 7);
  }
  std::string komorkaNauczyciela(int t, int r, int d = 1) const {
    return a.plan.planNauczycieli[d].substr(static_cast<size_t>(12 * 5 * (t - 1) + 5 * r), 5);
  }
  std::string rekordKlasy(const std::string& kod) const {
    const std::string& p = a.plan.pulaKlas;
    const size_t i = p.find(kod + " ");
    return p.substr(i, p.find('*', i) - i + 1);
  }
  char slot(const std::string& s, int d, int r) const { return s[static_cast<size_t>(11 * (d - 1) + r - 1)]; }
  float lekcje(int t, int d = 1) { return a.ndg.rekord(t).lekcjeZPlanu[static_cast<size_t>(6 * 0 + d - 1)]; }
};
