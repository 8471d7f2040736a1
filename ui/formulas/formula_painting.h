#pragma once

#include <QColor>
#include <QPointF>
#include <set>
#include <string>

#include "formula_layout.h"

class QPainter;

// How a laid-out formula is painted: in ink, with the quantities of the marked sources (the
// field or curve the reader points at) on a coloured ground.
struct FormulaInk {
  QColor ink = Qt::black;
  QColor mark = QColor(0xFF, 0xE0, 0x80);
  std::set<std::string> marked{};
};

void PaintFormula(QPainter& painter, const FormulaBox& box, QPointF origin, const FormulaInk& ink);
