#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "series.h"

// What a screen reader says about a chart, in Russian, from its axis titles and its curves.

struct CurveSummary {
  std::string name;  // the curve's own name, "Uвых(t)"
  std::size_t points;
  double lowest;   // the smallest y
  double highest;  // the largest y
};

// "Uвых, мВ от t, мкс": the quantity drawn, then what it is drawn against. A chart with one title
// says which: "Uвых, мВ" for the quantity alone, "График от t, мкс" for what it is drawn against
// alone, so that a bottom title is never taken for the quantity; "График" with neither. Where
// the chart stands (ChartPlaceWords) comes last when there are such words: "…, слева".
std::string ChartAccessibleName(std::string_view bottomTitle, std::string_view leftTitle,
                                std::string_view placeWords = {});

// Where a chart stands on its page and how its axes are titled.
struct PlacedChart {
  int left;
  int top;
  std::string_view bottomTitle;
  std::string_view leftTitle;
};

// For each of a page's charts, in their order, what tells it apart from charts its titles alone
// would name alike: two side by side are "слева" and "справа", two one above the other "сверху"
// and "снизу", any others their number among them ("1"). Empty for a chart named alone.
std::vector<std::string> ChartPlaceWords(std::span<const PlacedChart> charts);

// Each chart's name with its place words.
std::vector<std::string> ChartAccessibleNames(std::span<const PlacedChart> charts);

// "2 кривые; Uвх(t): 4000 точек, от −20 до 20 мВ; Eоп: 1 точка, 5 мВ", the unit taken from
// the left axis title after its comma; "Кривых нет" for a chart that shows none.
std::string CurvesDescription(std::string_view leftTitle, std::span<const CurveSummary> curves);

// What a screen reader says after the name: the curves, then the note a zoomed or panned chart
// shows in its corner.
std::string ChartAccessibleDescription(std::string_view leftTitle,
                                       std::span<const CurveSummary> curves, bool zoomed);

// The shown curves of a chart's series (helpers and empty series left out), as the description
// counts them.
std::vector<CurveSummary> ShownCurveSummaries(std::span<const std::unique_ptr<Series>> series);

// A number as the left axis writes it (at most four decimals, no digit grouping), with a true
// minus sign so that it is read as "minus".
std::string SpokenNumber(double value);

// The Russian noun form after a count: 1 кривая, 2 кривые, 5 кривых, 21 кривая, 11 кривых.
std::string_view CountedNoun(std::size_t count, std::string_view one, std::string_view few,
                             std::string_view many);
