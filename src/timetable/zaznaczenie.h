// The planning screen's selection and typing state: the current day and
// row, what is being typed into a cell and what the selection found there.
#pragma once
#include <string>

namespace timetable {

struct Zaznaczenie {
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
