#include "script_reader.h"

namespace {

bool Fits(Target target, ControlKind kind) {
  switch (target) {
    case Target::Sheet:
      return kind == ControlKind::Sheet;
    case Target::Spinner:
      return kind == ControlKind::Spinner;
    case Target::Field:
      return kind == ControlKind::Field;
    case Target::Button:
      return kind == ControlKind::Button;
    case Target::Chart:
      return kind == ControlKind::Chart;
    default:
      return kind != ControlKind::None && kind != ControlKind::Series &&
             kind != ControlKind::Window;
  }
}

std::optional<std::string> CheckTarget(const Verb& verb, const std::string& target,
                                       const ControlKindOf& kindOf) {
  switch (verb.target) {
    case Target::Nothing:
      return std::nullopt;
    case Target::Series:
      if (kindOf(target) == ControlKind::Series) return std::nullopt;
      return "no series \"" + target + "\"";
    case Target::Window:
      if (kindOf(target) == ControlKind::Window) return std::nullopt;
      return "no window \"" + target + "\"";
    default:
      if (Fits(verb.target, kindOf(target))) return std::nullopt;
      return "no control \"" + target + "\" for " + verb.name;
  }
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The words between single spaces, empty ones left out.
Arguments Words(std::string_view line) {
  Arguments words;
  std::size_t start = 0;
  while (start <= line.size()) {
    // Without a further space, find gives npos and the minimum turns it into the line's end. In "a
    // b" the second space is found at start 2, so end equals start and no empty word is added.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) words.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// One line that is neither blank nor a comment: its command, or why it cannot be read.
std::optional<std::string> ReadLine(std::string_view line, const ControlKindOf& kindOf,
                                    ScriptCommand& command) {
  const Arguments words = Words(line);
  const std::string name = words.empty() ? std::string() : words.front();
  command.verb = FindVerb(name);
  if (!command.verb) return "unknown command \"" + name + "\"";
  const Verb& verb = *command.verb;
  if (verb.restIsText) {
    const std::size_t verbEnd = line.find(name) + name.size();
    const std::string_view rest =
        Trimmed(line.substr(verbEnd)).empty() ? std::string_view() : line.substr(verbEnd + 1);
    const std::size_t nameEnd = rest.find(' ');
    if (nameEnd == 0 || nameEnd == std::string_view::npos)
      return name + " needs a field and a text";
    command.arguments = {std::string(rest.substr(0, nameEnd)),
                         std::string(rest.substr(nameEnd + 1))};
  } else {
    command.arguments.assign(words.begin() + 1, words.end());
  }
  const auto count = static_cast<int>(command.arguments.size());
  if (count < verb.minimumArguments) return "missing argument to " + name;
  if (count > verb.maximumArguments) return "extra argument to " + name;
  const std::string target = command.arguments.empty() ? std::string() : command.arguments[0];
  // A target that may be left out is checked only when given.
  const bool leftOut = command.arguments.empty() && verb.minimumArguments == 0;
  if (!leftOut)
    if (auto error = CheckTarget(verb, target, kindOf)) return error;
  if (verb.checkRest) return verb.checkRest(command.arguments);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadScript(std::string_view script, const ControlKindOf& kindOf,
                                      std::vector<ScriptCommand>& commands) {
  int number = 0;
  std::size_t start = 0;
  while (start <= script.size()) {
    const std::size_t end = std::min(script.find('\n', start), script.size());
    std::string_view line = script.substr(start, end - start);
    start = end + 1;
    ++number;
    // Otherwise a script with CRLF line ends would put a carriage return into typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    ScriptCommand command{number, nullptr, {}};
    // The untrimmed line goes in, so that spaces at the end of a typed text survive.
    if (auto error = ReadLine(line, kindOf, command))
      return "line " + std::to_string(number) + ": " + *error;
    commands.push_back(std::move(command));
  }
  return std::nullopt;
}
