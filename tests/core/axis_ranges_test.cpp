#include "axis_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Series SeriesOf(const std::vector<SeriesPoint>& points) {
  Series series("s", {});
  for (const auto& point : points) series.AddXY(point.x, point.y);
  return series;
}

TEST(KeySpan, WholeOrPositiveSlice) {
  const Series series = SeriesOf({{-2, 5}, {0, 1}, {0.5, -3}, {8, 2}});
  EXPECT_EQ(KeySpan(series, false), (AxisSpan{-2, 8}));
  EXPECT_EQ(KeySpan(series, true), (AxisSpan{0.5, 8}));
  EXPECT_EQ(ValueSpan(series), (AxisSpan{-3, 5}));
  EXPECT_FALSE(KeySpan(SeriesOf({{-1, 0}, {0, 0}}), true));
  EXPECT_FALSE(KeySpan(SeriesOf({}), false));
  EXPECT_FALSE(ValueSpan(SeriesOf({})));
}

struct SpanCase {
  const char* name;
  std::vector<SeriesExtent> extents;
  AxisLayout layout;
  bool found;
  AxisSpans spans;
};

class AutomaticSpans_ : public testing::TestWithParam<SpanCase> {};

TEST_P(AutomaticSpans_, SpanTheData) {
  const SpanCase& entry = GetParam();
  const auto spans = AutomaticSpans(entry.extents, entry.layout);
  ASSERT_EQ(spans.has_value(), entry.found);
  if (!spans) return;
  EXPECT_DOUBLE_EQ(spans->keys.lower, entry.spans.keys.lower);
  EXPECT_DOUBLE_EQ(spans->keys.upper, entry.spans.keys.upper);
  EXPECT_DOUBLE_EQ(spans->values.lower, entry.spans.values.lower);
  EXPECT_DOUBLE_EQ(spans->values.upper, entry.spans.values.upper);
}

const AxisLayout kLinear{false, std::nullopt, 400, 300};
const AxisLayout kLogarithmic{true, std::nullopt, 400, 300};

INSTANTIATE_TEST_SUITE_P(
    Ranges, AutomaticSpans_,
    testing::Values(
        SpanCase{"NoSeries", {}, kLinear, false, {}},
        SpanCase{"SeriesWithoutPoints", {{}, {}}, kLinear, false, {}},
        SpanCase{"ExactlyTheData",
                 {{AxisSpan{0, 2000}, AxisSpan{-600, 600}}},
                 kLinear,
                 true,
                 {{0, 2000}, {-600, 600}}},
        SpanCase{"UnionOfSeries",
                 {{AxisSpan{0, 10}, AxisSpan{-1, 1}}, {}, {AxisSpan{5, 30}, AxisSpan{0, 4}}},
                 kLinear,
                 true,
                 {{0, 30}, {-1, 4}}},
        SpanCase{"FlatCurveWidenedByATenth",
                 {{AxisSpan{0, 1}, AxisSpan{-15, -15}}},
                 kLinear,
                 true,
                 {{0, 1}, {-16.5, -13.5}}},
        SpanCase{"FlatZeroWidenedByOne",
                 {{AxisSpan{3, 3}, AxisSpan{0, 0}}},
                 kLinear,
                 true,
                 {{2.7, 3.3}, {-1, 1}}},
        SpanCase{"SinglePointOnLogarithmicAxis",
                 {{AxisSpan{10, 10}, AxisSpan{1, 2}}},
                 kLogarithmic,
                 true,
                 {{5, 20}, {1, 2}}},
        // Markers 5 px across on a 400 px axis: 3 px kept free at each end.
        SpanCase{"MarkersKeptInside",
                 {{AxisSpan{0, 394}, AxisSpan{0, 294}, 3, 3}},
                 kLinear,
                 true,
                 {{-3, 397}, {-3, 297}}},
        SpanCase{"MarkersByDecadesOnLogarithmicAxis",
                 {{AxisSpan{1, 1000}, AxisSpan{0, 294}, 2, 3}},
                 kLogarithmic,
                 true,
                 {{std::pow(10.0, -3.0 * 2 / 396), std::pow(10.0, 3 + 3.0 * 2 / 396)}, {-3, 297}}},
        SpanCase{"FixedKeyMinimum",
                 {{AxisSpan{20, 50}, AxisSpan{0, 1}}},
                 {false, 10.0, 400, 300},
                 true,
                 {{10, 50}, {0, 1}}},
        SpanCase{"FixedMinimumAboveTheData",
                 {{AxisSpan{20, 50}, AxisSpan{0, 1}}},
                 {false, 100.0, 400, 300},
                 true,
                 {{100, 101}, {0, 1}}},
        SpanCase{"FixedMinimumAboveTheDataOnLogarithmicAxis",
                 {{AxisSpan{2, 5}, AxisSpan{0, 1}}},
                 {true, 100.0, 400, 300},
                 true,
                 {{100, 1001}, {0, 1}}}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

TEST(PaddedSpan, NoRoomLeavesTheSpan) {
  EXPECT_EQ(PaddedSpan({0, 1}, 5, 10, false), (AxisSpan{0, 1}));
  EXPECT_EQ(PaddedSpan({0, 1}, 0, 400, false), (AxisSpan{0, 1}));
}

TEST(InterpolatedSpan, LinearlyOrByDecades) {
  EXPECT_EQ(InterpolatedSpan({0, 10}, {10, 30}, 0.5, false), (AxisSpan{5, 20}));
  const AxisSpan halfway = InterpolatedSpan({1, 100}, {100, 10000}, 0.5, true);
  EXPECT_DOUBLE_EQ(halfway.lower, 10);
  EXPECT_DOUBLE_EQ(halfway.upper, 1000);
  // A range reaching zero cannot be mixed by decades; it goes linearly.
  EXPECT_EQ(InterpolatedSpan({0, 10}, {10, 30}, 0.5, true), (AxisSpan{5, 20}));
  EXPECT_EQ(InterpolatedSpan({1, 2}, {3, 4}, 1, false), (AxisSpan{3, 4}));
}

}  // namespace
