#pragma once

#include "controls.h"
#include "parse_real.h"

// A field's text by the number rules every recompute routine reads its fields with.
inline ParsedReal ParseField(const MaskEdit& field) {
  return ParseReal(field.Text().toStdString());
}

// The number alone, for a field whose parse code the routine does not look at.
inline double FieldNumber(const MaskEdit& field) {
  return ParseField(field).value;
}
