#pragma once

#include <string>

#include "lab.h"

// The unit a page's routine keeps a quantity of its formulas in, as a lesson's target, tolerance
// and answers are written ("А" for I0, though the formulas show 5 мА); empty for a ratio.
std::string QuantityUnitOn(const Lab& lab, const std::string& sheet, const std::string& symbol);

// The same from a lab of its own that ran the page at its start values: a page shows its units
// only after a run. Empty where the routine refuses the start values.
std::string StartUnitOn(const std::string& sheet, const std::string& symbol);
