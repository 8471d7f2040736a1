/*
 * Checks the text that DataTable builds from a list of series: a heading line, then rows holding
 * an x and a y cell for each series. The cases own their series, and the test body turns them into
 * the pointer list that DataTable takes. The whole returned string is compared, so separators,
 * quotes and the final line break count too. CsvSeparator is checked on its own and also supplies
 * the separator of the decimal comma case.
 */
#include "data_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The third constructor argument is the text that reaches the headings: "Uвых(t)" becomes
// "Uвых(t): t, мкс". Points are added in the order given, but rows are expected by ascending x:
// ShortestExactNumbers gives 0.1 before 1e-300 and expects 1e-300 first.
Series SeriesOf(const char* name, const std::vector<SeriesPoint>& points) {
  Series series("Series12", {}, name);
  for (const auto& point : points) series.AddXY(point.x, point.y);
  return series;
}

struct TableCase {
  const char* name;
  std::vector<Series> series;
  const char* bottomTitle;
  const char* leftTitle;
  char separator;
  std::string table;
  // The default lets a case leave the decimal point out, which works only while this stays the
  // last member.
  char decimalPoint = '.';
};

class DataTable_ : public testing::TestWithParam<TableCase> {};

TEST_P(DataTable_, WritesTheTable) {
  const TableCase& entry = GetParam();
  std::vector<const Series*> series;
  // The loop variable must be a reference: the address of a copy would dangle after each pass.
  for (const Series& one : entry.series) series.push_back(&one);
  EXPECT_EQ(
      DataTable(series, entry.bottomTitle, entry.leftTitle, entry.separator, entry.decimalPoint),
      entry.table);
}

// Each name becomes part of a test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, DataTable_,
    testing::Values(TableCase{"NoSeries", {}, "t, мкс", "U, В", ',', ""},
                    TableCase{"OneSeries",
                              {SeriesOf("Uвых(t)", {{0, 1.5}, {0.5, -2}})},
                              "t, мкс",
                              "U, В",
                              '\t',
                              "Uвых(t): t, мкс\tUвых(t): U, В\n0\t1.5\n0.5\t-2\n"},
                    // Titles holding the separator are quoted.
                    TableCase{"TitlesQuotedAroundTheSeparator",
                              {SeriesOf("Uвых(t)", {{1, 2}})},
                              "t, мкс",
                              "U, В",
                              ',',
                              "\"Uвых(t): t, мкс\",\"Uвых(t): U, В\"\n1,2\n"},
                    TableCase{"QuotesDoubled",
                              {SeriesOf("a\"b", {{1, 2}})},
                              "x",
                              "y",
                              '\t',
                              "\"a\"\"b: x\"\t\"a\"\"b: y\"\n1\t2\n"},
                    TableCase{"LineBreakQuoted",
                              {SeriesOf("s", {{1, 2}})},
                              "x\ny",
                              "y",
                              '\t',
                              "\"s: x\ny\"\ts: y\n1\t2\n"},
                    // A shorter series leaves its cells empty below its last point.
                    TableCase{
                        "ShorterSeriesLeavesCellsEmpty",
                        {SeriesOf("a", {{1, 10}, {2, 20}, {3, 30}}), SeriesOf("b", {{5, 50}})},
                        "x",
                        "y",
                        ',',
                        "a: x,a: y,b: x,b: y\n1,10,5,50\n2,20,,\n3,30,,\n"},
                    // The fewest digits that read back as the same double.
                    TableCase{"ShortestExactNumbers",
                              {SeriesOf("s", {{0.1, 1.0 / 3}, {1e-300, -1e21}})},
                              "x",
                              "y",
                              ',',
                              "s: x,s: y\n1e-300,-1e+21\n0.1,0.3333333333333333\n"},
                    // With a decimal comma the numbers follow it and the cells part at ";".
                    TableCase{"DecimalComma",
                              {SeriesOf("K(F)", {{1.5, -0.25}, {2, 3}})},
                              "F, кГц",
                              "K, дБ",
                              CsvSeparator(','),
                              "K(F): F, кГц;K(F): K, дБ\n1,5;-0,25\n2;3\n",
                              ','}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// With a decimal comma, a comma between cells would make 1,5 read as two cells, so the separator
// moves to ";".
TEST(CsvSeparator, FollowsTheDecimalPoint) {
  EXPECT_EQ(CsvSeparator('.'), ',');
  EXPECT_EQ(CsvSeparator(','), ';');
}

}  // namespace
