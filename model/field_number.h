#pragma once

#include <string>

#include "field.h"
#include "field_refusal.h"
#include "parse_real.h"
#include "spinner_rule.h"

// A field's text by the number rules every recompute routine reads its fields with.
inline ParsedReal ParseField(const Field& field) {
  return ParseReal(field.Text());
}

// The number alone, for a field whose parse code the routine does not look at; a text read only
// in part says so beside the field.
inline double FieldNumber(Field& field) {
  const ParsedReal parsed = ParseField(field);
  NoteReading(field, parsed);
  return parsed.value;
}

// A free spinner's move: the field's number (its parse code is not looked at) goes up or down by
// the step and is written back with the locale's decimal point, which raises the field's change
// event if the text changes.
inline void StepFieldNumber(Field& field, Arrow arrow, double step,
                            const std::string& decimalPoint) {
  const double number = FieldNumber(field);
  const double moved = arrow == Arrow::Up ? number + step : number - step;
  field.SetText(RealToText(moved, decimalPoint));
}
