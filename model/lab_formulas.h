#pragma once

#include <string_view>

#include "formula.h"
#include "lab.h"

// What the formula panel shows, built when asked: the current page's formulas, or an enlarged
// waveform window's (its page's formulas of the curve the window enlarges).
FormulaPanel CurrentPageFormulas(const Lab& lab);
FormulaPanel WaveformWindowFormulas(const Lab& lab, std::string_view window);
