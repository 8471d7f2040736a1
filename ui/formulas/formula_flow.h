#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <vector>

#include "formula_layout.h"

// Where each part of a panel line stands in a view `width` wide: on one row while they fit, a
// part that does not fit starting the next row, indented, so "= 100 мВ" never runs off the edge.
struct FormulaFlow {
  std::vector<QPointF> origins;  // each shown part's baseline start
  QSizeF size;
};

// With `rows`, the parts that would start a row beyond it are left out: a strip one row high
// shows the formula in symbols and as many later parts as fit beside it.
FormulaFlow FlowFormulaParts(const std::vector<FormulaBox>& parts, qreal width, qreal indent,
                             qreal rowGap, std::size_t rows = SIZE_MAX);
FormulaFlow FlowFormulaParts(const std::vector<const FormulaBox*>& parts, qreal width, qreal indent,
                             qreal rowGap, std::size_t rows = SIZE_MAX);
