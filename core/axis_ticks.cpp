#include "axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "axis_number_text.h"

namespace {

constexpr int kTickCount = 5;
constexpr int kMinorTicks = 4;
constexpr int kDecadeMinorTicks = 8;
// Below this many decades a logarithmic axis is labelled at linear steps: a decade or less would
// show one label or none.
constexpr double kFewestDecades = 1.6;
// An axis with more ticks than this is not labelled at that step at all.
constexpr double kMostTicks = 1000;
constexpr double kMantissas[] = {1, 2, 2.5, 5};

// The step closest to `exact` among 1, 2, 2.5, 5 and 10 times a power of ten.
double CleanStep(double exact) {
  if (!(exact > 0) || !std::isfinite(exact)) return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(exact)));
  const double mantissa = exact / magnitude;
  double best = 1;
  for (const double candidate : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (std::fabs(candidate - mantissa) < std::fabs(best - mantissa)) best = candidate;
  }
  return best * magnitude;
}

// The next readable step above `step`.
double LargerStep(double step) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
  for (const double mantissa : kMantissas) {
    const double candidate = mantissa * magnitude;
    if (candidate > step * (1 + 1e-9)) return candidate;
  }
  return 10 * magnitude;
}

bool InSpan(double value, AxisSpan span) {
  return value >= span.lower && value <= span.upper;
}

std::vector<double> Between(const std::vector<double>& ticks, int count, AxisSpan span) {
  std::vector<double> minors;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    const double from = ticks[i - 1];
    const double part = (ticks[i] - from) / (count + 1);
    for (int k = 1; k <= count; ++k) {
      const double minor = from + k * part;
      if (InSpan(minor, span)) minors.push_back(minor);
    }
  }
  return minors;
}

// Every tick at `step`, with one beyond each end so that minor ticks reach the edges.
std::vector<double> StepTicks(AxisSpan span, double step) {
  const double first = std::floor(span.lower / step);
  const double last = std::ceil(span.upper / step);
  std::vector<double> ticks;
  if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMostTicks) return ticks;
  const auto count = static_cast<int>(last - first);
  for (int i = 0; i <= count; ++i) ticks.push_back((first + i) * step);
  return ticks;
}

// Every power of ten `decades` apart, from the one at or below the span on.
std::vector<double> DecadeTicks(AxisSpan span, int decades) {
  const double lowest = std::floor(std::log10(span.lower) / decades);
  const double highest = std::ceil(std::log10(span.upper) / decades);
  std::vector<double> ticks;
  for (double i = lowest; i <= highest && ticks.size() < kMostTicks; ++i) {
    ticks.push_back(std::pow(10.0, i * decades));
  }
  return ticks;
}

std::vector<double> Visible(const std::vector<double>& ticks, AxisSpan span) {
  std::vector<double> visible;
  std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(visible),
               [span](double tick) { return InSpan(tick, span); });
  return visible;
}

using Position = std::function<double(double)>;

Position PositionOn(const TickedAxis& axis) {
  const AxisSpan span = axis.span;
  const double pixels = axis.pixels;
  if (axis.logarithmic) {
    const double low = std::log10(span.lower);
    const double size = std::log10(span.upper) - low;
    return [=](double value) { return (std::log10(value) - low) / size * pixels; };
  }
  const double size = span.upper - span.lower;
  return [=](double value) { return (value - span.lower) / size * pixels; };
}

// Labels stand apart when the free pixels between every two neighbours reach the gap.
bool StandApart(const AxisTicks& ticks, const TickedAxis& axis, const LabelMetrics& font,
                const Position& position) {
  const double gap = LabelGap(axis, font);
  for (std::size_t i = 1; i < ticks.major.size(); ++i) {
    const double distance = std::fabs(position(ticks.major[i]) - position(ticks.major[i - 1]));
    const double halfWidths =
        (LabelWidth(ticks.labels[i], font) + LabelWidth(ticks.labels[i - 1], font)) / 2;
    const double occupied = axis.vertical ? font.lineHeight : halfWidths;
    if (distance - occupied < gap) return false;
  }
  return true;
}

AxisTicks Labelled(std::vector<double> all, int minorCount, const TickedAxis& axis) {
  AxisTicks ticks;
  ticks.minor = Between(all, minorCount, axis.span);
  ticks.major = Visible(all, axis.span);
  ticks.labels =
      AxisLabelTexts(ticks.major, axis.maxDecimals, axis.groupDigits, axis.maxCharacters);
  return ticks;
}

AxisTicks LinearTicks(const TickedAxis& axis, const LabelMetrics& font, const Position& position) {
  const double size = axis.span.upper - axis.span.lower;
  double step = std::max(CleanStep(size / (kTickCount + 1e-10)), axis.minimumStep);
  AxisTicks ticks;
  while (std::isfinite(step)) {
    ticks = Labelled(StepTicks(axis.span, step), kMinorTicks, axis);
    const bool crowded = ticks.major.empty() && step < size;  // more than kMostTicks
    if (!crowded && (ticks.major.size() <= 1 || StandApart(ticks, axis, font, position)))
      return ticks;
    step = LargerStep(step);
  }
  return ticks;
}

AxisTicks LogarithmicTicks(const TickedAxis& axis, const LabelMetrics& font,
                           const Position& position) {
  const double decades = std::log10(axis.span.upper / axis.span.lower);
  double powerStep = std::max(std::trunc(CleanStep(decades / (kTickCount + 1e-10))), 1.0);
  AxisTicks ticks;
  while (powerStep <= decades * 2) {
    ticks = Labelled(DecadeTicks(axis.span, static_cast<int>(powerStep)), kDecadeMinorTicks, axis);
    if (ticks.major.size() <= 1 || StandApart(ticks, axis, font, position)) return ticks;
    const double previous = powerStep;
    while (std::trunc(powerStep) <= previous) powerStep = LargerStep(powerStep);
    powerStep = std::trunc(powerStep);
  }
  return ticks;
}

}  // namespace

double LabelWidth(std::string_view text, const LabelMetrics& font) {
  const double widest = *std::max_element(font.advances.begin(), font.advances.end());
  double width = 0;
  for (const char c : text) {
    const std::size_t index = kLabelAlphabet.find(c);
    width += index == std::string_view::npos ? widest : font.advances[index];
  }
  return width;
}

double LabelGap(const TickedAxis& axis, const LabelMetrics& font) {
  if (axis.vertical) return std::max(2.0, font.lineHeight / 4);
  const double digit = font.advances[0];
  const double space = font.advances[kLabelAlphabet.find(' ')];
  // Wider than the spaces that group a label's digits, so that neighbours never read as one.
  return std::max({digit, 2 * space, 2.0});
}

AxisTicks ChooseAxisTicks(const TickedAxis& axis, const LabelMetrics& font) {
  const AxisSpan span = axis.span;
  const bool usable = std::isfinite(span.lower) && std::isfinite(span.upper) &&
                      span.upper > span.lower && std::isfinite(span.upper - span.lower) &&
                      axis.pixels > 0;
  if (!usable) return {};
  if (axis.logarithmic && !(span.lower > 0)) return {};
  TickedAxis held = axis;
  if (axis.fixedLabelWidth > 0) {
    const int digit = std::max(1, static_cast<int>(std::lround(font.advances[0])));
    held.maxCharacters = static_cast<std::size_t>(axis.fixedLabelWidth / digit) + 1;
  }
  const Position position = PositionOn(held);
  if (held.logarithmic && std::log10(span.upper / span.lower) >= kFewestDecades)
    return LogarithmicTicks(held, font, position);
  return LinearTicks(held, font, position);
}
