// param.dat as bytes: fixed 1-based positions, little-endian numbers, tagged
// fields (a 16-bit tag, 2 for a 16-bit value, 3 for a 32-bit one), the
// subject cells from byte 141. No file access and no controls here; the
// settings code reads and writes the file and copies the values into the
// window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell::param {

constexpr size_t kKomorka = 30;             // bytes of a subject cell
constexpr int kWierszePrzedmiotow = 29;     // subject rows of tabelaprzed
// The longest file the program writes: 140 bytes of fields and two cells a
// subject row.
constexpr size_t kNajdluzszyPlik = 140 + 2 * kKomorka * kWierszePrzedmiotow;

using Przedmioty = std::vector<std::pair<std::string, std::string>>;  // name, abbreviation

// What a file holds. A field is empty when the file ends before it or, for
// a tagged field, when its tag is neither 2 nor 3.
struct Zawartosc {
  std::optional<uint32_t> kolorTla;
  std::optional<int32_t> wymiarDomyslny;
  std::optional<uint32_t> kolorLiter;
  std::optional<int32_t> kolumnyWydruku, kolumnyWydrukuKlas, kolumnyWydrukuNauczycieli;
  std::optional<int32_t> oknoLewo, oknoGora, oknoSzerokosc, oknoWysokosc;
  // Rows 1, 2, ... of the subject table, at most 29: each cell stripped of
  // its outer blanks and lower-cased; a last pair cut short by the end of the
  // file gives what is there (an empty abbreviation when its cell is missing).
  Przedmioty przedmioty;
};
Zawartosc zdekoduj(std::string_view bajty);

struct KoloryIKolumny {
  uint32_t kolorTla;
  uint32_t kolorLiter;
  int kolumnyWydruku, kolumnyWydrukuKlas, kolumnyWydrukuNauczycieli;
};
struct Geometria {
  int32_t lewo, gora, szerokosc, wysokosc;
};

// Each writer puts its own fields into the bytes of a file, extending them
// with zeros where the file is shorter, and leaves every other byte as it
// was. A value that its field cannot hold throws platform::RuntimeError(6)
// before anything is changed.
void zakodujKoloryIKolumny(std::string& bajty, const KoloryIKolumny& k);  // 1-6, 31-34, 51-54, 71-74, 91-94
void zakodujGeometrie(std::string& bajty, const Geometria& g);            // 101-104 ... 131-134
void zakodujWymiar(std::string& bajty, int wymiarDomyslny);               // 21-22
// The subject area from byte 141: the rows given (those that hold a name or
// an abbreviation, in table order), two cells a row, each text padded with
// blanks (or cut) to 30 bytes; the file ends after the last cell.
void zakodujPrzedmioty(std::string& bajty, const Przedmioty& wiersze);

}  // namespace shell::param
