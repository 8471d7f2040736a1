#pragma once

#include <string>
#include <string_view>

#include "parse_real.h"

// What a student reads beside a field whose text the number rules read only in part, or whose
// value would make a run too large. The rules themselves stay; the hint says how the text was
// taken and what to type instead.

// For a text a routine used although it is no number (code not 0): «прочитано как 2; дробную часть
// отделяйте точкой: 2.5». Empty for a valid text.
std::string ReadingHint(std::string_view text, const ParsedReal& parsed);

// For a text a routine refused because it is no number: «не число», «поле пусто», and for a decimal
// comma «не число; дробную часть отделяйте точкой: 1.5».
std::string RefusedTextHint(std::string_view text);

// The points a loop from 0 to `span` by `step` adds, as the point budget estimates them.
double EstimatedPoints(double span, double step);

// For a run the point budget refused: «слишком много точек: 2 000 001 (не больше 2 000 000)».
std::string PointBudgetHint(double points);
