// Code page 1250 text: the program keeps every data string as one byte a
// character in this code page; Unicode appears only at the Qt edge.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 (source literals, Qt) -> code page 1250 bytes. Characters that the
// code page cannot hold become '?'.
std::string cp1250(std::string_view utf8);
// Code page 1250 bytes -> UTF-8.
std::string utf8(std::string_view cp);
// One byte -> its Unicode code point.
char32_t unicodeOf(unsigned char b);
// One code point -> its byte, or 0 when the code page has no such character.
unsigned char byteOf(char32_t u);

// Upper and lower case by the code page's table (never the C locale). The
// table is fixed at compile time: the placement asks it in its inner loops.
namespace detail {
struct TabliceWielkosci {
  std::array<unsigned char, 256> up{};
  std::array<unsigned char, 256> low{};
};
constexpr TabliceWielkosci zbudujTabliceWielkosci() {
  TabliceWielkosci t;
  for (int b = 0; b < 256; ++b) t.up[b] = t.low[b] = static_cast<unsigned char>(b);
  const auto para = [&](int u, int l) {
    t.up[l] = static_cast<unsigned char>(u);
    t.low[u] = static_cast<unsigned char>(l);
  };
  for (int c = 'A'; c <= 'Z'; ++c) para(c, c + 32);
  para(0x8A, 0x9A); para(0x8C, 0x9C); para(0x8D, 0x9D); para(0x8E, 0x9E); para(0x8F, 0x9F);
  para(0xA3, 0xB3); para(0xA5, 0xB9); para(0xAA, 0xBA); para(0xAF, 0xBF); para(0xBC, 0xBE);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) para(c, c + 32);
  return t;
}
inline constexpr TabliceWielkosci kWielkosc = zbudujTabliceWielkosci();
}  // namespace detail
inline unsigned char upper(unsigned char b) { return detail::kWielkosc.up[b]; }
inline unsigned char lower(unsigned char b) { return detail::kWielkosc.low[b]; }
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool isLetter(unsigned char b);

// Compares two texts without regard to case in Polish alphabetical order
// (a ą b c ć d e ę ... ł ... ń ... ó ... ś ... ź ż); <0, 0, >0.
int comparePolish(std::string_view a, std::string_view b);

// A small number n kept in one character is the byte 48 + n.
inline int kod48(char c) { return static_cast<int>(static_cast<unsigned char>(c)) - 48; }
inline char znak48(int n) { return static_cast<char>(static_cast<unsigned char>(48 + n)); }

}  // namespace platform
