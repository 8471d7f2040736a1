#include "page_steps.h"

std::size_t TabAfterStep(std::size_t current, std::size_t count, PageStep step) {
  switch (step) {
    case PageStep::Next:
      return (current + 1) % count;
    case PageStep::Previous:
      // Adding count first keeps the unsigned value from wrapping below zero: 0 of 10 gives 9.
      return (current + count - 1) % count;
    case PageStep::First:
      return 0;
    case PageStep::Last:
      return count - 1;
  }
  return current;
}
