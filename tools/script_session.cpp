/*
 * Turns a text script into checked commands and plays them on the application's windows. Parse
 * matches the verb of a line against a table of argument counts and resolves its target, so that
 * Execute can cast controls and unwrap optionals without testing them again; commands must
 * therefore come from a Parse over the same windows. Run executes them in order, sending mouse and
 * key events through QTest and letting the event loop catch up between steps. Faults that Form1
 * reports meanwhile gather in the session until a faults command prints and clears them.
 */
#include "script_session.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QTest>
#include <cstdio>
#include <ostream>

#include "chart.h"
#include "controls.h"
#include "lab_script_verbs.h"

namespace {

// The counts leave out the verb itself but include the target: click takes a control, an arrow and
// an optional repeat count, hence 2 to 3.
struct VerbShape {
  const char* verb;
  int minimumArguments;
  int maximumArguments;
  bool restIsText;  // the last argument is the rest of the line after one space
};

constexpr VerbShape kVerbs[] = {
    {"show", 1, 1, false},        {"click", 2, 3, false},      {"key", 2, 3, false},
    {"type", 2, 2, true},         {"paste", 2, 2, true},       {"clear", 1, 1, false},
    {"press", 1, 1, false},       {"dblclick", 1, 1, false},   {"print", 1, 1, false},
    {"count", 1, 1, false},       {"dump", 1, 1, false},       {"calls", 0, 0, false},
    {"faults", 0, 0, false},      {"visible", 1, 1, false},    {"window", 0, 0, false},
    {"save-setup", 1, 1, false},  {"open-setup", 1, 1, false}, {"cursor", 3, 3, false},
    {"cursors", 1, 1, false},     {"measure", 1, 1, false},    {"export", 2, 2, false},
    {"export-page", 1, 1, false},
};

// Matches the whole verb, case included. The result points into the static table, so it stays
// valid; null means the verb is unknown.
const VerbShape* FindVerb(const QString& verb) {
  for (const VerbShape& shape : kVerbs) {
    if (verb == QLatin1String(shape.verb)) return &shape;
  }
  return nullptr;
}

// Looks the name up in Qt's own enum metadata, so "Return" becomes Key_Return. Spelling and case
// must match the enumerator.
std::optional<Qt::Key> KeyByName(const QString& name) {
  bool found = false;
  const int value = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + name).toLatin1(), &found);
  if (!found) return std::nullopt;
  return static_cast<Qt::Key>(value);
}

// Gives 1 when the argument is absent and nothing when it is negative or not a number. Zero is
// accepted and makes the command's loop run no times.
std::optional<int> Repeats(const QStringList& arguments, int index) {
  if (arguments.size() <= index) return 1;
  bool ok = false;
  const int count = arguments[index].toInt(&ok);
  if (!ok || count < 0) return std::nullopt;
  return count;
}

QString Quoted(const QString& text) {
  return '"' + text + '"';
}

}  // namespace

ScriptSession::ScriptSession(Application& windows, std::ostream& out)
    : windows_(windows), out_(out) {
  // The reporter holds a bare this, so the session has to stay alive for as long as Form1 may
  // report a fault.
  windows_.Form1->SetFaultReporter([this](const QString& text) { faults_ << text; });
}

// The prefix with its dot is six characters long, so "Form2.Edit1" is looked up as "Edit1" in
// Form2. A name without either prefix is passed whole to Form1.
QWidget* ScriptSession::Control(const QString& name) const {
  if (name.startsWith("Form2.")) return windows_.Form2->Registry().Find(name.mid(6));
  if (name.startsWith("Form3.")) return windows_.Form3->Registry().Find(name.mid(6));
  return windows_.Form1->Registry().Find(name);
}

Series* ScriptSession::FindSeries(const QString& name) const {
  if (name.startsWith("Form2.")) return windows_.Form2->Registry().FindSeries(name.mid(6));
  if (name.startsWith("Form3.")) return windows_.Form3->Registry().FindSeries(name.mid(6));
  return windows_.Form1->Registry().FindSeries(name);
}

