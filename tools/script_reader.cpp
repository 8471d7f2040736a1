/*
 * Turns script text into a list of checked commands, so that a misspelt verb, control or key is
 * reported with its line number before anything runs. Each line is matched to a verb's shape,
 * split into arguments accordingly, and then tested against the kind of control the caller's
 * lookup reports. Reading stops at the first bad line. The commands before it are already in the
 * caller's vector, so a returned message means the list is incomplete.
 */
#include "script_reader.h"

#include <QMetaEnum>

namespace {

// Argument counts leave out the verb but include the control name.
struct VerbShape {
  const char* verb;
  int minimumArguments;
  int maximumArguments;
  bool restIsText;  // the last argument is the rest of the line after one space
};

constexpr VerbShape kVerbs[] = {
    {"show", 1, 1, false},   {"click", 2, 3, false},    {"key", 2, 3, false},
    {"type", 2, 2, true},    {"paste", 2, 2, true},     {"clear", 1, 1, false},
    {"press", 1, 1, false},  {"dblclick", 1, 1, false}, {"print", 1, 1, false},
    {"count", 1, 1, false},  {"dump", 1, 1, false},     {"calls", 0, 0, false},
    {"faults", 0, 0, false}, {"visible", 1, 1, false},  {"window", 0, 0, false},
};

// Matching is case-sensitive; null means the verb is unknown.
const VerbShape* FindVerb(const QString& verb) {
  for (const VerbShape& shape : kVerbs) {
    if (verb == QLatin1String(shape.verb)) return &shape;
  }
  return nullptr;
}

// The kind of control each verb acts on; key takes any control.
bool Fits(const QString& verb, ControlKind kind) {
  if (verb == "show") return kind == ControlKind::Sheet;
  if (verb == "click") return kind == ControlKind::Spinner;
  if (verb == "type" || verb == "paste" || verb == "clear" || verb == "print")
    return kind == ControlKind::Field;
  if (verb == "press") return kind == ControlKind::Button;
  if (verb == "dblclick") return kind == ControlKind::Chart;
  // A series can be counted and dumped but takes no keys, so it is excluded along with names that
  // match nothing.
  if (verb == "key") return kind != ControlKind::None && kind != ControlKind::Series;
  return false;
}

}  // namespace

// Takes Qt's own enumerator name without its prefix, in exact case: "Up" finds Key_Up, "up" finds
// nothing.
std::optional<Qt::Key> KeyByName(const QString& name) {
  bool found = false;
  const int value = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + name).toLatin1(), &found);
  if (!found) return std::nullopt;
  return static_cast<Qt::Key>(value);
}

// A missing count means one, while 0 is accepted as given. Text that is no whole number, a
// negative count or one above kMostRepeats gives nullopt.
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
    // A script with Windows line ends would otherwise carry the carriage return into its last
    // argument, and so into typed text.
    if (line.endsWith('\r')) line.chop(1);
    const int number = index + 1;
    auto fail = [number](const QString& message) {
      return QString("line %1: %2").arg(number).arg(message);
    };
    // A # starts a comment just at the head of a line; further on it is ordinary text, which a
    // field may need to receive.
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;

    ScriptCommand command{number, line.section(' ', 0, 0, QString::SectionSkipEmpty), {}};
    const VerbShape* shape = FindVerb(command.verb);
    if (!shape) return fail("unknown command \"" + command.verb + "\"");
    if (shape->restIsText) {
      const qsizetype verbEnd = line.indexOf(command.verb) + command.verb.size();
      // Exactly one space is dropped after the verb and one after the name, so the text keeps its
      // own: "paste Edit1  5" pastes " 5".
      const QString rest =
          line.mid(verbEnd).trimmed().isEmpty() ? QString() : line.mid(verbEnd + 1);
      const qsizetype nameEnd = rest.indexOf(' ');
      // Zero means a second space before the name, and -1 that no space follows it. A name with
      // one trailing space passes, with an empty text.
      if (nameEnd <= 0) return fail(command.verb + " needs a field and a text");
      command.arguments << rest.left(nameEnd) << rest.mid(nameEnd + 1);
    } else {
      command.arguments = line.split(' ', Qt::SkipEmptyParts).mid(1);
    }
    const auto count = command.arguments.size();
    // These bounds must come before the checks below, which index the second argument of click and
    // key directly.
    if (count < shape->minimumArguments) return fail("missing argument to " + command.verb);
    if (count > shape->maximumArguments) return fail("extra argument to " + command.verb);

    // Empty for verbs without arguments, such as calls; the count test below keeps them away from
    // the control lookup.
    const QString& target = command.arguments.value(0);
    const QString& verb = command.verb;
    if (verb == "count" || verb == "dump") {
      if (kindOf(target) != ControlKind::Series) return fail("no series \"" + target + "\"");
    } else if (verb == "visible") {
      if (target != "Form1" && target != "Form2" && target != "Form3")
        return fail("no window \"" + target + "\"");
    } else if (count > 0) {
      if (!Fits(verb, kindOf(target))) return fail("no control \"" + target + "\" for " + verb);
    }
    if (verb == "click") {
      const QString& arrow = command.arguments[1];
      if (arrow != "up" && arrow != "down") return fail("arrow must be up or down");
      if (!Repeats(command.arguments, 2)) return fail("bad repeat count");
    }
    if (verb == "key") {
      if (!KeyByName(command.arguments[1])) return fail("unknown key " + command.arguments[1]);
      if (!Repeats(command.arguments, 2)) return fail("bad repeat count");
    }
    commands.push_back(command);
  }
  return std::nullopt;
}
