#include "readout_step_keys.h"

#include <gtest/gtest.h>

TEST(ReadoutStepOfKey, TheDesktopsKeysByTheirBrowserNames) {
  EXPECT_EQ(ReadoutStepOfKey("ArrowRight"), ReadoutStep::Next);
  EXPECT_EQ(ReadoutStepOfKey("ArrowLeft"), ReadoutStep::Previous);
  EXPECT_EQ(ReadoutStepOfKey("Home"), ReadoutStep::First);
  EXPECT_EQ(ReadoutStepOfKey("End"), ReadoutStep::Last);
  EXPECT_EQ(ReadoutStepOfKey("PageDown"), ReadoutStep::PageForward);
  EXPECT_EQ(ReadoutStepOfKey("PageUp"), ReadoutStep::PageBack);
  for (const char* other : {"", "ArrowUp", "arrowright", "Enter", "Right"})
    EXPECT_EQ(ReadoutStepOfKey(other), std::nullopt) << other;
}
