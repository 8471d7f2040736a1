/*
 * Tests a number against a FieldLimit and words the hints for a field that fails. WithinLimit and
 * OutOfLimitHint switch over the same bounds, so a new Bound needs a case in both.
 */
#include "field_limit.h"

bool WithinLimit(double value, FieldLimit limit) {
  switch (limit.bound) {
    case Bound::AtLeast:
      return value >= limit.value;
    case Bound::Above:
      return value > limit.value;
    case Bound::NotZero:
      return value != 0;
  }
  return false;
}

std::string NotANumberHint(std::string_view text) {
  // An empty text counts as blank too, while a tab does not.
  const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
  return blank ? "поле пусто" : "не число";
}

std::string OutOfLimitHint(FieldLimit limit, std::string_view boundText) {
  std::string hint = "вне допустимых пределов: ";
  switch (limit.bound) {
    case Bound::AtLeast:
      return hint + "≥ " + std::string(boundText);
    case Bound::Above:
      return hint + "> " + std::string(boundText);
    case Bound::NotZero:
      return hint + "≠ 0";
  }
  return hint;
}
