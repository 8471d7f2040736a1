/*
 * Tests the guard that runs a routine and turns a floating-point fault into a message. An
 * operation only raises a processor flag; the routine ends at the next checkpoint, which is
 * Series::Clear, Series::AddXY or ThrowOnArithmeticFault. The tests cover what survives a fault,
 * flags raised outside the guard and guards within guards. Operands are volatile so that the
 * arithmetic happens at run time, where it raises the flags.
 */
#include "arithmetic_fault.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "series.h"

namespace {

TEST(ArithmeticFault, EndsTheRoutineKeepingPointsAddedBefore) {
  Series series("s", {});
  volatile double zero = 0;
  struct Case {
    double (*fault)(double);
    const char* text;
  };
  // The argument is 0, so the first three rows compute 1 / 0, the root of -1 and exp(1000), which
  // is past the double range.
  const Case cases[] = {
      {[](double z) { return 1 / z; }, "Floating point division by zero"},
      {[](double z) { return std::sqrt(z - 1); }, "Invalid floating point operation"},
      {[](double z) { return std::exp(z + 1000); }, "Floating point overflow"},
      // The infinity of the first fault meets a zero or another infinity before the guard looks:
      // the first fault names the message.
      {[](double z) { return z * std::exp(z + 1000); }, "Floating point overflow"},
      {[](double z) { return std::exp(z + 1000) - std::exp(z + 1001); }, "Floating point overflow"},
      {[](double z) { return z * (1 / z); }, "Floating point division by zero"},
      {[](double z) { return 1 / z - 1 / z; }, "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    bool reachedAfterFault = false;
    const auto fault = RunGuarded([&] {
      series.Clear();
      series.AddXY(0, 1);
      // The fault happens here but does not stop the routine; the AddXY after it does, before
      // storing its point. That leaves the one point added earlier.
      const double bad = c.fault(zero);
      series.AddXY(1, bad);
      reachedAfterFault = true;
    });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, c.text);
    EXPECT_FALSE(reachedAfterFault);
    EXPECT_EQ(series.Count(), 1u);
  }
}

// The product 1e309 overflows, and Clear checks for a fault before it removes anything, so the old
// point stays.
TEST(ArithmeticFault, FaultBeforeClearKeepsTheCurve) {
  Series series("s", {});
  series.AddXY(1, 1);
  volatile double huge = 1e308;
  const auto fault = RunGuarded([&] {
    const double overflowed = huge * 10;
    series.Clear();
    series.AddXY(overflowed, 0);
  });
  EXPECT_EQ(fault, "Floating point overflow");
  EXPECT_EQ(series.Count(), 1u);
}

// The product 1e-600 is rounded to 0, which raises underflow and inexact; neither counts as a
// fault.
TEST(ArithmeticFault, UnderflowAndCleanRunsAreSilent) {
  volatile double tiny = 1e-300;
  EXPECT_EQ(RunGuarded([&] { (void)(tiny * tiny); }), std::nullopt);
  EXPECT_EQ(RunGuarded([] {}), std::nullopt);
}

// Flags another library left raised, one at a time and all together.
const int kForeignFlags[] = {FE_DIVBYZERO, FE_INVALID, FE_OVERFLOW,
                             FE_UNDERFLOW, FE_INEXACT, FE_ALL_EXCEPT};

TEST(ArithmeticFault, ForeignFlagsOutsideAGuardNeverThrow) {
  for (const int flags : kForeignFlags) {
    Series series("s", {});
    series.AddXY(0, 1);
    std::feraiseexcept(flags);
    EXPECT_NO_THROW(series.Clear()) << flags;
    EXPECT_NO_THROW(series.AddXY(1, 2)) << flags;
    EXPECT_NO_THROW(ThrowOnArithmeticFault()) << flags;
    // One point proves that both calls took effect: without Clear there would be two, without
    // AddXY none.
    EXPECT_EQ(series.Count(), 1u);
    // Flags stay raised until cleared, so this gives the next pass a clean start.
    std::feclearexcept(FE_ALL_EXCEPT);
  }
}

// The guard has to start from cleared flags, or the checkpoint in Clear would blame the routine
// for a fault it did not cause.
TEST(ArithmeticFault, ForeignFlagsBeforeAGuardAreNoFault) {
  for (const int flags : kForeignFlags) {
    Series series("s", {});
    std::feraiseexcept(flags);
    const auto fault = RunGuarded([&] {
      series.Clear();
      series.AddXY(0, 1);
    });
    EXPECT_EQ(fault, std::nullopt) << flags;
    EXPECT_EQ(series.Count(), 1u) << flags;
    EXPECT_FALSE(InsideArithmeticGuard());
  }
}

TEST(ArithmeticFault, NestedGuardKeepsItsFaultAndLeavesTheOuterOnes) {
  volatile double zero = 0;
  volatile double result = 0;
  std::optional<std::string> inner;
  bool reachedAfterInner = false;
  const auto outer = RunGuarded([&] {
    // Raises overflow in the outer guard with no checkpoint before the inner guard starts. The
    // inner one must report only its own division and then bring the overflow back for the later
    // check.
    result = 1e308 * (10 + zero);
    inner = RunGuarded([&] { result = 1 / zero; });
    reachedAfterInner = true;
    ThrowOnArithmeticFault();
  });
  EXPECT_EQ(inner, "Floating point division by zero");
  EXPECT_TRUE(reachedAfterInner);
  EXPECT_EQ(outer, "Floating point overflow");

  // The opposite direction: a fault already reported by the inner guard must not end or mark the
  // outer one.
  const auto clean = RunGuarded([&] { inner = RunGuarded([&] { result = zero / zero; }); });
  EXPECT_EQ(inner, "Invalid floating point operation");
  EXPECT_EQ(clean, std::nullopt);
}

}  // namespace
