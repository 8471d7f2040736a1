/*
 * Builds a chart's series from its description, keeping their order and replacing a null curve
 * name with an empty string.
 */
#include "plot.h"

Plot::Plot(const ChartDescription& description)
    : name_(description.name), description_(description) {
  for (const SeriesDescription& entry : description.series) {
    series_.push_back(
        std::make_unique<Series>(entry.name, entry.look, entry.curveName ? entry.curveName : ""));
  }
}
