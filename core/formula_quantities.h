#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

// A quantity of a panel line that a person steps to from the keyboard: the field or series its
// value comes from, and what a screen reader says of it, "Uc1 = 10 мВ" (the name alone before
// the first run). Each source once, in the order the line names them.
struct FormulaQuantity {
  std::string source;
  std::string spoken;
};

std::vector<FormulaQuantity> FormulaQuantities(const FormulaLine& line,
                                               std::string_view decimalPoint = ".");

// What a screen reader hears of a run: each line whose result the run changed, in the panel's
// order, "A = 11 мВ; G = 10"; empty when none changed. A curve's line has no result: its chart
// tells of it.
std::string ChangedResults(const FormulaPanel& before, const FormulaPanel& after,
                           std::string_view decimalPoint = ".");
