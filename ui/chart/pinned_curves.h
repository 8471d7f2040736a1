#pragma once

#include <memory>
#include <vector>

#include "series.h"

class QCPAxis;
class QCustomPlot;
class SeriesPlottable;

// Faded copies of a chart's curves, kept for comparison while the student changes a value: drawn
// behind the live curves and counted in the automatic ranges.
class PinnedCurves {
 public:
  // Copies every non-empty series, dropping any earlier copies.
  void Pin(QCustomPlot& plot, const std::vector<std::unique_ptr<Series>>& live);
  void Unpin(QCustomPlot& plot);

  bool Empty() const { return copies_.empty(); }
  const std::vector<SeriesPlottable*>& Plottables() const { return plottables_; }

 private:
  std::vector<std::unique_ptr<Series>> copies_;
  std::vector<SeriesPlottable*> plottables_;
};
