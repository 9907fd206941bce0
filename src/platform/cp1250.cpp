/*
 * Converts text between UTF-8 and code page 1250 and gives case mapping, a letter test and Polish
 * ordering for the one-byte form. Both conversions rest on one byte-to-code-point table: decoding
 * indexes it, encoding searches it backwards. The letter test and the comparison read a second set
 * of tables, built once on first use and constant afterwards. Comparison folds case before it
 * looks up a weight, so the weights need to be right for lower-case bytes only.
 */
#include "platform/cp1250.h"

#include <array>

namespace platform {
namespace {

// Indexed by byte. Positions without a character of their own hold their own number (0x81 gives
// 0x0081), so such a byte still survives a trip to Unicode and back.
constexpr std::array<char16_t, 256> kTable = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,};

// Polish alphabet in sorting order, lower case, as code page 1250 bytes.
// a ą b c ć d e ę f g h i j k l ł m n ń o ó p q r s ś t u v w x y z ź ż
constexpr unsigned char kAlphabet[] = {
    'a', 0xB9, 'b', 'c', 0xE6, 'd', 'e', 0xEA, 'f', 'g', 'h', 'i', 'j', 'k', 'l', 0xB3, 'm',
    'n', 0xF1, 'o', 0xF3, 'p', 'q', 'r', 's', 0x9C, 't', 'u', 'v', 'w', 'x', 'y', 'z', 0x9F, 0xBF};

struct Tables {
  std::array<unsigned char, 256> up{};
  std::array<unsigned char, 256> low{};
  std::array<int, 256> weight{};
  Tables() {
    // Identity first: a byte that no pair below touches maps to itself in both directions, which
    // isLetter relies on.
    for (int b = 0; b < 256; ++b) up[b] = low[b] = static_cast<unsigned char>(b);
    auto pair = [&](int u, int l) {
      up[l] = static_cast<unsigned char>(u);
      low[u] = static_cast<unsigned char>(l);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    pair(0x8A, 0x9A); pair(0x8C, 0x9C); pair(0x8D, 0x9D); pair(0x8E, 0x9E); pair(0x8F, 0x9F);
    pair(0xA3, 0xB3); pair(0xA5, 0xB9); pair(0xAA, 0xBA); pair(0xAF, 0xBF); pair(0xBC, 0xBE);
    // In this range the cases lie 32 apart. 0xD7 and 0xF7 are the multiplication and division
    // signs, so they must not be paired; 0xDF has no capital here and stays outside the loop.
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 32);
    // Weights: characters outside the alphabet keep their byte (ASCII before
    // the letters, other letters after z); the alphabet follows Polish order.
    for (int b = 0; b < 256; ++b) weight[b] = b < 128 ? b : 2000 + b;
    // The 35 letters get 1000 to 1034, between the ASCII bytes (below 128) and the other high
    // bytes (2128 and up). So l is 1014, ł 1015 and m 1016.
    int w = 1000;
    for (unsigned char c : kAlphabet) weight[c] = w++;
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

// Writes at most three bytes, enough because the callers pass 16-bit table entries. For example
// 0x0105 becomes 0xC4 0x85.
void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t unicodeOf(unsigned char b) { return kTable[b]; }

// ASCII skips the search; other code points cost a scan of the upper half. A result of 0 is
// ambiguous, since U+0000 also gives it, so a caller must check the input too.
unsigned char byteOf(char32_t u) {
  if (u < 0x80) return static_cast<unsigned char>(u);
  for (int b = 128; b < 256; ++b)
    if (kTable[b] == u) return static_cast<unsigned char>(b);
  return 0;
}

std::string cp1250(std::string_view s) {
  std::string out;
  // Each round consumes at least one byte and writes exactly one, so the result never outgrows
  // this reservation.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t u;
    size_t n;
    if (c < 0x80) { u = c; n = 1; }
    else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) { u = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F); n = 2; }
    else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      // Four-byte characters lie beyond the 16-bit table, so any value above 0xFFFF will do: the
      // whole character becomes a single '?'.
      u = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F); n = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) { u = 0x10000; n = 4; }
    else { u = 0xFFFD; n = 1; }
    i += n;
    unsigned char b = byteOf(u);
    // Zero means "not found" unless the code point itself was zero, so an embedded NUL is kept.
    out += (b || u == 0) ? static_cast<char>(b) : '?';
  }
  return out;
}

std::string utf8(std::string_view cp) {
  std::string out;
  out.reserve(cp.size() + cp.size() / 4);
  for (char c : cp) appendUtf8(out, kTable[static_cast<unsigned char>(c)]);
  return out;
}

unsigned char upper(unsigned char b) { return tables().up[b]; }
unsigned char lower(unsigned char b) { return tables().low[b]; }

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
  return r;
}

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(lower(static_cast<unsigned char>(c)));
  return r;
}

// A letter is a byte whose two cases differ; 0xDF has only one form and must be named.
bool isLetter(unsigned char b) { return tables().up[b] != tables().low[b] || b == 0xDF; }

int comparePolish(std::string_view a, std::string_view b) {
  const Tables& t = tables();
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // The cast keeps bytes from 0x80 up from turning into negative indexes where char is signed.
    int wa = t.weight[t.low[static_cast<unsigned char>(a[i])]];
    int wb = t.weight[t.low[static_cast<unsigned char>(b[i])]];
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  // With an equal common part the shorter text comes first. Texts differing only in case compare
  // as 0.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace platform
