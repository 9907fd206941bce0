/*
 * Checks that podlacz connects a handler to an empty event slot, and that a second handler on the
 * same slot ends a debug build but replaces the first when NDEBUG is set.
 */
#include <gtest/gtest.h>

#include "platform/controls.h"

namespace {

TEST(Podlacz, AttachesTheHandlerToAFreeSlot) {
  platform::Button b("b");
  int klikniecia = 0;
  platform::podlacz(b.Click, [&] { ++klikniecia; });
  b.press();
  EXPECT_EQ(klikniecia, 1);

  platform::TextBox t("t");
  int klawisz = 0;
  platform::podlacz(t.KeyPress, [&](int& k) { klawisz = k; k = 0; });
  t.type('x');
  EXPECT_EQ(klawisz, 'x');
  EXPECT_EQ(t.text(), "");  // the handler swallowed the key
}

TEST(PodlaczDeathTest, ASecondHandlerOnOneSlotStopsTheDebugBuild) {
  // The threadsafe style runs the test binary anew for the child process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Button b("b");
  int pierwszy = 0;
  platform::podlacz(b.Click, [&] { ++pierwszy; });
  EXPECT_DEBUG_DEATH(platform::podlacz(b.Click, [] {}), "event slot already taken");
#ifdef NDEBUG
  // Without the check the second handler replaces the first.
  b.press();
  EXPECT_EQ(pierwszy, 0);
#endif
}

}  // namespace
