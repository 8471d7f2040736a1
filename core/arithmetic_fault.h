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

// Throws ArithmeticFault when a fault flag is raised since the guard began.
void ThrowOnArithmeticFault();

// Runs a routine with clear fault flags. Gives the fault's text when the routine faulted,
// nothing when it ended normally or was refused by the point budget.
std::optional<std::string> RunGuarded(const std::function<void()>& routine);
