#pragma once

#include <string_view>

// A line in the student's words, in Russian, for a fault message's standard text; the standard
// text itself stays as the platform shows it. Empty for a text that is not a fault's.
std::string_view FaultExplanation(std::string_view standardText);
