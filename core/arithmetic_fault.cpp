#include "arithmetic_fault.h"

#include <cfenv>

#include "vector_state.h"

void ThrowOnArithmeticFault() {
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (raised == 0) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  // The first faulting operation names the message. A division by zero or an overflow leaves an
  // infinity that a later operation may make invalid (0 * inf, inf - inf); an invalid result is a
  // NaN, which raises nothing further. Found together, the invalid operation came second.
  if (raised & FE_DIVBYZERO) throw ArithmeticFault("Floating point division by zero");
  if (raised & FE_OVERFLOW) throw ArithmeticFault("Floating point overflow");
  throw ArithmeticFault("Invalid floating point operation");
}

std::optional<std::string> RunGuarded(const std::function<void()>& routine) {
  ClearUpperVectorState();
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    routine();
    ThrowOnArithmeticFault();
  } catch (const ArithmeticFault& fault) {
    return std::string(fault.what());
  } catch (const PointBudgetExceeded&) {
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  return std::nullopt;
}