// Stops at the first bad line and returns its message; nothing returned means the whole script was
// accepted. Commands of earlier lines are already in the vector by then, so the result must be
// checked before running them.
std::optional<QString> ScriptSession::Parse(const QString& script,
                                            std::vector<ScriptCommand>& commands) const {
  const QStringList lines = script.split('\n');
  for (int index = 0; index < lines.size(); ++index) {
    QString line = lines[index];
    // A script with CRLF line ends would otherwise carry the '\r' into its last argument or typed
    // text.
    if (line.endsWith('\r')) line.chop(1);
    const int number = index + 1;
    auto fail = [number](const QString& message) {
      return QString("line %1: %2").arg(number).arg(message);
    };
    // Skipped lines still advance the index, so the numbers in messages match the lines of the
    // script.
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;

    ScriptCommand command{number, line.section(' ', 0, 0, QString::SectionSkipEmpty), {}};
    const VerbShape* shape = FindVerb(command.verb);
    if (!shape) return fail("unknown command \"" + command.verb + "\"");
    if (shape->restIsText) {
      const qsizetype verbEnd = line.indexOf(command.verb) + command.verb.size();
      // Only one space is dropped after the verb and one after the name, so further spaces belong
      // to the text. "type Edit1  a b" gives "Edit1" and " a b"; a second space before the name
      // leaves nameEnd at 0 and fails.
      const QString rest =
          line.mid(verbEnd).trimmed().isEmpty() ? QString() : line.mid(verbEnd + 1);
      const qsizetype nameEnd = rest.indexOf(' ');
      if (nameEnd <= 0) return fail(command.verb + " needs a field and a text");
      command.arguments << rest.left(nameEnd) << rest.mid(nameEnd + 1);
    } else {
      // Here runs of spaces count as one separator, and mid(1) drops the verb.
      command.arguments = line.split(' ', Qt::SkipEmptyParts).mid(1);
    }
    const auto count = command.arguments.size();
    if (count < shape->minimumArguments) return fail("missing argument to " + command.verb);
    if (count > shape->maximumArguments) return fail("extra argument to " + command.verb);

    const QString& target = command.arguments.value(0);
    const QString& verb = command.verb;
    // Lab verbs have their own checker, which gets Control as a callback so that it resolves names
    // by the same prefixes.
    if (IsLabVerb(verb)) {
      const auto error =
          CheckLabCommand(command, [this](const QString& name) { return Control(name); });
      if (error) return fail(*error);
    } else if (verb == "count" || verb == "dump") {
      if (!FindSeries(target)) return fail("no series \"" + target + "\"");
    } else if (verb == "visible") {
      if (target != "Form1" && target != "Form2" && target != "Form3")
        return fail("no window \"" + target + "\"");
    } else if (count > 0) {
      QWidget* control = Control(target);
      // A failed name lookup yields null, which every cast here turns into false, so an unknown
      // name and a control of the wrong type share one message. Execute relies on these pairs for
      // its static casts. A new verb that takes a control needs its own line here, or it is
      // refused.
      const bool fits =
          (verb == "show" && dynamic_cast<TabSheet*>(control)) ||
          (verb == "click" && dynamic_cast<UpDown*>(control)) ||
          ((verb == "type" || verb == "paste" || verb == "clear" || verb == "print") &&
           dynamic_cast<MaskEdit*>(control)) ||
          (verb == "press" && dynamic_cast<BitBtn*>(control)) ||
          (verb == "dblclick" && dynamic_cast<Chart*>(control)) || (verb == "key" && control);
      if (!fits) return fail("no control \"" + target + "\" for " + verb);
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

// Climbs from the control to the nearest enclosing sheet and clicks that sheet's tab, as a user
// would have to before reaching the control. A sheet passed in is found at once; a control outside
// any sheet changes nothing.
void ScriptSession::MakeCurrent(QWidget* control) {
  PageControl* pages = windows_.Form1->PageControl1;
  for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
    auto* sheet = dynamic_cast<TabSheet*>(widget);
    if (!sheet) continue;
    if (pages->ActivePage() != sheet)
      QTest::mouseClick(pages, Qt::LeftButton, {}, pages->TabRect(sheet).center());
    return;
  }
}

void ScriptSession::Run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    Execute(command);
    // Lets work queued by one command finish before the next one acts or prints.
    QCoreApplication::processEvents();
  }
}

