/*
 * Tests the conversion between UTF-8 and the single-byte Windows-1250 code page, then the case
 * change and Polish ordering that work on the converted bytes. Text is converted with cp1250
 * before upper, lower or comparePolish sees it, and results go back through utf8 for comparison
 * with literals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1250.h"

namespace {

struct Letter {
  const char* utf8;
  unsigned char byte;
};
// This table and kUpper run in parallel: the same index must hold the same letter, as the case
// test pairs them by position.
const Letter kLower[] = {{"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1},
                         {"ó", 0xF3}, {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF}};
const Letter kUpper[] = {{"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA}, {"Ł", 0xA3}, {"Ń", 0xD1},
                         {"Ó", 0xD3}, {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF}};

TEST(Cp1250, PolishLettersHaveTheirBytesBothWays) {
  // The arrays decay to pointers in this list and lose their length, hence the fixed 9 below; a
  // letter added to the tables needs that bound changed too.
  for (const auto* set : {kLower, kUpper}) {
    for (int i = 0; i < 9; ++i) {
      const Letter& l = set[i];
      EXPECT_EQ(platform::cp1250(l.utf8), std::string(1, static_cast<char>(l.byte))) << l.utf8;
      EXPECT_EQ(platform::utf8(std::string(1, static_cast<char>(l.byte))), l.utf8) << l.utf8;
    }
  }
  const std::string text = "Zażółć gęślą jaźń: Środa, Piątek";
  EXPECT_EQ(platform::utf8(platform::cp1250(text)), text);
}

TEST(Cp1250, EveryByteSurvivesTheRoundTripAndOtherCharactersBecomeQuestionMarks) {
  // The counter is an int because an unsigned char would wrap before 256 and never end the loop.
  // The range includes byte 0 and the bytes to which the code page assigns no character.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::cp1250(platform::utf8(one)), one) << b;
  }
  // One question mark stands for a whole character, not for each of its bytes: three UTF-8 bytes
  // here and four in the next line both give a single "?".
  EXPECT_EQ(platform::cp1250("a中b"), "a?b");
  EXPECT_EQ(platform::cp1250("a\xF0\x9F\x98\x80z"), "a?z");
  EXPECT_EQ(platform::cp1250("€"), "\x80");
}

TEST(Cp1250, CaseByTable) {
  for (int i = 0; i < 9; ++i) {
    // No fixed offset links the cases: ą and Ą differ by 0x14, ś and Ś by 0x10, ć and Ć by 0x20.
    EXPECT_EQ(platform::upper(kLower[i].byte), kUpper[i].byte) << kLower[i].utf8;
    EXPECT_EQ(platform::lower(kUpper[i].byte), kLower[i].byte) << kUpper[i].utf8;
    EXPECT_EQ(platform::upper(kUpper[i].byte), kUpper[i].byte);
    EXPECT_EQ(platform::lower(kLower[i].byte), kLower[i].byte);
    EXPECT_TRUE(platform::isLetter(kLower[i].byte));
  }
  EXPECT_EQ(platform::utf8(platform::upper(platform::cp1250("zażółć gęślą jaźń 1a-b"))),
            "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1A-B");
  EXPECT_EQ(platform::utf8(platform::lower(platform::cp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"))), "zażółć gęślą jaźń");
  // 0xD7 and 0xF7 lie 0x20 apart, just as Ć and ć do, so a rule that shifts by 0x20 would wrongly
  // change them.
  for (unsigned char b : {0x31, 0x2D, 0x20, 0x2A, 0xD7, 0xF7, 0xDF}) {
    EXPECT_EQ(platform::upper(b), b) << int(b);
    EXPECT_EQ(platform::lower(b), b) << int(b);
  }
  EXPECT_FALSE(platform::isLetter('7'));
}

TEST(Cp1250, PolishOrderWithoutRegardToCase) {
  const std::vector<std::string> alphabet = {"a", "ą", "b", "c", "ć", "d", "e", "ę", "f", "g", "h", "i",
                                             "j", "k", "l", "ł", "m", "n", "ń", "o", "ó", "p", "q", "r",
                                             "s", "ś", "t", "u", "v", "w", "x", "y", "z", "ź", "ż"};
  // Checking neighbours is enough to pin the whole order if the comparison is transitive.
  for (size_t i = 0; i + 1 < alphabet.size(); ++i) {
    const std::string a = platform::cp1250(alphabet[i]);
    const std::string b = platform::cp1250(alphabet[i + 1]);
    EXPECT_LT(platform::comparePolish(a, b), 0) << alphabet[i] << " < " << alphabet[i + 1];
    EXPECT_GT(platform::comparePolish(b, a), 0);
    EXPECT_LT(platform::comparePolish(platform::upper(a), b), 0) << alphabet[i] << " upper";
    // Plain byte order would fail here: "B" (0x42) comes before "a" (0x61).
    EXPECT_LT(platform::comparePolish(a, platform::upper(b)), 0) << alphabet[i + 1] << " upper";
    EXPECT_EQ(platform::comparePolish(a, platform::upper(a)), 0) << alphabet[i];
  }
  // Accented letters count as letters of their own, not as a tie-break: Ćma follows Czapla because
  // ć comes after c, although m precedes z.
  struct Case { const char* a; const char* b; int sign; } cases[] = {
      {"Łódź", "Lublin", 1}, {"Łódź", "Mielec", -1}, {"Żory", "Zabrze", 1}, {"Źle", "Żle", -1},
      {"ab", "abc", -1}, {"Kowalski", "kowalski", 0}, {"Ćma", "Czapla", 1}, {"1A", "A1", -1},
  };
  for (auto& c : cases) {
    const int r = platform::comparePolish(platform::cp1250(c.a), platform::cp1250(c.b));
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1; a result of 7 becomes
    // 1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

}  // namespace
