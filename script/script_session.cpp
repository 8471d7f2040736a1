/*
 * Runs checked script commands against the live windows: actions become synthetic mouse and key
 * events, readings become lines on the output stream. Parse has to come first, because the
 * handlers cast controls and dereference lookups on the strength of what the reader checked
 * through KindOf. Run then finds the verb's row, resolves the first argument to a control, brings
 * its page up for an action and calls the handler. Messages reported along the way gather in
 * faults_ until a `faults` command prints and empties it.
 */
#include "script_session.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <charconv>
#include <locale>
#include <ostream>
#include <string>

#include "chart.h"
#include "controls.h"
#include "guarded_application.h"
#include "lab_script_verbs.h"

namespace {

// As printf's "%.17g" writes it in the C locale, whatever locale the session runs under.
void AppendNumber(std::string& line, double value) {
  // The longest result takes 24 characters: a sign, 17 digits, a point and an exponent such as
  // e-308. Seventeen significant digits are enough to read the same double back, so 0.1 comes out
  // as 0.10000000000000001.
  char digits[32];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  // to_chars writes no terminating zero, so the end has to come from result.ptr.
  line.append(digits, result.ptr);
}

// The quotes keep an empty text, or spaces at either end, visible in the output.
QString Quoted(const QString& text) {
  return '"' + text + '"';
}

}  // namespace

// What each verb does; the script reader holds what each may be given.
struct ScriptSession::Verb {
  const char* name;
  bool makesCurrent;  // an action first brings the control's page up; a reading does not
  // The widget is what the first argument resolves to in Control, or null; handlers whose argument
  // is a path, a series or a window leave it alone.
  void (ScriptSession::*run)(const ScriptCommand&, QWidget*);
};

// Names must match the reader's verbs exactly. Readings keep the page as it is, so that looking at
// a field does not change what `window` or `export-page` reports next.
const ScriptSession::Verb ScriptSession::kVerbs[] = {
    {"show", true, &ScriptSession::Show},
    {"click", true, &ScriptSession::Click},
    {"key", true, &ScriptSession::Key},
    {"type", true, &ScriptSession::Type},
    {"paste", true, &ScriptSession::Paste},
    {"clear", true, &ScriptSession::Clear},
    {"press", true, &ScriptSession::Press},
    {"dblclick", true, &ScriptSession::DoubleClick},
    {"print", false, &ScriptSession::Print},
    {"count", false, &ScriptSession::Count},
    {"dump", false, &ScriptSession::Dump},
    {"calls", false, &ScriptSession::Calls},
    {"faults", false, &ScriptSession::Faults},
    {"visible", false, &ScriptSession::Visible},
    {"window", false, &ScriptSession::WindowState},
    {"save-setup", false, &ScriptSession::SaveSetup},
    {"open-setup", false, &ScriptSession::OpenSetup},
    {"cursor", true, &ScriptSession::PlaceCursor},
    {"cursors", false, &ScriptSession::Cursors},
    {"measure", false, &ScriptSession::Measure},
    {"export", false, &ScriptSession::Export},
    {"export-page", false, &ScriptSession::ExportPage},
};

// Run dereferences the result unchecked, so a verb the reader accepts needs a row in kVerbs.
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
  // Anything else that would have shown a message is recorded beside the faults.
  if (auto* application = GuardedApplication::Instance()) {
    // Without a GuardedApplication only the faults reported through the main window's context are
    // recorded.
    application->SetErrorReporter([this](const QString& text) { faults_ << text; });
  }
}

ScriptSession::~ScriptSession() {
  // The reporter installed on the application captured this session, so it is replaced by an empty
  // one before faults_ goes away.
  if (auto* application = GuardedApplication::Instance()) application->SetErrorReporter({});
}

