#include "script_session.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QTest>
#include <iostream>

#include "chart.h"
#include "chart_cursors.h"
#include "controls.h"
#include "guarded_application.h"
#include "lab_script_verbs.h"
#include "parse_real.h"
#include "script_verbs.h"

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// A script names its keys as Qt does, without "Key_".
Qt::Key QtKey(ScriptKey key) {
  const QByteArray name = QByteArray("Key_") + KeyName(key);
  return static_cast<Qt::Key>(QMetaEnum::fromType<Qt::Key>().keyToValue(name.constData()));
}

}  // namespace

ScriptSession::ScriptSession(Application& windows, std::ostream& out)
    : ScriptPlayer(*windows.lab, out), windows_(windows) {
  // Anything else that would have shown a message is recorded beside the faults.
  if (auto* application = GuardedApplication::Instance()) {
    faultReports_ =
        QObject::connect(application, &GuardedApplication::ErrorEscaped, application,
                         [this](const QString& text) { RecordFault(text.toStdString()); });
  }
}

ScriptSession::~ScriptSession() {
  QObject::disconnect(faultReports_);
}

// Passes the script on as UTF-8; an empty result means it parsed.
std::optional<QString> ScriptSession::Parse(const QString& script,
                                            std::vector<ScriptCommand>& commands) const {
  const auto error = ScriptPlayer::Parse(script.toStdString(), commands);
  if (!error) return std::nullopt;
  return FromUtf8(*error);
}

QWidget* ScriptSession::Control(const std::string& name) const {
  const QString control = FromUtf8(name);
  for (const auto& window : windows_.waveformWindows) {
    const QString prefix = window->objectName() + ".";
    if (control.startsWith(prefix)) return window->Registry().Find(control.mid(prefix.size()));
  }
  return windows_.mainWindow->Registry().Find(control);
}

QWidget* ScriptSession::Window(const std::string& name) const {
  if (name == kMainWindowName) return windows_.mainWindow.get();
  return windows_.WaveformWindowNamed(name);
}

// A person acts in one window at a time: before an action on a control, they go back to its
// window, which then takes the keyboard. The window is not raised, so a waveform window shown over
// the main window stays above it. An action on a hidden window's control reaches it as it is.
QWidget* ScriptSession::Reach(const std::string& name) {
  QWidget* control = Control(name);
  QWidget* window = control->window();
  if (window->isVisible() && QApplication::activeWindow() != window) {
    window->activateWindow();
    // A platform that refuses the activation gets the events all the same; the typing may then
    // land where that platform puts an inactive field's cursor.
    if (!QTest::qWaitForWindowActive(window))
      std::cerr << "the window " << window->objectName().toStdString()
                << " did not become active\n";
  }
  return control;
}

void ScriptSession::MakeCurrent(const std::string& sheet) {
  Reach(sheet);
  PageControl* pages = windows_.mainWindow->Tabs();
  auto* page = windows_.mainWindow->Registry().Get<TabSheet>(FromUtf8(sheet));
  if (pages->ActivePage() != page)
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->TabRect(page).center());
}

void ScriptSession::Settle() {
  QCoreApplication::processEvents();
}

void ScriptSession::Click(const std::string& spinner, Arrow arrow) {
  QTest::mouseClick(static_cast<UpDown*>(Reach(spinner))->ArrowButton(arrow), Qt::LeftButton);
}

void ScriptSession::Focus(const std::string& control) {
  QWidget* widget = Reach(control);
  widget->setFocus();
  if (auto* field = qobject_cast<MaskEdit*>(widget)) field->end(false);
}

namespace {

// One character as a key press. QTest maps only ASCII characters to keys; any other letter
// arrives as its text alone, as a keyboard layout would deliver it.
void KeyIn(QWidget* control, const QString& character) {
  if (character.size() == 1 && character[0].unicode() < 128) {
    QTest::keyClicks(control, character);
  } else {
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, character, Qt::NoModifier);
  }
}

}  // namespace

