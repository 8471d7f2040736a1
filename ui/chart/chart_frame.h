#pragma once

#include <QSize>

#include "page_description.h"

class QPainter;

// The pixels between a chart's outer edge and its plotting layout: the raised bevel and the
// panel-coloured border inside it.
int ChartInset(const ChartOptions& options);

// Paints the frame over a chart `size` pixels large: the border, the focus mark just inside the
// bevel when the chart has the focus, and the bevel on the outermost pixels.
void PaintChartFrame(QPainter& painter, QSize size, const ChartOptions& options, bool focused);
