#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "field.h"
#include "field_limit.h"
#include "parse_real.h"
#include "routine_record.h"

// A routine's checks on its fields. Each check passes or refuses exactly as the routine's own test
// would; a refusal is also recorded for the run in progress, so that the field which stopped the
// run can say why.
bool AcceptsNumber(Field& field, const ParsedReal& parsed);
// Bounds are written with the point the fields are read with, whatever the locale.
bool AcceptsNumber(Field& field, const ParsedReal& parsed, FieldLimit limit);
// The value alone, for a check that does not look at the parse code.
bool AcceptsValue(Field& field, double value, FieldLimit limit);
// A bound that is another field's value: the hint writes «?» for it while a lesson hides that
// field, so that the field beside it does not tell the hidden number.
bool AcceptsValue(Field& field, double value, FieldLimit limit, const Field& boundField);
// The point budget for a loop from 0 to `span` by `step`; `field` is the one that set the span.
bool AcceptsPointCount(Field& field, double span, double step);

// A text the routine goes on with although the rule read it only in part: the field says how it
// was read. Outside a routine nothing is recorded.
void NoteReading(Field& field, const ParsedReal& parsed);

// The fields the routines' checks refused or read only in part: per routine, the field that
// stopped its last run and those whose text it took in part, each with a short hint. A mark goes
// when a run no longer has a reason for it.
class FieldRefusals {
 public:
  // Collects the hints of one run from construction to destruction, then moves the marks.
  class Run {
   public:
    Run(FieldRefusals& refusals, const char* routine);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Refuse(Field& field, const std::string& hint);
    void Note(Field& field, const std::string& hint);
    // The check that stopped this run so far: its field's name and hint, both empty when none.
    RoutineOutcome Refusal() const;

   private:
    std::string* HintOf(Field& field);

    FieldRefusals& refusals_;
    std::string routine_;
    Run* outer_;
    bool refused_ = false;
    Field* refusedField_ = nullptr;
    std::vector<std::pair<Field*, std::string>> hints_;
  };

 private:
  std::map<std::string, std::vector<Field*>> marked_;
};
