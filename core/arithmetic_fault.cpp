#include "arithmetic_fault.h"

#include "fault_flags.h"
#include "vector_state.h"

namespace {

thread_local int guardDepth = 0;

// Counts the guards open on this thread for as long as one runs, however it ends.
class GuardDepth {
 public:
  GuardDepth() { ++guardDepth; }
  ~GuardDepth() { --guardDepth; }
  GuardDepth(const GuardDepth&) = delete;
  GuardDepth& operator=(const GuardDepth&) = delete;
};

}  // namespace

bool InsideArithmeticGuard() {
  return guardDepth > 0;
}

void ThrowOnArithmeticFault() {
  if (guardDepth == 0) return;
  const int raised = TestFaultFlags(kInvalidFault | kDivisionByZeroFault | kOverflowFault);
  if (raised == 0) return;
  ClearFaultFlags();
  // The first faulting operation names the message. A division by zero or an overflow leaves an
  // infinity that a later operation may make invalid (0 * inf, inf - inf); an invalid result is a
  // NaN, which raises nothing further. Found together, the invalid operation came second.
  if (raised & kDivisionByZeroFault) throw ArithmeticFault("Floating point division by zero");
  if (raised & kOverflowFault) throw ArithmeticFault("Floating point overflow");
  throw ArithmeticFault("Invalid floating point operation");
}

std::optional<std::string> RunGuarded(const std::function<void()>& routine) {
  ClearUpperVectorState();
  // An enclosing guard's flags are its own, kept aside while this one runs.
  const bool nested = InsideArithmeticGuard();
  SavedFaultFlags enclosing{};
  if (nested) SaveFaultFlags(enclosing);
  ClearFaultFlags();
  std::optional<std::string> fault;
  {
    const GuardDepth open;
    try {
      routine();
      ThrowOnArithmeticFault();
    } catch (const ArithmeticFault& raised) {
      fault = raised.what();
    } catch (const PointBudgetExceeded&) {
    }
  }
  ClearFaultFlags();
  if (nested) RestoreFaultFlags(enclosing);
  return fault;
}
