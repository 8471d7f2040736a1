#include "axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// About the 11-pixel Liberation Sans of the labels: digits 6 px, space and point 3, minus 4.
LabelMetrics SansFont() {
  LabelMetrics font;
  font.advances = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 4, 6};
  font.lineHeight = 13;
  return font;
}

TickedAxis Bottom(double lower, double upper, int pixels, double minimumStep = 0) {
  TickedAxis axis;
  axis.span = {lower, upper};
  axis.pixels = pixels;
  axis.minimumStep = minimumStep;
  return axis;
}

TickedAxis Left(double lower, double upper, int pixels) {
  TickedAxis axis = Bottom(lower, upper, pixels);
  axis.vertical = true;
  axis.maxDecimals = 4;
  axis.groupDigits = false;
  return axis;
}

TickedAxis Logarithmic(double lower, double upper, int pixels) {
  TickedAxis axis = Bottom(lower, upper, pixels);
  axis.logarithmic = true;
  return axis;
}

std::vector<double> Rounded(const std::vector<double>& values) {
  std::vector<double> rounded;
  for (const double value : values) rounded.push_back(std::stod(std::to_string(value)));
  return rounded;
}

struct MajorCase {
  const char* name;
  TickedAxis axis;
  std::vector<double> major;
  std::vector<std::string> labels;
};

class ChooseAxisTicks_ : public testing::TestWithParam<MajorCase> {};

