#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

// A number as a person writes it in a formula: about four significant digits, no trailing zeros,
// and a power of ten only where a plain decimal would be too long.
struct FormulaNumberText {
  bool negative = false;
  std::string digits;  // "1.5", with "." as decimal point
  int exponent = 0;    // the power of ten the digits are multiplied by; 0 for none
};

FormulaNumberText WriteFormulaNumber(double value);

// The digits with a renderer's decimal point.
std::string DigitsWithPoint(const FormulaNumberText& number, std::string_view decimalPoint);

// The result in the unit of its family that keeps the digits between 1 and 1000 (1500 кГц is
// 1,5 МГц); a unit outside the known families stays.
FormulaResult ForPeople(const FormulaResult& result);

// A value written in unit `from` as written in unit `to` of the same family (5 мА is 0.005 А);
// none when the two are not one family. Equal units, known or not, keep the value.
std::optional<double> InUnit(double value, std::string_view from, std::string_view to);

// Whether the unit is one of the families' above.
bool IsKnownUnit(std::string_view unit);

// The units of the family `unit` belongs to, smallest first; `unit` alone outside the families.
std::vector<std::string> UnitsLike(std::string_view unit);
