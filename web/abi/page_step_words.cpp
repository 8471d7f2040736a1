#include "page_step_words.h"

std::optional<PageStep> PageStepNamed(std::string_view name) {
  if (name == "next") return PageStep::Next;
  if (name == "previous") return PageStep::Previous;
  if (name == "first") return PageStep::First;
  if (name == "last") return PageStep::Last;
  return std::nullopt;
}
