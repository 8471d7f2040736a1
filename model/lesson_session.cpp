#include "lesson_session.h"

#include "lesson_panel.h"
#include "spinner.h"

namespace {

// The spinner that steps the field, or null.
Spinner* SpinnerOf(const ControlSet& controls, const Field* field) {
  for (Spinner* spinner : controls.Spinners()) {
    if (spinner->SteppedField() == field) return spinner;
  }
  return nullptr;
}

}  // namespace

LessonSession::LessonSession(const ControlSet& controls, Lesson lesson,
                             LessonProgress::QuantityValue quantity,
                             std::function<double()> seconds, std::vector<std::string> units)
    : controls_(controls),
      progress_(std::move(lesson), std::move(units)),
      quantity_(std::move(quantity)),
      seconds_(std::move(seconds)) {
  for (const HiddenField& hidden : progress_.Of().hidden) {
    Field* field = controls_.FindField(hidden.name);
    if (!field) continue;
    openedTexts_[hidden.name] = field->Text();
    field->SetHidden(true);
    if (Spinner* spinner = SpinnerOf(controls_, field)) {
      spinner->SetLocked(hidden.locked);
      openedPositions_[spinner->Name()] = spinner->Position();
    }
  }
  AfterRun();
}

LessonSession::~LessonSession() {
  for (const HiddenField& hidden : progress_.Of().hidden) {
    Field* field = controls_.FindField(hidden.name);
    if (!field) continue;
    field->SetHidden(false);
    if (Spinner* spinner = SpinnerOf(controls_, field)) spinner->SetLocked(false);
  }
}

void LessonSession::AfterRun() {
  justMet_ = progress_.Update(quantity_, seconds_());
  if (!justMet_.empty()) TellViews();
}

bool LessonSession::Answer(int task, double value) {
  if (!progress_.AnswerQuestion(task, value, quantity_, seconds_())) return false;
  justMet_.clear();
  TellViews();
  return true;
}

std::optional<std::string> LessonSession::AnswerTyped(int task, std::string_view typed) {
  const LessonAnswerReading reading = ReadLessonAnswer(typed, progress_.UnitOf(task));
  if (!reading.value) return reading.refusal;
  if (!Answer(task, *reading.value)) return std::string();
  return std::nullopt;
}

bool LessonSession::OpenHint(int task, int hint) {
  if (!progress_.OpenHint(task, hint)) return false;
  justMet_.clear();
  TellViews();
  return true;
}

void LessonSession::TellViews() {
  for (const auto& view : views_) view();
}
