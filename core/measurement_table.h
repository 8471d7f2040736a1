#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "axis_units.h"
#include "series.h"

struct NamedCurve {
  std::string name;
  std::span<const SeriesPoint> points;
};

// The measurements of a chart's non-empty curves with Russian headings in the axes' units: a
// heading row, then one row per curve. Period and frequency columns on a time axis, the cut-off
// column on a frequency axis; a cell a curve has no value for is empty. A frequency read off a time
// axis is in the unit that goes with it (kilohertz beside microseconds). Numbers with six
// significant digits and a decimal point, never "-0"; a mean below a billionth of the curve's
// peak-to-peak is 0.
std::vector<std::vector<std::string>> MeasurementTable(std::span<const NamedCurve> curves,
                                                       std::string_view bottomTitle,
                                                       std::string_view leftTitle,
                                                       bool logarithmicBottom);

// Six significant digits without an exponent where the number has a plain form of reasonable
// length ("1000000", "0.000123457").
std::string ReportNumber(double value);

// Cells separated by tabs, rows ended by a newline: what a spreadsheet pastes into its cells. The
// numbers below the heading take the given decimal point, as the user's spreadsheet reads them.
std::string TabSeparated(const std::vector<std::vector<std::string>>& table,
                         char decimalPoint = '.');
