#include "script_session.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QTest>
#include <charconv>
#include <locale>
#include <ostream>
#include <string>

#include "chart.h"
#include "controls.h"
#include "lab_script_verbs.h"

namespace {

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
  if (!ok || count < 0) return std::nullopt;
  return count;
}

// As printf's "%.17g" writes it in the C locale, whatever locale the session runs under.
void AppendNumber(std::string& line, double value) {
  char digits[32];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  line.append(digits, result.ptr);
}

QString Quoted(const QString& text) {
  return '"' + text + '"';
}

// What the first argument must name.
enum class Target { Nothing, Sheet, Spinner, Field, Button, Chart, AnyControl, Series, Window };

template <class Control>
bool Is(QWidget* control) {
  return dynamic_cast<Control*>(control) != nullptr;
}

bool Fits(Target target, QWidget* control) {
  switch (target) {
    case Target::Sheet:
      return Is<TabSheet>(control);
    case Target::Spinner:
      return Is<UpDown>(control);
    case Target::Field:
      return Is<MaskEdit>(control);
    case Target::Button:
      return Is<BitBtn>(control);
    case Target::Chart:
      return Is<Chart>(control);
    default:
      return control != nullptr;
  }
}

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

}  // namespace

struct ScriptSession::Verb {
  const char* name;
  int minimumArguments;
  int maximumArguments;
  bool restIsText;  // the last argument is the rest of the line after one space
  Target target;
  bool makesCurrent;  // an action first brings the control's page up; a reading does not
  void (ScriptSession::*run)(const ScriptCommand&, QWidget*);
  std::optional<QString> (*checkRest)(const QStringList&) = nullptr;
};

const ScriptSession::Verb ScriptSession::kVerbs[] = {
    {"show", 1, 1, false, Target::Sheet, true, &ScriptSession::Show},
    {"click", 2, 3, false, Target::Spinner, true, &ScriptSession::Click, &CheckArrow},
    {"key", 2, 3, false, Target::AnyControl, true, &ScriptSession::Key, &CheckKey},
    {"type", 2, 2, true, Target::Field, true, &ScriptSession::Type},
    {"paste", 2, 2, true, Target::Field, true, &ScriptSession::Paste},
    {"clear", 1, 1, false, Target::Field, true, &ScriptSession::Clear},
    {"press", 1, 1, false, Target::Button, true, &ScriptSession::Press},
    {"dblclick", 1, 1, false, Target::Chart, true, &ScriptSession::DoubleClick},
    {"print", 1, 1, false, Target::Field, false, &ScriptSession::Print},
    {"count", 1, 1, false, Target::Series, false, &ScriptSession::Count},
    {"dump", 1, 1, false, Target::Series, false, &ScriptSession::Dump},
    {"calls", 0, 0, false, Target::Nothing, false, &ScriptSession::Calls},
    {"faults", 0, 0, false, Target::Nothing, false, &ScriptSession::Faults},
    {"visible", 1, 1, false, Target::Window, false, &ScriptSession::Visible},
    {"window", 0, 0, false, Target::Nothing, false, &ScriptSession::WindowState},
    {"save-setup", 1, 1, false, Target::Nothing, false, &ScriptSession::SaveSetup},
    {"open-setup", 1, 1, false, Target::Nothing, false, &ScriptSession::OpenSetup},
    {"cursor", 3, 3, false, Target::Chart, true, &ScriptSession::PlaceCursor,
     &CheckCursorArguments},
    {"cursors", 1, 1, false, Target::Chart, false, &ScriptSession::Cursors},
    {"measure", 1, 1, false, Target::Chart, false, &ScriptSession::Measure},
    {"export", 2, 2, false, Target::Chart, false, &ScriptSession::Export},
    {"export-page", 1, 1, false, Target::Nothing, false, &ScriptSession::ExportPage},
};

const ScriptSession::Verb* ScriptSession::FindVerb(const QString& name) {
  for (const Verb& verb : kVerbs) {
    if (name == QLatin1String(verb.name)) return &verb;
  }
  return nullptr;
}

ScriptSession::ScriptSession(Application& windows, std::ostream& out)
    : windows_(windows), out_(out) {
  // Counts and sizes are written without a locale's digit grouping, whatever the caller set.
  out_.imbue(std::locale::classic());
  windows_.mainWindow->Context().SetFaultReporter([this](const QString& text) { faults_ << text; });
}