QWidget* ScriptSession::Control(const QString& name) const {
  // The prefix is six characters long: "Form2.Chart17" is looked up as "Chart17" in that window's
  // registry. A name without either prefix goes whole to the main window.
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

// Knows the same three names as the reader's window check, which is why Visible can use the result
// without a null test.
QWidget* ScriptSession::Window(const QString& name) const {
  if (name == "Form1") return windows_.mainWindow.get();
  if (name == "Form2") return windows_.amWaveformWindow.get();
  if (name == "Form3") return windows_.balancedWaveformWindow.get();
  return nullptr;
}

ControlKind ScriptSession::KindOf(const QString& name) const {
  // Series are looked up apart from widgets and come first, so a name that were both would count
  // as a series.
  if (FindSeries(name)) return ControlKind::Series;
  QWidget* control = Control(name);
  if (!control) return ControlKind::None;
  if (dynamic_cast<TabSheet*>(control)) return ControlKind::Sheet;
  if (dynamic_cast<UpDown*>(control)) return ControlKind::Spinner;
  if (dynamic_cast<MaskEdit*>(control)) return ControlKind::Field;
  if (dynamic_cast<BitBtn*>(control)) return ControlKind::Button;
  if (dynamic_cast<Chart*>(control)) return ControlKind::Chart;
  // A control of some other type can still be the target of `key`, which accepts any control.
  return ControlKind::Other;
}

std::optional<QString> ScriptSession::Parse(const QString& script,
                                            std::vector<ScriptCommand>& commands) const {
  return ReadScript(
      script, [this](const QString& name) { return KindOf(name); }, commands);
}

void ScriptSession::MakeCurrent(QWidget* control) {
  PageControl* pages = windows_.mainWindow->Tabs();
  // The climb starts at the control itself, so a sheet named by `show` is found at once. A null
  // control, or one outside any sheet, leaves the pages alone.
  for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
    auto* sheet = dynamic_cast<TabSheet*>(widget);
    if (!sheet) continue;
    // Clicking the tab, rather than setting the page directly, sends the change through the same
    // events a user causes. A sheet already in front gets no click.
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
    // Events posted by one command are handled before the next one reads or acts on the windows.
    QCoreApplication::processEvents();
  }
}

// Nothing is left to do: the verb's makesCurrent flag has already made Run bring the sheet up.
void ScriptSession::Show(const ScriptCommand&, QWidget*) {}

void ScriptSession::Click(const ScriptCommand& command, QWidget* control) {
  auto* spinner = static_cast<UpDown*>(control);
  // The reader admits only "up" and "down", so whatever is not "up" means down.
  QWidget* arrow = spinner->ArrowButton(command.arguments[1] == "up" ? Arrow::Up : Arrow::Down);
  // A missing count gives one click and a count of 0 gives none. The reader has already refused
  // counts for which Repeats gives nothing.
  for (int i = *Repeats(command.arguments, 2); i > 0; --i) {
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Key(const ScriptCommand& command, QWidget* control) {
  control->setFocus();
  // The cursor goes to the end once, before the loop, so three presses of Left move three places
  // instead of starting over each time. The false argument keeps the text unselected.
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
  // Typing adds to what the field holds; only `paste` and `clear` replace it.
  field->end(false);
  for (const QChar character : command.arguments[1]) {
    // QTest maps only ASCII characters to keys; any other letter arrives as its text alone,
    // as a keyboard layout would deliver it.
    if (character.unicode() < 128) {
      QTest::keyClicks(field, QString(character));
    } else {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // Handling events after each character lets the field react to one before the next arrives.
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Paste(const ScriptCommand& command, QWidget* control) {
  control->setFocus();
  // With everything selected first, the pasted text replaces the old content. The system clipboard
  // keeps the pasted text afterwards.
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
  // Aims at the middle of the axis rectangle, which need not be the middle of the widget.
  QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
}

void ScriptSession::Print(const ScriptCommand& command, QWidget* control) {
  out_ << command.arguments[0].toStdString() << ' '
       << Quoted(static_cast<MaskEdit*>(control)->Text()).toStdString() << '\n';
}

void ScriptSession::Count(const ScriptCommand& command, QWidget*) {
  // The lookup cannot give null here, since the reader classed the name as a series through the
  // same FindSeries.
  out_ << command.arguments[0].toStdString() << ' ' << FindSeries(command.arguments[0])->Count()
       << '\n';
}

void ScriptSession::Dump(const ScriptCommand& command, QWidget* control) {
  // The count line comes first and tells how many "x y" lines follow.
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
  // Emptied after printing, so each `faults` command shows just what came since the last one.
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
  // A window whose smallest and largest sizes agree cannot be resized by the user.
  const bool fixed = form.minimumSize() == form.maximumSize();
  out_ << "fixed-size " << (fixed ? "yes" : "no") << '\n';
  const bool onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  out_ << "stay-on-top " << (onTop ? "yes" : "no") << '\n';
}

// The leading :: in the body reaches the free function; the bare name would find this member
// instead. OpenSetup and PlaceCursor do the same.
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

// The chart is the first argument here and the path the second, whereas `export-page` has only a
// path.
void ScriptSession::Export(const ScriptCommand& command, QWidget* control) {
  ExportChart(*static_cast<Chart*>(control), command.arguments[1], out_);
}

void ScriptSession::ExportPage(const ScriptCommand& command, QWidget*) {
  ExportCurrentPage(*windows_.mainWindow, command.arguments[0], out_);
}
