#pragma once

#include <optional>
#include <string>
#include <utility>

// How a routine's last run ended, for the page's formulas: the values it worked with when it
// completed, else the check that refused it (its field and hint) or the fault that ended it.
struct RoutineOutcome {
  std::string refusedField{};  // the field whose check stopped the run
  std::string refusal{};       // that check's hint, as the field shows it
  std::string fault{};         // the platform's text of the fault that ended the run
};

template <class Values>
class RoutineRecord {
 public:
  void Start() { values_.reset(); }
  void Keep(const Values& values) { values_ = values; }
  // A fault found after the last point was stored still ends the run without values.
  void Finish(RoutineOutcome outcome) {
    ran_ = true;
    if (!outcome.fault.empty()) values_.reset();
    outcome_ = std::move(outcome);
  }

  bool Ran() const { return ran_; }
  // The working values of the last run, when it ran to its end.
  const Values* Completed() const { return values_ ? &*values_ : nullptr; }
  const RoutineOutcome& Outcome() const { return outcome_; }

 private:
  bool ran_ = false;
  std::optional<Values> values_;
  RoutineOutcome outcome_;
};
