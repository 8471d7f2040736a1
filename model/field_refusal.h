#pragma once

#include <map>
#include <string>

#include "field.h"
#include "field_limit.h"
#include "parse_real.h"

// A routine's checks on its fields. Each check passes or refuses exactly as the routine's own test
// would; a refusal is also recorded for the run in progress, so that the field which stopped the
// run can say why.
bool AcceptsNumber(Field& field, const ParsedReal& parsed);
// Bounds are written with the point the fields are read with, whatever the locale.
bool AcceptsNumber(Field& field, const ParsedReal& parsed, FieldLimit limit);
// The value alone, for a check that does not look at the parse code.
bool AcceptsValue(Field& field, double value, FieldLimit limit);

// The fields the routines' checks refused: one mark per routine, on the field that stopped its
// last run, with a short hint. The mark goes when a run passes the checks.
class FieldRefusals {
 public:
  // Collects the refusal of one run from construction to destruction, then moves the mark.
  class Run {
   public:
    Run(FieldRefusals& refusals, const char* routine);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Refuse(Field& field, const std::string& hint);

   private:
    FieldRefusals& refusals_;
    std::string routine_;
    Run* outer_;
    Field* field_ = nullptr;
    std::string hint_;
  };

 private:
  std::map<std::string, Field*> marked_;
};
