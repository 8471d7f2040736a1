/*
 * Works out the result of one arrow click as plain values: start from the typed text if usable,
 * else from the stored position, then step and clamp to the range.
 */
#include "spinner_rule.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars takes no leading plus, so it is stepped over here.
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return std::nullopt;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Leftover text, as in "20a", or a number too big for int counts as no number.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int AdoptedPosition(const SpinnerSettings& spinner, std::string_view editableAssociateText) {
  const auto typed = WholeNumber(editableAssociateText);
  if (typed && *typed >= spinner.min && *typed <= spinner.max) return *typed;
  return spinner.position;
}

std::optional<int> SpinnerClick(const SpinnerSettings& spinner, Arrow arrow,
                                std::optional<std::string_view> editableAssociateText) {
  const int position =
      editableAssociateText ? AdoptedPosition(spinner, *editableAssociateText) : spinner.position;
  const long step = arrow == Arrow::Up ? spinner.increment : -spinner.increment;
  const long moved = std::clamp<long>(position + step, spinner.min, spinner.max);
  // Compared with the adopted position, not the stored one: with max 100, a step of 5 takes 98 to
  // 100, but a typed 100 cannot go up.
  if (moved == position) return std::nullopt;
  return static_cast<int>(moved);
}

std::string PositionText(int position) {
  return std::to_string(position);
}
