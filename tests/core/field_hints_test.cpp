#include "field_hints.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "fault_flags.h"

namespace {

// What the number rules made of a text, and what the student is told beside it when a routine
// went on with that number.
TEST(FieldHints, AReadingSaysHowTheTextWasTakenAndWhatToType) {
  const struct {
    std::string text;
    std::string hint;
  } cases[] = {
      {"2.5", ""},
      {"2,5", "прочитано как 2; дробную часть отделяйте точкой: 2.5"},
      {"0,001", "прочитано как 0; дробную часть отделяйте точкой: 0.001"},
      {"-1,5e3", "прочитано как 1; дробную часть отделяйте точкой: -1.5e3"},
      {"2,", "прочитано как 2; дробную часть отделяйте точкой: 2."},
      {"1.5x", "прочитано как 15; уберите «x» (знак 4)"},
      {"1.2.3", "прочитано как 12; уберите «.» (знак 4)"},
      {"1,5,3", "прочитано как 1; уберите «,» (знак 2)"},
      {"12 ", "прочитано как 12; уберите пробел (знак 3)"},
      {"5\t", "прочитано как 5; уберите управляющий знак (знак 2)"},
      {"5кГц", "прочитано как 5; уберите «к» (знак 2)"},
      {"1кк2", "прочитано как 1; уберите «к» (знак 2)"},
      {"-", "прочитано как 0; допишите число"},
      {"1e", "прочитано как 1; допишите число"},
      {"", "поле пусто: прочитано как 0"},
      {"   ", "поле пусто: прочитано как 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingHint(c.text, ParseReal(c.text)), c.hint) << c.text;
}

// Trying the text with a point leaves the fault flags as they were, overflowing or not.
TEST(FieldHints, TryingTheSuggestedTextRaisesNoFault) {
  ClearFaultFlags();
  EXPECT_EQ(ReadingHint("1,5e400", ParseReal("1,5e400")),
            "прочитано как 1; дробную часть отделяйте точкой: 1.5e400");
  EXPECT_EQ(RefusedTextHint("1,5e400"), "не число; дробную часть отделяйте точкой: 1.5e400");
  EXPECT_EQ(TestFaultFlags(kOverflowFault), 0);
}

// A character after a Cyrillic one is counted as the student counts it, not by bytes.
TEST(FieldHints, PlacesAreCountedInCharacters) {
  EXPECT_EQ(ReadingHint("яx", ParseReal("яx")), "прочитано как 0; уберите «я» (знак 1)");
  EXPECT_EQ(ReadingHint("7я", ParseReal("7я")), "прочитано как 7; уберите «я» (знак 2)");
}

TEST(FieldHints, ARefusedTextSaysWhyAndWhatToType) {
  const struct {
    std::string text;
    std::string hint;
  } cases[] = {
      {"1,5", "не число; дробную часть отделяйте точкой: 1.5"},
      {"0,5", "не число; дробную часть отделяйте точкой: 0.5"},
      {"-1,5e3", "не число; дробную часть отделяйте точкой: -1.5e3"},
      {"abc", "не число"},
      {"-", "не число"},
      {"1,5,3", "не число"},
      {"", "поле пусто"},
      {"  ", "поле пусто"},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusedTextHint(c.text), c.hint) << c.text;
}

TEST(FieldHints, ThePointBudgetSaysHowManyTheRunWouldHaveNeeded) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double span;
    double step;
    std::string hint;
  } cases[] = {
      // The comparator at 0.001 kHz: two periods of 1 s in microsteps, and the point at 0.
      {2, 1e-6, "слишком много точек: 2 000 001 (не больше 2 000 000)"},
      {20, 1e-6, "слишком много точек: 20 000 001 (не больше 2 000 000)"},
      // Over the budget by a fraction of a point: still one more than it allows.
      {1.9999992, 1e-6, "слишком много точек: 2 000 001 (не больше 2 000 000)"},
      {2e8, 1e-6, "слишком много точек: 200 000 000 000 001 (не больше 2 000 000)"},
      {2e297, 1e-6, "слишком много точек: 2·10³⁰³ (не больше 2 000 000)"},
      {infinity, 1e-6, "слишком много точек (не больше 2 000 000)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointBudgetHint(EstimatedPoints(c.span, c.step)), c.hint) << c.span;
  }
}

}  // namespace
