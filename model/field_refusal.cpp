#include "field_refusal.h"

#include <algorithm>

#include "field_hints.h"
#include "point_budget.h"

namespace {

// The run whose checks are being made; checks outside a routine record nothing.
FieldRefusals::Run* currentRun = nullptr;

bool Refuse(Field& field, const std::string& hint) {
  if (currentRun) currentRun->Refuse(field, hint);
  return false;
}

// A hidden field's own hint would quote or describe its text («…отделяйте точкой: 2.5»); the
// formulas' note, which names the refused field, says only that its value is hidden. The field
// keeps its hint for when it shows again.
constexpr const char* kHiddenRefusal = "значение скрыто";

}  // namespace

bool AcceptsNumber(Field& field, const ParsedReal& parsed) {
  if (parsed.code != 0) return Refuse(field, RefusedTextHint(field.Text()));
  return true;
}

bool AcceptsNumber(Field& field, const ParsedReal& parsed, FieldLimit limit) {
  return AcceptsNumber(field, parsed) && AcceptsValue(field, parsed.value, limit);
}

// A value the rule took from a text that is no number (0 from an empty field) is refused for
// that text, which is what the student has to mend.
bool AcceptsValue(Field& field, double value, FieldLimit limit) {
  if (WithinLimit(value, limit)) return true;
  const std::string text = field.Text();
  if (ParseReal(text).code != 0) return Refuse(field, RefusedTextHint(text));
  return Refuse(field, OutOfLimitHint(limit, RealToText(limit.value, ".")));
}

bool AcceptsValue(Field& field, double value, FieldLimit limit, const Field& boundField) {
  if (!boundField.Hidden()) return AcceptsValue(field, value, limit);
  if (WithinLimit(value, limit)) return true;
  const std::string text = field.Text();
  if (ParseReal(text).code != 0) return Refuse(field, RefusedTextHint(text));
  return Refuse(field, OutOfLimitHint(limit, boundField.ShownText()));
}

bool AcceptsPointCount(Field& field, double span, double step) {
  if (FitsPointBudget(span, step)) return true;
  return Refuse(field, PointBudgetHint(EstimatedPoints(span, step)));
}

void NoteReading(Field& field, const ParsedReal& parsed) {
  if (!currentRun || parsed.code == 0) return;
  currentRun->Note(field, ReadingHint(field.Text(), parsed));
}

FieldRefusals::Run::Run(FieldRefusals& refusals, const char* routine)
    : refusals_(refusals), routine_(routine), outer_(currentRun) {
  currentRun = this;
}

std::string* FieldRefusals::Run::HintOf(Field& field) {
  for (auto& [hinted, hint] : hints_) {
    if (hinted == &field) return &hint;
  }
  return nullptr;
}

// The first refusal stops the run; a field it names says why it was refused, not how it was read.
void FieldRefusals::Run::Refuse(Field& field, const std::string& hint) {
  if (refused_) return;
  refused_ = true;
  refusedField_ = &field;
  if (std::string* known = HintOf(field)) {
    *known = hint;
    return;
  }
  hints_.emplace_back(&field, hint);
}

void FieldRefusals::Run::Note(Field& field, const std::string& hint) {
  if (refused_ || HintOf(field)) return;
  hints_.emplace_back(&field, hint);
}

RoutineOutcome FieldRefusals::Run::Refusal() const {
  if (!refused_) return {};
  for (const auto& [field, hint] : hints_) {
    if (field != refusedField_) continue;
    return {.refusedField = field->Name(), .refusal = field->Hidden() ? kHiddenRefusal : hint};
  }
  return {};
}

FieldRefusals::Run::~Run() {
  currentRun = outer_;
  std::vector<Field*>& marked = refusals_.marked_[routine_];
  for (Field* field : marked) {
    if (!HintOf(*field)) field->SetRefusal({});
  }
  marked.clear();
  for (auto& [field, hint] : hints_) {
    field->SetRefusal(hint);
    marked.push_back(field);
  }
}
