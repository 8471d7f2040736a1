#include "chart_columns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Columns = std::vector<std::vector<std::size_t>>;

struct ColumnsCase {
  const char* name;
  std::vector<ChartPlace> charts;
  Columns columns;
};

class StackedColumns_ : public testing::TestWithParam<ColumnsCase> {};

TEST_P(StackedColumns_, ChartsReadStraightDown) {
  EXPECT_EQ(StackedColumns(GetParam().charts), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StackedColumns_,
    testing::Values(
        // The comparator: the output chart starts 8 pixels off the page, one row over the input.
        ColumnsCase{
            "Comparator", {{0, 0, 417, 273, "t, мкс"}, {-8, 272, 425, 225, "t, мкс"}}, {{0, 1}}},
        // The extremum detector: the error chart beside them has an axis of its own.
        ColumnsCase{
            "ExtremumDetector",
            {{0, 0, 417, 273, "t, мкс"}, {416, 0, 369, 273, "n"}, {-8, 272, 425, 225, "t, мкс"}},
            {{0, 2}}},
        // The voltage converter: a time chart under a transfer characteristic.
        ColumnsCase{"DifferentAxes",
                    {{8, 4, 385, 261, "Uвх, мкВ"},
                     {392, 4, 385, 261, "Uвх, мкВ"},
                     {8, 264, 385, 241, "t, мкс"}},
                    {}},
        ColumnsCase{"SideBySide", {{0, 0, 393, 321, "t, мкс"}, {392, 0, 385, 321, "t, мкс"}}, {}},
        ColumnsCase{
            "ApartVertically", {{0, 0, 400, 200, "t, мкс"}, {0, 230, 400, 200, "t, мкс"}}, {}},
        ColumnsCase{"ListedBottomFirst",
                    {{0, 272, 425, 225, "t, мкс"}, {0, 0, 417, 273, "t, мкс"}},
                    {{1, 0}}}),
    [](const testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; });

TEST(AlignedLeftAreas, TheLabelsReachingFurthestRightDecide) {
  // The comparator's input chart wants 52 pixels from x = 14, its output chart 41 from x = 6.
  const std::vector<LeftAxisArea> column{{14, 52}, {6, 41}};
  EXPECT_EQ(AlignedLeftAreas(column), (std::vector<int>{52, 60}));
  const std::vector<LeftAxisArea> wider{{14, 30}, {6, 45}};
  EXPECT_EQ(AlignedLeftAreas(wider), (std::vector<int>{37, 45}));
}

}  // namespace
