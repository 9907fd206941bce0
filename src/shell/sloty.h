// Text-slot helpers: school and plan data are long texts of fixed-width
// entries, addressed by 1-based positions.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace shell {

// Cuts n characters out of s from position pos; out of range leaves s as it is.
void wytnij(std::string& s, long n, long pos);
// Inserts t before position pos (pos = length + 1 appends); throws
// platform::RuntimeError when pos is outside 1 .. length + 1.
void wstaw(std::string& s, std::string_view t, long pos);
// Writes t over s from pos, extending s with blanks; throws when pos < 1.
void nadpisz(std::string& s, std::string_view t, long pos);

// First occurrence of t in s at or after position start (1-based), 0 if none.
long szukaj(std::string_view s, std::string_view t, long start = 1);
// Text of the characters pos .. pos + n - 1 (clipped to s), 1-based.
std::string srodek(std::string_view s, long pos, long n = -1);
// Value of a text: the number formed by its leading digits after leading
// blanks (and an optional sign), 0 when it starts with no digit.
long wartosc(std::string_view s);
// Decimal text of n right-aligned in width characters (blank-padded).
std::string wPrawo(long n, int width);
std::string wPrawo(std::string_view s, int width);
// s left-aligned in width characters: blank-padded or cut.
std::string wLewo(std::string_view s, int width);
// s without leading and trailing blanks.
std::string przytnij(std::string_view s);

// n characters "0" (none for n <= 0), and whether a text holds only "0".
inline std::string zera(long n) { return std::string(static_cast<size_t>(std::max(0L, n)), '0'); }
inline bool sameZera(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

// A number in a message: its decimal text with one leading blank.
inline std::string liczba(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace shell
