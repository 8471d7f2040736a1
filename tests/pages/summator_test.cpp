#include <cmath>

#include "page_fixture.h"

namespace {

using SummatorTest = PageTest;

// Output amplitude and gain read back from the frequency curve's flat start and its corner.
struct AmplitudeCase {
  const char* clicks;
  double amplitude;        // mV: R * (Uc1/R1 + Uc2/R2)
  double gain;             // A / (Uc1 + Uc2), 1 when both inputs are 0
  double lastFrequencyMv;  // at 9996 kHz: A / sqrt((9.996e6 * G / 15e6)^2 + 1)
};

TEST_F(SummatorTest, AmplitudeGainAndRollOff) {
  const AmplitudeCase cases[] = {
      {"click UpDown5 up", 1, 1, 1 / std::sqrt(std::pow(9.996e6 / 15e6, 2) + 1)},
      {"click UpDown2 up 9\nclick UpDown5 up 10", 100, 10,
       100 / std::sqrt(std::pow(9.996e6 * 10 / 15e6, 2) + 1)},
      {"click UpDown4 up\nclick UpDown5 up\nclick UpDown6 up", 1.5, 0.75,
       1.5 / std::sqrt(std::pow(9.996e6 * 0.75 / 15e6, 2) + 1)},
      {"click UpDown2 up", 0, 1, 0},
  };
  for (const AmplitudeCase& c : cases) {
    PageSession fresh;
    fresh.Play(c.clicks);
    const auto& frequency = fresh.SeriesNamed("Series13").Points();
    ASSERT_EQ(frequency.size(), 2000u) << c.clicks;
    EXPECT_EQ(frequency.front().x, 1);
    EXPECT_EQ(frequency.back().x, 9996);
    EXPECT_NEAR(frequency.front().y, c.amplitude / std::sqrt(std::pow(1000 * c.gain / 15e6, 2) + 1),
                1e-9)
        << c.clicks;
    EXPECT_NEAR(frequency.back().y, c.lastFrequencyMv, 1e-9) << c.clicks;
    // The time curve is the inverted sine of amplitude A.
    double lowest = 0;
    for (const auto& point : fresh.SeriesNamed("Series12").Points())
      lowest = std::min(lowest, point.y);
    EXPECT_NEAR(lowest, -c.amplitude, c.amplitude * 1e-6 + 1e-12) << c.clicks;
  }
}

TEST_F(SummatorTest, WorkedExamplesFromTheCircuit) {
  // Gain 10 puts the corner at 1.5 MHz: about 14.84 mV left at 9996 kHz of 100 mV.
  Play("click UpDown2 up 9\nclick UpDown5 up 10");
  EXPECT_NEAR(SeriesNamed("Series13").Points().back().y, 14.84, 0.005);
  // Unit gain: 0.832 mV at 9996 kHz.
  PageSession unit;
  unit.Play("click UpDown5 up");
  EXPECT_NEAR(unit.SeriesNamed("Series13").Points().back().y, 0.832, 0.0005);
}

TEST_F(SummatorTest, NoOutputLimit) {
  Play("click UpDown2 up 99\nclick UpDown5 up 999\nclick UpDown6 up 999");
  EXPECT_EQ(Text("MaskEdit17"), "100");
  EXPECT_EQ(Text("MaskEdit20"), "999");
  // A = 100 * (999 + 999) mV, with no clipping: the time curve reaches -A.
  double lowest = 0;
  for (const auto& point : SeriesNamed("Series12").Points()) lowest = std::min(lowest, point.y);
  EXPECT_NEAR(lowest, -199800, 0.01);
}

struct TimeCountCase {
  const char* frequencyText;
  std::size_t points;
  double lastMicroseconds;
};

TEST_F(SummatorTest, TimePointsFollowTheAccumulatedStep) {
  // 0.5 us steps over two periods, by repeated addition: 4000 points at 1 kHz (the accumulated
  // time passes 2000 us just above it), 2001 at 2 kHz, 5 at 999 kHz, 1 from 4001 kHz on. The
  // fractions read the same under every locale: 1.5 kHz is 2667 points, never the 4000 of 1 kHz.
  const TimeCountCase cases[] = {
      {"1", 4000, 1999.5}, {"2", 2001, 1000},  {"999", 5, 2},
      {"4001", 1, 0},      {"2.5", 1601, 800}, {"1.5", 2667, 1333},
  };
  for (const TimeCountCase& c : cases) {
    PageSession fresh;
    fresh.Play(
        QString("clear MaskEdit22\ntype MaskEdit22 %1\nclick UpDown5 up").arg(c.frequencyText));
    const auto& time = fresh.SeriesNamed("Series12").Points();
    ASSERT_EQ(time.size(), c.points) << c.frequencyText;
    EXPECT_NEAR(time.back().x, c.lastMicroseconds, 1e-6) << c.frequencyText;
    EXPECT_EQ(time.front().x, 0);
  }
}

TEST_F(SummatorTest, BadFrequenciesLeaveTheCharts) {
  Play("click UpDown5 up");
  const std::vector<SeriesPoint> before = SeriesNamed("Series12").Points();
  for (const char* text : {"0.5", "1,5", "", "-", "abc", "0"}) {
    Play(QString("clear MaskEdit22\ntype MaskEdit22 %1\nclick UpDown2 up").arg(text));
    const auto& after = SeriesNamed("Series12").Points();
    ASSERT_EQ(after.size(), before.size()) << text;
    EXPECT_EQ(after.back().y, before.back().y) << text;
  }
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(SummatorTest, OverflowingFrequencyShowsTheFaultAndKeepsCurves) {
  Play("click UpDown5 up\npaste MaskEdit22 1e400\nclick UpDown5 up\nfaults");
  EXPECT_EQ(TakeOutput(), "faults 1\nfault \"Floating point overflow\"\n");
  EXPECT_EQ(SeriesNamed("Series12").Count(), 4000u);
  EXPECT_EQ(SeriesNamed("Series13").Count(), 2000u);
  // The next valid event runs normally.
  Play("paste MaskEdit22 2\nclick UpDown5 up\nfaults");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
  EXPECT_EQ(SeriesNamed("Series12").Count(), 2001u);
}

TEST_F(SummatorTest, FrequencySpinnerAdoptsATypedWholeNumber) {
  Play("clear MaskEdit22\ntype MaskEdit22 50\nclick UpDown7 up");
  EXPECT_EQ(Text("MaskEdit22"), "51");
  Play("clear MaskEdit22\ntype MaskEdit22 2.5\nclick UpDown7 up");
  EXPECT_EQ(Text("MaskEdit22"), "52");
  // Typing alone redraws nothing.
  EXPECT_EQ(Calls("CalcSummator"), 2);
}

}  // namespace
