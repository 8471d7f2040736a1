#include "script_session.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdio>
#include <ostream>

#include "chart.h"
#include "controls.h"

namespace {

QString Quoted(const QString& text) {
  return '"' + text + '"';
}

}  // namespace

ScriptSession::ScriptSession(Application& windows, std::ostream& out)
    : windows_(windows), out_(out) {
  windows_.Form1->SetFaultReporter([this](const QString& text) { faults_ << text; });
}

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

ControlKind ScriptSession::KindOf(const QString& name) const {
  if (FindSeries(name)) return ControlKind::Series;
  QWidget* control = Control(name);
  if (!control) return ControlKind::None;
  if (dynamic_cast<TabSheet*>(control)) return ControlKind::Sheet;
  if (dynamic_cast<UpDown*>(control)) return ControlKind::Spinner;
  if (dynamic_cast<MaskEdit*>(control)) return ControlKind::Field;
  if (dynamic_cast<BitBtn*>(control)) return ControlKind::Button;
  if (dynamic_cast<Chart*>(control)) return ControlKind::Chart;
  return ControlKind::Other;
}

std::optional<QString> ScriptSession::Parse(const QString& script,
                                            std::vector<ScriptCommand>& commands) const {
  return ReadScript(
      script, [this](const QString& name) { return KindOf(name); }, commands);
}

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
    QCoreApplication::processEvents();
  }
}

void ScriptSession::Execute(const ScriptCommand& command) {
  const QString& verb = command.verb;
  const QStringList& arguments = command.arguments;
  const QString target = arguments.value(0);

  if (verb == "calls") {
    for (const auto& [routine, calls] : windows_.Form1->RoutineCalls())
      out_ << "calls " << routine << ' ' << calls << '\n';
    return;
  }
  if (verb == "faults") {
    out_ << "faults " << faults_.size() << '\n';
    for (const QString& fault : faults_) out_ << "fault " << Quoted(fault).toStdString() << '\n';
    faults_.clear();
    return;
  }
  if (verb == "window") {
    TForm1& form = *windows_.Form1;
    out_ << "caption " << Quoted(form.windowTitle()).toStdString() << '\n';
    out_ << "client " << form.width() << ' ' << form.height() << '\n';
    out_ << "current " << form.PageControl1->ActivePage()->objectName().toStdString() << '\n';
    const bool fixed = form.minimumSize() == form.maximumSize();
    out_ << "fixed-size " << (fixed ? "yes" : "no") << '\n';
    const bool onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    out_ << "stay-on-top " << (onTop ? "yes" : "no") << '\n';
    return;
  }
  if (verb == "visible") {
    QWidget* window = target == "Form1"   ? static_cast<QWidget*>(windows_.Form1.get())
                      : target == "Form2" ? static_cast<QWidget*>(windows_.Form2.get())
                                          : static_cast<QWidget*>(windows_.Form3.get());
    out_ << target.toStdString() << (window->isVisible() ? " visible" : " hidden") << '\n';
    return;
  }
  if (verb == "count" || verb == "dump") {
    const Series* series = FindSeries(target);
    out_ << target.toStdString() << ' ' << series->Count() << '\n';
    if (verb == "count") return;
    char line[96];
    for (const SeriesPoint& point : series->Points()) {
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
    for (int i = *Repeats(arguments, 2); i > 0; --i) {
      QTest::mouseClick(arrow, Qt::LeftButton);
      QCoreApplication::processEvents();
    }
  } else if (verb == "key") {
    control->setFocus();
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
    QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->axisRect()->rect().center());
  }
}
