#include "script_verbs.h"

#include <charconv>
#include <locale>
#include <sstream>

#include "typed_quantity.h"

namespace {

// The arguments after the target: an arrow or a key name, then an optional repeat count.
std::optional<std::string> CheckArrow(const Arguments& arguments) {
  // Indexing is sound because the `click` row demands at least two arguments and the reader counts
  // them before calling this.
  const std::string& arrow = arguments[1];
  if (arrow != "up" && arrow != "down") return "arrow must be up or down";
  if (!Repeats(arguments, 2)) return "bad repeat count";
  return std::nullopt;
}

std::optional<std::string> CheckKey(const Arguments& arguments) {
  if (!KeyByName(arguments[1])) return "unknown key " + arguments[1];
  if (!Repeats(arguments, 2)) return "bad repeat count";
  return std::nullopt;
}

// A cursor's letter and the x it goes to, in the axis's units.
std::optional<std::string> CheckCursorArguments(const Arguments& arguments) {
  if (arguments[1] != "A" && arguments[1] != "B") return std::string("cursor must be A or B");
  // The number is only tested here; the command keeps its text.
  if (!ScriptReal(arguments[2])) return "bad number " + arguments[2];
  return std::nullopt;
}

// A task's number from 1 and the number a student enters.
std::optional<std::string> CheckAnswerArguments(const Arguments& arguments) {
  const std::optional<double> task = ScriptReal(arguments[0]);
  // Range first: a number past int's would make the cast below undefined.
  if (!task || !(*task >= 1 && *task <= kMostRepeats) || *task != static_cast<int>(*task))
    return "bad task number " + arguments[0];
  const std::string answer = AnswerText(arguments);
  if (!SplitTypedNumber(answer)) return "bad number " + answer;
  return std::nullopt;
}

constexpr Verb kVerbs[] = {
    {"show", VerbId::Show, 1, 1, false, Target::Sheet, true},
    {"click", VerbId::Click, 2, 3, false, Target::Spinner, true, &CheckArrow},
    {"key", VerbId::Key, 2, 3, false, Target::AnyControl, true, &CheckKey},
    {"type", VerbId::Type, 2, 2, true, Target::Field, true},
    {"paste", VerbId::Paste, 2, 2, true, Target::Field, true},
    {"clear", VerbId::Clear, 1, 1, false, Target::Field, true},
    {"press", VerbId::Press, 1, 1, false, Target::Button, true},
    {"dblclick", VerbId::DoubleClick, 1, 1, false, Target::Chart, true},
    {"print", VerbId::Print, 1, 1, false, Target::Field, false},
    {"hint", VerbId::Hint, 1, 1, false, Target::Field, false},
    {"count", VerbId::Count, 1, 1, false, Target::Series, false},
    {"dump", VerbId::Dump, 1, 1, false, Target::Series, false},
    {"calls", VerbId::Calls, 0, 0, false, Target::Nothing, false},
    {"faults", VerbId::Faults, 0, 0, false, Target::Nothing, false},
    {"visible", VerbId::Visible, 1, 1, false, Target::Window, false},
    {"window", VerbId::Window, 0, 0, false, Target::Nothing, false},
    {"save-setup", VerbId::SaveSetup, 1, 1, false, Target::Nothing, false},
    {"open-setup", VerbId::OpenSetup, 1, 1, false, Target::Nothing, false},
    {"cursor", VerbId::Cursor, 3, 3, false, Target::Chart, true, &CheckCursorArguments},
    {"cursors", VerbId::Cursors, 1, 1, false, Target::Chart, false},
    {"measure", VerbId::Measure, 1, 1, false, Target::Chart, false},
    {"export", VerbId::Export, 2, 2, false, Target::Chart, false},
    {"export-page", VerbId::ExportPage, 1, 1, false, Target::Nothing, false},
    {"lesson", VerbId::Lesson, 0, 0, false, Target::Nothing, false},
    {"answer", VerbId::Answer, 2, 3, false, Target::Nothing, false, &CheckAnswerArguments},
    {"formulas", VerbId::Formulas, 0, 1, false, Target::Window, false},
};

// Matching is exact, including case, so "up" is an arrow for `click` but not a key for `key`.
constexpr std::pair<const char*, ScriptKey> kKeys[] = {
    {"Backspace", ScriptKey::Backspace},
    {"Delete", ScriptKey::Delete},
    {"Left", ScriptKey::Left},
    {"Right", ScriptKey::Right},
    {"Home", ScriptKey::Home},
    {"End", ScriptKey::End},
    {"Up", ScriptKey::Up},
    {"Down", ScriptKey::Down},
    {"Return", ScriptKey::Return},
    {"Enter", ScriptKey::Enter},
    {"Escape", ScriptKey::Escape},
    {"Tab", ScriptKey::Tab},
    {"Space", ScriptKey::Space},
};

}  // namespace

std::string AnswerText(const std::vector<std::string>& arguments) {
  std::string text = arguments.size() > 1 ? arguments[1] : std::string();
  if (arguments.size() > 2) text += ' ' + arguments[2];
  return text;
}

const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : kVerbs) {
    if (name == verb.name) return &verb;
  }
  return nullptr;
}

std::optional<int> Repeats(const Arguments& arguments, std::size_t index) {
  // index is where the count would stand: "click X up" has two arguments, so index 2 is past the
  // end and the count is 1.
  if (arguments.size() <= index) return 1;
  const std::string& text = arguments[index];
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be digits: "12x" stops early, an empty text or "+3" does not parse, and a
  // value too large for int reports an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Zero is allowed, and so is kMostRepeats itself.
  if (count < 0 || count > kMostRepeats) return std::nullopt;
  return count;
}

std::optional<ScriptKey> KeyByName(std::string_view name) {
  for (const auto& [keyName, key] : kKeys) {
    if (name == keyName) return key;
  }
  return std::nullopt;
}

const char* KeyName(ScriptKey key) {
  for (const auto& [keyName, named] : kKeys) {
    if (named == key) return keyName;
  }
  return "";
}

std::optional<double> ScriptReal(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  // Anything left over refuses the text: "1,5" reads 1 and stops at the comma. fail() has to be
  // asked before peek(), because peeking at a stream already at its end sets the fail bit even
  // after a good number.
  if (text.empty() || stream.fail() || stream.peek() != std::char_traits<char>::eof())
    return std::nullopt;
  return value;
}
