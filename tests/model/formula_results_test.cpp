#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "formula_text.h"
#include "lab.h"
#include "number_chars.h"

namespace {

// Each page's results against what its curves show, over random settings of its spinners.
class FormulaResults : public ::testing::Test {
 protected:
  void ShowPage(const std::string& sheet) {
    sheet_ = sheet;
    lab_.ShowPage(sheet);
  }

  // Every spinner with a field goes to a random position of its range.
  void RandomSpinnerFields() {
    for (const SpinnerDescription& spinner : Page().Description().spinners) {
      if (!spinner.associate) continue;
      std::uniform_int_distribution<int> steps(0, (spinner.max - spinner.min) / spinner.increment);
      Set(spinner.associate, spinner.min + steps(random_) * spinner.increment);
    }
  }

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Set(const std::string& field, double value) {
    lab_.Controls().GetField(field).SetText(ShortestChars(value));
  }

  // Runs the page's routine and gives its panel; a run its checks refused gives no results.
  FormulaPanel Run() {
    Page().Recompute();
    return Page().Formulas();
  }

  const std::vector<SeriesPoint>& Points(const std::string& series) const {
    return lab_.Controls().GetSeries(series).Points();
  }

  CircuitPage& Page() const { return *lab_.PageOn(sheet_); }

  Lab lab_;
  std::string sheet_;
  std::mt19937 random_{20270102};
};

const FormulaResult* Find(const FormulaPanel& panel, const std::string& symbol) {
  for (const FormulaLine& line : panel.lines)
    if (FormulaPlainText(line.quantity, FormulaForm::Symbols) == symbol && line.result)
      return &*line.result;
  return nullptr;
}

double Result(const FormulaPanel& panel, const std::string& symbol) {
  const FormulaResult* result = Find(panel, symbol);
  EXPECT_NE(result, nullptr) << symbol;
  return result ? result->value : std::nan("");
}

double LargestMagnitude(const std::vector<SeriesPoint>& points) {
  double largest = 0;
  for (const SeriesPoint& point : points) largest = std::max(largest, std::fabs(point.y));
  return largest;
}

// The curve's y at x, on the straight line between its neighbours.
double Interpolated(const std::vector<SeriesPoint>& points, double x) {
  const auto after = std::lower_bound(points.begin(), points.end(), x,
                                      [](const SeriesPoint& p, double v) { return p.x < v; });
  if (after == points.begin() || after == points.end()) return std::nan("");
  const SeriesPoint& a = *(after - 1);
  const SeriesPoint& b = *after;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

constexpr int kRuns = 40;

TEST_F(FormulaResults, SummatorAmplitudeIsTheTimeCurvesPeakAndTheCornerItsHalfPowerPoint) {
  ShowPage("TabSheet2");
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set("MaskEdit22", Whole(1, 200));
    const FormulaPanel panel = Run();
    const double A = Result(panel, "A");
    const double F = std::stod(lab_.Controls().GetField("MaskEdit22").Text());
    // The samples every 0.5 µs come within a quarter step of the peak.
    const double nearest = A * std::cos(2 * 3.141592653589793 * F * 1000 * 0.25e-6);
    const double peak = LargestMagnitude(Points("Series12"));
    EXPECT_LE(peak, A * (1 + 1e-12) + 1e-12);
    EXPECT_GE(peak, nearest - 1e-9);
    EXPECT_NEAR(Points("Series13").front().y, A, A * 1e-3 + 1e-12);
    const double cornerKHz = Result(panel, "fср") * 1000;
    if (A > 0 && cornerKHz < 9996) {
      EXPECT_NEAR(Interpolated(Points("Series13"), cornerKHz), A / std::sqrt(2), A * 1e-4);
    }
  }
}

TEST_F(FormulaResults, ComparatorPulseIsTheOutputsTimeAtMinus15Volts) {
  ShowPage("TabSheet3");
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    const FormulaPanel panel = Run();
    const double tau = Result(panel, "τ");
    const auto& output = Points("Series15");
    const auto low = std::count_if(output.begin(), output.end(),
                                   [](const SeriesPoint& p) { return p.y == -15; });
    // Two periods sampled every microsecond: each pulse within a sample at either end.
    EXPECT_NEAR(static_cast<double>(low), 2 * tau, 3) << "τ = " << tau;
  }
}

