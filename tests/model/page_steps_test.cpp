#include "page_steps.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
  std::size_t current;
  PageStep step;
  std::size_t expected;
};

TEST(TabAfterStep, StepsInTabOrderAndWrapsAtEitherEnd) {
  const StepCase cases[] = {
      {0, PageStep::Next, 1},     {8, PageStep::Next, 9},     {9, PageStep::Next, 0},
      {5, PageStep::Previous, 4}, {0, PageStep::Previous, 9}, {5, PageStep::First, 0},
      {0, PageStep::First, 0},    {5, PageStep::Last, 9},     {9, PageStep::Last, 9},
  };
  // Ten tabs have indices 0 to 9, so Next from 9 gives 0 and Previous from 0 gives 9.
  for (const auto& [current, step, expected] : cases) {
    EXPECT_EQ(TabAfterStep(current, 10, step), expected)
        << current << " step " << static_cast<int>(step);
  }
}

TEST(TabAfterStep, OneTabStaysWhereItIs) {
  for (const PageStep step : {PageStep::Next, PageStep::Previous, PageStep::First, PageStep::Last})
    EXPECT_EQ(TabAfterStep(0, 1, step), 0u);
}

}  // namespace
