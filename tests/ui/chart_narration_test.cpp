/*
 * Pins the exact Russian wording that describes a chart: a name built from its axis titles, then
 * the count, range and unit of its curves. CountedNoun and SpokenNumber are checked alone, so a
 * failure in just the last test points at how CurvesDescription joins the pieces. The strings are
 * compared whole, so a changed space or separator fails too.
 */
#include "chart_narration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(ChartNarration, NameIsTheQuantityAgainstTheBottomAxis) {
  EXPECT_EQ(ChartAccessibleName("t, мкс", "Uвых, мВ"), "Uвых, мВ от t, мкс");
  EXPECT_EQ(ChartAccessibleName("", "Uвых, мВ"), "Uвых, мВ");
  EXPECT_EQ(ChartAccessibleName("F, кГц", ""), "F, кГц");
}

// The last two digits go before the last one: 21 takes the singular, but 11 and 111 take the form
// for many.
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

// The unit comes from the axis title after its comma; "K" has none, so its range ends bare. Equal
// minimum and maximum give one value, as in "5 мВ".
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
