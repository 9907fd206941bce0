// The plan file as bytes: everything the file holds, and the conversion of
// that content to and from the file's lines. No file access and no
// application state here, so the format can be tested and fuzzed alone.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files_output {

// Largest counts the file may hold.
constexpr int kMaksDni = 6;
constexpr int kMaksLekcji = 12;
constexpr int kMaksNauczycieli = 70;
constexpr int kMaksKolumn = 100;
// General-use rooms: three characters each, a number in practice.
constexpr int kMaksSal = 999;
// The largest plan file that the limits above allow is about 0.6 MB (most of
// it the free-room table of 999 rooms); anything much larger is no plan.
constexpr size_t kNajwiekszyPlik = 4 * 1024 * 1024;

struct ZawartoscPlanu {
  // Sections 1 to 8.
  std::string rekordyKlas;
  int liczbaLekcji = 0;
  int liczbaDni = 0;
  int zmiana2Od = 0;
  std::string zajeteSale;
  std::string kodyKlas;
  std::string saleKlas;
  std::string wierszeGodzin;
  std::string dniNauki;
  std::string dniNaukiAscii;
  // Section 9, days 1 .. liczbaDni (0 unused).
  std::array<std::string, 7> planKlas;
  std::array<std::string, 7> planKlasPrzedmiotow;
  // Section 10.
  int liczbaSal = 0;
  int limitBezSali = 0;
  // Section 11, days 1 .. liczbaDni.
  std::array<std::string, 7> planNauczycieli;
  // Sections 12 to 21.
  std::string rekordyNauczycieli;
  std::string nazwiskaNauczycieli;
  std::string kodyNauczycieli;
  std::string wolneSale;
  std::string saleOgolne;
  std::string pulaKlas;
  std::string macierzGodzin;
  std::string godzinyNauczycieli;
  std::string pulaNauczycieli;
  std::string lekcjeBezSali;
  // Section 22: one entry per teacher (teacher t at t - 1), indexed
  // 6(w - 1) + (d - 1); only the days 1 .. liczbaDni are in the file.
  std::vector<std::array<float, 36>> lekcjeZPlanu;
  // Section 23, days 1 .. 6 (0 unused). A day flag that could not be read is
  // empty; the locks of a day are liczbaLekcji x columns values, row by row
  // (row r, column c at (r - 1) x columns + c - 1).
  std::array<std::optional<int>, 7> blokadaDnia;
  std::array<std::vector<bool>, 7> blokady;

  int kolumny() const { return static_cast<int>(kodyKlas.size() / 2); }
  int nauczyciele() const { return static_cast<int>(kodyNauczycieli.size() / 4); }
  bool blokada(int c, int r, int d) const;
  void ustawBlokade(int c, int r, int d, bool v);
};

// The file's bytes: code page 1250 lines, each ending in CR LF. Throws
// platform::RuntimeError(9) for counts beyond the file's limits and
// std::invalid_argument when section 22 has fewer entries than teachers.
std::string zakodujPlan(const ZawartoscPlanu& z);

// Reads a whole file. Lines may end in CR LF or LF alone. A file that ends
// inside sections 1 to 22 throws platform::RuntimeError(62), a number line
// that is no number RuntimeError(13), a count beyond the file's limits
// RuntimeError(9), a number too large RuntimeError(6). Class records
// (section 1) that do not agree with the class columns (section 4), and a
// room list (section 16) not made of whole room entries or longer than
// kMaksSal rooms, throw RuntimeError(9) too. Section 23 never
// fails: what cannot be read there is left empty (day flags) or repeats the
// last lock read (locks).
ZawartoscPlanu zdekodujPlan(std::string_view bajty);

// One number of a number line as the file writes it: " 12 ", "-1 ".
std::string liczbaWiersza(long n);
std::string liczbaWiersza(float v);

}  // namespace files_output
