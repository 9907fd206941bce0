// A teacher's monthly overtime record and the statement that holds them.
// Text fields are kept blank-padded at their file widths.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace overtime {

struct RozliczenieNauczyciela {
  static constexpr size_t kRozmiar = 797;  // bytes in the statement file

  std::string nazwisko = std::string(20, ' ');
  std::string kodNauczyciela = std::string(2, ' ');
  std::string miesiac = std::string(20, ' ');
  std::string dataZestawienia = std::string(10, ' ');
  int16_t wymiar = 0;
  int16_t etat = 0;
  int16_t dniPracy = 0;
  std::array<std::string, 6> odDo;          // 10 each
  std::array<std::string, 36> zwolnienia;   // 2 each; index 6(w-1) + (d-1)
  std::array<float, 36> lekcjeZPlanu{};
  std::array<float, 36> lekcjePlanowane{};
  std::array<std::string, 36> kolkaWpisane; // 2 each
  std::array<std::string, 36> kolka;        // 2 each
  std::array<std::string, 36> zastepstwa;   // 2 each
  std::array<std::string, 6> sumaPlk;       // 3 each
  std::array<std::string, 6> sumaK;         // 3 each
  std::array<std::string, 6> sumaZ;         // 3 each
  std::array<std::string, 7> nadgodzinyPlk; // 3 each; element 7 is the month
  std::array<std::string, 7> nadgodzinyZ;   // 2 each
  std::array<std::string, 7> nadgodzinyRazem;  // 2 each

  RozliczenieNauczyciela();
  // Index of week w (1..6) and day d (1..6) in the arrays of 36.
  static int indeks(int w, int d) { return 6 * (w - 1) + (d - 1); }
};

// The record as the 797 bytes of the statement file, field by field.
std::string zapakuj(const RozliczenieNauczyciela& r);
// Reads a record from 797 bytes; throws std::invalid_argument on a wrong size.
RozliczenieNauczyciela rozpakuj(const std::string& bajty);

// The statement: records of teachers 1..70 (place 0 unused), its snapshot
// twin, and the overtime window's list of the statement's teachers.
struct Nadgodziny {
  std::vector<RozliczenieNauczyciela> rozliczenia = std::vector<RozliczenieNauczyciela>(71);
  std::vector<RozliczenieNauczyciela> kopiaRozliczen = std::vector<RozliczenieNauczyciela>(71);
  std::string listaKodow;
  int liczbaWZestawieniu = 0;
  int biezacyNauczyciel = 1;
  int nowyStart = 0;

  // Record of teacher t, grown when t lies past the end.
  RozliczenieNauczyciela& rekord(int t) {
    if (t < 0) t = 0;
    if (static_cast<size_t>(t) >= rozliczenia.size()) rozliczenia.resize(static_cast<size_t>(t) + 1);
    return rozliczenia[static_cast<size_t>(t)];
  }
  // A teacher given number t (from 1) in the teacher list: the records from
  // t on move one number up with their teachers, and t starts empty.
  void nauczycielDodany(int t) {
    if (t < 1) return;
    rekord(t);
    rozliczenia.insert(rozliczenia.begin() + t, RozliczenieNauczyciela());
  }
  // Teacher t taken out of the list: the records after his move one down.
  void nauczycielUsuniety(int t) {
    if (t < 1 || static_cast<size_t>(t) >= rozliczenia.size()) return;
    rozliczenia.erase(rozliczenia.begin() + t);
    if (rozliczenia.size() < 71) rozliczenia.resize(71);
  }
};

}  // namespace overtime