// The order matters: verbs without a control come first, print reads its field without switching
// pages, and whatever follows MakeCurrent acts on a page already shown.
void ScriptSession::Execute(const ScriptCommand& command) {
  const QString& verb = command.verb;
  const QStringList& arguments = command.arguments;
  const QString target = arguments.value(0);

  if (IsLabVerb(verb)) {
    RunLabCommand(
        command, windows_, out_, [this](const QString& name) { return Control(name); },
        [this](QWidget* control) { MakeCurrent(control); });
    return;
  }
  if (verb == "calls") {
    for (const auto& [routine, calls] : windows_.Form1->RoutineCalls())
      out_ << "calls " << routine << ' ' << calls << '\n';
    return;
  }
  if (verb == "faults") {
    out_ << "faults " << faults_.size() << '\n';
    for (const QString& fault : faults_) out_ << "fault " << Quoted(fault).toStdString() << '\n';
    // Each report covers the time since the previous one, so a second faults command straight
    // after the first prints "faults 0".
    faults_.clear();
    return;
  }
  if (verb == "window") {
    TForm1& form = *windows_.Form1;
    out_ << "caption " << Quoted(form.windowTitle()).toStdString() << '\n';
    out_ << "client " << form.width() << ' ' << form.height() << '\n';
    out_ << "current " << form.PageControl1->ActivePage()->objectName().toStdString() << '\n';
    // A window whose smallest and largest sizes coincide cannot be resized.
    const bool fixed = form.minimumSize() == form.maximumSize();
    out_ << "fixed-size " << (fixed ? "yes" : "no") << '\n';
    const bool onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    out_ << "stay-on-top " << (onTop ? "yes" : "no") << '\n';
    return;
  }
  if (verb == "visible") {
    // Parse admits three window names, so the last branch can only mean Form3.
    QWidget* window = target == "Form1"   ? static_cast<QWidget*>(windows_.Form1.get())
                      : target == "Form2" ? static_cast<QWidget*>(windows_.Form2.get())
                                          : static_cast<QWidget*>(windows_.Form3.get());
    out_ << target.toStdString() << (window->isVisible() ? " visible" : " hidden") << '\n';
    return;
  }
  if (verb == "count" || verb == "dump") {
    const Series* series = FindSeries(target);
    // Both verbs print this line, so a dump starts with the number of points that follow.
    out_ << target.toStdString() << ' ' << series->Count() << '\n';
    if (verb == "count") return;
    char line[96];
    for (const SeriesPoint& point : series->Points()) {
      // Seventeen significant digits are enough to read back the same double. One such number
      // takes at most 24 characters, as in -1.2345678901234567e-308, so the pair fits the buffer.
      std::snprintf(line, sizeof line, "%.17g %.17g\n", point.x, point.y);
      out_ << line;
    }
    return;
  }

  QWidget* control = Control(target);
  if (verb == "print") {
    out_ << target.toStdString() << ' '
         << Quoted(static_cast<MaskEdit*>(control)->Text()).toStdString() << '\n';
    return;
  }
  MakeCurrent(control);
  if (verb == "show") return;
  if (verb == "click") {
    auto* spinner = static_cast<UpDown*>(control);
    QWidget* arrow = spinner->ArrowButton(arguments[1] == "up" ? Arrow::Up : Arrow::Down);
    // Parse has already accepted the count, so the optional holds a value. Events are processed
    // after each click, so its effects are in place before the next.
    for (int i = *Repeats(arguments, 2); i > 0; --i) {
      QTest::mouseClick(arrow, Qt::LeftButton);
      QCoreApplication::processEvents();
    }
  } else if (verb == "key") {
    control->setFocus();
    // Puts the caret after the last character without selecting anything, so the keys act from the
    // end of the text wherever the caret was before.
    if (auto* field = dynamic_cast<MaskEdit*>(control)) field->end(false);
    const Qt::Key key = *KeyByName(arguments[1]);
    for (int i = *Repeats(arguments, 2); i > 0; --i) {
      QTest::keyClick(control, key);
      QCoreApplication::processEvents();
    }
  } else if (verb == "type") {
    auto* field = static_cast<MaskEdit*>(control);
    field->setFocus();
    field->end(false);
    for (const QChar character : arguments[1]) {
      // QTest maps only ASCII characters to keys; any other letter arrives as its text alone,
      // as a keyboard layout would deliver it.
      if (character.unicode() < 128) {
        QTest::keyClicks(field, QString(character));
      } else {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
      }
      QCoreApplication::processEvents();
    }
  } else if (verb == "paste" || verb == "clear") {
    auto* field = static_cast<MaskEdit*>(control);
    field->setFocus();
    // Selects the old text first, so that the paste replaces it or Delete removes it. Pasting goes
    // through the system clipboard and leaves the text there.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (verb == "paste") {
      QApplication::clipboard()->setText(arguments[1]);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClick(field, Qt::Key_Delete);
    }
  } else if (verb == "press") {
    QTest::mouseClick(control, Qt::LeftButton);
  } else if (verb == "dblclick") {
    auto* chart = static_cast<Chart*>(control);
    // Aims at the middle of the plotting area rather than of the widget, whose margins hold axis
    // labels.
    QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
  }
}