QWidget* ScriptSession::Control(const QString& name) const {
  if (name.startsWith("Form2.")) return windows_.amWaveformWindow->Registry().Find(name.mid(6));
  if (name.startsWith("Form3.")) {
    return windows_.balancedWaveformWindow->Registry().Find(name.mid(6));
  }
  return windows_.mainWindow->Registry().Find(name);
}

Series* ScriptSession::FindSeries(const QString& name) const {
  if (name.startsWith("Form2.")) {
    return windows_.amWaveformWindow->Registry().FindSeries(name.mid(6));
  }
  if (name.startsWith("Form3.")) {
    return windows_.balancedWaveformWindow->Registry().FindSeries(name.mid(6));
  }
  return windows_.mainWindow->Registry().FindSeries(name);
}

QWidget* ScriptSession::Window(const QString& name) const {
  if (name == "Form1") return windows_.mainWindow.get();
  if (name == "Form2") return windows_.amWaveformWindow.get();
  if (name == "Form3") return windows_.balancedWaveformWindow.get();
  return nullptr;
}

std::optional<QString> ScriptSession::CheckTarget(const Verb& verb, const QString& target) const {
  switch (verb.target) {
    case Target::Nothing:
      return std::nullopt;
    case Target::Series:
      if (FindSeries(target)) return std::nullopt;
      return "no series \"" + target + "\"";
    case Target::Window:
      if (Window(target)) return std::nullopt;
      return "no window \"" + target + "\"";
    default:
      if (Fits(verb.target, Control(target))) return std::nullopt;
      return "no control \"" + target + "\" for " + verb.name;
  }
}

std::optional<QString> ScriptSession::Parse(const QString& script,
                                            std::vector<ScriptCommand>& commands) const {
  const QStringList lines = script.split('\n');
  for (int index = 0; index < lines.size(); ++index) {
    QString line = lines[index];
    if (line.endsWith('\r')) line.chop(1);
    const int number = index + 1;
    auto fail = [number](const QString& message) {
      return QString("line %1: %2").arg(number).arg(message);
    };
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;

    ScriptCommand command{number, line.section(' ', 0, 0, QString::SectionSkipEmpty), {}};
    const Verb* verb = FindVerb(command.verb);
    if (!verb) return fail("unknown command \"" + command.verb + "\"");
    if (verb->restIsText) {
      const qsizetype verbEnd = line.indexOf(command.verb) + command.verb.size();
      const QString rest =
          line.mid(verbEnd).trimmed().isEmpty() ? QString() : line.mid(verbEnd + 1);
      const qsizetype nameEnd = rest.indexOf(' ');
      if (nameEnd <= 0) return fail(command.verb + " needs a field and a text");
      command.arguments << rest.left(nameEnd) << rest.mid(nameEnd + 1);
    } else {
      command.arguments = line.split(' ', Qt::SkipEmptyParts).mid(1);
    }
    const auto count = command.arguments.size();
    if (count < verb->minimumArguments) return fail("missing argument to " + command.verb);
    if (count > verb->maximumArguments) return fail("extra argument to " + command.verb);
    if (auto error = CheckTarget(*verb, command.arguments.value(0))) return fail(*error);
    if (verb->checkRest) {
      if (auto error = verb->checkRest(command.arguments)) return fail(*error);
    }
    commands.push_back(command);
  }
  return std::nullopt;
}

