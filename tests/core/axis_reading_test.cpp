#include "axis_reading.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
  const char* title;
  double value;
  const char* reading;
};

// The axis title names the quantity, then its unit after the first ", "; the number is written
// as the measurements write it.
TEST(AxisReading, NamesTheQuantityThenTheNumberThenTheUnit) {
  const ReadingCase cases[] = {
      {"t, мкс", 12.5, "t = 12.5 мкс"},
      {"Относительное изменение Rн, %", -3, "Относительное изменение Rн = -3 %"},
      {"Uвых, мВ", -0.0, "Uвых = 0 мВ"},
      {"F, кГц", 1234567, "F = 1234570 кГц"},
      {"t, mkC", 0.000123456789, "t = 0.000123457 mkC"},
      {"n", 4, "n = 4"},
      {"", 4, "4"},
      {"a, b, c", 1, "a = 1 b, c"},
  };
  for (const auto& [title, value, reading] : cases) {
    EXPECT_EQ(AxisReading(title, value), reading) << title << ' ' << value;
  }
}

TEST(AxisReading, APointIsItsTwoReadingsSideBySide) {
  EXPECT_EQ(PointReading("t, мкс", "Uвых, мВ", 250, -20), "t = 250 мкс,  Uвых = -20 мВ");
  EXPECT_EQ(PointReading("n", "", 3, 0.5), "n = 3,  0.5");
}

struct FrequencyCase {
  double hertz;
  const char* timeUnit;
  const char* text;
};

// Kilohertz beside the pages' microseconds and milliseconds, hertz beside seconds, megahertz
// beside nanoseconds.
TEST(AxisReading, AFrequencyOffATimeAxisTakesTheUnitThatGoesWithIt) {
  const FrequencyCase cases[] = {
      {2000, "мкс", "2 кГц"}, {2000, "mkC", "2 кГц"}, {500, "мс", "0.5 кГц"},
      {50, "с", "50 Гц"},     {3e6, "нс", "3 МГц"},   {1e3 / 3, "мкс", "0.333333 кГц"},
  };
  for (const auto& [hertz, unit, text] : cases) {
    EXPECT_EQ(FrequencyText(hertz, unit), text) << hertz << ' ' << unit;
  }
}

}  // namespace
