#include "circuits/conductance_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Curves {
  Series characteristic{"Series7", {}};
  Series response{"Series8", {}};
  Series operatingLines{"Series10", {}};
  Series halfLines{"Series11", {}};
  Series markedPoints{"Series37", {}};
  Series cutoffLines{"Series32", {}};
  Series cutoffMarker{"Series33", {}};
  Series responseRangePoint{"Series46", {}};

  explicit Curves(ConductanceValues values) {
    ConductanceCurves(values, {characteristic, response, operatingLines, halfLines, markedPoints,
                               cutoffLines, cutoffMarker, responseRangePoint});
  }
};

void ExpectPoints(const Series& series, const std::vector<SeriesPoint>& expected,
                  double tolerance) {
  ASSERT_EQ(series.Count(), expected.size()) << series.Name();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(series.Points()[i].x, expected[i].x, tolerance) << series.Name() << ' ' << i;
    EXPECT_NEAR(series.Points()[i].y, expected[i].y, tolerance) << series.Name() << ' ' << i;
  }
}

TEST(ConductanceModel, LineThroughMaximumAndOperatingPointWithItsProjections) {
  // Gmax = 2 mS, G(-1 V) = 1 mS: the line reaches zero at U0 = -1 / (1 - 1/2) = -2 V.
  const Curves curves({2, 1, 1, 1, 100000});
  ExpectPoints(curves.characteristic, {{-2, 0}, {0, 2}}, 1e-12);
  ExpectPoints(curves.operatingLines, {{-2, 1}, {-1, 1}, {-1, 0}}, 1e-12);
  ExpectPoints(curves.halfLines, {{-2, 0.5}, {-1.5, 0.5}, {-1.5, 0}}, 1e-12);
  // The half-conductance point has the smaller x, so it comes first.
  ExpectPoints(curves.markedPoints, {{-1.5, 0.5}, {-1, 1}}, 1e-12);

  // Gmax = 10 mS, G(-5 V) = 3 mS: U0 = -5 / 0.7 V, Um midway between U0 and -5 V.
  const Curves other({10, 5, 3, 100, 100000});
  EXPECT_NEAR(other.characteristic.Points()[0].x, -7.1429, 5e-5);
  EXPECT_NEAR(other.halfLines.Points()[1].x, -6.0714, 5e-5);
  EXPECT_NEAR(other.halfLines.Points()[1].y, 1.5, 1e-12);
}

TEST(ConductanceModel, CutOffAndMinusThreeDecibelLine) {
  struct Case {
    ConductanceValues values;
    double K0dB;      // 20 log10 Kdc, Kdc = Ko / (Ko / (R * Gmax) + 1)
    double fc;        // kHz, on the 1 + 10k kHz grid
    double firstKdB;  // response at 1 kHz
    double lastKdB;   // response at 9991 kHz
  };
  const Case cases[] = {
      // Kdc = 1.99996: corner near 7.5 MHz; 7481 kHz is the last grid point within 3 dB.
      {{2, 1, 1, 1, 100000}, 6.0204, 7481, 6.0204, 1.5886},
      // Kdc = 100000 / 101 = 990.1: corner near 15.15 kHz.
      {{10, 5, 3, 100, 100000}, 59.9136, 11, 59.8947, 3.5296},
      // Kdc about 90 900: corner near 165 Hz, so already 1 kHz is far down the slope.
      {{999, 1, 1, 999, 100000}, 99.1706, 1, 83.4051, 3.5296},
  };
  for (const Case& c : cases) {
    const Curves curves(c.values);
    ASSERT_EQ(curves.response.Count(), 1000u);
    EXPECT_EQ(curves.response.Points().front().x, 1);
    EXPECT_NEAR(curves.response.Points().back().x, 9991, 1e-9);
    EXPECT_NEAR(curves.response.Points().front().y, c.firstKdB, 1e-4) << c.fc;
    EXPECT_NEAR(curves.response.Points().back().y, c.lastKdB, 1e-4) << c.fc;
    ExpectPoints(curves.cutoffLines, {{1, c.K0dB - 3}, {c.fc, c.K0dB - 3}, {c.fc, c.lastKdB}},
                 1e-4);
    ExpectPoints(curves.cutoffMarker, {{c.fc, c.K0dB - 3}}, 1e-4);
    ExpectPoints(curves.responseRangePoint, {{c.fc, c.K0dB + 1}}, 1e-4);
  }
}

TEST(ConductanceModel, SmallOpenLoopGainLimitsTheGainBelowOne) {
  // Ko = 1: Kdc = 1 / (1 / (R * Gmax) + 1) = 1 / (1 / 1 + 1) = 0.5 for R = 1 kOhm, Gmax = 1 mS.
  const Curves curves({1, 1, 0.5, 1, 1});
  EXPECT_NEAR(curves.cutoffMarker.Points()[0].y, 20 * std::log10(0.5) - 3, 1e-9);
}

}  // namespace
