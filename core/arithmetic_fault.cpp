#include "arithmetic_fault.h"

#include <cfenv>

void ThrowOnArithmeticFault() {
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (raised == 0) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  // The processor reports an invalid operation before a division by zero before an overflow.
  if (raised & FE_INVALID) throw ArithmeticFault("Invalid floating point operation");
  if (raised & FE_DIVBYZERO) throw ArithmeticFault("Floating point division by zero");
  throw ArithmeticFault("Floating point overflow");
}

std::optional<std::string> RunGuarded(const std::function<void()>& routine) {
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
