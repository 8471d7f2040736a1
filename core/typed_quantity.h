#pragma once

#include <optional>
#include <string>
#include <string_view>

// A number a person types for a quantity, with or without a unit of the quantity's family:
// "5 мА", "5мА", "0,005 А" and "5000 мкА" are one current; a bare number is in the quantity's
// own unit. A comma or a point is the decimal point; blanks around are allowed.
struct TypedNumber {
  double number = 0;
  std::string unit;  // as typed after the number; empty for a bare number
};

// The number and the word after it; none when the text does not start with a number or has more
// than one word after it.
std::optional<TypedNumber> SplitTypedNumber(std::string_view text);

struct TypedQuantity {
  enum class Problem { none, notNumber, otherUnit };
  Problem problem = Problem::none;
  double value = 0;  // in `unit`, the quantity's own, when there is no problem
  // For a known unit of another family: which one is expected, in the person's words. A word that
  // is no known unit makes the text no number.
  std::string refusal;
};

TypedQuantity ReadTypedQuantity(std::string_view text, std::string_view unit);
