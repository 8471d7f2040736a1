#include "parse_real.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

struct ParseCase {
  const char* text;
  double value;
  int code;
};

// The rule's own table: valid texts give code 0; an invalid one gives the 1-based position of the
// first character that does not fit and the whole number of the mantissa digits read before it.
const ParseCase kParseCases[] = {
    {"", 0, 1},
    {"12", 12, 0},
    {"  12", 12, 0},
    {"-3.5", -3.5, 0},
    {"+.5", 0.5, 0},
    {"5.", 5, 0},
    {".", 0, 0},
    {"e5", 0, 0},
    {"2.5E-3", 0.0025, 0},
    {"007", 7, 0},
    {"-", 0, 2},
    {"   ", 0, 4},
    {"12 ", 12, 3},
    {"1,5", 1, 2},
    {"1.5x", 15, 4},
    {"-7a", 7, 3},
    {"1e", 1, 3},
    {"1.2.3", 12, 4},
    {"abc", 0, 1},
    {"\t5", 0, 1},
    {"1e+", 1, 4},
    {"-.e1", 0, 0},
    {"+", 0, 2},
    {"1E-400", 0, 0},
    {"12345678901234567890", 12345678901234567890.0, 0},
    {"1234567890123456789x", 1234567890123456789.0, 20},
};

TEST(ParseReal, FollowsTheRuleTable) {
  for (const ParseCase& c : kParseCases) {
    const ParsedReal parsed = ParseReal(c.text);
    EXPECT_EQ(parsed.code, c.code) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << '"' << c.text << '"';
  }
}

TEST(ParseReal, ValidTextsRoundCorrectly) {
  EXPECT_EQ(ParseReal("0.1").value, 0.1);
  EXPECT_EQ(ParseReal("2.5").value, 2.5);
  EXPECT_EQ(ParseReal("1e308").value, 1e308);
  EXPECT_EQ(ParseReal("-0").value, 0.0);
}

TEST(ParseReal, ValueBeyondTheDoubleRangeRaisesOverflow) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const ParsedReal huge = ParseReal("1e400");
  EXPECT_EQ(huge.code, 0);
  EXPECT_TRUE(std::isinf(huge.value));
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
  // Too small is silently zero.
  EXPECT_EQ(ParseReal("1e-400").value, 0.0);
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
}

TEST(RealToText, WholeNumbersArePlainDigits) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},       {100, "100"}, {2000, "2000"},
      {-100, "-100"}, {-0.0, "0"},  {999999999999999, "999999999999999"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RealToText(value), text) << value;
}

TEST(RealToText, OtherValuesInGeneralFormat) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"},
      {0.1, "0.1"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {1e-7, "1E-7"},
      {0.0001, "0.0001"},
      {1.0 / 3, "0.333333333333333"},
      {562917345355880.38, "562917345355880"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RealToText(value), text) << value;
}

TEST(RealToText, WrittenWholeNumbersParseBack) {
  for (double value : {0.0, 1.0, -100.0, 9900.0, 123456789012345.0}) {
    const ParsedReal parsed = ParseReal(RealToText(value));
    EXPECT_EQ(parsed.code, 0);
    EXPECT_EQ(parsed.value, value);
  }
}

}  // namespace
