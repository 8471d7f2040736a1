#include "visible_slice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<SeriesPoint> kPoints{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 0}, {4, 0}};

struct SliceCase {
  const char* name;
  double lower;
  double upper;
  PointSlice slice;
};

class VisibleSlice_ : public testing::TestWithParam<SliceCase> {};

TEST_P(VisibleSlice_, KeepsOneBeyondEachEdge) {
  EXPECT_EQ(VisibleSlice(kPoints, GetParam().lower, GetParam().upper), GetParam().slice);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, VisibleSlice_,
    testing::Values(SliceCase{"All", -1, 10, {0, 6}}, SliceCase{"Exactly", 0, 4, {0, 6}},
                    SliceCase{"Middle", 1.5, 2.5, {1, 5}},
                    SliceCase{"OnAStepKeepsBothItsPoints", 2, 2, {1, 5}},
                    SliceCase{"BetweenTwoPoints", 0.2, 0.8, {0, 2}},
                    SliceCase{"LeftOfAll", -5, -1, {0, 1}}, SliceCase{"RightOfAll", 7, 9, {5, 6}}),
    [](const testing::TestParamInfo<SliceCase>& info) { return info.param.name; });

TEST(VisibleSlice, NoPoints) {
  EXPECT_EQ(VisibleSlice({}, 0, 1), (PointSlice{0, 0}));
}

}  // namespace
