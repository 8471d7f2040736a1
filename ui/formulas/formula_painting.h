#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <set>
#include <string>

#include "formula_boxes.h"
#include "qt_formula_face.h"

class QPainter;

// How a laid-out formula is painted: in ink, with the quantities of the marked sources (the
// field or curve the reader points at) on a coloured ground.
struct FormulaInk {
  QColor ink = Qt::black;
  QColor mark = QColor(0xFF, 0xE0, 0x80);
  std::set<std::string> marked{};
};

// The box's runs in the face it was measured with, its bars and strokes in ink.
void PaintFormula(QPainter& painter, const FormulaBoxes& box, QPointF origin, const FormulaInk& ink,
                  const QtFormulaFace& face);

QRectF BoundsOf(const FormulaBoxes& box);
QRectF AreaOf(const FormulaLinkArea& link);
QPainterPath StrokePath(const FormulaBoxes& box);
