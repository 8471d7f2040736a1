#include "column_thinning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Ten keys to a pixel on a linear axis starting at pixel 0.
const PixelColumns kTenKeysAPixel{[](double key) { return key / 10; },
                                  [](double pixel) { return pixel * 10; }, true, false};

std::vector<std::size_t> Kept(const std::vector<SeriesPoint>& points, std::size_t first,
                              std::size_t last, const auto& columns) {
  std::vector<std::size_t> kept;
  ThinByPixelColumn(points, first, last, columns, [&](std::size_t i) { kept.push_back(i); });
  return kept;
}

std::vector<std::size_t> Kept(const std::vector<SeriesPoint>& points) {
  return Kept(points, 0, points.size(), kTenKeysAPixel);
}

struct ThinningCase {
  const char* name;
  std::vector<SeriesPoint> points;
  std::vector<std::size_t> kept;
};

class ThinByPixelColumn_ : public testing::TestWithParam<ThinningCase> {};

TEST_P(ThinByPixelColumn_, KeepsWhatThePictureNeeds) {
  EXPECT_EQ(Kept(GetParam().points), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ThinByPixelColumn_,
    testing::Values(
        ThinningCase{"Empty", {}, {}}, ThinningCase{"OnePoint", {{5, 1}}, {0}},
        ThinningCase{"OnePointAPixelKeepsAll", {{0, 1}, {10, 2}, {20, 3}}, {0, 1, 2}},
        ThinningCase{"TwoInAColumnKeepFirstAndLast", {{0, 1}, {5, 2}}, {0, 1}},
        // First, then the extremes in the order they occur, then the last.
        ThinningCase{"ExtremesInOrder", {{0, 0}, {1, 9}, {2, -9}, {3, 5}, {4, 1}}, {0, 1, 2, 4}},
        ThinningCase{
            "LowestBeforeHighest", {{0, 0}, {1, -9}, {2, 9}, {3, 5}, {4, 1}}, {0, 1, 2, 4}},
        // Extremes that are the first or the last point are kept twice, which draws nothing
        // more.
        ThinningCase{"ExtremesAtTheEnds", {{0, -5}, {1, 0}, {2, 5}}, {0, 0, 2, 2}},
        ThinningCase{"ManyPointsInTwoColumns",
                     {{0, 0}, {2, 3}, {4, -2}, {6, 1}, {10, 7}, {12, 8}, {14, 6}, {16, 7}},
                     {0, 1, 2, 3, 4, 5, 6, 7}},
        ThinningCase{"ThickColumnThinned",
                     {{0, 0}, {1, 3}, {2, 1}, {3, 2}, {4, -4}, {5, 1}, {6, 0}, {10, 1}},
                     {0, 1, 4, 6, 7}},
        // A vertical step: points at one key all fall in one column.
        ThinningCase{"VerticalStep", {{10, 0}, {10, 5}, {10, -5}, {10, 1}}, {0, 1, 2, 3}}),
    [](const testing::TestParamInfo<ThinningCase>& info) { return info.param.name; });

TEST(ThinByPixelColumn, OnlyTheAskedSlice) {
  const std::vector<SeriesPoint> points{{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}};
  EXPECT_EQ(Kept(points, 1, 4, kTenKeysAPixel), (std::vector<std::size_t>{1, 2, 3}));
}

// Keys that grow to the left (a reversed axis) find each column by its pixel alone.
TEST(ThinByPixelColumn, PixelsFallingWithTheKey) {
  const PixelColumns reversed{[](double key) { return 100 - key / 10; },
                              [](double pixel) { return (100 - pixel) * 10; }, false, false};
  const std::vector<SeriesPoint> points{{0, 0}, {1, 0}, {2, 9}, {3, -9}, {4, 5}, {15, 2}};
  EXPECT_EQ(Kept(points, 0, points.size(), reversed), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
}

// A logarithmic axis cannot show keys at or below zero; a decade is 100 pixels here.
TEST(ThinByPixelColumn, LogarithmicAxisSkipsKeysAtOrBelowZero) {
  const PixelColumns decades{[](double key) { return 100 * std::log10(key); },
                             [](double pixel) { return std::pow(10.0, pixel / 100); }, true, true};
  const std::vector<SeriesPoint> points{{-1, 0}, {0, 0}, {1, 1}, {10, 2}, {10.01, 3}, {100, 4}};
  EXPECT_EQ(Kept(points, 0, points.size(), decades), (std::vector<std::size_t>{2, 3, 4, 5}));
}

}  // namespace
