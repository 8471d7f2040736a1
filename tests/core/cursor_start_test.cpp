#include "cursor_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct StartCase {
  const char* name;
  double wanted;
  std::optional<double> other;
  double expected;
};

// A plotting area from pixel 40 to pixel 440.
class CursorStartPixel_ : public testing::TestWithParam<StartCase> {};

TEST_P(CursorStartPixel_, StartsWhereItHidesNothing) {
  const StartCase& entry = GetParam();
  const double start = CursorStartPixel(entry.wanted, entry.other, 40, 440);
  EXPECT_DOUBLE_EQ(start, entry.expected);
  EXPECT_GE(start, 40);
  EXPECT_LE(start, 440);
  if (entry.other) {
    EXPECT_GE(std::fabs(start - *entry.other), 24);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorStartPixel_,
                         testing::Values(StartCase{"Alone", 240, std::nullopt, 240},
                                         StartCase{"FarFromTheOther", 240, 100, 240},
                                         StartCase{"JustFarEnough", 240, 216, 240},
                                         StartCase{"OnTheOther", 240, 240, 340},
                                         StartCase{"OneStepFromTheOther", 241, 240, 340},
                                         StartCase{"OtherNearTheRightEnd", 430, 430, 330},
                                         StartCase{"OtherAtTheLeftEnd", 40, 40, 140}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CursorStartPixel, NarrowAreaTakesTheWiderSide) {
  // 40 pixels wide: a quarter is too little, so the cursor goes half way into the larger side.
  const double start = CursorStartPixel(50, 50, 40, 80);
  EXPECT_DOUBLE_EQ(start, 74);
}

}  // namespace
