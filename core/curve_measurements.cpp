/*
 * Derives levels, period and cut-off from a sampled curve. MeasureCurve gathers the extremes, mean
 * and rms in one pass, then uses the mean as the crossing level for the period on a time axis, and
 * looks for the half-power point on a frequency axis. Points are expected in order of x, and a
 * period or cut-off that cannot be determined stays empty.
 */
#include "curve_measurements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPeriodAgreement = 0.05;
constexpr double kHysteresisOfSwing = 0.05;

}  // namespace

namespace {

// The crossings of a level in one direction, each placed by linear interpolation; a crossing
// counts only after the curve has been clearly on the other side.
std::vector<double> Crossings(std::span<const SeriesPoint> points, double level, double hysteresis,
                              bool rising) {
  // Flipping the sign turns falling crossings into rising ones, so one loop serves both
  // directions.
  const double sign = rising ? 1 : -1;
  std::vector<double> crossings;
  bool armed = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double y = sign * (points[i].y - level);
    if (y < -hysteresis) armed = true;
    if (!armed || i == 0 || y < 0) continue;
    const double before = sign * (points[i - 1].y - level);
    if (before >= 0) continue;
    // Here before < 0 <= y, so the divisor is positive. With level 5, points (10, 4) and (12, 8)
    // give 1 / 4 and a crossing at 10.5.
    const double fraction = -before / (y - before);
    crossings.push_back(points[i - 1].x + fraction * (points[i].x - points[i - 1].x));
    armed = false;
  }
  return crossings;
}

// Whether the distances between neighbouring crossings agree with their mean.
bool Regular(const std::vector<double>& crossings) {
  // Needs at least two crossings, which the caller checks. Crossings at 0, 100 and 210 have a mean
  // of 105 and pass, as both distances are off by 5 and 5.25 is allowed.
  const double period = (crossings.back() - crossings.front()) / (crossings.size() - 1);
  if (!(period > 0)) return false;
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    const double distance = crossings[i] - crossings[i - 1];
    if (std::fabs(distance - period) > kPeriodAgreement * period) return false;
  }
  return true;
}

}  // namespace

std::optional<double> PeriodFromCrossings(std::span<const SeriesPoint> points, double level,
                                          double hysteresis) {
  double span = 0;
  std::size_t periods = 0;
  // The directions are kept apart because a rising and a falling crossing are not a whole period
  // apart. Irregular crossings in either direction reject the result; otherwise both spans are
  // pooled.
  for (const bool rising : {true, false}) {
    const std::vector<double> crossings = Crossings(points, level, hysteresis, rising);
    if (crossings.size() < 2) continue;
    if (!Regular(crossings)) return std::nullopt;
    span += crossings.back() - crossings.front();
    periods += crossings.size() - 1;
  }
  if (periods == 0) return std::nullopt;
  return span / periods;
}

std::optional<double> HalfPowerFrequency(std::span<const SeriesPoint> points, bool logarithmic,
                                         bool decibels) {
  if (points.size() < 2) return std::nullopt;
  const double reference = points.front().y;
  // Dividing a negative reference by the root of two would raise the threshold above it, so a
  // linear curve must start positive.
  if (!decibels && !(reference > 0)) return std::nullopt;
  const double halfPowerDecibels = 10 * std::log10(2.0);
  const double threshold = decibels ? reference - halfPowerDecibels : reference / std::sqrt(2.0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!(points[i].y < threshold)) continue;
    const SeriesPoint& above = points[i - 1];
    const SeriesPoint& below = points[i];
    // The first point below the threshold ends the search. From a reference of 10 the threshold is
    // 7.07; points (100, 8) and (200, 6) give 0.464, so 146 on a linear axis and about 138 on a
    // logarithmic one.
    const double fraction = (threshold - above.y) / (below.y - above.y);
    if (logarithmic && above.x > 0 && below.x > 0) {
      const double lowerDecade = std::log10(above.x);
      const double upperDecade = std::log10(below.x);
      return std::pow(10.0, lowerDecade + fraction * (upperDecade - lowerDecade));
    }
    return above.x + fraction * (below.x - above.x);
  }
  return std::nullopt;
}

std::optional<CurveMeasurements> MeasureCurve(std::span<const SeriesPoint> points,
                                              const ChartAxes& axes) {
  if (points.empty()) return std::nullopt;
  CurveMeasurements result{};
  result.minimum = points.front().y;
  result.maximum = points.front().y;
  // Each point weighs the same whatever its distance in x, so mean and rms suit evenly spaced
  // samples.
  long double sum = 0;
  long double sumOfSquares = 0;
  for (const SeriesPoint& point : points) {
    result.minimum = std::min(result.minimum, point.y);
    result.maximum = std::max(result.maximum, point.y);
    sum += point.y;
    sumOfSquares += static_cast<long double>(point.y) * point.y;
  }
  const auto count = static_cast<long double>(points.size());
  result.peakToPeak = result.maximum - result.minimum;
  result.mean = static_cast<double>(sum / count);
  result.rms = static_cast<double>(std::sqrt(sumOfSquares / count));

  if (axes.secondsPerBottomUnit && result.peakToPeak > 0) {
    // A band either side of the mean that the curve leaves in every period, also a short pulse.
    const double hysteresis =
        std::min({kHysteresisOfSwing * result.peakToPeak, (result.mean - result.minimum) / 2,
                  (result.maximum - result.mean) / 2});
    result.period = PeriodFromCrossings(points, result.mean, hysteresis);
    if (result.period) result.frequency = 1 / (*result.period * *axes.secondsPerBottomUnit);
  }
  if (axes.hertzPerBottomUnit) {
    result.cutoff = HalfPowerFrequency(points, axes.logarithmicBottom, axes.leftInDecibels);
  }
  return result;
}
