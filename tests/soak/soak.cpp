// A seeded random walk of user actions over every page and both waveform windows: spinner clicks
// and holds, arrow keys, nasty texts typed and pasted into every editable field, page switches,
// buttons and double-clicks. Fails on a crash (and, in the sanitizer build, on any report), on an
// action slower than one second, or on a fault message no routine can raise.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include "application.h"
#include "chart.h"
#include "controls.h"
#include "script_session.h"

namespace {

const QStringList kNastyTexts = {
    "",
    "-",
    "0",
    "-0",
    "1e400",
    "1e-400",
    "nan",
    "inf",
    "1,5",
    "  5",
    "5 ",
    "12345678901234567890",
    "-98765432109876543210",
    "ыж",
    "1e",
    ".",
    "-1",
    "0.0001",
    "99",
    "100",
    "1000000",
    "-3000000",
    "2.5",
    "1e10",
    "-1e10",
};

struct Controls {
  QStringList spinners, fields, editableFields, buttons, charts, sheets;
};

Controls Collect(Application& windows) {
  Controls found;
  auto scan = [&found](const ControlRegistry& registry, const QString& prefix) {
    for (const QString& name : registry.Names()) {
      QWidget* control = registry.Find(name);
      const QString full = prefix + name;
      if (dynamic_cast<UpDown*>(control)) found.spinners << full;
      if (auto* field = dynamic_cast<MaskEdit*>(control)) {
        found.fields << full;
        if (!field->isReadOnly()) found.editableFields << full;
      }
      if (dynamic_cast<BitBtn*>(control)) found.buttons << full;
      if (dynamic_cast<Chart*>(control)) found.charts << full;
      if (dynamic_cast<TabSheet*>(control)) found.sheets << full;
    }
  };
  scan(windows.mainWindow->Registry(), "");
  scan(windows.amWaveformWindow->Registry(), "Form2.");
  scan(windows.balancedWaveformWindow->Registry(), "Form3.");
  return found;
}

// A whole number from the command line; 0 when the text is not one.
template <class Number>
Number WholeArgument(const char* text) {
  Number value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrepareApplicationLook();
  const unsigned seed = argc > 1 ? WholeArgument<unsigned>(argv[1]) : 1;
  const int actions = argc > 2 ? WholeArgument<int>(argv[2]) : 2000;

  Application windows;
  windows.mainWindow->show();
  QCoreApplication::processEvents();
  std::ostringstream output;
  ScriptSession session(windows, output);
  const Controls controls = Collect(windows);
  std::mt19937 random(seed);
  auto pick = [&random](const auto& list) {
    return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
  };
  const QString longText(10000, QChar('7'));

  double slowest = 0;
  QString slowestAction;
  for (int step = 0; step < actions; ++step) {
    QString line;
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 40 && !controls.spinners.isEmpty()) {
      line = QString("click %1 %2 %3")
                 .arg(pick(controls.spinners), kind % 2 ? "up" : "down")
                 .arg(1 + kind % 5);
    } else if (kind < 50 && !controls.fields.isEmpty()) {
      line = QString("key %1 %2").arg(pick(controls.fields), kind % 2 ? "Up" : "Down");
    } else if (kind < 65 && !controls.editableFields.isEmpty()) {
      const QString text = pick(kNastyTexts);
      line = text.isEmpty() ? QString("clear %1").arg(pick(controls.editableFields))
                            : QString("paste %1 %2").arg(pick(controls.editableFields), text);
    } else if (kind < 75 && !controls.editableFields.isEmpty()) {
      const QString text = pick(kNastyTexts);
      line = text.isEmpty() ? QString("key %1 Backspace").arg(pick(controls.editableFields))
                            : QString("type %1 %2").arg(pick(controls.editableFields), text);
    } else if (kind < 77 && !controls.editableFields.isEmpty()) {
      line = QString("paste %1 %2").arg(pick(controls.editableFields), longText);
    } else if (kind < 85) {
      line = QString("show %1").arg(pick(controls.sheets));
    } else if (kind < 92 && !controls.buttons.isEmpty()) {
      line = QString("press %1").arg(pick(controls.buttons));
    } else if (!controls.charts.isEmpty()) {
      line = QString("dblclick %1").arg(pick(controls.charts));
    }
    // Typing is one action per key press: each character is timed on its own.
    if (line.startsWith("type ")) {
      const QString field = line.section(' ', 1, 1);
      const QString text = line.section(' ', 2);
      line.clear();
      for (const QChar character : text) line += QString("type %1 %2\n").arg(field, character);
    }
    for (const QString& single : line.split('\n', Qt::SkipEmptyParts)) {
      std::vector<ScriptCommand> commands;
      if (const auto error = session.Parse(single, commands)) {
        std::fprintf(stderr, "soak made a bad line: %s\n", qPrintable(*error));
        return 1;
      }
      QElapsedTimer timer;
      timer.start();
      session.Run(commands);
      const double seconds = timer.nsecsElapsed() / 1e9;
      if (seconds > slowest) {
        slowest = seconds;
        slowestAction = single.left(60);
      }
      if (seconds > 1.0) {
        std::fprintf(stderr, "action %d took %s s: %s\n", step,
                     qPrintable(QString::number(seconds, 'f', 2)), qPrintable(single.left(60)));
        return 1;
      }
    }
  }

  // Every message shown must be one of the platform's standard fault texts.
  std::vector<ScriptCommand> faults;
  session.Parse("faults", faults);
  output.str({});
  session.Run(faults);
  std::istringstream lines(output.str());
  std::string entry;
  int shown = 0;
  while (std::getline(lines, entry)) {
    if (entry.rfind("faults ", 0) == 0) continue;
    ++shown;
    if (entry != "fault \"Floating point division by zero\"" &&
        entry != "fault \"Invalid floating point operation\"" &&
        entry != "fault \"Floating point overflow\"") {
      std::fprintf(stderr, "unexpected message: %s\n", entry.c_str());
      return 1;
    }
  }
  std::printf("soak seed %u: %d actions, %d fault messages, slowest %s s (%s)\n", seed, actions,
              shown, qPrintable(QString::number(slowest, 'f', 3)), qPrintable(slowestAction));
  return 0;
}
