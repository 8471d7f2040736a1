// A seeded random walk of user actions over every page and both waveform windows: spinner clicks
// and holds, arrow keys, nasty texts typed and pasted into every editable field, page switches,
// buttons and double-clicks; and what a person does beside them: Qt's real file dialogs, the
// chart menu, and floating-point flags left raised by foreign code. Fails on a crash (and, in the
// sanitizer build, on any report), on an action that takes more than one second of processor time,
// or on a fault message no routine can raise. After each tenth of the walk it prints its pace and
// memory, so that growth over a long walk shows.
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>

#include "application.h"
#include "chart.h"
#include "controls.h"
#include "guarded_application.h"
#include "person_actions.h"
#include "script_session.h"
#include "walk_memory.h"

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
  scan(windows.WaveformWindowNamed("Form2")->Registry(), "Form2.");
  scan(windows.WaveformWindowNamed("Form3")->Registry(), "Form3.");
  return found;
}

// A whole number from the command line; 0 when the text is not one.
template <class Number>
Number WholeArgument(const char* text) {
  Number value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

long StatusKib(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // "VmHWM:    81234 kB"
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Processor time rather than the clock: a long campaign shares the machine at a low priority, and
// waiting for a processor is not the program's slowness.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Every message shown must be one of the platform's standard fault texts; the list is emptied.
bool OnlyStandardFaults(ScriptSession& session, std::ostringstream& output, int& shown) {
  std::vector<ScriptCommand> faults;
  session.Parse("faults", faults);
  output.str({});
  session.Run(faults);
  std::istringstream lines(output.str());
  output.str({});
  std::string entry;
  while (std::getline(lines, entry)) {
    if (entry.rfind("faults ", 0) == 0) continue;
    ++shown;
    if (entry != "fault \"Floating point division by zero\"" &&
        entry != "fault \"Invalid floating point operation\"" &&
        entry != "fault \"Floating point overflow\"") {
      std::fprintf(stderr, "unexpected message: %s\n", entry.c_str());
      return false;
    }
  }
  return true;
}

template <class List>
auto Pick(std::mt19937& random, const List& list) {
  return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
}

// One random action as a script line: spinner clicks most often, then arrow keys, nasty texts
// pasted and typed, a very long paste, page switches, buttons and double-clicks.
QString RandomAction(const Controls& controls, std::mt19937& random) {
  static const QString longText(10000, QChar('7'));
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 40 && !controls.spinners.isEmpty()) {
    return QString("click %1 %2 %3")
        .arg(Pick(random, controls.spinners), kind % 2 ? "up" : "down")
        .arg(1 + kind % 5);
  }
  if (kind < 50 && !controls.fields.isEmpty())
    return QString("key %1 %2").arg(Pick(random, controls.fields), kind % 2 ? "Up" : "Down");
  if (kind < 65 && !controls.editableFields.isEmpty()) {
    const QString text = Pick(random, kNastyTexts);
    return text.isEmpty() ? QString("clear %1").arg(Pick(random, controls.editableFields))
                          : QString("paste %1 %2").arg(Pick(random, controls.editableFields), text);
  }
  if (kind < 75 && !controls.editableFields.isEmpty()) {
    const QString text = Pick(random, kNastyTexts);
    return text.isEmpty() ? QString("key %1 Backspace").arg(Pick(random, controls.editableFields))
                          : QString("type %1 %2").arg(Pick(random, controls.editableFields), text);
  }
  if (kind < 77 && !controls.editableFields.isEmpty())
    return QString("paste %1 %2").arg(Pick(random, controls.editableFields), longText);
  if (kind < 85) return QString("show %1").arg(Pick(random, controls.sheets));
  if (kind < 92 && !controls.buttons.isEmpty())
    return QString("press %1").arg(Pick(random, controls.buttons));
  if (!controls.charts.isEmpty()) return QString("dblclick %1").arg(Pick(random, controls.charts));
  return {};
}

// Typing is one action per key press and several clicks one per click: each is timed on its own,
// as each brings its own repaint.
QStringList SingleActions(QString line) {
  if (line.startsWith("type ")) {
    const QString field = line.section(' ', 1, 1);
    const QString text = line.section(' ', 2);
    line.clear();
    for (const QChar character : text) line += QString("type %1 %2\n").arg(field, character);
  } else if (line.startsWith("click ")) {
    const QString once = line.section(' ', 0, 2);
    const int clicks = std::max(1, line.section(' ', 3).toInt());
    line.clear();
    for (int click = 0; click < clicks; ++click) line += once + '\n';
  }
  return line.split('\n', Qt::SkipEmptyParts);
}

// The slowest action of the walk so far, and the threshold above which each action is listed.
struct Slowest {
  double seconds = 0;  // of processor time
  double onTheClock = 0;
  QString action;
  double listAbove = 1e9;  // seconds of processor time
};

// Runs one action and notes its time. False when it took more than a second of processor time.
bool RunTimed(const std::function<QString()>& action, int step, Slowest& slowest) {
  QElapsedTimer timer;
  timer.start();
  const double processorStart = ProcessorSeconds();
  const QString said = action();
  const double seconds = ProcessorSeconds() - processorStart;
  const double onTheClock = timer.nsecsElapsed() / 1e9;
  slowest.onTheClock = std::max(slowest.onTheClock, onTheClock);
  if (seconds > slowest.seconds) {
    slowest.seconds = seconds;
    slowest.action = said.left(60);
  }
  if (seconds > slowest.listAbove) {
    std::printf("slow action %d: %.3f s of processor time, %.3f s on the clock: %s\n", step,
                seconds, onTheClock, qPrintable(said.left(60)));
  }
  if (seconds > 1.0) {
    std::fprintf(stderr, "action %d took %.2f s of processor time: %s\n", step, seconds,
                 qPrintable(said.left(60)));
    return false;
  }
  return true;
}

// One script line as a timed action. False also when the walk made a line the session refuses.
bool RunTimedLine(ScriptSession& session, const QString& single, int step, Slowest& slowest) {
  std::vector<ScriptCommand> commands;
  if (const auto error = session.Parse(single, commands)) {
    std::fprintf(stderr, "soak made a bad line: %s\n", qPrintable(*error));
    return false;
  }
  return RunTimed(
      [&] {
        session.Run(commands);
        return single;
      },
      step, slowest);
}

// A message box that opened beside the fault messages fails the walk.
bool NoUnexpectedMessages(PersonActions& person) {
  const QStringList messages = person.TakeUnexpectedMessages();
  for (const QString& message : messages) {
    std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(message));
  }
  return messages.isEmpty();
}

