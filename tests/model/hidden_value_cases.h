#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "lab.h"

// Every field of every page hidden in turn by a lesson, at two values the page computes with, so
// that a reading which changes with the hidden value is caught wherever it comes from.
struct HiddenValueCase {
  std::string sheet{};
  std::string field{};
  std::string spinner;               // the spinner that steps the field; empty for none
  std::array<std::string, 2> texts;  // the field's two values
  std::array<int, 2> positions{};    // an associated spinner's, beside its field's number
  bool associated = false;
};

std::vector<HiddenValueCase> HiddenValueCases();

// Opens the case's page with its field at value `which` (0 or 1) and the page's curves drawn, as
// a student's lesson that hides the field with its spinner free, or as a plain setup.
void OpenCase(Lab& lab, const HiddenValueCase& hidden, int which, bool asLesson);

// Steps the case's spinner `times` times, up where an associated spinner has room for it.
void StepUnseen(Lab& lab, const HiddenValueCase& hidden, int times);

// What the model lets anyone read on the case's page: every field's shown text, hint and name,
// every spinner's shown position and names, each chart's name and the heading of its curves'
// table, the formula panel of the page and its waveform windows in plain text, MathML and LaTeX,
// and the setup a student would save. The curves themselves, and what reads them (the readout,
// the cursors, the measurements, the table's rows), follow the hidden value as the circuit does.
std::map<std::string, std::string> ModelReadings(Lab& lab, const HiddenValueCase& hidden);

// The keys of two readings that differ, for a message.
std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b);
