/*
 * Copies each non-empty live series into one owned here and shows it through a faded plottable, so
 * later changes to the live series leave the pinned curve as it was.
 */
#include "pinned_curves.h"

#include <qcustomplot.h>

#include "chart_look.h"
#include "series_plottable.h"

void PinnedCurves::Pin(QCustomPlot& plot, const std::vector<std::unique_ptr<Series>>& live) {
  Unpin(plot);
  for (const auto& series : live) {
    if (series->Empty()) continue;
    auto copy = std::make_unique<Series>(series->Name(), series->Look(), series->CurveName());
    for (const auto& point : series->Points()) copy->AddXY(point.x, point.y);
    auto* plottable = new SeriesPlottable(plot.xAxis, plot.yAxis, copy.get());
    plottable->SetFaded(true);
    plottable->setLayer(kPinnedLayer);
    plottables_.push_back(plottable);
    copies_.push_back(std::move(copy));
  }
}

void PinnedCurves::Unpin(QCustomPlot& plot) {
  // The plottables go before copies_, since each points to a series there.
  for (SeriesPlottable* plottable : plottables_) plot.removePlottable(plottable);
  plottables_.clear();
  copies_.clear();
}
