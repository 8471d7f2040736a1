#include "chart_narration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "chart_menu_entries.h"

namespace {

// A bottom title alone says what the chart is drawn against, never that it is the quantity.
TEST(ChartNarration, NameIsTheQuantityAgainstTheBottomAxis) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"t, мкс", "Uвых, мВ", "Uвых, мВ от t, мкс"},
      {"", "Uвых, мВ", "Uвых, мВ"},
      {"F, кГц", "", "График от F, кГц"},
      {"t, мкс", "", "График от t, мкс"},
      {"", "", "График"},
  };
  for (const auto& [bottom, left, name] : cases) {
    EXPECT_EQ(ChartAccessibleName(bottom, left), name) << bottom << " / " << left;
  }
}

// Alike charts are told apart by where they stand; others keep the name their axes give.
TEST(ChartNarration, AlikeChartsAreNamedByWhereTheyStand) {
  struct Case {
    std::vector<PlacedChart> charts;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{{10, 20, "t, мкс", "U, В"}, {300, 20, "t, мкс", "U, В"}},
       {"U, В от t, мкс, слева", "U, В от t, мкс, справа"}},
      {{{300, 20, "t, мкс", "U, В"}, {10, 20, "t, мкс", "U, В"}},
       {"U, В от t, мкс, справа", "U, В от t, мкс, слева"}},
      {{{10, 200, "t, мкс", "U, В"}, {10, 20, "t, мкс", "U, В"}},
       {"U, В от t, мкс, снизу", "U, В от t, мкс, сверху"}},
      {{{10, 20, "t, мкс", "U, В"}, {300, 200, "t, мкс", "U, В"}},
       {"U, В от t, мкс, 1", "U, В от t, мкс, 2"}},
      {{{10, 20, "", "U, В"}, {10, 200, "", "U, В"}, {10, 400, "", "U, В"}},
       {"U, В, 1", "U, В, 2", "U, В, 3"}},
      {{{10, 20, "t, мкс", "U, В"}, {300, 20, "t, мкс", "I, мА"}},
       {"U, В от t, мкс", "I, мА от t, мкс"}},
  };
  for (const Case& one : cases) EXPECT_EQ(ChartAccessibleNames(one.charts), one.names);
}

// The curves, then the corner note of a zoomed or panned chart.
TEST(ChartNarration, DescriptionEndsWithTheZoomNoteWhileZoomed) {
  const std::vector<CurveSummary> one = {{"Uвых(t)", 2, -1, 1}};
  EXPECT_EQ(ChartAccessibleDescription("Uвых, В", one, false),
            "1 кривая; Uвых(t): 2 точки, от \u22121 до 1 В");
  EXPECT_EQ(ChartAccessibleDescription("Uвых, В", one, true),
            "1 кривая; Uвых(t): 2 точки, от \u22121 до 1 В; " + std::string(ZoomMark(true)));
  EXPECT_EQ(ChartAccessibleDescription("Uвых, В", {}, false), "Кривых нет");
}

// Helper series and empty curves are not counted.
TEST(ChartNarration, SummariesAreOfTheShownCurvesOnly) {
  std::vector<std::unique_ptr<Series>> series;
  series.push_back(std::make_unique<Series>("Series1", SeriesLook{}, "Uвх(t)"));
  series.push_back(std::make_unique<Series>("Series2", SeriesLook{}));
  series.push_back(std::make_unique<Series>("Series3", SeriesLook{}, "Uвых(t)"));
  series.push_back(std::make_unique<Series>("Series4", SeriesLook{.lineVisible = false}, "Eоп"));
  for (const auto& one : series) one->AddXY(1, 2);
  series[2]->Clear();
  const std::vector<CurveSummary> curves = ShownCurveSummaries(series);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].name, "Uвх(t)");
  EXPECT_EQ(curves[0].points, 1u);
  EXPECT_EQ(curves[0].highest, 2);
}

TEST(ChartNarration, RussianCountsAgreeWithTheirNoun) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "точек"},   {1, "точка"},   {2, "точки"},    {4, "точки"},    {5, "точек"},
      {11, "точек"},  {12, "точек"},  {14, "точек"},   {21, "точка"},   {22, "точки"},
      {101, "точка"}, {111, "точек"}, {4000, "точек"}, {2001, "точка"}, {1003, "точки"},
  };
  for (const auto& [count, noun] : cases) {
    EXPECT_EQ(CountedNoun(count, "точка", "точки", "точек"), noun) << count;
  }
}

TEST(ChartNarration, NumbersAsTheLeftAxisWritesThemWithATrueMinus) {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::pair<double, const char*> cases[] = {
      {20, "20"},
      {-20, "\u221220"},
      {0.5, "0.5"},
      {1999.5, "1999.5"},
      {0.123456, "0.1235"},
      {-0.00001, "0"},
      {1234567, "1234567"},
      {infinity, "бесконечность"},
      {-infinity, "\u2212бесконечность"},
      {std::nan(""), "не число"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SpokenNumber(value), text) << value;
}

TEST(ChartNarration, DescriptionCountsCurvesAndGivesEachRange) {
  const std::vector<CurveSummary> two = {{"Uвх(t)", 4000, -20, 20}, {"Eоп", 1, 5, 5}};
  EXPECT_EQ(CurvesDescription("Uвх, мВ", two),
            "2 кривые; Uвх(t): 4000 точек, от \u221220 до 20 мВ; Eоп: 1 точка, 5 мВ");
  const std::vector<CurveSummary> percent = {{"нестабильность Iн", 21, 0, 2.5}};
  EXPECT_EQ(CurvesDescription("Нестабильность Iн, %", percent),
            "1 кривая; нестабильность Iн: 21 точка, от 0 до 2.5 %");
  const std::vector<CurveSummary> noUnit = {{"K(F)", 3, 1, 2}};
  EXPECT_EQ(CurvesDescription("K", noUnit), "1 кривая; K(F): 3 точки, от 1 до 2");
  EXPECT_EQ(CurvesDescription("Uвых, мВ", {}), "Кривых нет");
}

}  // namespace
