// Shell state: settings, the message-dialog protocol and the main window's
// shared values.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "shell/kolory.h"

namespace shell {

// Values kept in param.dat.
struct Ustawienia {
  platform::Colour kolorTla = platform::colour::WindowBackground;
  platform::Colour kolorLiter = kolor::Granat;
  int wymiarDomyslny = 0;
  int kolumnyWydruku = 22;
  int kolumnyWydrukuKlas = 10;
  int kolumnyWydrukuNauczycieli = 12;
  int32_t oknoLewo = 0;
  int32_t oknoGora = 0;
  int32_t oknoSzerokosc = 0;
  int32_t oknoWysokosc = 0;
  int jezyk = 0;
  // The subject table: name and abbreviation per row of tabelaprzed
  // (rows 1..29; row 0 is the header and stays empty).
  std::vector<std::pair<std::string, std::string>> nazwyPrzedmiotow =
      std::vector<std::pair<std::string, std::string>>(30);
};

// The dialog protocol: a caller sets the text and kind, shows the dialog and
// reads the answer and the entered values.
struct Komunikat {
  std::string komunikat;       // code page 1250; may hold CR LF
  int16_t rodzajKomunikatu = 0;  // -1 question, 0 message, 1 number, 2 empty text, 3 preset text
  int16_t odpowiedz = 0;       // -1 first button, 0 second, 7 third
  int16_t liczbaWpisana = 0;
  std::string tekstWpisany;
};

// Shared values of the main window.
struct StanOkna {
  int trybWidoku = 0;           // 0 codes view, 1 subjects view, 2 busy / no plan
  double skalaX = 1, skalaY = 1;
  double czcionkaMala = 8.25, czcionkaDuza = 12;
  platform::Colour kolorNaglowka = kolor::Jasny;
  int rozmiarUstawiony = 0;
  double myszX = 0, myszY = 0;
  int przeciaganie = 0;
  double chwytX = 0, chwytY = 0, przesuniecieX = 0, przesuniecieY = 0;
  std::string folderProgramu;   // the executable's folder, as the front-end finds it
  std::string sciezka;          // the program's folder, no trailing separator
  int liczbaNauczycieli = 0;
  int przedmiotyZmienione = 0;
  int wyjsciePoZapisie = 0;     // -1 once the exit question was answered Tak
};

// Keeps trybWidoku, sets it to 2 (busy: the grids' own events stay idle)
// for the guard's life, and puts the kept value back when it ends, also when
// a failure leaves early.
class TrybZajety {
 public:
  explicit TrybZajety(StanOkna& w) : w_(w), zapamietany_(w.trybWidoku) { w_.trybWidoku = 2; }
  ~TrybZajety() { w_.trybWidoku = zapamietany_; }
  TrybZajety(const TrybZajety&) = delete;
  TrybZajety& operator=(const TrybZajety&) = delete;

 private:
  StanOkna& w_;
  int zapamietany_;
};

}  // namespace shell
