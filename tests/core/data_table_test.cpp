#include "data_table.h"

#include <gtest/gtest.h>

#include <limits>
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

INSTANTIATE_TEST_SUITE_P(
    Tables, DataTable_,
    testing::Values(
        TableCase{"NoSeries", {}, "t, мкс", "U, В", ',', ""},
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
        TableCase{"ShorterSeriesLeavesCellsEmpty",
                  {SeriesOf("a", {{1, 10}, {2, 20}, {3, 30}}), SeriesOf("b", {{5, 50}})},
                  "x",
                  "y",
                  ',',
                  "a: x,a: y,b: x,b: y\n1,10,5,50\n2,20,,\n3,30,,\n"},
        // Twelve significant digits; each column rounds against its own largest
        // value, so a sine's 1.2e-16 beside 1 is 0 while 1e-300 alone in its
        // column stays.
        TableCase{
            "NumbersForAReport",
            {SeriesOf("s", {{0, 1.2246467991473532e-16}, {0.1, 1.0 / 3}, {2.9999999999999996, -1}}),
             SeriesOf("t", {{1e-300, -0.0}})},
            "x",
            "y",
            ',',
            "s: x,s: y,t: x,t: y\n0,0,1e-300,0\n0.1,0.333333333333,,\n"
            "3,-1,,\n"},
        // With a decimal comma the numbers follow it and the cells part at ";".
        TableCase{"DecimalComma",
                  {SeriesOf("K(F)", {{1.5, -0.25}, {2, 3}})},
                  "F, кГц",
                  "K, дБ",
                  CsvSeparator(','),
                  "K(F): F, кГц;K(F): K, дБ\n1,5;-0,25\n2;3\n",
                  ','}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

struct NumberCase {
  double value;
  double columnLargest;
  const char* text;
};

// Where each text comes from: a sum of steps that missed a round value by the last bit, a tiny
// remainder beside values near one, and the twelfth digit of the column's largest value.
TEST(TableNumber, TwelveDigitsAndZeroAgainstTheColumn) {
  const NumberCase cases[] = {
      {2.9999999999999996, 3, "3"},
      {799.9999999999824, 800, "800"},
      {-0.0, 1, "0"},
      {-0.0, 0, "0"},
      {0, 0, "0"},
      {1.0 / 3, 1, "0.333333333333"},
      {-2.0 / 3, 1, "-0.666666666667"},
      {123456789012345.0, 123456789012345.0, "1.23456789012e+14"},
      {123456789012.0, 123456789012.0, "123456789012"},
      {1e-300, 1e-300, "1e-300"},
      {-4.440892098500626e-16, 2, "0"},
      {-4.440892098500626e-16, 1e-15, "-4.4408920985e-16"},
      // Last digit of 1 is 1e-11: half of it and more stays, less is zero.
      {6e-12, 1, "6e-12"},
      {-4e-12, 1, "0"},
      // 999999999999.9 is written 1e+12, so its last digit is 10.
      {4, 999999999999.9, "0"},
      {6, 999999999999.9, "6"},
      {0.001, 1000, "0.001"},
      {1e21, 1e21, "1e+21"},
      {-1e21, 1e21, "-1e+21"},
      {std::numeric_limits<double>::infinity(), 1, "inf"},
      {-std::numeric_limits<double>::infinity(), 1, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 1, "nan"},
  };
  for (const NumberCase& entry : cases) {
    EXPECT_EQ(TableNumber(entry.value, entry.columnLargest), entry.text)
        << entry.value << " in a column up to " << entry.columnLargest;
  }
}

// With a decimal comma, a comma between cells would make 1,5 read as two cells, so the separator
// moves to ";".
TEST(CsvSeparator, FollowsTheDecimalPoint) {
  EXPECT_EQ(CsvSeparator('.'), ',');
  EXPECT_EQ(CsvSeparator(','), ';');
}

}  // namespace
