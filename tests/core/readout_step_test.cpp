#include "readout_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A key of 1 is 10 pixels, a value of 1 is 10 pixels up from pixel 500.
const AxisPixels kKeys{[](double key) { return key * 10; },
                       [](double pixel) { return pixel / 10; }};
const AxisPixels kValues{[](double value) { return 500 - value * 10; },
                         [](double pixel) { return (500 - pixel) / 10; }};

// Points 1 to 3 lie within a pixel of each other; 4 is a pixel up from 3, on the same column.
const std::vector<SeriesPoint> kPoints{{0, 0},  {1, 0},  {1.03, 0}, {1.06, 0.05}, {1.06, 0.15},
                                       {2, 0},  {3, 0},  {4, 0},    {5, 0},       {6, 0},
                                       {7, 0},  {8, 0},  {9, 0},    {10, 0},      {11, 0},
                                       {12, 0}, {13, 0}, {14, 0},   {15, 0},      {16, 0}};

struct StepCase {
  const char* name;
  std::optional<std::size_t> from;
  ReadoutStep step;
  std::size_t index;
};

class SteppedPointIndex_ : public testing::TestWithParam<StepCase> {};

TEST_P(SteppedPointIndex_, StepsAlongTheCurve) {
  const StepCase& entry = GetParam();
  EXPECT_EQ(SteppedPointIndex(kPoints, kKeys, kValues, entry.from, entry.step), entry.index);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SteppedPointIndex_,
    testing::Values(StepCase{"FirstKeyReadsTheStart", std::nullopt, ReadoutStep::Next, 0},
                    StepCase{"FirstKeyEndReadsTheEnd", std::nullopt, ReadoutStep::Last, 19},
                    StepCase{"NextToAnotherPixel", 0, ReadoutStep::Next, 1},
                    StepCase{"NextSkipsPointsOnTheSamePixel", 1, ReadoutStep::Next, 4},
                    StepCase{"PreviousSkipsThemToo", 3, ReadoutStep::Previous, 0},
                    StepCase{"NextStopsAtTheEnd", 19, ReadoutStep::Next, 19},
                    StepCase{"PreviousStopsAtTheStart", 0, ReadoutStep::Previous, 0},
                    StepCase{"Home", 7, ReadoutStep::First, 0},
                    StepCase{"End", 7, ReadoutStep::Last, 19},
                    StepCase{"PageForwardByATenth", 7, ReadoutStep::PageForward, 9},
                    StepCase{"PageForwardStopsAtTheEnd", 18, ReadoutStep::PageForward, 19},
                    StepCase{"PageBack", 7, ReadoutStep::PageBack, 5},
                    StepCase{"PageBackStopsAtTheStart", 1, ReadoutStep::PageBack, 0},
                    StepCase{"FromPastTheEndStepsFromTheLast", 40, ReadoutStep::Previous, 18}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
