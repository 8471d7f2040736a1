#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The verbs of the scripted-session language: one table that both the reader and the players use.
enum class VerbId {
  Show,
  Click,
  Key,
  Type,
  Paste,
  Clear,
  Press,
  DoubleClick,
  Print,
  Hint,
  Count,
  Dump,
  Calls,
  Faults,
  Visible,
  Window,
  SaveSetup,
  OpenSetup,
  Cursor,
  Cursors,
  Measure,
  Export,
  ExportPage,
  Lesson,
  Answer,
  Formulas,
};

// What a verb's first argument must name.
enum class Target { Nothing, Sheet, Spinner, Field, Button, Chart, AnyControl, Series, Window };

using Arguments = std::vector<std::string>;

struct Verb {
  const char* name;
  VerbId id;
  int minimumArguments;
  int maximumArguments;
  bool restIsText;  // the last argument is the rest of the line after one space
  Target target;
  bool makesCurrent;  // an action first brings the control's page up; a reading does not
  // Checks the arguments after the target; the reason when they are wrong.
  std::optional<std::string> (*checkRest)(const Arguments&) = nullptr;
};

const Verb* FindVerb(std::string_view name);

// The most repeats one click or key command may ask for: more than any spinner has positions.
inline constexpr int kMostRepeats = 10000;

// The repeat count of a click or key command (1 when not given).
std::optional<int> Repeats(const Arguments& arguments, std::size_t index);

// The answer of `answer N VALUE` as typed: "5" or "5 мА", its unit a word of its own or not.
std::string AnswerText(const std::vector<std::string>& arguments);

// A number as a script writes it, with a point whatever the locale.
std::optional<double> ScriptReal(const std::string& text);

// The keys a script may press, by the names it writes them with ("Up", "Backspace").
enum class ScriptKey {
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Up,
  Down,
  Return,
  Enter,
  Escape,
  Tab,
  Space,
};
std::optional<ScriptKey> KeyByName(std::string_view name);
// The name a script writes the key with, which is also its Qt name without "Key_".
const char* KeyName(ScriptKey key);
