#include "script_reader.h"

#include <QMetaEnum>

namespace {

// What a verb's first argument must name.
enum class Target { Nothing, Sheet, Spinner, Field, Button, Chart, AnyControl, Series, Window };

// The arguments after the target: an arrow or a key name, then an optional repeat count.
std::optional<QString> CheckArrow(const QStringList& arguments) {
  const QString& arrow = arguments[1];
  if (arrow != "up" && arrow != "down") return "arrow must be up or down";
  if (!Repeats(arguments, 2)) return "bad repeat count";
  return std::nullopt;
}

std::optional<QString> CheckKey(const QStringList& arguments) {
  if (!KeyByName(arguments[1])) return "unknown key " + arguments[1];
  if (!Repeats(arguments, 2)) return "bad repeat count";
  return std::nullopt;
}

// A cursor's letter and the x it goes to, in the axis's units.
std::optional<QString> CheckCursorArguments(const QStringList& arguments) {
  if (arguments[1] != "A" && arguments[1] != "B") return QString("cursor must be A or B");
  bool isNumber = false;
  arguments[2].toDouble(&isNumber);
  if (!isNumber) return "bad number " + arguments[2];
  return std::nullopt;
}

struct VerbGrammar {
  const char* name;
  int minimumArguments;
  int maximumArguments;
  bool restIsText;  // the last argument is the rest of the line after one space
  Target target;
  std::optional<QString> (*checkRest)(const QStringList&) = nullptr;
};

constexpr VerbGrammar kVerbs[] = {
    {"show", 1, 1, false, Target::Sheet},
    {"click", 2, 3, false, Target::Spinner, &CheckArrow},
    {"key", 2, 3, false, Target::AnyControl, &CheckKey},
    {"type", 2, 2, true, Target::Field},
    {"paste", 2, 2, true, Target::Field},
    {"clear", 1, 1, false, Target::Field},
    {"press", 1, 1, false, Target::Button},
    {"dblclick", 1, 1, false, Target::Chart},
    {"print", 1, 1, false, Target::Field},
    {"count", 1, 1, false, Target::Series},
    {"dump", 1, 1, false, Target::Series},
    {"calls", 0, 0, false, Target::Nothing},
    {"faults", 0, 0, false, Target::Nothing},
    {"visible", 1, 1, false, Target::Window},
    {"window", 0, 0, false, Target::Nothing},
    {"save-setup", 1, 1, false, Target::Nothing},
    {"open-setup", 1, 1, false, Target::Nothing},
    {"cursor", 3, 3, false, Target::Chart, &CheckCursorArguments},
    {"cursors", 1, 1, false, Target::Chart},
    {"measure", 1, 1, false, Target::Chart},
    {"export", 2, 2, false, Target::Chart},
    {"export-page", 1, 1, false, Target::Nothing},
};

const VerbGrammar* FindVerb(const QString& verb) {
  for (const VerbGrammar& grammar : kVerbs) {
    if (verb == QLatin1String(grammar.name)) return &grammar;
  }
  return nullptr;
}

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
      return kind != ControlKind::None && kind != ControlKind::Series;
  }
}

std::optional<QString> CheckTarget(const VerbGrammar& verb, const QString& target,
                                   const ControlKindOf& kindOf) {
  switch (verb.target) {
    case Target::Nothing:
      return std::nullopt;
    case Target::Series:
      if (kindOf(target) == ControlKind::Series) return std::nullopt;
      return "no series \"" + target + "\"";
    case Target::Window:
      if (target == "Form1" || target == "Form2" || target == "Form3") return std::nullopt;
      return "no window \"" + target + "\"";
    default:
      if (Fits(verb.target, kindOf(target))) return std::nullopt;
      return "no control \"" + target + "\" for " + verb.name;
  }
}

// One line that is neither blank nor a comment: its command, or why it cannot be read.
std::optional<QString> ReadLine(const QString& line, const ControlKindOf& kindOf,
                                ScriptCommand& command) {
  command.verb = line.section(' ', 0, 0, QString::SectionSkipEmpty);
  const VerbGrammar* verb = FindVerb(command.verb);
  if (!verb) return "unknown command \"" + command.verb + "\"";
  if (verb->restIsText) {
    const qsizetype verbEnd = line.indexOf(command.verb) + command.verb.size();
    const QString rest = line.mid(verbEnd).trimmed().isEmpty() ? QString() : line.mid(verbEnd + 1);
    const qsizetype nameEnd = rest.indexOf(' ');
    if (nameEnd <= 0) return command.verb + " needs a field and a text";
    command.arguments << rest.left(nameEnd) << rest.mid(nameEnd + 1);
  } else {
    command.arguments = line.split(' ', Qt::SkipEmptyParts).mid(1);
  }
  const auto count = command.arguments.size();
  if (count < verb->minimumArguments) return "missing argument to " + command.verb;
  if (count > verb->maximumArguments) return "extra argument to " + command.verb;
  if (auto error = CheckTarget(*verb, command.arguments.value(0), kindOf)) return error;
  if (verb->checkRest) return verb->checkRest(command.arguments);
  return std::nullopt;
}

}  // namespace

std::optional<Qt::Key> KeyByName(const QString& name) {
  bool found = false;
  const int value = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + name).toLatin1(), &found);
  if (!found) return std::nullopt;
  return static_cast<Qt::Key>(value);
}

std::optional<int> Repeats(const QStringList& arguments, int index) {
  if (arguments.size() <= index) return 1;
  bool ok = false;
  const int count = arguments[index].toInt(&ok);
  if (!ok || count < 0 || count > kMostRepeats) return std::nullopt;
  return count;
}

std::optional<QString> ReadScript(const QString& script, const ControlKindOf& kindOf,
                                  std::vector<ScriptCommand>& commands) {
  const QStringList lines = script.split('\n');
  for (int index = 0; index < lines.size(); ++index) {
    QString line = lines[index];
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;
    ScriptCommand command{index + 1, {}, {}};
    if (auto error = ReadLine(line, kindOf, command))
      return QString("line %1: %2").arg(index + 1).arg(*error);
    commands.push_back(command);
  }
  return std::nullopt;
}
