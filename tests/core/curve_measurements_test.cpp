#include "curve_measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cursor_values.h"
#include "measurement_table.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine of `amplitude` around `offset` with `period` (axis units), sampled `perPeriod` times a
// period over `periods` whole periods, the last point left out as a sampling scope would.
std::vector<SeriesPoint> Sine(double amplitude, double offset, double period, int perPeriod,
                              int periods) {
  std::vector<SeriesPoint> points;
  for (int i = 0; i < perPeriod * periods; ++i) {
    const double t = period * i / perPeriod;
    points.push_back({t, offset + amplitude * std::sin(2 * kPi * t / period)});
  }
  return points;
}

// A square wave sampled 100 times a period, at `high` for the first `duty` of each period and at
// 0 for the rest.
std::vector<SeriesPoint> Square(double high, double period, double duty, int periods) {
  std::vector<SeriesPoint> points;
  for (int i = 0; i < 100 * periods; ++i) {
    points.push_back({period * i / 100, i % 100 < duty * 100 ? high : 0});
  }
  return points;
}

const ChartAxes kMicroseconds = AxesOfTitles("t, мкс", "U, мВ", false);

TEST(AxisUnits, ReadTimeAndFrequencyFromTheTitles) {
  EXPECT_EQ(AxesOfTitles("t, мкс", "Uвых, мВ", false).secondsPerBottomUnit, 1e-6);
  EXPECT_EQ(AxesOfTitles("t, mkC", "Uвых, В", false).secondsPerBottomUnit, 1e-6);
  EXPECT_EQ(AxesOfTitles("t, мс", "U", false).secondsPerBottomUnit, 1e-3);
  EXPECT_EQ(AxesOfTitles("F, кГц", "K, дБ", true).hertzPerBottomUnit, 1e3);
  EXPECT_TRUE(AxesOfTitles("F, кГц", "K, дБ", true).leftInDecibels);
  EXPECT_FALSE(AxesOfTitles("Uвх, мВ", "Uвых, мВ", true).secondsPerBottomUnit);
  EXPECT_FALSE(AxesOfTitles("Uвх, мВ", "Uвых, мВ", true).hertzPerBottomUnit);
  EXPECT_FALSE(AxesOfTitles("Относительное изменение Rн, %", "Нестабильность Iн, %", false)
                   .secondsPerBottomUnit);
  EXPECT_EQ(SplitAxisTitle("Относительное изменение Rн, %").unit, "%");
}

TEST(CurveMeasurements, SineOverWholePeriods) {
  // 20 mV amplitude at 1 kHz: 1000 µs period.
  const auto measured = MeasureCurve(Sine(20, 5, 1000, 2000, 3), kMicroseconds);
  ASSERT_TRUE(measured);
  EXPECT_DOUBLE_EQ(measured->maximum, 25);
  EXPECT_DOUBLE_EQ(measured->minimum, -15);
  EXPECT_DOUBLE_EQ(measured->peakToPeak, 40);
  EXPECT_NEAR(measured->mean, 5, 1e-12);
  // The RMS of offset plus sine: sqrt(5² + 20²/2).
  EXPECT_NEAR(measured->rms, std::sqrt(25 + 200.0), 1e-12);
  ASSERT_TRUE(measured->period);
  EXPECT_NEAR(*measured->period, 1000, 1e-6);
  EXPECT_NEAR(*measured->frequency, 1000, 1e-6);
  EXPECT_FALSE(measured->cutoff);
}

TEST(CurveMeasurements, PeriodOfSquareWavesAndOfShortPulses) {
  for (const double duty : {0.5, 0.1, 0.02, 0.9}) {
    const auto measured = MeasureCurve(Square(12, 250, duty, 4), kMicroseconds);
    ASSERT_TRUE(measured && measured->period) << duty;
    EXPECT_NEAR(*measured->period, 250, 1e-9) << duty;
    EXPECT_NEAR(*measured->frequency, 4000, 1e-6) << duty;
    EXPECT_NEAR(measured->mean, 12 * duty, 1e-12);
    EXPECT_NEAR(measured->rms, 12 * std::sqrt(duty), 1e-12);
  }
}

