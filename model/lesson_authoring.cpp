#include "lesson_authoring.h"

#include "base64url.h"
#include "field_names.h"

std::vector<HideChoice> HideChoices(const Lab& lab, const std::string& sheet) {
  std::vector<HideChoice> choices;
  const CircuitPage* page = lab.PageOn(sheet);
  if (!page) return choices;
  const PageDescription& description = page->Description();
  for (const FieldDescription& field : description.fields) {
    std::string words = FieldAccessibleName(description, field.name);
    choices.push_back({field.name, words.empty() ? std::string(field.name) : words});
  }
  return choices;
}

std::string LessonFileText(const LabSetup& setup, const Lesson& lesson) {
  SetupState state = setup.Capture();
  state.lesson = lesson;
  return WriteSetup(state, setup.Catalogue());
}

namespace {

constexpr std::string_view kLessonFragment = "#lesson=";

}  // namespace

std::string LessonLinkFragment(std::string_view fileText) {
  return std::string(kLessonFragment) + EncodeBase64Url(fileText);
}

std::optional<std::string_view> LessonOfFragment(std::string_view fragment) {
  if (!fragment.starts_with(kLessonFragment)) return std::nullopt;
  return fragment.substr(kLessonFragment.size());
}
