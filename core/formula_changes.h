#pragma once

#include <string>
#include <string_view>

#include "formula.h"

// What a screen reader hears of a run: each line whose result the run changed, in the panel's
// order, "A = 11 мВ; G = 10"; empty when none changed. A curve's line has no result: its chart
// tells of it.
std::string ChangedResults(const FormulaPanel& before, const FormulaPanel& after,
                           std::string_view decimalPoint = ".");