TEST(CurveMeasurements, NoPeriodWhereTheCurveDoesNotRepeat) {
  const std::vector<SeriesPoint> ramp = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  const std::vector<SeriesPoint> flat = {{0, 7}, {1, 7}, {2, 7}};
  std::vector<SeriesPoint> lessThanAPeriod = Sine(1, 0, 100, 100, 1);
  lessThanAPeriod.resize(90);
  // Crossings 100 and then 300 apart: no period.
  const std::vector<SeriesPoint> irregular = {{0, -1},   {50, 1},  {100, -1}, {150, 1},
                                              {350, -1}, {450, 1}, {500, -1}};
  const std::vector<SeriesPoint>* curves[] = {&ramp, &flat, &lessThanAPeriod, &irregular};
  for (const auto* curve : curves) {
    const auto measured = MeasureCurve(*curve, kMicroseconds);
    ASSERT_TRUE(measured);
    EXPECT_FALSE(measured->period) << curve->size();
    EXPECT_FALSE(measured->frequency);
  }
  // Not on a time axis, however periodic.
  EXPECT_FALSE(MeasureCurve(Sine(1, 0, 1, 50, 4), AxesOfTitles("Uвх, мВ", "U", false))->period);
  EXPECT_FALSE(MeasureCurve({}, kMicroseconds));
  // A ripple at the level is not counted as more periods: rising crossings at 9.6, 107.2 and
  // 205.5, falling ones at 55 and 155, pooled.
  const std::vector<SeriesPoint> chatter = {{0, 0},     {10, 5.2}, {11, 4.9},  {12, 5.1},
                                            {50, 10},   {60, 0},   {110, 5.3}, {111, 4.95},
                                            {112, 5.2}, {150, 10}, {160, 0},   {210, 5.5}};
  EXPECT_NEAR(*PeriodFromCrossings(chatter, 5, 0.5), (205.4545 - 9.6154 + 155 - 55) / 3, 1e-3);
  EXPECT_FALSE(PeriodFromCrossings(chatter, 5, 0));
}

TEST(CurveMeasurements, HalfPowerFrequencyOfAFirstOrderRollOff) {
  // K(f) = K0 / sqrt(1 + (f / fc)²) with fc = 150 kHz, swept on a log-spaced grid; the half
  // power point lies exactly at fc whatever the grid.
  const double corner = 150;
  std::vector<SeriesPoint> linear, decibels;
  for (double f = 1; f <= 10000; f *= 1.07) {
    const double gain = 40 / std::sqrt(1 + (f / corner) * (f / corner));
    linear.push_back({f, gain});
    decibels.push_back({f, 20 * std::log10(gain)});
  }
  // The reference is the first point, itself a little below K0.
  const double first = 1 / std::sqrt(1 + 1 / (corner * corner));
  const double expected = corner * std::sqrt(2 / (first * first) - 1);
  const ChartAxes linearAxes = AxesOfTitles("F, кГц", "Uвых, мВ", true);
  const ChartAxes decibelAxes = AxesOfTitles("F, кГц", "K, дБ", true);
  EXPECT_NEAR(*MeasureCurve(linear, linearAxes)->cutoff, expected, expected * 2e-3);
  EXPECT_NEAR(*MeasureCurve(decibels, decibelAxes)->cutoff, expected, expected * 2e-3);
  // Interpolation in decades between two points a decade apart.
  // The second point lies as far below half power as the first lies above it.
  const std::vector<SeriesPoint> twoPoints = {{10, 1}, {100, std::sqrt(2.0) - 1}};
  EXPECT_NEAR(*HalfPowerFrequency(twoPoints, true, false), std::pow(10.0, 1.5), 1e-9);
  EXPECT_NEAR(*HalfPowerFrequency(twoPoints, false, false), 55, 1e-9);
  // Rising, never falling far enough, or starting at zero: no cut-off.
  const std::vector<SeriesPoint> rising = {{1, 1}, {2, 2}, {3, 3}};
  const std::vector<SeriesPoint> shallow = {{1, 1}, {2, 0.8}, {3, 0.75}};
  const std::vector<SeriesPoint> spectrumLine = {{10, 0}, {10, 5}, {10, 0}};
  for (const auto* curve : {&rising, &shallow, &spectrumLine}) {
    EXPECT_FALSE(MeasureCurve(*curve, linearAxes)->cutoff) << curve->size();
  }
  EXPECT_FALSE(MeasureCurve(linear, kMicroseconds)->cutoff);
}

