#pragma once

#include <optional>
#include <span>

#include "axis_units.h"
#include "series.h"

// What a student reads off one curve, in the units of the chart's axes.
struct CurveMeasurements {
  double minimum;
  double maximum;
  double peakToPeak;
  double mean;  // of the points, as a sampling oscilloscope averages
  double rms;
  std::optional<double> period;     // bottom-axis units; a periodic curve on a time axis
  std::optional<double> frequency;  // hertz, 1 / period
  std::optional<double> cutoff;     // bottom-axis units; -3 dB of a falling frequency response
};

// Nothing for an empty curve.
std::optional<CurveMeasurements> MeasureCurve(std::span<const SeriesPoint> points,
                                              const ChartAxes& axes);

// The mean distance between the curve's crossings of a level in the same direction, rising and
// falling pooled, each placed by linear interpolation. A crossing counts only after the curve has
// been clearly on the other side of the level, so that a ripple at the level is not taken for a
// period; and the distances must agree within a few per cent, or the curve is not periodic. At
// least one whole period between two crossings in one direction is needed.
std::optional<double> PeriodFromCrossings(std::span<const SeriesPoint> points, double level,
                                          double hysteresis);

// Where a frequency response first falls to half power (1/√2 of its first point, or 3.01 dB below
// it on a decibel axis), interpolated between the two points either side, in decades on a
// logarithmic axis.
std::optional<double> HalfPowerFrequency(std::span<const SeriesPoint> points, bool logarithmic,
                                         bool decibels);
