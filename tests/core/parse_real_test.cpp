/*
 * Checks the number rules in both directions: text to a value with a code through ParseReal, and a
 * double to text through RealToText with a separator chosen by the caller. Two tables drive the
 * parsing, one for accepted and refused texts and one for results at the ends of the double range,
 * where the floating-point exception flags count as part of the outcome. The flags and the C
 * locale outlive a single test, so the tests that depend on them leave the flags cleared and the
 * locale at "C".
 */
#include "parse_real.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>

namespace {

// For a refused text the value carries neither sign nor point: "1.5x" stops at its fourth
// character with the digits 1 and 5 read, so it expects 15 and code 4, and "-7a" expects 7, not
// -7.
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

// EXPECT_EQ demands the very double the compiler makes of the literal, where the table test above
// tolerates a few units in the last place. For "-0" it accepts a zero of either sign.
TEST(ParseReal, ValidTextsRoundCorrectly) {
  EXPECT_EQ(ParseReal("0.1").value, 0.1);
  EXPECT_EQ(ParseReal("2.5").value, 2.5);
  EXPECT_EQ(ParseReal("1e308").value, 1e308);
  EXPECT_EQ(ParseReal("-0").value, 0.0);
}

// The exponent alone does not settle a case: 0.0000001e316 is 1e309 and overflows, while
// 100000e-329 is 1e-324, less than half the smallest denormal, and becomes zero.
struct RangeCase {
  const char* text;
  double value;
  bool overflow;
};

// Beyond the largest double is an overflow; below the smallest denormal a silent zero of the
// text's sign. The decimal order decides, wherever the digits stand around the point.
const RangeCase kRangeCases[] = {
    {"1e400", HUGE_VAL, true},
    {"-1e400", -HUGE_VAL, true},
    {"0.0000001e316", HUGE_VAL, true},
    {"1.7976931348623159e308", HUGE_VAL, true},
    {"1e99999999999999999999", HUGE_VAL, true},
    {"1.7976931348623158e308", 1.7976931348623157e308, false},
    {"1e-400", 0.0, false},
    {"-1e-400", -0.0, false},
    {"100000e-329", 0.0, false},
    {"1e-99999999999999999999", 0.0, false},
    {"4.9e-324", 4.9406564584124654e-324, false},
    {"0e99999", 0.0, false},
};

TEST(ParseReal, ValuesBeyondTheDoubleRange) {
  for (const RangeCase& c : kRangeCases) {
    // The flags are sticky, so without this an overflow from an earlier case would be counted
    // against the present one.
    std::feclearexcept(FE_ALL_EXCEPT);
    const ParsedReal parsed = ParseReal(c.text);
    EXPECT_EQ(parsed.code, 0) << c.text;
    EXPECT_EQ(parsed.value, c.value) << c.text;
    // 0.0 and -0.0 compare equal, so only the sign bit shows that "-1e-400" kept its minus.
    EXPECT_EQ(std::signbit(parsed.value), std::signbit(c.value)) << c.text;
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW) != 0, c.overflow) << c.text;
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO)) << c.text;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(RealToText, WholeNumbersArePlainDigits) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},       {100, "100"}, {2000, "2000"},
      {-100, "-100"}, {-0.0, "0"},  {999999999999999, "999999999999999"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(RealToText(value, "."), text) << value;
    EXPECT_EQ(RealToText(value, ","), text) << value;
  }
}

// Fifteen significant digits are kept, so 562917345355880.38 loses its fraction. 1e15 is whole but
// needs sixteen digits and therefore takes the exponent form.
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
  for (const auto& [value, text] : cases) EXPECT_EQ(RealToText(value, "."), text) << value;
}

TEST(RealToText, OtherValuesTakeTheGivenDecimalSeparator) {
  const std::pair<double, const char*> cases[] = {
      {2.5, "2,5"},   {-0.0025, "-0,0025"},           {1.5e20, "1,5E20"},
      {1e-7, "1E-7"}, {1.0 / 3, "0,333333333333333"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RealToText(value, ","), text) << value;
}

// ParseReal stops at a comma, so this round trip through "," works only because whole numbers are
// written without a separator.
TEST(RealToText, WrittenWholeNumbersParseBack) {
  for (double value : {0.0, 1.0, -100.0, 9900.0, 123456789012345.0}) {
    const ParsedReal parsed = ParseReal(RealToText(value, ","));
    EXPECT_EQ(parsed.code, 0);
    EXPECT_EQ(parsed.value, value);
  }
}

// The C library's number routines follow the locale a Qt application sets at start; the number
// rules must not.
TEST(NumberRules, IgnoreTheCLibraryLocale) {
  const char* commaLocale = nullptr;
  for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8"}) {
    // A successful call already switches the locale of the whole process; a null result means the
    // name is not installed and changes nothing.
    if (std::setlocale(LC_ALL, name)) {
      commaLocale = name;
      break;
    }
  }
  if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",") << commaLocale;
  // All results are taken while the comma locale is active and compared only after the return to
  // "C", so a failed check cannot leave later tests in the wrong locale.
  const ParsedReal fraction = ParseReal("1.5");
  const ParsedReal comma = ParseReal("1,5");
  const std::string written = RealToText(2.5, ".");
  const std::string exponent = RealToText(1.5e20, ".");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(fraction.code, 0);
  EXPECT_EQ(fraction.value, 1.5);
  EXPECT_EQ(comma.code, 2);
  EXPECT_EQ(comma.value, 1);
  EXPECT_EQ(written, "2.5");
  EXPECT_EQ(exponent, "1.5E20");
}

}  // namespace
