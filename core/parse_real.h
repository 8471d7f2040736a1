#pragma once

#include <string>
#include <string_view>

// The rule by which every recompute routine turns a field's text into a number. Code 0 means a
// valid number; otherwise the code is the 1-based position of the first character that does not
// fit, and the value is the whole number formed by the mantissa digits read before it.
struct ParsedReal {
  double value = 0.0;
  int code = 0;
};

// Locale-independent: the decimal point is always ".". A valid text whose value lies beyond the
// double range gives an infinite value and raises the overflow flag, so the routine that stored it
// faults as the arithmetic guard reports.
ParsedReal ParseReal(std::string_view text);

// Whole numbers below 1e15 in magnitude as plain digits; anything else in general format with at
// most 15 significant digits and the given decimal separator, the user's one where a field shows
// it. Locale-independent otherwise: no digit grouping, exponent as "E".
std::string RealToText(double value, std::string_view decimalSeparator);
