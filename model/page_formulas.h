#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formula.h"
#include "routine_record.h"

// The operation of a page's routine that a fault with the platform's standard text comes from,
// in the formulas' symbols: "2/F при F = 0".
struct FaultOperation {
  std::string_view fault;
  std::string_view operation;
};

// A page's panel from its lines and its routine's last run: when the run gave no values, the
// note says which check refused it (with the field's hint) or which operation faulted.
FormulaPanel PagePanel(std::vector<FormulaLine> lines, bool ran, bool completed,
                       const RoutineOutcome& outcome, std::span<const FaultOperation> operations);

template <class Values>
FormulaPanel PagePanel(std::vector<FormulaLine> lines, const RoutineRecord<Values>& record,
                       std::span<const FaultOperation> operations = {}) {
  return PagePanel(std::move(lines), record.Ran(), record.Completed() != nullptr, record.Outcome(),
                   operations);
}

// A result to show, or none before the routine has given one.
inline std::optional<FormulaResult> ResultIf(bool known, double value, const char* unit) {
  return known ? std::optional<FormulaResult>({value, unit}) : std::nullopt;
}

// A working value substituted with its unit, in the unit a person writes it in (0.001 А is 1 мА).
Formula ValuedForPeople(const Formula& symbol, bool known, double value, const char* unit);

// A working value to substitute, or none before the routine has given one.
inline std::optional<double> ValueIf(bool known, double value) {
  return known ? std::optional<double>(value) : std::nullopt;
}
