#include "decimal_point.h"

#include <gtest/gtest.h>

namespace {

// Both shells ask this: the desktop with its locale's name ("ru_RU"), the browser with its
// language tag ("ru-RU").
TEST(DecimalPoint, RussianAndGermanWriteACommaEveryOtherLanguageAPoint) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", ","},    {"ru-RU", ","}, {"RU-ru", ","}, {"ru_RU", ","}, {"ru_RU.UTF-8", ","},
      {"de-DE", ","}, {"de", ","},    {"de_AT", ","}, {"en-US", "."}, {"en_US", "."},
      {"uk-UA", "."}, {"", "."},      {"C", "."},     {"rus", "."},   {"r", "."},
  };
  for (const auto& [language, point] : cases) {
    EXPECT_EQ(DecimalPointOfLanguage(language), point) << '"' << language << '"';
  }
}

}  // namespace