TEST_F(FormulaResults, CurrentSourceI0IsTheFlatPartAndRmaxWhereItEnds) {
  ShowPage("TabSheet4");
  int flat = 0;
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set("MaskEdit42", Whole(2, 100000));
    const FormulaPanel panel = Run();
    const double I0 = Result(panel, "I0");
    const double Rmax = Result(panel, "Rmax");
    const double Rmid = Result(panel, "Rmid");
    const auto& current = Points("Series1");
    if (Rmax >= 1000) {
      ++flat;
      EXPECT_NEAR(current.front().y, I0 * 1e6, 1);
      for (const SeriesPoint& point : current) {
        if (point.x * 1000 <= Rmax) {
          EXPECT_EQ(point.y, current.front().y) << point.x;
        } else {
          EXPECT_LT(point.y, I0 * 1e6) << point.x;
        }
      }
    }
    const double K = std::stod(lab_.Controls().GetField("MaskEdit42").Text());
    const double Ro = std::stod(lab_.Controls().GetField("MaskEdit2").Text()) * 1000;
    const SeriesPoint last = Points("Series2").back();
    if (Rmid != 0) {
      EXPECT_NEAR(last.y / last.x, 1 / ((Ro / Rmid) * (1 + K) + 1), 1e-9);
    }
  }
  EXPECT_GT(flat, 0);
}

TEST_F(FormulaResults, LogAmpEndsAreTheCharacteristicsFirstAndLastPoints) {
  ShowPage("TabSheet5");
  int drawn = 0;
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    const FormulaPanel panel = Run();
    if (!Find(panel, "Uвых(Uс.от)")) continue;
    ++drawn;
    EXPECT_EQ(Result(panel, "Uвых(Uс.от)"), Points("Series3").front().y);
    EXPECT_EQ(Result(panel, "Uвых(Uпосл)"), Points("Series3").back().y);
  }
  EXPECT_GT(drawn, kRuns / 4);
}

TEST_F(FormulaResults, AntilogAmpOutputAtZeroInputScalesTheCharacteristic) {
  ShowPage("TabSheet6");
  int drawn = 0;
  for (int run = 0; run < kRuns; ++run) {
    const int to = Whole(1, 200);
    Set("MaskEdit6", to);
    Set("MaskEdit5", Whole(0, to - 1));
    Set("MaskEdit7", Uniform(-1, 20));
    const FormulaPanel panel = Run();
    if (!Find(panel, "U0")) continue;
    ++drawn;
    const double U0 = Result(panel, "U0");
    const SeriesPoint first = Points("Series4").front();
    EXPECT_NEAR(first.y, U0 * std::pow(10, first.x / 60), first.y * 1e-12);
    EXPECT_EQ(Result(panel, "Uвых(Uпосл)"), Points("Series4").back().y);
    EXPECT_NEAR(U0, Result(panel, "R") * 0.005, 1e-15);
  }
  EXPECT_GT(drawn, kRuns / 4);
}

TEST_F(FormulaResults, VoltageConverterSweepEndCrossingAndHalfWaveGains) {
  ShowPage("TabSheet7");
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set("MaskEdit10", Whole(1, 60) * 100);
    Set("MaskEdit11", Whole(100, 200000));
    lab_.PageOn(sheet_)->Recompute();
    const auto& wave = Points("Series20");
    // The waveforms are drawn by their own spinners.
    lab_.Controls().GetSpinner("UpDown14").Click(Arrow::Up);
    const FormulaPanel panel = Page().Formulas();
    const auto& characteristic = Points("Series9");
    const double endMicrovolts = Result(panel, "Xend") * 1000;
    EXPECT_LE(characteristic.back().x, endMicrovolts * (1 + 1e-9));
    EXPECT_GT(characteristic.back().x + 0.1, endMicrovolts);
    const auto ideal = std::find_if(characteristic.begin(), characteristic.end(),
                                    [](const SeriesPoint& p) { return p.x > 0.1 && p.x == p.y; });
    if (ideal != characteristic.end()) {
      EXPECT_EQ(Result(panel, "Uвх.пер"), ideal->x);
    } else {
      EXPECT_EQ(Find(panel, "Uвх.пер"), nullptr);
    }
    const auto& output = Points("Series21");
    for (std::size_t i = 0; i < wave.size(); i += 97) {
      const double u = wave[i].y;
      if (u == 0) continue;
      EXPECT_NEAR(output[i].y / u, Result(panel, u < 0 ? "K−" : "K+"), 1e-9);
    }
  }
}