// Pace and memory so far, in a form tools/soak-campaign.sh reads.
void PrintPace(const QByteArray& label, int done, const QElapsedTimer& walk, Application& windows,
               double slowest) {
  const WalkMemory memory = MeasureWalkMemory(windows);
  auto kib = [](std::size_t bytes) { return static_cast<double>(bytes) / 1024; };
  std::printf(
      "%s: %d actions, %.1f actions/s, peak %ld KiB, resident %ld KiB, "
      "series %.0f KiB, pinned copies %.0f KiB, clipboard %.0f KiB, heap beside them %.0f KiB, "
      "slowest %.3f s\n",
      label.constData(), done, done / (walk.nsecsElapsed() / 1e9), StatusKib("VmHWM:"),
      StatusKib("VmRSS:"), kib(memory.series), kib(memory.pinned), kib(memory.clipboard),
      kib(memory.Beside()), slowest);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  GuardedApplication app(argc, argv);
  PrepareApplicationLook();
  // The figures printed below are read by the campaign script, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  const unsigned seed = argc > 1 ? WholeArgument<unsigned>(argv[1]) : 1;
  const int actions = argc > 2 ? WholeArgument<int>(argv[2]) : 2000;
  // A third argument, in milliseconds, lists every action that takes longer.
  const int listAboveMilliseconds = argc > 3 ? WholeArgument<int>(argv[3]) : 0;

  Application windows;
  windows.mainWindow->show();
  QCoreApplication::processEvents();
  std::ostringstream output;
  ScriptSession session(windows, output);
  const Controls controls = Collect(windows);
  std::mt19937 random(seed);
  // A stream of its own for the person's actions, so that the fields' and spinners' walk of a
  // seed stays the one it always was.
  std::mt19937 personRandom(seed ^ 0x9e3779b9u);
  PersonActions person(windows);
  // One action in twenty is one of the person's, before the walk's own.
  constexpr int kPersonActionsInHundred = 5;

  Slowest slowest;
  if (listAboveMilliseconds > 0) slowest.listAbove = listAboveMilliseconds / 1000.0;
  int shown = 0;
  int nextTenth = 1;
  QElapsedTimer walk;
  walk.start();
  for (int step = 0; step < actions; ++step) {
    if (std::uniform_int_distribution<int>(0, 99)(personRandom) < kPersonActionsInHundred) {
      if (!RunTimed([&] { return person.RunOne(personRandom); }, step, slowest)) return 1;
      if (!NoUnexpectedMessages(person)) return 1;
    }
    for (const QString& single : SingleActions(RandomAction(controls, random))) {
      if (!RunTimedLine(session, single, step, slowest)) return 1;
    }
    // After each tenth of the walk, and every thousand actions for a walk too long to wait for.
    const bool tenth =
        nextTenth <= 10 && step + 1 >= static_cast<long long>(actions) * nextTenth / 10;
    if (tenth || (step + 1) % 1000 == 0) {
      if (!OnlyStandardFaults(session, output, shown)) return 1;
      PrintPace(tenth ? "tenth " + QByteArray::number(nextTenth) : "progress", step + 1, walk,
                windows, slowest.seconds);
    }
    while (nextTenth <= 10 && step + 1 >= static_cast<long long>(actions) * nextTenth / 10)
      ++nextTenth;
  }

  if (!OnlyStandardFaults(session, output, shown) || !NoUnexpectedMessages(person)) return 1;
  std::printf(
      "soak seed %u: %d actions, %d fault messages, slowest %.3f s of processor time (%s), "
      "slowest on the clock %.3f s\n",
      seed, actions, shown, slowest.seconds, qPrintable(slowest.action), slowest.onTheClock);
  return 0;
}