TEST_P(ChooseAxisTicks_, ReadableStepsThatStandApart) {
  const MajorCase& entry = GetParam();
  const AxisTicks ticks = ChooseAxisTicks(entry.axis, SansFont());
  EXPECT_EQ(Rounded(ticks.major), entry.major);
  if (!entry.labels.empty()) {
    EXPECT_EQ(ticks.labels, entry.labels);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ChooseAxisTicks_,
    testing::Values(
        // Room enough: about five ticks at 1, 2, 2.5 or 5 times a power of ten.
        MajorCase{"Units", Bottom(0, 5, 400), {0, 1, 2, 3, 4, 5}, {"0", "1", "2", "3", "4", "5"}},
        MajorCase{"Thousands",
                  Bottom(0, 2000, 400),
                  {0, 500, 1000, 1500, 2000},
                  {"0", "500", "1 000", "1 500", "2 000"}},
        MajorCase{"AroundZero", Bottom(-3.2, 3.2, 400), {-3, -2, -1, 0, 1, 2, 3}, {}},
        MajorCase{"Tenths", Bottom(2.45, 3.05, 400), {2.5, 2.6, 2.7, 2.8, 2.9, 3}, {}},
        MajorCase{"TwoAndAHalf", Bottom(0, 12, 400), {0, 2.5, 5, 7.5, 10}, {}},
        MajorCase{"SmallestStep", Bottom(0, 5, 400, 2), {0, 2, 4}, {}},
        // The comparator at F = 0.0011 kHz, 1 818 182 µs on a 350-pixel axis: steps of 250 000
        // would set nine-character labels 43 pixels apart; 500 000 sets them 96 apart.
        MajorCase{"ComparatorAtAVeryLowFrequency",
                  Bottom(0, 1818182, 350),
                  {0, 500000, 1000000, 1500000},
                  {"0", "500 000", "1 000 000", "1 500 000"}},
        // A left axis 60 pixels tall holds three labels of 13 pixels with room between them.
        MajorCase{"ShortLeftAxis", Left(-15, 15, 60), {-10, 0, 10}, {"-10", "0", "10"}},
        MajorCase{"TallLeftAxis", Left(-15, 15, 200), {-15, -10, -5, 0, 5, 10, 15}, {}},
        // Decades, every other decade where labels would crowd, and linear steps within one.
        MajorCase{"Decades", Logarithmic(0.5, 20000, 400), {1, 10, 100, 1000, 10000}, {}},
        MajorCase{"WideDecades", Logarithmic(1e-3, 1e9, 400), {1e-2, 1, 1e2, 1e4, 1e6, 1e8}, {}},
        MajorCase{"NarrowDecades", Logarithmic(1, 1e6, 200), {1, 100, 10000, 1000000}, {}},
        MajorCase{"WithinADecade", Logarithmic(2, 9, 400), {2, 3, 4, 5, 6, 7, 8, 9}, {}},
        MajorCase{"LogarithmicBelowZero", Logarithmic(-1, 10, 400), {}, {}},
        MajorCase{"EmptySpan", Bottom(3, 3, 400), {}, {}}),
    [](const testing::TestParamInfo<MajorCase>& info) { return info.param.name; });

TEST(ChooseAxisTicks, FourMinorTicksBetweenLabelledOnesAlsoBeforeTheFirst) {
  const AxisTicks ticks = ChooseAxisTicks(Bottom(0.5, 5, 400), SansFont());
  EXPECT_EQ(Rounded(ticks.major), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Rounded(ticks.minor),
            (std::vector<double>{0.6, 0.8, 1.2, 1.4, 1.6, 1.8, 2.2, 2.4, 2.6, 2.8, 3.2, 3.4, 3.6,
                                 3.8, 4.2, 4.4, 4.6, 4.8}));
}

TEST(ChooseAxisTicks, EightMinorTicksInADecade) {
  const AxisTicks ticks = ChooseAxisTicks(Logarithmic(0.5, 20000, 400), SansFont());
  std::vector<double> firstDecade;
  for (const double minor : ticks.minor)
    if (minor > 1 && minor < 10) {
      firstDecade.push_back(minor);
    }
  EXPECT_EQ(Rounded(firstDecade), (std::vector<double>{2, 3, 4, 5, 6, 7, 8, 9}));
}

// Over spans from a millionth to a million million, at every offset and on short and long axes,
// neighbouring labels leave at least the gap between them, measured here from the font alone.
TEST(ChooseAxisTicks, NoTwoLabelsTouchAtAnySpan) {
  const LabelMetrics font = SansFont();
  int axes = 0;
  for (const bool vertical : {false, true}) {
    for (const int pixels : {40, 90, 170, 350, 700}) {
      for (double size = 1e-6; size < 1e12; size *= 3.7) {
        for (const double offset : {0.0, -0.5, 1.0, 7.3, 1e3, 1e6, -2e9}) {
          const double lower = offset * size * 10 + offset;
          TickedAxis axis =
              vertical ? Left(lower, lower + size, pixels) : Bottom(lower, lower + size, pixels);
          const AxisTicks ticks = ChooseAxisTicks(axis, font);
          ASSERT_EQ(ticks.labels.size(), ticks.major.size());
          ++axes;
          for (std::size_t i = 1; i < ticks.major.size(); ++i) {
            const double distance = (ticks.major[i] - ticks.major[i - 1]) / size * pixels;
            const double needed =
                vertical
                    ? font.lineHeight + 2
                    : (LabelWidth(ticks.labels[i], font) + LabelWidth(ticks.labels[i - 1], font)) /
                              2 +
                          1;
            EXPECT_GE(distance, needed) << ticks.labels[i - 1] << " | " << ticks.labels[i] << " on "
                                        << pixels << " px, span " << size;
          }
        }
      }
    }
  }
  EXPECT_GT(axes, 1000);
}

TEST(LabelWidth, SumsTheAdvancesAndTakesTheWidestForAStrangeCharacter) {
  EXPECT_EQ(LabelWidth("-1 000.5", SansFont()), 4 + 6 + 3 + 18 + 3 + 6);
  EXPECT_EQ(LabelWidth("nan", SansFont()), 18);
}

}  // namespace

namespace {

// A chart with a fixed label space holds its labels to as many characters as its digits fill,
// and one more: 35 px of 6-px digits hold six, so "1000000" gives way to the exponent form.
TEST(ChooseAxisTicks, AFixedLabelWidthHoldsTheLabelsToTheDigitsThatFitIt) {
  TickedAxis free = Left(0, 1e6, 300);
  TickedAxis fixed = free;
  fixed.fixedLabelWidth = 35;
  TickedAxis sixCharacters = free;
  sixCharacters.maxCharacters = 6;
  const AxisTicks held = ChooseAxisTicks(fixed, SansFont());
  EXPECT_EQ(held.labels, ChooseAxisTicks(sixCharacters, SansFont()).labels);
  EXPECT_NE(held.labels, ChooseAxisTicks(free, SansFont()).labels);
  EXPECT_EQ(ChooseAxisTicks(free, SansFont()).labels.back(), "1000000");
  TickedAxis wide = free;
  wide.fixedLabelWidth = 48;  // eight digits and one more
  EXPECT_EQ(ChooseAxisTicks(wide, SansFont()).labels, ChooseAxisTicks(free, SansFont()).labels);
}

}  // namespace