void ScriptSession::Key(const std::string& control, ScriptKey key) {
  QTest::keyClick(Reach(control), QtKey(key));
}

void ScriptSession::TypeCharacter(const std::string& field, std::string_view character) {
  const QString text =
      QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
  KeyIn(Reach(field), text);
}

void ScriptSession::Paste(const std::string& field, const std::string& text) {
  QWidget* control = Reach(field);
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(FromUtf8(text));
  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

void ScriptSession::Clear(const std::string& field) {
  QWidget* control = Reach(field);
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(control, Qt::Key_Delete);
}

void ScriptSession::Press(const std::string& button) {
  QTest::mouseClick(Reach(button), Qt::LeftButton);
}

void ScriptSession::DoubleClick(const std::string& chart) {
  auto* control = static_cast<Chart*>(Reach(chart));
  QTest::mouseDClick(control, Qt::LeftButton, {}, control->axisRect()->rect().center());
}

// The hint the field's widget shows in its frame, tooltip and accessible description.
std::string ScriptSession::FieldHint(const std::string& field) const {
  return static_cast<MaskEdit*>(Control(field))->Refusal().toStdString();
}

// Typed into the lesson panel's own answer field and entered with the Enter key, as a student does.
bool ScriptSession::Answer(int task, const std::string& typed) {
  LessonSession* lesson = windows_.lab->CurrentLesson();
  QLineEdit* field = windows_.lessonWindow->AnswerField(task);
  if (!lesson || !field) return false;
  const std::size_t before = lesson->Progress().AnswersTo(task).size();
  field->activateWindow();
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  for (const QChar character : QString::fromStdString(typed)) KeyIn(field, QString(character));
  QTest::keyClick(field, Qt::Key_Return);
  return lesson->Progress().AnswersTo(task).size() > before;
}

bool ScriptSession::Visible(const std::string& window) const {
  return Window(window)->isVisible();
}

WindowReading ScriptSession::ReadWindow() const {
  const MainWindow& form = *windows_.mainWindow;
  // The values follow the order of WindowReading's fields. Equal minimum and maximum sizes mean
  // that the user can't resize the window.
  return {form.windowTitle().toStdString(),
          form.width(),
          form.height(),
          form.Tabs()->ActivePage()->objectName().toStdString(),
          form.minimumSize() == form.maximumSize(),
          form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
}

// Cursor 0 is A and any other number is B. The chart must already have its ChartCursors attached.
void ScriptSession::PlaceCursor(const std::string& chart, int cursor, double x) {
  AttachedTo<ChartCursors>(*static_cast<Chart*>(Control(chart)))
      ->Place(cursor == 0 ? CursorName::A : CursorName::B, x);
}

// Index 0 holds A and index 1 holds B, matching the numbers PlaceCursor takes.
std::array<std::optional<double>, 2> ScriptSession::CursorPositions(
    const std::string& chart) const {
  const ChartCursors& cursors = *AttachedTo<ChartCursors>(*static_cast<Chart*>(Control(chart)));
  return {cursors.Position(CursorName::A), cursors.Position(CursorName::B)};
}

// The leading :: reaches the free function; a plain SaveSetup would find this member, which takes
// only a path.
void ScriptSession::SaveSetup(const std::string& path) {
  ::SaveSetup(*windows_.mainWindow, FromUtf8(path), out_);
}

void ScriptSession::OpenSetup(const std::string& path) {
  ::OpenSetup(*windows_.mainWindow, FromUtf8(path), out_);
}

void ScriptSession::Export(const std::string& chart, const std::string& path) {
  ExportChart(*static_cast<Chart*>(Control(chart)), FromUtf8(path), out_);
}

void ScriptSession::ExportPage(const std::string& path) {
  ExportCurrentPage(*windows_.mainWindow, FromUtf8(path), out_);
}
