#pragma once

#include <string>
#include <string_view>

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
