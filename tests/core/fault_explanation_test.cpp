/*
 * Checks the lookup from a standard floating point error text to a Russian explanation, and that
 * near misses find nothing.
 */
#include "fault_explanation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FaultExplanation, EachStandardTextHasItsOwnRussianLine) {
  struct Case {
    const char* standardText;
    const char* opening;
  };
  const Case cases[] = {
      {"Floating point division by zero", "Деление на ноль"},
      {"Floating point overflow", "Переполнение: число слишком велико"},
      {"Invalid floating point operation", "Недопустимая операция"},
  };
  for (const Case& c : cases) {
    const std::string line(FaultExplanation(c.standardText));
    // A search from position 0 backwards can match only at the start, so the rest of the line may
    // change freely.
    EXPECT_EQ(line.rfind(c.opening, 0), 0u) << c.standardText << ": " << line;
  }
}

// The match is exact: a small first letter or a trailing space is enough to miss.
TEST(FaultExplanation, OtherTextsHaveNone) {
  for (const char* text : {"", "Floating point underflow", "floating point overflow",
                           "Floating point overflow ", "Ошибка"}) {
    EXPECT_TRUE(FaultExplanation(text).empty()) << text;
  }
}

}  // namespace
