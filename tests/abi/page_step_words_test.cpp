#include "page_step_words.h"

#include <gtest/gtest.h>

TEST(PageStepNamed, ReadsTheBrowserPagesNamesOnly) {
  EXPECT_EQ(PageStepNamed("next"), PageStep::Next);
  EXPECT_EQ(PageStepNamed("previous"), PageStep::Previous);
  EXPECT_EQ(PageStepNamed("first"), PageStep::First);
  EXPECT_EQ(PageStepNamed("last"), PageStep::Last);
  for (const char* other : {"", "Next", "prev", "next ", "home"})
    EXPECT_EQ(PageStepNamed(other), std::nullopt) << other;
}
