#include "axis_number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct AxisNumberCase {
  const char* name;
  double value;
  int maxDecimals;
  bool groupDigits;
  std::string text;
};

class AxisNumberText_ : public testing::TestWithParam<AxisNumberCase> {};

TEST_P(AxisNumberText_, WritesTheLabel) {
  const AxisNumberCase& entry = GetParam();
  EXPECT_EQ(AxisNumberText(entry.value, entry.maxDecimals, entry.groupDigits), entry.text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Labels, AxisNumberText_,
    testing::Values(
        AxisNumberCase{"WholeNumber", 5, 4, false, "5"},
        AxisNumberCase{"TrailingZerosDropped", 0.25, 4, false, "0.25"},
        AxisNumberCase{"RoundedToFourDecimals", 0.123456, 4, false, "0.1235"},
        AxisNumberCase{"RoundedToThreeDecimals", 1.0005, 3, true, "1.001"},
        AxisNumberCase{"TinyBecomesZero", 0.00004, 4, false, "0"},
        AxisNumberCase{"NoNegativeZero", -0.00004, 4, false, "0"},
        AxisNumberCase{"NegativeZeroItself", -0.0, 4, false, "0"},
        AxisNumberCase{"Negative", -2.5, 4, false, "-2.5"},
        AxisNumberCase{"LeftAxisNotGrouped", 12500, 4, false, "12500"},
        AxisNumberCase{"GroupedByThrees", 12500.25, 3, true, "12 500.25"},
        AxisNumberCase{"GroupedMillions", 1234567, 3, true, "1 234 567"},
        AxisNumberCase{"ThreeDigitsNotGrouped", 999, 3, true, "999"},
        AxisNumberCase{"NegativeGroupedWithoutLeadingSpace", -123456, 3, true, "-123 456"},
        AxisNumberCase{"NegativeFourDigits", -1000, 3, true, "-1 000"},
        AxisNumberCase{"NoDecimalsAsked", 2.5, 0, true, "3"},
        AxisNumberCase{"BeyondTwentyDigits", 1180591620717411303424.0, 3, true,
                       "1 180 591 620 717 411 303 424"},
        AxisNumberCase{"Infinity", kInfinity, 4, false, "inf"},
        AxisNumberCase{"NegativeInfinity", -kInfinity, 3, true, "-inf"},
        AxisNumberCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 4, false, "nan"}),
    [](const testing::TestParamInfo<AxisNumberCase>& info) { return info.param.name; });

// A range near the largest double still gets every digit of its whole part.
TEST(AxisNumberText, HugeValueKeepsEveryDigit) {
  const std::string text = AxisNumberText(1e300, 0, false);
  EXPECT_EQ(text.size(), 301u);
  EXPECT_EQ(text.front(), '1');
}

}  // namespace
