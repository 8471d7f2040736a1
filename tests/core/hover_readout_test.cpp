#include "hover_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "axis_reading.h"

namespace {

// A plotting area at (50, 20), 300 x 200 pixels, showing t from 0 to 10 and U from -5 to 5: a key
// of 1 is 30 pixels, a value of 1 is 20 pixels up from the bottom at 220.
const PixelBox kArea{50, 20, 300, 200};

ReadoutAxes Axes(bool logarithmic = false) {
  const AxisSpan keys = logarithmic ? AxisSpan{1, 1000} : AxisSpan{0, 10};
  return {DrawnAxisPixels(keys, kArea.left, kArea.width, logarithmic),
          DrawnAxisPixels({-5, 5}, kArea.Bottom(), -kArea.height, false), logarithmic, "t, мкс",
          "Uвых, В"};
}

std::unique_ptr<Series> Curve(std::vector<SeriesPoint> points, std::string curveName = "U(t)",
                              SeriesLook look = {}) {
  auto series = std::make_unique<Series>("Series1", look, std::move(curveName));
  for (const SeriesPoint& point : points) series->AddXY(point.x, point.y);
  return series;
}

const std::vector<SeriesPoint> kRamp{{0, -5}, {2, -1}, {4, 3}, {6, 5}, {10, 0}};

struct ReadoutCase {
  const char* name;
  double x;
  double y;
  ReadoutAt at;
  std::optional<std::size_t> point;  // none for no line
  bool ringed;
  const char* text;
};

class HoverReadout_ : public testing::TestWithParam<ReadoutCase> {};

TEST_P(HoverReadout_, ReadsTheNearestPoint) {
  const ReadoutCase& entry = GetParam();
  std::vector<std::unique_ptr<Series>> series;
  series.push_back(Curve(kRamp));
  const auto lines = HoverReadout(series, entry.x, entry.y, kArea, Axes(), entry.at);
  if (!entry.point) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].point, *entry.point);
  EXPECT_EQ(lines[0].ringed, entry.ringed);
  EXPECT_EQ(lines[0].text, entry.text);
  EXPECT_DOUBLE_EQ(lines[0].pixelX, kArea.left + 30 * kRamp[*entry.point].x);
  EXPECT_DOUBLE_EQ(lines[0].pixelY, kArea.Bottom() - 20 * (kRamp[*entry.point].y + 5));
}

// The right and bottom edges are the first pixels past the plotting area: the desktop's frame.
// The browser read the mouse there too, and ringed a point a ring's radius past them.
INSTANTIATE_TEST_SUITE_P(
    Mouse, HoverReadout_,
    testing::Values(
        ReadoutCase{"OnThePoint", 110, 140, ReadoutAt::Mouse, 1, true, "t = 2 мкс,  Uвых = -1 В"},
        ReadoutCase{"NearestInKeyPixels", 160, 30, ReadoutAt::Mouse, 2, true,
                    "t = 4 мкс,  Uвых = 3 В"},
        ReadoutCase{"TopOfTheCurveOnTheFrame", 230, 100, ReadoutAt::Mouse, 3, true,
                    "t = 6 мкс,  Uвых = 5 В"},
        ReadoutCase{"LeftEdgeReads", 50, 100, ReadoutAt::Mouse, 0, true, "t = 0 мкс,  Uвых = -5 В"},
        ReadoutCase{"LastColumnReads", 349.5, 100, ReadoutAt::Mouse, 4, true,
                    "t = 10 мкс,  Uвых = 0 В"},
        ReadoutCase{"RightEdgeIsOff", 350, 100, ReadoutAt::Mouse, std::nullopt, false, ""},
        ReadoutCase{"BottomEdgeIsOff", 200, 220, ReadoutAt::Mouse, std::nullopt, false, ""},
        ReadoutCase{"LeftOfTheAreaIsOff", 49.5, 100, ReadoutAt::Mouse, std::nullopt, false, ""},
        ReadoutCase{"AboveTheAreaIsOff", 200, 19, ReadoutAt::Mouse, std::nullopt, false, ""},
        // The keys step to a point wherever it lies, as at the end of the curve on the frame.
        ReadoutCase{"StepOnTheRightEdge", 350, 120, ReadoutAt::Step, 4, true,
                    "t = 10 мкс,  Uвых = 0 В"},
        ReadoutCase{"StepFarOff", 500, 120, ReadoutAt::Step, 4, true, "t = 10 мкс,  Uвых = 0 В"}),
    [](const testing::TestParamInfo<ReadoutCase>& info) { return info.param.name; });

