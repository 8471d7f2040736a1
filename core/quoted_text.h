#pragma once

#include <string>
#include <string_view>
#include <variant>

// A text in double quotes as a setup file holds it: a backslash escapes a quote, a backslash and
// the control characters (\t, \n, \r, \xHH for ASCII), so every UTF-8 text fits on one line.
void AppendQuoted(std::string& out, std::string_view text);

struct QuotedRefusal {
  std::string message;  // in Russian, without the line
};
// Reads one quoted text that must fill the whole of `value`, quotes included; `whose` names the
// text in a refusal («в тексте поля»), empty for «в тексте».
std::variant<std::string, QuotedRefusal> ReadQuoted(std::string_view value,
                                                    std::string_view whose = {});