void ScriptSession::MakeCurrent(QWidget* control) {
  PageControl* pages = windows_.mainWindow->Tabs();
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
    const Verb& verb = *FindVerb(command.verb);
    QWidget* control = command.arguments.isEmpty() ? nullptr : Control(command.arguments[0]);
    if (verb.makesCurrent) MakeCurrent(control);
    (this->*verb.run)(command, control);
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Show(const ScriptCommand&, QWidget*) {}

void ScriptSession::Click(const ScriptCommand& command, QWidget* control) {
  auto* spinner = static_cast<UpDown*>(control);
  QWidget* arrow = spinner->ArrowButton(command.arguments[1] == "up" ? Arrow::Up : Arrow::Down);
  for (int i = *Repeats(command.arguments, 2); i > 0; --i) {
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Key(const ScriptCommand& command, QWidget* control) {
  control->setFocus();
  if (auto* field = dynamic_cast<MaskEdit*>(control)) field->end(false);
  const Qt::Key key = *KeyByName(command.arguments[1]);
  for (int i = *Repeats(command.arguments, 2); i > 0; --i) {
    QTest::keyClick(control, key);
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Type(const ScriptCommand& command, QWidget* control) {
  auto* field = static_cast<MaskEdit*>(control);
  field->setFocus();
  field->end(false);
  for (const QChar character : command.arguments[1]) {
    // QTest maps only ASCII characters to keys; any other letter arrives as its text alone,
    // as a keyboard layout would deliver it.
    if (character.unicode() < 128) {
      QTest::keyClicks(field, QString(character));
    } else {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Paste(const ScriptCommand& command, QWidget* control) {
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(command.arguments[1]);
  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

void ScriptSession::Clear(const ScriptCommand&, QWidget* control) {
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(control, Qt::Key_Delete);
}

void ScriptSession::Press(const ScriptCommand&, QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

void ScriptSession::DoubleClick(const ScriptCommand&, QWidget* control) {
  auto* chart = static_cast<Chart*>(control);
  QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
}

void ScriptSession::Print(const ScriptCommand& command, QWidget* control) {
  out_ << command.arguments[0].toStdString() << ' '
       << Quoted(static_cast<MaskEdit*>(control)->Text()).toStdString() << '\n';
}

void ScriptSession::Count(const ScriptCommand& command, QWidget*) {
  out_ << command.arguments[0].toStdString() << ' ' << FindSeries(command.arguments[0])->Count()
       << '\n';
}

void ScriptSession::Dump(const ScriptCommand& command, QWidget* control) {
  Count(command, control);
  std::string line;
  for (const SeriesPoint& point : FindSeries(command.arguments[0])->Points()) {
    line.clear();
    AppendNumber(line, point.x);
    line += ' ';
    AppendNumber(line, point.y);
    line += '\n';
    out_ << line;
  }
}

void ScriptSession::Calls(const ScriptCommand&, QWidget*) {
  for (const auto& [routine, calls] : windows_.mainWindow->RoutineCalls())
    out_ << "calls " << routine << ' ' << calls << '\n';
}

void ScriptSession::Faults(const ScriptCommand&, QWidget*) {
  out_ << "faults " << faults_.size() << '\n';
  for (const QString& fault : faults_) out_ << "fault " << Quoted(fault).toStdString() << '\n';
  faults_.clear();
}

void ScriptSession::Visible(const ScriptCommand& command, QWidget*) {
  const QString& name = command.arguments[0];
  out_ << name.toStdString() << (Window(name)->isVisible() ? " visible" : " hidden") << '\n';
}

void ScriptSession::WindowState(const ScriptCommand&, QWidget*) {
  const MainWindow& form = *windows_.mainWindow;
  out_ << "caption " << Quoted(form.windowTitle()).toStdString() << '\n';
  out_ << "client " << form.width() << ' ' << form.height() << '\n';
  out_ << "current " << form.Tabs()->ActivePage()->objectName().toStdString() << '\n';
  const bool fixed = form.minimumSize() == form.maximumSize();
  out_ << "fixed-size " << (fixed ? "yes" : "no") << '\n';
  const bool onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  out_ << "stay-on-top " << (onTop ? "yes" : "no") << '\n';
}

void ScriptSession::SaveSetup(const ScriptCommand& command, QWidget*) {
  ::SaveSetup(*windows_.mainWindow, command.arguments[0], out_);
}

void ScriptSession::OpenSetup(const ScriptCommand& command, QWidget*) {
  ::OpenSetup(*windows_.mainWindow, command.arguments[0], out_);
}

void ScriptSession::PlaceCursor(const ScriptCommand& command, QWidget* control) {
  ::PlaceCursor(*static_cast<Chart*>(control), command.arguments);
}

void ScriptSession::Cursors(const ScriptCommand&, QWidget* control) {
  PrintCursors(*static_cast<Chart*>(control), out_);
}

void ScriptSession::Measure(const ScriptCommand&, QWidget* control) {
  PrintMeasurements(*static_cast<Chart*>(control), out_);
}

void ScriptSession::Export(const ScriptCommand& command, QWidget* control) {
  ExportChart(*static_cast<Chart*>(control), command.arguments[1], out_);
}

void ScriptSession::ExportPage(const ScriptCommand& command, QWidget*) {
  ExportCurrentPage(*windows_.mainWindow, command.arguments[0], out_);
}
