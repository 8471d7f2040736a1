#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "application.h"
#include "chart.h"
#include "main_window.h"
#include "series.h"

// Before an iteration that starts from fresh storage: the vectors hand their storage back, outside
// the timing, so the iteration fills storage never touched.
template <class... Vectors>
void HandBackStorage(benchmark::State& state, Vectors&... vectors) {
  state.PauseTiming();
  ((vectors = Vectors()), ...);
  state.ResumeTiming();
}

// The windows, built once and shown offscreen, for the repaint benchmarks.
Application& BenchWindows();

// Sets the chart's ranges, draws its curves and paints it at once, as after a click.
void RepaintNow(Chart& chart);

// The repaint floor: a raw QPainter polyline of the points reduced to the lowest and highest y of
// each pixel column, onto an image of the chart's size.
void DrawFloorPolyline(const std::vector<SeriesPoint>& points, QImage& image);
