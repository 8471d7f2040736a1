#include "field_refusal.h"

namespace {

// The run whose checks are being made; checks outside a routine record nothing.
FieldRefusals::Run* currentRun = nullptr;

bool Refuse(Field& field, const std::string& hint) {
  if (currentRun) currentRun->Refuse(field, hint);
  return false;
}

}  // namespace

bool AcceptsNumber(Field& field, const ParsedReal& parsed) {
  if (parsed.code != 0) return Refuse(field, NotANumberHint(field.Text()));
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
  if (ParseReal(text).code != 0) return Refuse(field, NotANumberHint(text));
  return Refuse(field, OutOfLimitHint(limit, RealToText(limit.value, ".")));
}

FieldRefusals::Run::Run(FieldRefusals& refusals, const char* routine)
    : refusals_(refusals), routine_(routine), outer_(currentRun) {
  currentRun = this;
}

void FieldRefusals::Run::Refuse(Field& field, const std::string& hint) {
  if (field_) return;
  field_ = &field;
  hint_ = hint;
}

FieldRefusals::Run::~Run() {
  currentRun = outer_;
  Field*& marked = refusals_.marked_[routine_];
  if (marked && marked != field_) marked->SetRefusal({});
  marked = field_;
  if (field_) field_->SetRefusal(hint_);
}
