// The school: classes, teachers, rooms, the weekly lesson hours, the number of
// school days and lesson rows. Every string is code page 1250 text made of
// fixed-width entries.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/cp1250.h"
#include "shell/dni_tygodnia.h"

namespace school_data {

struct DaneSzkoly {
  // Numbers.
  int liczbaDni = 5;
  int liczbaLekcji = 0;
  int zmiana2Od = 6;
  int liczbaSal = 0;
  int limitBezSali = 1;
  // Row count of the existing teacher day plans while a change of
  // liczbaLekcji is pending, 0 when none is recorded.
  int poprzedniaLiczbaLekcji = 0;

  // Strings of fixed-width entries.
  std::string rekordyKlas;          // 20 + 2 x liczbaDni a class
  std::string kodyKlas;             // 2 a class column
  std::string wierszeGodzin;        // 3 a matrix row
  std::string macierzGodzin;        // (R + 1) x (T + 1), Chr(48 + n)
  std::string rekordyNauczycieli;   // 80 a teacher
  std::string kodyNauczycieli;      // 4 a teacher: code, needs-room flag, gap digit
  std::string nazwiskaNauczycieli;  // 23 a teacher
  std::string godzinyNauczycieli;   // 4 a teacher: hours (2), code
  std::string saleOgolne;           // 4 a room
  std::string saleKlas;             // 6 a reservation

  // Day names: weekday digit, name and "*" each (code page 1250).
  std::string dniTygodnia = platform::cp1250(shell::kDniTygodnia);
  std::string dniTygodniaAscii = shell::kDniTygodniaAscii;
  std::string dniNauki = platform::cp1250(shell::kDniNauki);
  std::string dniNaukiAscii = shell::kDniNaukiAscii;

  // Length of pulaKlas while no lesson is placed.
  long pelnaDlugoscPuli = 0;

  // 0 when the lesson-hours grid is laid out and filled anew at its next
  // opening, 1 after it.
  int siatkaGodzinGotowa = 0;

  // Unsaved-change flags.
  bool klasyZmienione = false;
  bool nauczycieleZmienieni = false;
  bool lekcjeZmienione = false;
  bool planKlasPrzebudowany = false;
  bool nauczycielePrzebudowani = false;

  // Text of the lesson-hours cell being edited, "000" when no edit is
  // pending.
  std::string staraLiczba = "000";

  // Counts derived from the lengths.
  int dlugoscRekorduKlasy() const { return 20 + 2 * liczbaDni; }
  int liczbaKlas() const { return static_cast<int>(rekordyKlas.size()) / dlugoscRekorduKlasy(); }
  int liczbaKolumnKlas() const { return static_cast<int>(kodyKlas.size()) / 2; }
  int liczbaWierszy() const { return static_cast<int>(wierszeGodzin.size()) / 3; }
  int liczbaNauczycieliT() const { return static_cast<int>(kodyNauczycieli.size()) / 4; }

  // School days that have day plans (the day arrays hold days 1 to 6).
  int dniPlanow() const { return std::clamp(liczbaDni, 0, 6); }
  // The lesson data (hours matrix and pools) exist once the lesson-hours
  // screen has been opened; the matrix is never emptied after that.
  bool daneLekcyjne() const { return !macierzGodzin.empty(); }
};

// The number (1-based) of the teacher whose code is `kod` (2 characters),
// in either case; 0 when none. kodyNauczycieli is a row of 4-character entries (code, then
// the room flag and one more digit), so a 2-character search can also match
// inside an entry (the digits "10" of "A110", or "0C" across "AB10CD11"):
// only a match that falls on an entry's start is a code, and the search goes
// on past any other.
int numerNauczyciela(const DaneSzkoly& s, std::string_view kod);

// The entry number (1-based) of a class column code in kodyKlas, case
// counting; 0 when no entry holds it.
int numerKlasy(const DaneSzkoly& s, std::string_view kod);

// The 23-character name entry of a teacher code (either case) in
// nazwiskaNauczycieli, empty when none holds it.
std::string wpisNazwiska(const DaneSzkoly& s, const std::string& kod);

}  // namespace school_data
