// The busy-mode guard of the main window's shared values.
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/stan.h"

namespace {

TEST(TrybZajety, TheViewIsBusyWhileTheGuardLivesAndComesBackAfterAFailure) {
  shell::StanOkna w;
  w.trybWidoku = 1;
  {
    shell::TrybZajety z(w);
    EXPECT_EQ(w.trybWidoku, 2);
  }
  EXPECT_EQ(w.trybWidoku, 1);
  try {
    shell::TrybZajety z(w);
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(w.trybWidoku, 1);
}

}  // namespace
