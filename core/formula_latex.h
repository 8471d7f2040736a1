#pragma once

#include <string>
#include <string_view>

#include "formula.h"

// LaTeX for a student's report (amsmath, with Cyrillic text in \text{}). The decimal point is
// the page's; a comma is braced so LaTeX sets no space after it.
std::string FormulaLatex(const Formula& formula, FormulaForm form,
                         std::string_view decimalPoint = ",");
std::string FormulaLineLatex(const FormulaLine& line, std::string_view decimalPoint = ",");