struct RingCase {
  const char* name;
  SeriesPoint point;
  bool ringed;
};

class ReadoutRing_ : public testing::TestWithParam<RingCase> {};

TEST_P(ReadoutRing_, RingsPointsOnTheAreaAndWithinARadiusOfIt) {
  std::vector<std::unique_ptr<Series>> series;
  series.push_back(Curve({GetParam().point}));
  const auto lines = HoverReadout(series, 200, 120, kArea, Axes());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].ringed, GetParam().ringed);
}

// A key of 1/30 and a value of 1/20 are one pixel.
INSTANTIATE_TEST_SUITE_P(Points, ReadoutRing_,
                         testing::Values(RingCase{"Inside", {5, 0}, true},
                                         RingCase{"OnTheTopFrame", {5, 5}, true},
                                         RingCase{"ARadiusAboveLess", {5, 5 + 3.9 / 20}, true},
                                         RingCase{"ARadiusAbove", {5, 5 + 4.5 / 20}, false},
                                         RingCase{"ARadiusPastTheRight", {10 + 4.5 / 30, 0}, false},
                                         RingCase{"LessPastTheRight", {10 + 3.5 / 30, 0}, true},
                                         RingCase{"ARadiusBelow", {5, -5 - 4.5 / 20}, false}),
                         [](const testing::TestParamInfo<RingCase>& info) {
                           return info.param.name;
                         });

TEST(HoverReadout, OneLinePerShownCurveInTheChartsOrder) {
  std::vector<std::unique_ptr<Series>> series;
  series.push_back(Curve(kRamp, ""));  // a helper, never read
  series.push_back(Curve({{5, 1}}, "Uвх(t)"));
  series.push_back(Curve({}, "empty"));
  series.push_back(Curve(kRamp, "hidden", {.lineVisible = false}));
  series.push_back(Curve({{5, 2}}, "markers", {.kind = SeriesKind::Point, .lineVisible = false}));
  series.push_back(Curve({{1, 0}, {9, 4}}));
  const auto lines = HoverReadout(series, 200, 120, kArea, Axes());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].series, 1u);
  EXPECT_EQ(lines[0].text, "t = 5 мкс,  Uвых = 1 В");
  EXPECT_EQ(lines[1].series, 4u);
  EXPECT_EQ(lines[2].series, 5u);
  EXPECT_EQ(lines[2].text, "t = 1 мкс,  Uвых = 0 В");
}

TEST(HoverReadout, ByDecadesOnALogarithmicAxis) {
  std::vector<std::unique_ptr<Series>> series;
  // 100 pixels a decade: 40 is nearer to 100 than to 1 in decades.
  series.push_back(Curve({{-1, 0}, {1, 0}, {100, 1}}));
  const double pixel = kArea.left + 100 * std::log10(40.0);
  const auto lines = HoverReadout(series, pixel, 120, kArea, Axes(true));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].point, 2u);
  EXPECT_DOUBLE_EQ(lines[0].pixelX, kArea.left + 200);
}

struct ReadingCase {
  const char* title;
  double value;
  const char* text;
};

// The browser rounded a tie at the seventh digit up ("1000.13"); printf, and so the desktop and
// the measurements, round it to even.
TEST(AxisReading, QuantityNumberUnit) {
  const ReadingCase cases[] = {
      {"t, мкс", 12.5, "t = 12.5 мкс"},
      {"Относительное изменение Rн, %", -3, "Относительное изменение Rн = -3 %"},
      {"Uвых, В, эфф", 1, "Uвых = 1 В, эфф"},
      {"n", 4, "n = 4"},
      {"", 4, "4"},
      {"t, мкс", -0.0, "t = 0 мкс"},
      {"t, мкс", 1818182, "t = 1818180 мкс"},
      {"F, кГц", 1000.125, "F = 1000.12 кГц"},
      {"t, мкс", 123456.5, "t = 123456 мкс"},
      {"t, мкс", -123456.5, "t = -123456 мкс"},
      {"t, мкс", 1e-7, "t = 1e-07 мкс"},
  };
  for (const auto& [title, value, text] : cases) EXPECT_EQ(AxisReading(title, value), text);
}

}  // namespace
