#include <gtest/gtest.h>

#include "shell/sloty.h"

using shell::wstaw;
using shell::wytnij;

TEST(Sloty, WytnijExamples) {
  struct Case { std::string s; long n, pos; std::string want; } cases[] = {
      {"1A1B1C", 2, 3, "1A1C"}, {"1A1B1C", 2, 5, "1A1B"}, {"1A1B1C", 2, 7, "1A1B1C"},
      {"1A1B1C", 0, 3, "1A1B1C"}, {"1A1B1C", 2, 0, "1A1B1C"}, {"1A1B1C", 9, 4, "1A1"},
  };
  for (auto& c : cases) {
    std::string s = c.s;
    wytnij(s, c.n, c.pos);
    EXPECT_EQ(s, c.want) << c.s << " n=" << c.n << " pos=" << c.pos;
  }
}

TEST(Sloty, WstawExamples) {
  std::string s = "1A1C";
  wstaw(s, "1B", 3);
  EXPECT_EQ(s, "1A1B1C");
  s = "1A1C";
  wstaw(s, "1B", 5);
  EXPECT_EQ(s, "1A1C1B");
  s.clear();
  EXPECT_ANY_THROW(wstaw(s, "x", 2));
  EXPECT_EQ(s, "");
  wstaw(s, "x", 1);
  EXPECT_EQ(s, "x");
}
