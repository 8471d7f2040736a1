/*
 * Checks the limits set on a numeric field: whether a value passes, and the short hint shown when
 * the text is no number or the number is out of limits.
 */
#include "field_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Comparisons with NaN are false except "not equal", so NaN fails AtLeast and Above but passes
// NotZero. Negative zero equals zero and fails NotZero.
TEST(FieldLimit, PassesAsTheRoutinesComparisonDoes) {
  const double nan = std::nan("");
  const struct {
    double value;
    FieldLimit limit;
    bool passes;
  } cases[] = {
      {1, AtLeast(1), true},   {0.5, AtLeast(1), false}, {nan, AtLeast(1), false},
      {0, Above(0), false},    {1e-300, Above(0), true}, {99, Above(99), false},
      {nan, Above(99), false}, {0, NotZero(), false},    {-0.0, NotZero(), false},
      {nan, NotZero(), true},  {-3, NotZero(), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithinLimit(c.value, c.limit), c.passes)
        << c.value << " against " << static_cast<int>(c.limit.bound) << ' ' << c.limit.value;
  }
}

// Spaces count as an empty field, while a tab does not.
TEST(FieldLimit, HintsSayWhyInAFewWords) {
  const struct {
    std::string text;
    std::string hint;
  } notNumbers[] = {
      {"", "поле пусто"},       {"   ", "поле пусто"}, {"1,5", "не число"},
      {"200\n000", "не число"}, {"-", "не число"},     {"\t", "не число"},
  };
  for (const auto& c : notNumbers) EXPECT_EQ(NotANumberHint(c.text), c.hint) << c.text;
  EXPECT_EQ(OutOfLimitHint(AtLeast(1), "1"), "вне допустимых пределов: ≥ 1");
  EXPECT_EQ(OutOfLimitHint(Above(99), "99"), "вне допустимых пределов: > 99");
  EXPECT_EQ(OutOfLimitHint(NotZero(), ""), "вне допустимых пределов: ≠ 0");
}

}  // namespace
