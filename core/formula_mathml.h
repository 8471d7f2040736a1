#pragma once

#include <string>
#include <string_view>

#include "formula.h"

// MathML Core, which browsers draw natively and word processors take from the clipboard. A
// symbol that comes from a field or series carries its name in data-source, for the panel's
// links. Text is escaped; the decimal point is the page's (a comma in Russian).
std::string FormulaMathML(const Formula& formula, FormulaForm form,
                          std::string_view decimalPoint = ",");
// The whole line as one <math> element.
std::string FormulaLineMathML(const FormulaLine& line, std::string_view decimalPoint = ",");
