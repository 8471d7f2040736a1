#include "antilog_amp_model.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arithmetic_fault.h"
#include "fault_flags.h"
#include "run_storage.h"

namespace {

// The output 10^(U / 60) * scale is worked out as 2^(U / 60 * log2 10) * scale in extended
// precision: a whole power of two, one of 256 steps between two whole powers from a table, and a
// short series for the small rest. The result is rounded to a double once, as the general power
// function's product would be, and agrees with it to within an extended ulp or two; a million
// points cost a few milliseconds instead of most of a second.

constexpr int kStepBits = 8;
constexpr int kStepsPerPowerOfTwo = 1 << kStepBits;

// log2 10 in two parts: the high part has 11 significant bits, so its product with a double's
// 53 bits is exact in the 64 bits of extended precision, and the low part carries the digits
// beyond those 64 bits. The exponent's fraction keeps its accuracy even near the double range's
// end, where the exponent is above a thousand.
constexpr long double kLog2TenHigh = 1701.0L / 512;
constexpr long double kLog2TenLow = -0.000337530112637652129680570510609824135L;
constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// Exponents (base 2, of the output) beyond which the double result is 0 or an overflow.
constexpr long double kZeroBelow = -1080;
constexpr long double kOverflowAbove = 1100;

const std::array<long double, kStepsPerPowerOfTwo>& StepTable() {
  static const auto table = [] {
    std::array<long double, kStepsPerPowerOfTwo> steps{};
    for (int k = 0; k < kStepsPerPowerOfTwo; ++k)
      steps[k] = exp2l(static_cast<long double>(k) / kStepsPerPowerOfTwo);
    return steps;
  }();
  return table;
}

// 2^k for a whole k within the double's normal range, straight from its bits.
double PowerOfTwo(int k) {
  const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
  double power;
  std::memcpy(&power, &bits, sizeof power);
  return power;
}

// The output's scale as mantissa * 2^exponent, the mantissa in [0.5, 1).
struct BinaryScale {
  long double mantissa;
  int exponent;
};

BinaryScale Split(double scale) {
  int exponent = 0;
  const double mantissa = std::frexp(scale, &exponent);
  return {mantissa, exponent};
}

// A value beyond the double range, converted at run time so that the conversion raises the
// overflow as the output's own conversion would.
double Overflowed() {
  volatile long double beyond = 0x1p1100L;
  return static_cast<double>(beyond);
}

// 10^decades * scale rounded to a double; beyond the double range the conversion overflows.
double TenToThePower(double decades, BinaryScale scale,
                     const std::array<long double, kStepsPerPowerOfTwo>& steps) {
  const long double stepsHigh = decades * kLog2TenHigh * kStepsPerPowerOfTwo;  // exact
  const long double stepsLow = decades * kLog2TenLow * kStepsPerPowerOfTwo;
  const long double power = (stepsHigh + stepsLow) / kStepsPerPowerOfTwo + scale.exponent;
  if (power < kZeroBelow) return 0;
  if (power > kOverflowAbove) return Overflowed();
  const double nearestSteps = static_cast<double>(stepsHigh + stepsLow);
  const int step = static_cast<int>(nearestSteps + (nearestSteps >= 0 ? 0.5 : -0.5));
  const long double rest = (stepsHigh - step) + stepsLow;  // at most half a step; exact difference
  const long double x = rest * (kLn2 / kStepsPerPowerOfTwo);
  const long double restPower =
      1 + x * (1 + x * (1.0L / 2 + x * (1.0L / 6 + x * (1.0L / 24 + x * (1.0L / 120)))));
  const long double mantissa = steps[step & (kStepsPerPowerOfTwo - 1)] * restPower * scale.mantissa;
  // The whole power of two in two halves, each within the double's normal range.
  const int whole = (step >> kStepBits) + scale.exponent;
  const int half = whole / 2;
  return static_cast<double>(mantissa * PowerOfTwo(half) * PowerOfTwo(whole - half));
}

}  // namespace

AntilogAmpWorking AntilogAmpCurve(AntilogAmpValues values, Series& characteristic) {
  double R = values.R;
  // Compared in extended precision, a typed 0.1 is not below the limit and stays as it is.
  if (R < 0.1L) R = 0.1;
  const double outputAtZeroInput = Flagged(((R * 1000) * 5) * 0.000001);
  const double millivoltsPerDecade = 60;

  characteristic.Clear();

  // One point a millivolt from Ufrom while U <= Uto; one more is room enough. An overflow may end
  // the run early, and then the room it did not fill is handed back at the next run.
  const double passes = values.Uto - values.Ufrom + 2;
  if (passes > 0 && passes <= kPointBudget)
    ReserveForRun(characteristic, static_cast<std::size_t>(passes));

  const BinaryScale scale = Split(outputAtZeroInput);
  const auto& steps = StepTable();
  AntilogAmpWorking working = {
      .R = R, .outputAtZeroInput = outputAtZeroInput, .lastInput = 0, .lastOutput = 0};
  for (double U = values.Ufrom; U <= values.Uto; U += kAntilogAmpInputStep) {
    // The power is kept in extended precision, so the output overflows only as a double, near
    // 18.6 V of input for R = 1 kOhm, not where the power alone leaves the double range.
    const double output = TenToThePower(U / millivoltsPerDecade, scale, steps);
    // Only an overflow can fault here; it ends the run before its point is stored.
    if (!(output <= std::numeric_limits<double>::max())) {
      // Raised again for WebAssembly, whose conversion to a double raises nothing.
      RaiseFaultFlags(kOverflowFault);
      ThrowOnArithmeticFault();
    }
    characteristic.AddXYUntested(U, output);
    working.lastInput = U;
    working.lastOutput = output;
  }
  return working;
}
