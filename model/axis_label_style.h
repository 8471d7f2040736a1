#pragma once

#include "axis_ticks.h"
#include "page_description.h"

// How a chart's two axes write their labels, from its description: the bottom axis with up to
// three decimals and its thousands grouped, the left with up to four and none grouped, both held
// to the chart's smallest step, and the left to its fixed label width where it has one. Each
// shell gives the span, the length on screen and its font's measures, and draws what the core's
// tick rule chooses.
struct ChartAxisLabels {
  TickedAxis bottom;
  TickedAxis left;
};

ChartAxisLabels AxisLabelsOf(const ChartOptions& options);
