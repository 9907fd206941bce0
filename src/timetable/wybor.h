// The planning screen's typing and selection state, the grids' fill flags,
// header marks and the planning figures: what the screen keeps while it is
// open and the plan file does not hold.
#pragma once
#include <array>
#include <string>

namespace timetable {

struct Wybor {
  // Grid-filled flags per day (1 .. 6): -1 once the day's grid was filled
  // in that view, 0 = fill it when next shown.
  std::array<int, 7> siatkaKlasGotowa{};
  std::array<int, 7> siatkaNauczycieliGotowa{};
  std::array<int, 7> siatkaKlasPrzedmiotowGotowa{};
  std::array<int, 7> siatkaNauczycieliPrzedmiotowGotowa{};

  // Header cells last painted, per day.
  std::array<int, 7> oznaczonaKolumnaKlas{};
  std::array<int, 7> oznaczonaKolumnaNauczycieli{};

  // Planning figures, computed as the planning menu opens.
  long sredniaLekcji = 0;
  std::array<int, 101> celDzienny{};  // under the class's whole-class matrix row
  std::string numeryLekcji;           // row labels, 3 characters a row

  // Selection and typing state.
  int biezacyDzien = 1;
  int biezacyWiersz = 1;
  std::string wpis;
  std::string staryKod;
  std::string wpisTekst;
  int wpisKolumna = 0;
  int wpisWiersz = 0;
  std::string pulaBiezacejKlasy;
  long pozycjaKlasy = 0;
  int nrKlasy = 0;
  long pozycjaPrzedmiotu = 0;
  int indeksKolumny = 0;
  long pozycjaNauczyciela = 0;
  int indeksNauczyciela = 0;
  int wolnyTekst = 0;
  int edycjaKomorkiKlasy = 0;
  int usuwanieSeryjne = 0;
  int okienkoGora = 0;
  int okienkoDol = 0;
  std::string slowoOkienko;
  std::string wybranyKod;
  std::string kodKlasy;
  int salaZajeta = 0;
  std::string wolneSaleLekcji;  // the free rooms of one slot while a room is exchanged
};

}  // namespace timetable
