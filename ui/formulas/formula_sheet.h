#pragma once

#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "formula.h"
#include "formula_boxes.h"

class QPainter;

// The formula panel as a report sets it beside the page, as the core lays it out in the label
// face: its lines broken before an equals sign as the window breaks them, one under another,
// with the note of a run that gave no values.
struct FormulaSheet {
  QSize size;
  QFont font;
  QString note;
  QFont noteFont;
  QPointF noteOrigin;
  std::vector<std::pair<QPointF, FormulaBoxes>> parts;
};

FormulaSheet LayOutFormulaSheet(const FormulaPanel& panel, const std::string& decimalPoint,
                                int width, int textSize);
void PaintFormulaSheet(QPainter& painter, const FormulaSheet& sheet);
