#pragma once

#include <string>

// An axis label: the value rounded to at most `maxDecimals` decimals with trailing zeros dropped
// and no "-0"; with `groupDigits` the whole part is grouped by threes with spaces ("12 500.25").
// The point is always a dot, whatever the user's locale.
std::string AxisNumberText(double value, int maxDecimals, bool groupDigits);
