#pragma once

#include <string>
#include <string_view>

#include "formula_sheet_layout.h"

// A formula sheet laid out for a report, in the sheet's pixels from its top left:
//   {"width", "height", "note": {"text", "x", "y", "size"} | null, "lineWidth",
//    "runs": [{"x", "y", "text", "size", "italic"}], "rules": [[x1, y1, x2, y2]],
//    "strokes": "M x y L x y Q cx cy x y …", "links": [{"x", "y", "width", "height", "source"}]}.
std::string FormulaSheetJson(const FormulaSheetLayout& sheet);
