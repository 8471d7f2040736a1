#include "chart_narration.h"

#include <algorithm>
#include <cmath>

#include "axis_units.h"
#include "chart_menu_entries.h"
#include "number_chars.h"

namespace {

constexpr std::string_view kMinus = "\u2212";

std::string WithUnit(std::string text, const std::string& unit) {
  return unit.empty() ? text : text + ' ' + unit;
}

}  // namespace

std::string_view CountedNoun(std::size_t count, std::string_view one, std::string_view few,
                             std::string_view many) {
  const std::size_t lastTwo = count % 100;
  const std::size_t last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

std::string SpokenNumber(double value) {
  if (std::isnan(value)) return "не число";
  if (std::isinf(value)) return value > 0 ? "бесконечность" : std::string(kMinus) + "бесконечность";
  double rounded = std::round(value * 1e4) / 1e4;
  if (!std::isfinite(rounded)) rounded = value;  // beyond 1e304 the scaling overflows
  if (rounded == 0) rounded = 0;                 // no "minus zero"
  // Written with "." whatever locale the C library was handed.
  std::string text = FixedChars(std::fabs(rounded), 4);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return rounded < 0 ? std::string(kMinus) + text : text;
}

std::string ChartAccessibleName(std::string_view bottomTitle, std::string_view leftTitle,
                                std::string_view placeWords) {
  const std::string quantity = leftTitle.empty() ? "График" : std::string(leftTitle);
  const std::string against = bottomTitle.empty() ? "" : " от " + std::string(bottomTitle);
  std::string name = bottomTitle.empty() && !leftTitle.empty() ? quantity : quantity + against;
  if (!placeWords.empty()) name += ", " + std::string(placeWords);
  return name;
}

std::vector<std::string> ChartPlaceWords(std::span<const PlacedChart> charts) {
  std::vector<std::string> names;
  for (const PlacedChart& chart : charts)
    names.push_back(ChartAccessibleName(chart.bottomTitle, chart.leftTitle));
  std::vector<std::string> words(charts.size());
  for (std::size_t i = 0; i < charts.size(); ++i) {
    std::vector<std::size_t> alike;
    for (std::size_t j = 0; j < charts.size(); ++j)
      if (names[j] == names[i]) alike.push_back(j);
    if (alike.size() < 2) continue;
    const auto place =
        static_cast<std::size_t>(std::find(alike.begin(), alike.end(), i) - alike.begin());
    words[i] = std::to_string(place + 1);
    if (alike.size() != 2) continue;
    const PlacedChart& chart = charts[i];
    const PlacedChart& other = charts[alike[1 - place]];
    if (chart.top == other.top)
      words[i] = chart.left < other.left ? "слева" : "справа";
    else if (chart.left == other.left)
      words[i] = chart.top < other.top ? "сверху" : "снизу";
  }
  return words;
}

std::vector<std::string> ChartAccessibleNames(std::span<const PlacedChart> charts) {
  const std::vector<std::string> words = ChartPlaceWords(charts);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < charts.size(); ++i)
    names.push_back(ChartAccessibleName(charts[i].bottomTitle, charts[i].leftTitle, words[i]));
  return names;
}

std::string ChartAccessibleDescription(std::string_view leftTitle,
                                       std::span<const CurveSummary> curves, bool zoomed) {
  const std::string text = CurvesDescription(leftTitle, curves);
  const std::string_view mark = ZoomMark(zoomed);
  return mark.empty() ? text : text + "; " + std::string(mark);
}

std::vector<CurveSummary> ShownCurveSummaries(std::span<const std::unique_ptr<Series>> series) {
  std::vector<CurveSummary> curves;
  for (const auto& one : series) {
    if (!IsShownCurve(*one)) continue;
    curves.push_back({one->CurveName(), one->Count(), one->MinY(), one->MaxY()});
  }
  return curves;
}

std::string CurvesDescription(std::string_view leftTitle, std::span<const CurveSummary> curves) {
  if (curves.empty()) return "Кривых нет";
  const std::string unit = SplitAxisTitle(leftTitle).unit;
  std::string text = std::to_string(curves.size()) + ' ' +
                     std::string(CountedNoun(curves.size(), "кривая", "кривые", "кривых"));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CurveSummary& curve = curves[i];
    text += "; " + curve.name + ": " + std::to_string(curve.points) + ' ' +
            std::string(CountedNoun(curve.points, "точка", "точки", "точек")) + ", ";
    const std::string lowest = SpokenNumber(curve.lowest);
    const std::string highest = SpokenNumber(curve.highest);
    text += lowest == highest ? WithUnit(lowest, unit)
                              : WithUnit("от " + lowest + " до " + highest, unit);
  }
  return text;
}
