// Code page 1250 text: the program keeps every data string as one byte a
// character in this code page; Unicode appears only at the Qt edge.
#pragma once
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

// Upper and lower case by the code page's table (never the C locale).
unsigned char upper(unsigned char b);
unsigned char lower(unsigned char b);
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
