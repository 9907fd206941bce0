// The settlement arithmetic: week totals, weekly overtime and month totals of
// the statement. Each procedure changes the records and reports what the
// statement grid and the month totals then show.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "overtime/rozliczenie.h"

namespace overtime {

// A cell of the statement grid grid1 and the text it shows.
struct Komorka {
  int wiersz = 0;
  int kolumna = 0;
  std::string tekst;
  bool operator==(const Komorka&) const = default;
};

// What a recomputation shows: cells of grid1 in the order they are set, the
// month totals razem(1..3) (index 0 unused; unset ones stay as they are),
// whether the current column becomes 0, and the etat box's new value.
struct Przeliczenie {
  std::vector<Komorka> komorki;
  std::array<std::optional<std::string>, 4> razem;
  bool kolumnaZero = false;
  std::optional<int> etat;
};

// Week R (1..6) of one record: the lessons-and-clubs totals of a dated week
// (columns 25, 26), its overtime (28, 30) and the month totals. On an undated
// week only the overtime is recomputed and the current column becomes 0.
Przeliczenie przeliczTydzien(RozliczenieNauczyciela& r, int R);
// Week R of one record: the substitution totals of a dated week (27, 29), the
// week's whole overtime (30) and the month totals razem(2), razem(3).
Przeliczenie przeliczZastepstwa(RozliczenieNauczyciela& r, int R);
// Every dated week of every teacher of the statement (dated by the shown
// teacher's week dates), from the timetable's lessons and the typed clubs:
// each teacher's etat becomes the lessons and clubs of his last dated week.
// The substitution totals of those weeks are blanked. Shows week R of the
// shown teacher (n.biezacyNauczyciel); the current column becomes 0.
Przeliczenie przeliczWszystkich(Nadgodziny& n, int R);

}  // namespace overtime
