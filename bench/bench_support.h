#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "application.h"
#include "chart.h"
#include "main_window.h"
#include "series.h"

// The windows, built once and shown offscreen, for the repaint benchmarks.
Application& BenchWindows();

// Shows the page that holds the chart and repaints the chart at once, as after a click.
void RepaintNow(Chart& chart);

// The repaint floor: a raw QPainter polyline of the points reduced to the lowest and highest y of
// each pixel column, onto an image of the chart's size.
void DrawFloorPolyline(const std::vector<SeriesPoint>& points, QImage& image);
