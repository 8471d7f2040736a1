#pragma once

#include <QColor>
#include <QString>

#include "page_description.h"

class QCustomPlot;

// Curves, and the faded pinned copies beneath them, lie above the frame of the plotting area: a
// curve along the edge of its range stays in sight instead of hiding under a frame line.
inline constexpr const char* kPinnedLayer = "pinned";
inline constexpr const char* kCurvesLayer = "curves";

// The silver panel around the white plotting area.
QColor ChartPanelColor();

// The common look of the program's charts: no title or legend, solid grey grid, the axis titles
// and number formats, the plotting area framed on four sides, and the layers above the frame.
void ApplyChartLook(QCustomPlot& plot, const ChartDescription& description);