TEST_F(FormulaResults, ConductanceU0KdcAndCutoffAreWhereTheLinesAndMarkersStand) {
  ShowPage("TabSheet9");
  int drawn = 0;
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set("MaskEdit15", Whole(1, 1000000));
    const FormulaPanel panel = Run();
    if (!Find(panel, "U0")) continue;
    ++drawn;
    EXPECT_EQ(Result(panel, "U0"), Points("Series7").front().x);
    EXPECT_EQ(Result(panel, "Um"), Points("Series11")[1].x);
    EXPECT_EQ(Result(panel, "K0") - 3, Points("Series32").front().y);
    EXPECT_EQ(Result(panel, "fср"), Points("Series33").front().x);
    EXPECT_NEAR(20 * std::log10(Result(panel, "Kdc")), Result(panel, "K0"), 1e-9);
  }
  EXPECT_GT(drawn, kRuns / 4);
}

TEST_F(FormulaResults, ExtremumFirstErrorIsTheErrorCurvesFirstPoint) {
  ShowPage("TabSheet8");
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    const FormulaPanel panel = Run();
    EXPECT_EQ(Result(panel, "δ(0)"), Points("Series5").front().y);
    const double A = std::stod(lab_.Controls().GetField("MaskEdit8").Text());
    EXPECT_LE(LargestMagnitude(Points("Series17")), A * (1 + 1e-12));
  }
}

struct ModulatorCase {
  const char* sheet;
  const char* cutoff;
  const char* carrierField;
  const char* modulatingField;
  const char* carrierLine;
  const char* lowerLine;
  const char* upperLine;
};

void PrintTo(const ModulatorCase& c, std::ostream* out) {
  *out << c.sheet;
}

class ModulatorResults : public FormulaResults,
                         public ::testing::WithParamInterface<ModulatorCase> {};

TEST_P(ModulatorResults, SideLinesAndCarrierAreTheSpectrumsHeightsAndPlaces) {
  const ModulatorCase& c = GetParam();
  ShowPage(c.sheet);
  int drawn = 0;
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set(c.cutoff, Whole(1, 1000));
    Set(c.carrierField, Whole(0, 20) * 100);
    Set(c.modulatingField, Whole(0, 50) * 10);
    const FormulaPanel panel = Run();
    if (!Find(panel, "Uб")) {
      EXPECT_TRUE(Points(c.lowerLine).empty());
      continue;
    }
    ++drawn;
    EXPECT_EQ(Points(c.carrierLine)[1].y, Result(panel, "Uн"));
    EXPECT_EQ(Points(c.lowerLine)[1].y, Result(panel, "Uб"));
    EXPECT_EQ(Points(c.upperLine)[1].y, Result(panel, "Uб"));
    EXPECT_EQ(Points(c.lowerLine)[1].x, Result(panel, "Fн.б"));
    EXPECT_EQ(Points(c.upperLine)[1].x, Result(panel, "Fв.б"));
  }
  EXPECT_GT(drawn, kRuns / 4);
}

INSTANTIATE_TEST_SUITE_P(
    BothModulators, ModulatorResults,
    ::testing::Values(ModulatorCase{"TabSheet10", "MaskEdit33", "MaskEdit28", "MaskEdit29",
                                    "Series24", "Series23", "Series25"},
                      ModulatorCase{"TabSheet11", "MaskEdit37", "MaskEdit32", "MaskEdit36",
                                    "Series38", "Series29", "Series30"}),
    [](const auto& info) { return std::string(info.param.sheet); });

// The AM waveform's envelope swings between Uн·(1 − m) and Uн·(1 + m).
TEST_F(FormulaResults, AmModulatorDepthIsTheWaveformsEnvelope) {
  ShowPage("TabSheet10");
  for (int run = 0; run < kRuns; ++run) {
    RandomSpinnerFields();
    Set("MaskEdit33", Whole(100, 1000));
    Set("MaskEdit28", Whole(1, 20) * 100);
    Set("MaskEdit29", Whole(0, 5) * 10);
    const FormulaPanel panel = Run();
    const double peak = Result(panel, "Uн") * (1 + std::fabs(Result(panel, "m")));
    EXPECT_LE(LargestMagnitude(Points("Series22")), peak * (1 + 1e-9));
  }
}

}  // namespace
