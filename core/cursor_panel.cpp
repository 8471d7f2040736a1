#include "cursor_panel.h"

#include "axis_reading.h"
#include "axis_units.h"
#include "cursor_values.h"

namespace {

std::string Number(std::optional<double> value) {
  return value ? ReportNumber(*value) : "—";
}

std::vector<std::string> Heading(std::span<const NamedCurve> curves, const CursorChart& chart) {
  std::vector<std::string> heading{{}, std::string(chart.bottomTitle)};
  // Each curve by its name, in the left axis's unit: "Uвых(t), мВ".
  const std::string unit = SplitAxisTitle(chart.leftTitle).unit;
  for (const NamedCurve& curve : curves) {
    heading.push_back(unit.empty() ? curve.name : curve.name + ", " + unit);
  }
  return heading;
}

std::string SpanLine(double a, double b, const CursorChart& chart) {
  const ChartAxes axes = AxesOfTitles(chart.bottomTitle, chart.leftTitle, chart.logarithmicBottom);
  const CursorSpan span = SpanBetween(a, b, axes);
  if (span.frequency) {
    const AxisTitleParts time = SplitAxisTitle(chart.bottomTitle);
    return "1/|Δ" + time.quantity + "| = " + FrequencyText(*span.frequency, time.unit);
  }
  if (span.ratio) return "B/A = " + Number(span.ratio) + ", " + Number(span.decades) + " дек.";
  return {};
}

}  // namespace

CursorPanelText CursorPanel(std::span<const NamedCurve> curves, const CursorChart& chart,
                            std::optional<double> a, std::optional<double> b) {
  if (!a && !b) return {};
  CursorPanelText panel;
  panel.rows.push_back(Heading(curves, chart));
  std::vector<std::optional<double>> valuesA;
  std::vector<std::optional<double>> valuesB;
  const auto valueAt = [&chart](const NamedCurve& curve, std::optional<double> x) {
    return x ? ValueAtX(curve.points, *x, chart.logarithmicBottom) : std::nullopt;
  };
  for (const NamedCurve& curve : curves) {
    valuesA.push_back(valueAt(curve, a));
    valuesB.push_back(valueAt(curve, b));
  }
  const std::pair<const char*, std::optional<double>> cursors[] = {{"A", a}, {"B", b}};
  const std::vector<std::optional<double>>* values[] = {&valuesA, &valuesB};
  for (std::size_t cursor = 0; cursor < 2; ++cursor) {
    const auto& [letter, x] = cursors[cursor];
    if (!x) continue;
    std::vector<std::string> row{letter, Number(x)};
    for (const std::optional<double>& value : *values[cursor]) row.push_back(Number(value));
    panel.rows.push_back(std::move(row));
  }
  if (!a || !b) return panel;
  std::vector<std::string> differences{"Δ", Number(*b - *a)};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const bool both = valuesA[i] && valuesB[i];
    differences.push_back(Number(both ? std::optional(*valuesB[i] - *valuesA[i]) : std::nullopt));
  }
  panel.rows.push_back(std::move(differences));
  panel.span = SpanLine(*a, *b, chart);
  return panel;
}
