#pragma once

#include <string>
#include <string_view>

// A bound a recompute routine puts on one field's value before it draws.
enum class Bound { AtLeast, Above, NotZero };

struct FieldLimit {
  Bound bound;
  double value = 0;  // the bound's number; NotZero has none
};

constexpr FieldLimit AtLeast(double value) {
  return {Bound::AtLeast, value};
}
constexpr FieldLimit Above(double value) {
  return {Bound::Above, value};
}
constexpr FieldLimit NotZero() {
  return {Bound::NotZero};
}

// Whether the value passes, by the same comparison the routine makes: a NaN fails "at least" and
// "above", and passes "not zero".
bool WithinLimit(double value, FieldLimit limit);

// The hint a student reads beside a field whose text is not a number: «поле пусто» for a text of
// nothing but spaces, «не число» for any other.
std::string NotANumberHint(std::string_view text);

// The hint beside a number the routine refuses, with the bound as `boundText` writes it:
// «вне допустимых пределов: ≥ 1».
std::string OutOfLimitHint(FieldLimit limit, std::string_view boundText);
