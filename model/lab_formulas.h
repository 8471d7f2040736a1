#pragma once

#include <string_view>

#include "formula.h"
#include "lab.h"

// What the formula panel shows, built when asked: the current page's formulas, or an enlarged
// waveform window's (its page's formulas of the curve the window enlarges).
// A page's formulas as a student in the lesson reads them: «?» for each hidden field's value and
// for every result worked out from one (a goal's quantity excepted: the student watches it reach
// its target), a rule chosen by a concealed value with all its branches, and the lines that
// would answer a question in symbols only. A working value no line works out is concealed while
// the lesson hides a field of the page (`pageHidesAField`), since it may come from that field.
FormulaPanel StudentFormulas(const Lesson& lesson, std::string_view sheet, bool pageHidesAField,
                             FormulaPanel panel);

FormulaPanel CurrentPageFormulas(const Lab& lab);
FormulaPanel WaveformWindowFormulas(const Lab& lab, std::string_view window);
