#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "spinner_rule.h"

class Field;

// Up/down arrow pair stepping a whole-number position, with or without an associated field.
class Spinner {
 public:
  Spinner(std::string name, const SpinnerSettings& settings, Field* associate,
          SpinnerRepeat repeat = {});

  const std::string& Name() const { return name_; }
  int Position() const { return settings_.position; }
  const SpinnerSettings& Settings() const { return settings_; }
  Field* Associate() const { return associate_; }
  // How each shell repeats a held arrow.
  const SpinnerRepeat& Repeat() const { return repeat_; }
  // The field the spinner moves: its associate, or the one a free spinner's handler steps.
  Field* SteppedField() const { return associate_ ? associate_ : steppedField_; }
  void SetSteppedField(Field* field) { steppedField_ = field; }

  void SetOnClick(std::function<void(Arrow)> handler) { onClick_ = std::move(handler); }
  // Each view hears of every step: the position it came from and the arrow that moved it.
  using StepView = std::function<void(int from, Arrow arrow)>;
  void AddView(StepView view) { views_.push_back(std::move(view)); }

  // One click on an arrow by the spinner rule; none while a lesson locks the spinner.
  void Click(Arrow arrow);
  void SetLocked(bool locked) { locked_ = locked; }
  bool Locked() const { return locked_; }
  // Takes back the last step, which went from `from` by `arrow`: the field's undo. An associated
  // spinner goes back to its exact position, also from a stop at a limit, with the events of a
  // click, and its field to `text` (its position's text when none is given: an editable field
  // may have held a typed text the step did not adopt); a free spinner clicks its other arrow, and
  // its handler steps the field back.
  void TakeBack(int from, Arrow arrow, std::optional<std::string> text = {});
  // Puts the position back as a setup recorded it: no write to the field, no event.
  void SetPosition(int position) { settings_.position = position; }

 private:
  void Stepped(int from, Arrow arrow);

  std::string name_;
  SpinnerSettings settings_;
  SpinnerRepeat repeat_;
  Field* associate_;
  Field* steppedField_ = nullptr;
  bool locked_ = false;
  std::function<void(Arrow)> onClick_;
  std::vector<StepView> views_;
};

// The position a reading may give (a screen reader's value, the browser's report): none while the
// spinner steps a field a lesson hides, since an associated spinner's position is its field's
// number and a free one's counts the steps taken unseen.
std::optional<int> ShownPosition(const Spinner& spinner);
