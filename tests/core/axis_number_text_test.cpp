/*
 * Tests how numbers are written on chart axes: one number in plain form, the labels of a whole
 * axis, and one number in exponent form. The first two are driven by tables, in which each row
 * holds the inputs and the exact text expected. A lambda at the end of each table names the test
 * after its row, so a failure points to the row.
 */
#include "axis_number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The name becomes part of the test's name, so it must be unique in its table and made of letters
// and digits. The number of decimals is an upper limit, as trailing zeros are dropped.
struct AxisNumberCase {
  const char* name;
  double value;
  int maxDecimals;
  bool groupDigits;
  std::string text;
};

// The underscore keeps the fixture apart from the function AxisNumberText. The test body belongs
// to a class derived from the fixture, where a fixture of the same name would be found before the
// function. It also keeps this suite apart from the plain TEST below, as the two kinds cannot
// share one.
class AxisNumberText_ : public testing::TestWithParam<AxisNumberCase> {};

TEST_P(AxisNumberText_, WritesTheLabel) {
  const AxisNumberCase& entry = GetParam();
  EXPECT_EQ(AxisNumberText(entry.value, entry.maxDecimals, entry.groupDigits), entry.text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Halves round away from zero: 2.5 without decimals gives 3, where rounding to even would give 2.
// A value that rounds to zero loses its minus sign. The 22-digit row is 2 to the power 70, too
// large for a 64-bit integer.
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
  // 1e300 has 301 digits before the point. Only the length and the first digit are checked, since
  // the nearest double is not exactly a 1 followed by zeros.
  const std::string text = AxisNumberText(1e300, 0, false);
  EXPECT_EQ(text.size(), 301u);
  EXPECT_EQ(text.front(), '1');
}

// The ticks are passed together because the choice between plain and exponent form depends on all
// of them. The expected texts are in the same order.
struct LabelsCase {
  const char* name;
  std::vector<double> ticks;
  int maxDecimals;
  bool groupDigits;
  std::size_t maxCharacters;
  std::vector<std::string> texts;
};

class AxisLabelTexts_ : public testing::TestWithParam<LabelsCase> {};

// Plain labels give way when different ticks read the same or one is longer than maxCharacters.
// For example, 5e12 takes 13 characters where 6 are allowed.
TEST_P(AxisLabelTexts_, KeepTheFormatOrTurnToExponents) {
  const LabelsCase& entry = GetParam();
  EXPECT_EQ(AxisLabelTexts(entry.ticks, entry.maxDecimals, entry.groupDigits, entry.maxCharacters),
            entry.texts);
}

// Reading apart outweighs the length: 1.0001e-5 has nine characters against a limit of 8, but
// plain form would show 0 for every tick. When length is the only trouble, exponents must be
// shorter to be used: -0.1234 has seven characters and -1.234e-1 has nine.
INSTANTIATE_TEST_SUITE_P(
    Axes, AxisLabelTexts_,
    testing::Values(
        // Labels that read apart and fit keep the chart's own format.
        LabelsCase{"PlainFormatStands",
                   {-20, -10, 0, 10, 20},
                   4,
                   false,
                   8,
                   {"-20", "-10", "0", "10", "20"}},
        LabelsCase{"GroupedBottomAxis", {0, 5000, 10000}, 3, true, 8, {"0", "5 000", "10 000"}},
        // The current source's instability at K = 1e40: every label read "0".
        LabelsCase{
            "AllReadZero", {0, 2e-38, 4e-38, 6e-38}, 4, false, 8, {"0", "2e-38", "4e-38", "6e-38"}},
        // The extremum detector's error chart: a span below the fourth decimal.
        LabelsCase{"BelowTheLastDecimal",
                   {-0.00002, -0.00001, 0, 0.00001},
                   4,
                   false,
                   8,
                   {"-2e-5", "-1e-5", "0", "1e-5"}},
        // Enough digits to tell neighbours apart, and no more.
        LabelsCase{"DigitsToTellApart",
                   {1.0001e-5, 1.0002e-5, 1.0003e-5},
                   4,
                   false,
                   8,
                   {"1.0001e-5", "1.0002e-5", "1.0003e-5"}},
        // The antilog page at R = 1e30: a label longer than its space.
        LabelsCase{"TooLongForTheSpace", {0, 5e12, 1e13}, 4, false, 6, {"0", "5e12", "1e13"}},
        // Too long, but exponents would be longer still.
        LabelsCase{
            "ExponentsNoShorter", {-0.1234, 0, 0.1234}, 4, false, 5, {"-0.1234", "0", "0.1234"}},
        LabelsCase{"NoTicks", {}, 4, false, 8, {}}),
    [](const testing::TestParamInfo<LabelsCase>& info) { return info.param.name; });

// The second argument is an upper limit on digits, so 5 stays 5e0 and 123456 needs only six of its
// 15. The exponent has neither a plus sign nor padding zeros, and zero is written without an
// exponent.
TEST(ExponentNumberText, CompactMantissa) {
  EXPECT_EQ(ExponentNumberText(2.5e40, 3), "2.5e40");
  EXPECT_EQ(ExponentNumberText(-1e-10, 2), "-1e-10");
  EXPECT_EQ(ExponentNumberText(5, 1), "5e0");
  EXPECT_EQ(ExponentNumberText(0, 5), "0");
  EXPECT_EQ(ExponentNumberText(123456, 15), "1.23456e5");
}

}  // namespace
