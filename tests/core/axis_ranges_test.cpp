/*
 * Checks the arithmetic that turns series data into axis ranges: the span of one series, the
 * padded union over several, the pixel padding by itself and the blend between two spans. A table
 * feeds the automatic ranges, each entry running as a test of its own, while the other functions
 * are called directly. In many table entries one pixel is worth one axis unit, so the expected
 * ends are the data's ends moved out by the pixels kept free.
 */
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
  // The keys -2 and 0 drop out of the positive slice, so it starts at 0.5.
  EXPECT_EQ(KeySpan(series, true), (AxisSpan{0.5, 8}));
  EXPECT_EQ(ValueSpan(series), (AxisSpan{-3, 5}));
  // Zero does not count as positive: with keys -1 and 0 there is no span at all, the same result
  // as for an empty series.
  EXPECT_FALSE(KeySpan(SeriesOf({{-1, 0}, {0, 0}}), true));
  EXPECT_FALSE(KeySpan(SeriesOf({}), false));
  EXPECT_FALSE(ValueSpan(SeriesOf({})));
}

struct SpanCase {
  const char* name;
  std::vector<SeriesExtent> extents;
  AxisLayout layout;
  bool found;
  // Read only when found is true, so the entries without a range can leave it as {}.
  AxisSpans spans;
};

// The trailing underscore keeps the fixture apart from the function AutomaticSpans, which the test
// body calls by its plain name.
class AutomaticSpans_ : public testing::TestWithParam<SpanCase> {};

TEST_P(AutomaticSpans_, SpanTheData) {
  const SpanCase& entry = GetParam();
  const auto spans = AutomaticSpans(entry.extents, entry.layout);
  ASSERT_EQ(spans.has_value(), entry.found);
  // Past the assertion, an empty result is an expected one, and there is nothing to dereference
  // below.
  if (!spans) return;
  // The ends are compared within a few units in the last place, because the table may reach the
  // same number by a different order of operations.
  EXPECT_DOUBLE_EQ(spans->keys.lower, entry.spans.keys.lower);
  EXPECT_DOUBLE_EQ(spans->keys.upper, entry.spans.keys.upper);
  EXPECT_DOUBLE_EQ(spans->values.lower, entry.spans.values.lower);
  EXPECT_DOUBLE_EQ(spans->values.upper, entry.spans.values.upper);
}

// The fields are the logarithmic flag, the optional fixed key minimum, then the pixel lengths of
// the key axis (400) and the value axis (300).
const AxisLayout kLinear{false, std::nullopt, 400, 300};
const AxisLayout kLogarithmic{true, std::nullopt, 400, 300};

