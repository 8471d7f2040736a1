#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "formula_layout.h"

// Where each part of a panel line stands in a view `width` wide: on one row while they fit, a
// part that does not fit starting the next row, indented, so "= 100 мВ" never runs off the edge.
struct FormulaFlow {
  std::vector<QPointF> origins;  // each part's baseline start
  QSizeF size;
};

FormulaFlow FlowFormulaParts(const std::vector<FormulaBox>& parts, qreal width, qreal indent,
                             qreal rowGap);
