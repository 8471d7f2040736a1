#include "nearest_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// A key of 1 is 10 pixels, a value of 1 is 10 pixels up from pixel 500.
const AxisPixels kKeys{[](double key) { return key * 10; },
                       [](double pixel) { return pixel / 10; }};
const AxisPixels kValues{[](double value) { return 500 - value * 10; },
                         [](double pixel) { return (500 - pixel) / 10; }};
// A decade is 100 pixels.
const AxisPixels kDecades{[](double key) { return 100 * std::log10(key); },
                          [](double pixel) { return std::pow(10.0, pixel / 100); }};

// Indices 2, 3 and 4 share key 2 and lie at y pixels 500, 450 and 400. A mouse at y 452 is
// therefore nearest to index 3.
const std::vector<SeriesPoint> kStep{{0, 0}, {1, 0}, {2, 0}, {2, 5}, {2, 10}, {3, 10}, {4, 10}};

struct NearestCase {
  const char* name;
  std::vector<SeriesPoint> points;
  double pixelX;
  double pixelY;
  bool logarithmic;
  // Empty when no point can be picked: the list has none, or a logarithmic axis has no positive
  // key.
  std::optional<std::size_t> index;
};

class NearestPointIndex_ : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestPointIndex_, FindsThePoint) {
  const NearestCase& entry = GetParam();
  const AxisPixels& keys = entry.logarithmic ? kDecades : kKeys;
  EXPECT_EQ(
      NearestPointIndex(entry.points, entry.pixelX, entry.pixelY, keys, kValues, entry.logarithmic),
      entry.index);
}

// HalfwayTakesTheLeft puts the mouse at 35, between keys at pixels 30 and 40, and expects the left
// one. In ByDecades key 4 lies at pixel 60.2, which is 39.8 from key 10 and 60.2 from key 1.
// Skipped keys still count in the index, hence 2 for the one positive key.
INSTANTIATE_TEST_SUITE_P(
    Points, NearestPointIndex_,
    testing::Values(
        NearestCase{"NoPoints", {}, 10, 500, false, std::nullopt},
        NearestCase{"OnThePoint", kStep, 10, 500, false, 1},
        NearestCase{"NearerToTheLeft", kStep, 14, 500, false, 1},
        NearestCase{"NearerToTheRight", kStep, 36, 400, false, 6},
        NearestCase{"HalfwayTakesTheLeft", kStep, 35, 400, false, 5},
        NearestCase{"LeftOfAll", kStep, -50, 500, false, 0},
        NearestCase{"RightOfAll", kStep, 900, 400, false, 6},
        // Three points share x = 2: the one nearest the mouse in y.
        NearestCase{"StepBottom", kStep, 20, 495, false, 2},
        NearestCase{"StepMiddle", kStep, 21, 452, false, 3},
        NearestCase{"StepTop", kStep, 19, 380, false, 4},
        // In decades 2 is nearer to 10 than to 1, though nearer to 1 in plain units.
        NearestCase{"ByDecades", {{1, 0}, {10, 0}}, 100 * std::log10(4.0), 500, true, 1},
        NearestCase{"ByDecadesToTheLeft", {{1, 0}, {10, 0}}, 100 * std::log10(2.0), 500, true, 0},
        NearestCase{
            "LogarithmicSkipsKeysAtOrBelowZero", {{-5, 0}, {0, 0}, {10, 0}}, -1000, 500, true, 2},
        NearestCase{"LogarithmicWithNoPositiveKey", {{-5, 0}, {0, 0}}, 0, 500, true, std::nullopt}),
    [](const testing::TestParamInfo<NearestCase>& info) { return info.param.name; });

struct DrawnCase {
  const char* name;
  AxisSpan span;
  double origin;
  double length;
  bool logarithmic;
  double coordinate;
  double pixel;
};

class DrawnAxisPixels_ : public testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnAxisPixels_, MapsBothWays) {
  const DrawnCase& entry = GetParam();
  const AxisPixels axis =
      DrawnAxisPixels(entry.span, entry.origin, entry.length, entry.logarithmic);
  EXPECT_NEAR(axis.toPixel(entry.coordinate), entry.pixel, 1e-9);
  if (entry.span.upper != entry.span.lower) {
    EXPECT_NEAR(axis.toCoordinate(entry.pixel), entry.coordinate, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, DrawnAxisPixels_,
    testing::Values(DrawnCase{"Rightwards", {0, 10}, 50, 300, false, 2.5, 125},
                    DrawnCase{"Upwards", {-5, 5}, 220, -200, false, 5, 20},
                    DrawnCase{"PastTheEnd", {0, 10}, 50, 300, false, 20, 350 + 300},
                    DrawnCase{"ByDecades", {1, 1000}, 0, 300, true, 100, 200},
                    DrawnCase{"NoWidthStaysAtTheOrigin", {3, 3}, 50, 300, false, 3, 50}),
    [](const testing::TestParamInfo<DrawnCase>& info) { return info.param.name; });

}  // namespace
