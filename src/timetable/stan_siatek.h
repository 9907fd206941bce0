// The day grids' fill flags and header marks: what the planning screen
// keeps of its grids while it is open; the plan file does not hold it.
#pragma once
#include <array>

namespace timetable {

struct StanSiatek {
  // Grid-filled flags per day (1 .. 6): -1 once the day's grid was filled
  // in that view, 0 = fill it when next shown.
  std::array<int, 7> siatkaKlasGotowa{};
  std::array<int, 7> siatkaNauczycieliGotowa{};
  std::array<int, 7> siatkaKlasPrzedmiotowGotowa{};
  std::array<int, 7> siatkaNauczycieliPrzedmiotowGotowa{};

  // Header cells last painted, per day.
  std::array<int, 7> oznaczonaKolumnaKlas{};
  std::array<int, 7> oznaczonaKolumnaNauczycieli{};

  // Every day grid is filled again when next shown.
  void wyczysc() {
    siatkaKlasGotowa.fill(0);
    siatkaKlasPrzedmiotowGotowa.fill(0);
    siatkaNauczycieliGotowa.fill(0);
    siatkaNauczycieliPrzedmiotowGotowa.fill(0);
  }
};

}  // namespace timetable
