/*
 * Gives the text helpers of shell/sloty.h fixed examples, mostly at the edges of their ranges.
 * Positions count from 1, and a search that finds nothing returns 0. Cutting accepts any position,
 * while inserting and overwriting throw when it is out of range and leave the text as it was.
 */
#include <gtest/gtest.h>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/sloty.h"

using shell::nadpisz;
using shell::wstaw;
using shell::wytnij;

TEST(Sloty, WytnijExamples) {
  struct Case { std::string s; long n, pos; std::string want; } cases[] = {
      {"1A1B1C", 2, 3, "1A1C"}, {"1A1B1C", 2, 5, "1A1B"}, {"1A1B1C", 2, 7, "1A1B1C"},
      {"1A1B1C", 0, 3, "1A1B1C"}, {"1A1B1C", 2, 0, "1A1B1C"}, {"1A1B1C", 9, 4, "1A1"},
      {"1A1B1C", 2, -1, "1A1B1C"}, {"1A1B1C", 2, 1, "1B1C"}, {"1A1B1C", 6, 1, ""},
      {"1A1B1C", -5, 3, "1A1B1C"},   // pos + n below 1
      {"1A1B1C", -1, 3, "1AA1B1C"},  // the first pos - 1 characters, then from pos + n on
      {"", 2, 1, ""},
  };
  for (auto& c : cases) {
    std::string s = c.s;
    // The part kept is the first pos - 1 characters and everything from pos + n on. Cutting 2 at 3
    // joins "1A" to "1C", and a count of 9 at 4 runs past the end and leaves "1A1".
    wytnij(s, c.n, c.pos);
    EXPECT_EQ(s, c.want) << c.s << " n=" << c.n << " pos=" << c.pos;
  }
}

TEST(Sloty, WstawExamples) {
  std::string s = "1A1C";
  wstaw(s, "1B", 3);
  EXPECT_EQ(s, "1A1B1C");
  s = "1A1C";
  // Position 5 is one past the four characters and appends; in an empty text the only such
  // position is 1.
  wstaw(s, "1B", 5);
  EXPECT_EQ(s, "1A1C1B");
  s.clear();
  EXPECT_ANY_THROW(wstaw(s, "x", 2));
  EXPECT_EQ(s, "");
  wstaw(s, "x", 1);
  EXPECT_EQ(s, "x");
}

TEST(Sloty, WstawAndNadpiszOutsideTheirRangeFailAndLeaveTheText) {
  // A four-character text accepts positions 1 to 5, so 6 is the first one too far.
  for (long pos : {0L, -3L, 6L}) {
    std::string s = "1A1C";
    try {
      wstaw(s, "1B", pos);
      // Without this line a call that throws nothing would pass unnoticed.
      ADD_FAILURE() << "wstaw at " << pos << " did not fail";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, platform::err::InvalidCall);
    }
    EXPECT_EQ(s, "1A1C");
  }
  std::string s = "AB";
  EXPECT_THROW(nadpisz(s, "XY", 0), platform::RuntimeError);
  EXPECT_EQ(s, "AB");
}

TEST(Sloty, NadpiszExamples) {
  struct Case { std::string s, t; long pos; std::string want; } cases[] = {
      {"AB", "XY", 4, "AB XY"}, {"ABCDE", "XY", 2, "AXYDE"}, {"ABCDE", "XY", 5, "ABCDXY"},
      {"AB", "XY", 3, "ABXY"}, {"", "X", 1, "X"},
  };
  for (auto& c : cases) {
    std::string s = c.s;
    // A position past the end is reached by padding with blanks: "AB" at 4 becomes "AB XY". Text
    // written over the end lengthens the result, as "ABCDE" at 5 gives "ABCDXY".
    nadpisz(s, c.t, c.pos);
    EXPECT_EQ(s, c.want) << c.s << " " << c.t << " " << c.pos;
  }
}

TEST(Sloty, SearchFindsTheFirstOccurrenceAnywhere) {
  EXPECT_EQ(shell::szukaj("11A1", "1A"), 2);  // inside the first 2-character entry
  EXPECT_EQ(shell::szukaj("1A1B1C", "1C"), 5);
  EXPECT_EQ(shell::szukaj("1A1B1C", "1D"), 0);
  // The search starts at 2 and so skips the match at 1, but the answer still counts from the start
  // of the text.
  EXPECT_EQ(shell::szukaj("1A1B1A", "1A", 2), 5);
  EXPECT_EQ(shell::szukaj("1A", "1A", 3), 0);
  EXPECT_EQ(shell::szukaj("", "1A"), 0);
  EXPECT_EQ(shell::szukaj("aA", "A"), 2) << "case-sensitive";
}

TEST(Sloty, OtherTextHelpers) {
  EXPECT_EQ(shell::srodek("ABCDEF", 2, 3), "BCD");
  EXPECT_EQ(shell::srodek("ABCDEF", 5), "EF");
  EXPECT_EQ(shell::srodek("ABCDEF", 5, 9), "EF");
  EXPECT_EQ(shell::srodek("ABCDEF", 7, 1), "");

  struct Value { const char* s; long want; } values[] = {
      {"12", 12}, {"  7ab", 7}, {"abc", 0}, {"", 0}, {"  ", 0}, {"2.7", 2}, {"-3", -3}, {"0207", 207},
  };
  // Reading skips leading blanks and stops at the first character that doesn't fit, so "  7ab"
  // gives 7; text with no number gives 0, and "2.7" loses its fraction.
  for (auto& v : values) EXPECT_EQ(shell::wartosc(v.s), v.want) << '"' << v.s << '"';

  EXPECT_EQ(shell::wPrawo(5L, 3), "  5");
  // Right alignment keeps the end of a text that is too long, left alignment keeps its beginning.
  EXPECT_EQ(shell::wPrawo(std::string_view("12345"), 3), "345");
  EXPECT_EQ(shell::wLewo("ab", 4), "ab  ");
  EXPECT_EQ(shell::wLewo("abcdef", 3), "abc");
  EXPECT_EQ(shell::przytnij("  a b  "), "a b");
  EXPECT_EQ(shell::przytnij("   "), "");
}

TEST(Sloty, SmallNumbersAreOneCharacter) {
  EXPECT_EQ(platform::znak48(0), '0');
  EXPECT_EQ(platform::znak48(9), '9');
  EXPECT_EQ(platform::znak48(10), ':');
  EXPECT_EQ(platform::kod48(':'), 10);
  // 48 + 207 is 255, the largest byte. Read as a signed char it would be -1 and give -49.
  EXPECT_EQ(platform::kod48(platform::znak48(207)), 207) << "read as unsigned";
}
