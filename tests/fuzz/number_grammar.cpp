#include "number_grammar.h"

#include <regex>

namespace {

const std::regex kLead("^ *[+-]?");
const std::regex kValidRest("^[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?$");
// Every prefix of a valid text has this form, and every prefix of a text of this form has it too.
// Each part is optional and greedy, so the match at the start of a text is its longest such
// prefix.
const std::regex kValidPrefix("^ *[+-]?[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]*)?");

}  // namespace

bool ValidNumberText(const std::string& text) {
  std::smatch lead;
  std::regex_search(text, lead, kLead);
  const std::string rest = text.substr(static_cast<std::size_t>(lead.length()));
  return !rest.empty() && std::regex_match(rest, kValidRest);
}

std::size_t LongestValidPrefix(const std::string& text) {
  std::smatch prefix;
  std::regex_search(text, prefix, kValidPrefix);
  return static_cast<std::size_t>(prefix.length());
}