TEST(CursorValues, InterpolatesLinearlyInTheAxisScale) {
  const std::vector<SeriesPoint> curve = {{1, 0}, {10, 10}, {10, 20}, {100, 40}, {1000, 40}};
  struct Case {
    double x;
    bool logarithmic;
    std::optional<double> value;
  };
  const Case cases[] = {
      {1, false, 0},
      {5.5, false, 5},
      {10, false, 10},  // the first point of the vertical step
      {55, false, 30},
      {1000, false, 40},
      {0.5, false, std::nullopt},
      {1001, false, std::nullopt},
      // On a logarithmic axis the fraction is taken in decades: sqrt(10) lies halfway 1..10.
      {std::sqrt(10.0), true, 5},
      {std::sqrt(1000.0), true, 30},
      {55, true, 20 + 20 * std::log10(5.5)},
      {0, true, std::nullopt},
      {-3, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = ValueAtX(curve, c.x, c.logarithmic);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.x;
    if (value) {
      EXPECT_NEAR(*value, *c.value, 1e-12) << c.x;
    }
  }
  // Points at x <= 0 have no place on a logarithmic axis.
  const std::vector<SeriesPoint> throughZero = {{-1, 0}, {0, 1}, {10, 2}};
  EXPECT_FALSE(ValueAtX(throughZero, 5, true));
  EXPECT_DOUBLE_EQ(*ValueAtX(throughZero, 5, false), 1.5);
  EXPECT_FALSE(ValueAtX({}, 1, false));
}

TEST(CursorValues, SpanOnTimeAndOnLogarithmicAxes) {
  const CursorSpan time = SpanBetween(250, 750, kMicroseconds);
  EXPECT_EQ(time.dx, 500);
  EXPECT_DOUBLE_EQ(*time.frequency, 2000);
  EXPECT_FALSE(time.ratio);
  EXPECT_DOUBLE_EQ(*SpanBetween(750, 250, kMicroseconds).frequency, 2000);
  EXPECT_FALSE(SpanBetween(250, 250, kMicroseconds).frequency);

  const CursorSpan decades = SpanBetween(2, 2000, AxesOfTitles("F, кГц", "K, дБ", true));
  EXPECT_EQ(decades.dx, 1998);
  EXPECT_FALSE(decades.frequency);
  EXPECT_DOUBLE_EQ(*decades.ratio, 1000);
  EXPECT_DOUBLE_EQ(*decades.decades, 3);
  EXPECT_FALSE(SpanBetween(2, 2000, AxesOfTitles("F, кГц", "K, дБ", false)).ratio);
}

TEST(MeasurementTable, RussianHeadingsInTheAxisUnitsAndOneRowPerCurve) {
  const auto sine = Sine(20, 0, 1000, 2000, 2);
  const NamedCurve curves[] = {{"Uвых(t)", sine}, {"Series40", {}}};
  const auto table = MeasurementTable(curves, "t, мкс", "Uвых, мВ", false);
  const std::vector<std::string> heading = {"Кривая",      "Минимум, мВ", "Максимум, мВ",
                                            "Размах, мВ",  "Среднее, мВ", "СКЗ, мВ",
                                            "Период, мкс", "Частота, кГц"};
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], heading);
  EXPECT_EQ(table[1][0], "Uвых(t)");
  EXPECT_EQ(table[1][3], "40");
  EXPECT_EQ(table[1][4], "0");
  EXPECT_EQ(table[1][5], "14.1421");
  EXPECT_EQ(table[1][6], "1000");
  EXPECT_EQ(table[1][7], "1");  // kHz, as the pages write frequencies beside microseconds
  EXPECT_EQ(TabSeparated({{"a", "b"}, {"1", ""}}), "a\tb\n1\t\n");
  // With a decimal comma the numbers take it; the names and headings keep theirs.
  EXPECT_EQ(TabSeparated({{"Размах, мВ", "x.y"}, {"K(F) 1.5", "14.1421"}}, ','),
            "Размах, мВ\tx.y\nK(F) 1.5\t14,1421\n");

  const std::vector<SeriesPoint> level = {{1, 3}, {2, 3}};
  const NamedCurve flat[] = {{"Series8", level}};
  const auto response = MeasurementTable(flat, "F, кГц", "K, дБ", true);
  EXPECT_EQ(response[0].back(), "Частота среза −3 дБ, кГц");
  EXPECT_EQ(response[1].back(), "");
}

TEST(MeasurementTable, NumbersWithSixDigitsAndNoExponentWherePlain) {
  const std::pair<double, const char*> cases[] = {
      {1000, "1000"},
      {1e6, "1000000"},
      {1234567, "1234570"},
      {0.000123456789, "0.000123457"},
      {-2.5, "-2.5"},
      {1e-7, "1e-07"},
      {0, "0"},
      {14.142135623, "14.1421"},
      {1e20, "1e+20"},
      {-1e9, "-1000000000"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {0.707106781, "0.707107"},
      {123456.7, "123457"},
      {-98765432.1, "-98765400"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {-2.5e-7, "-2.5e-07"},
      {2.5e15, "2.5e+15"},
      {999999.5, "1000000"},
      {1.0 / 3, "0.333333"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ReportNumber(value), text) << value;
}

}  // namespace