// With the key minimum fixed at 10 and data up to 402, a pixel is still worth (402 - 10) / 392 =
// 1: both insets come off the 400 px although only the upper one is applied, which gives 406. When
// the fixed minimum of 100 lies above the data, the upper end follows from the minimum instead,
// 101 or 1001. The closing lambda names each test after its entry, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AutomaticSpans_,
    testing::Values(
        SpanCase{"NoSeries", {}, kLinear, false, {}},
        SpanCase{"SeriesWithoutPoints", {{}, {}}, kLinear, false, {}},
        // 4 px kept free at each end: on a 400 px axis the data fill the middle 392 px, on a
        // 300 px axis the middle 292 px.
        SpanCase{"TheDataFourPixelsInside",
                 {{AxisSpan{0, 392}, AxisSpan{-146, 146}}},
                 kLinear,
                 true,
                 {{-4, 396}, {-150, 150}}},
        SpanCase{"UnionOfSeries",
                 {{AxisSpan{0, 10}, AxisSpan{-1, 1}}, {}, {AxisSpan{5, 392}, AxisSpan{0, 291}}},
                 kLinear,
                 true,
                 {{-4, 396}, {-5, 295}}},
        // The comparator's output at +15 V: widened by a tenth, then kept inside.
        SpanCase{"FlatCurveWidenedByATenth",
                 {{AxisSpan{0, 392}, AxisSpan{-15, -15}}},
                 kLinear,
                 true,
                 {{-4, 396}, {-16.5 - 3 * 4.0 / 292, -13.5 + 3 * 4.0 / 292}}},
        SpanCase{
            "FlatZeroWidenedByOne",
            {{AxisSpan{3, 3}, AxisSpan{0, 0}}},
            kLinear,
            true,
            {{2.7 - 0.6 * 4 / 392, 3.3 + 0.6 * 4 / 392}, {-1 - 2 * 4.0 / 292, 1 + 2 * 4.0 / 292}}},
        SpanCase{"SinglePointOnLogarithmicAxis",
                 {{AxisSpan{10, 10}, AxisSpan{1, 293}}},
                 kLogarithmic,
                 true,
                 {{std::pow(10.0, std::log10(5) - std::log10(4) * 4 / 392),
                   std::pow(10.0, std::log10(20) + std::log10(4) * 4 / 392)},
                  {-3, 297}}},
        // Markers 13 px across on a 400 px axis: 6 px kept free at each end, more than the inset.
        SpanCase{"MarkersKeptInside",
                 {{AxisSpan{0, 388}, AxisSpan{0, 288}, 6, 6}},
                 kLinear,
                 true,
                 {{-6, 394}, {-6, 294}}},
        SpanCase{"InsetByDecadesOnLogarithmicAxis",
                 {{AxisSpan{1, 1000}, AxisSpan{0, 292}, 2, 3}},
                 kLogarithmic,
                 true,
                 {{std::pow(10.0, -3.0 * 4 / 392), std::pow(10.0, 3 + 3.0 * 4 / 392)}, {-4, 296}}},
        // The conductance chart's 1 kHz stays the lower end; the upper end keeps the inset.
        SpanCase{"FixedKeyMinimum",
                 {{AxisSpan{10, 402}, AxisSpan{0, 292}}},
                 {false, 10.0, 400, 300},
                 true,
                 {{10, 406}, {-4, 296}}},
        SpanCase{"FixedMinimumAboveTheData",
                 {{AxisSpan{20, 50}, AxisSpan{0, 292}}},
                 {false, 100.0, 400, 300},
                 true,
                 {{100, 101}, {-4, 296}}},
        SpanCase{"FixedMinimumAboveTheDataOnLogarithmicAxis",
                 {{AxisSpan{2, 5}, AxisSpan{0, 292}}},
                 {true, 100.0, 400, 300},
                 true,
                 {{100, 1001}, {-4, 296}}}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

TEST(PaddedSpan, NoRoomLeavesTheSpan) {
  // 5 px at each end use up the whole 10 px axis, leaving no pixels to scale the data by.
  EXPECT_EQ(PaddedSpan({0, 1}, 5, 10, false), (AxisSpan{0, 1}));
  EXPECT_EQ(PaddedSpan({0, 1}, 0, 400, false), (AxisSpan{0, 1}));
}

TEST(InterpolatedSpan, LinearlyOrByDecades) {
  EXPECT_EQ(InterpolatedSpan({0, 10}, {10, 30}, 0.5, false), (AxisSpan{5, 20}));
  // By decades the middle is the geometric mean: sqrt(1 * 100) = 10 and sqrt(100 * 10000) = 1000.
  const AxisSpan halfway = InterpolatedSpan({1, 100}, {100, 10000}, 0.5, true);
  EXPECT_DOUBLE_EQ(halfway.lower, 10);
  EXPECT_DOUBLE_EQ(halfway.upper, 1000);
  // A range reaching zero cannot be mixed by decades; it goes linearly.
  EXPECT_EQ(InterpolatedSpan({0, 10}, {10, 30}, 0.5, true), (AxisSpan{5, 20}));
  // A fraction of 1 must land exactly on the target span, with no rounding left over.
  EXPECT_EQ(InterpolatedSpan({1, 2}, {3, 4}, 1, false), (AxisSpan{3, 4}));
}

}  // namespace
