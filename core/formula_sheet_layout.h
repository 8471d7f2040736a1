#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"
#include "formula_boxes.h"

// Where each part of a panel line stands in a view `width` wide: on one row while they fit, a
// part that does not fit starting the next row, indented, so "= 100 мВ" never runs off the edge.
struct FormulaPartsFlow {
  std::vector<FormulaPoint> origins;  // each shown part's baseline start
  double width = 0;
  double height = 0;
};

// With `rows`, the parts that would start a row beyond it are left out: a strip one row high
// shows the formula in symbols and as many later parts as fit beside it.
FormulaPartsFlow FlowParts(const std::vector<FormulaBoxes>& parts, double width, double indent,
                           double rowGap, std::size_t rows = SIZE_MAX);
FormulaPartsFlow FlowParts(const std::vector<const FormulaBoxes*>& parts, double width,
                           double indent, double rowGap, std::size_t rows = SIZE_MAX);

// The formula panel as a report sets it beside the page: its lines broken before an equals sign,
// one under another, after the note of a run that gave no values; `width` wide, or as wide as its
// widest part needs.
struct FormulaSheetPart {
  FormulaPoint origin;
  FormulaBoxes boxes;
};

struct FormulaSheetLayout {
  double width = 0;
  double height = 0;
  std::string note;
  double noteSize = 0;
  FormulaPoint noteOrigin;
  std::vector<FormulaSheetPart> parts;
};

FormulaSheetLayout LayOutFormulaSheetBoxes(const FormulaPanel& panel, const FormulaMetrics& metrics,
                                           std::string_view decimalPoint, double width,
                                           double textSize);
