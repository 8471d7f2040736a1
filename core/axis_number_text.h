#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// An axis label: the value rounded to at most `maxDecimals` decimals with trailing zeros dropped
// and no "-0"; with `groupDigits` the whole part is grouped by threes with spaces ("12 500.25").
// The point is always a dot, whatever the user's locale.
std::string AxisNumberText(double value, int maxDecimals, bool groupDigits);

// A compact exponent form with the fewest significant digits (at most 15) that still tells every
// tick from its neighbours and reads back as it: "1e40", "-2.5e-5", "0".
std::string ExponentNumberText(double value, int significantDigits);

// The labels of an axis's ticks in the "###0.####" or "#,##0.###" form, unless that form makes
// two different ticks read the same (a span far below the last decimal), or a label longer than
// `maxCharacters` (beyond the label space) that exponents would shorten; then every label is in
// the compact exponent form.
std::vector<std::string> AxisLabelTexts(std::span<const double> ticks, int maxDecimals,
                                        bool groupDigits, std::size_t maxCharacters);
