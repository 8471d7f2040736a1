#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

// A division by zero, an invalid operation or an overflow inside a recompute routine ends the
// routine at the next point it would store (or the next clear) with this fault, carrying the
// platform's standard text. Underflow and inexact results pass silently.
class ArithmeticFault : public std::exception {
 public:
  explicit ArithmeticFault(const char* text) : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

// Raised by a series that would grow past the point budget; ends the run without a message.
class PointBudgetExceeded : public std::exception {
 public:
  const char* what() const noexcept override { return "point budget exceeded"; }
};

// Throws ArithmeticFault when a fault flag was raised since the innermost guard began. Outside a
// guard it does nothing: the flags then belong to whatever code ran last (a file dialog, a font or
// image library, Qt itself), and a fault is only what a guarded routine raised.
void ThrowOnArithmeticFault();

// Whether a guarded routine is running on this thread.
bool InsideArithmeticGuard();

// Runs a routine with clear fault flags. Gives the fault's text when the routine faulted,
// nothing when it ended normally or was refused by the point budget. Guards nest: an inner one
// keeps its faults to itself, and the outer one goes on with clear flags.
std::optional<std::string> RunGuarded(const std::function<void()>& routine);
