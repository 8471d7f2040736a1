#pragma once

#include <string_view>

// The title of every error box the program shows.
inline constexpr std::string_view kErrorTitle = "Ошибка";

// A line in the student's words, in Russian, for a fault message's standard text; the standard
// text itself stays as the platform shows it. Empty for a text that is not a fault's.
std::string_view FaultExplanation(std::string_view standardText);

// What every shell's error box shows for a fault: its title, the main text a student reads first,
// and the platform's standard text word for word on a line of its own beneath it (empty when the
// main text already is that standard text, for a fault with no explanation).
struct FaultMessage {
  std::string_view title;
  std::string_view text;
  std::string_view standardLine;
};

FaultMessage DescribeFault(std::string_view standardText);
