// A seeded random walk of user actions over every page and both waveform windows: spinner clicks
// and holds, arrow keys, nasty texts typed and pasted into every editable field, page switches,
// buttons and double-clicks. Fails on a crash (and, in the sanitizer build, on any report), on an
// action that takes more than one second of processor time, or on a fault message no routine can
// raise. After each tenth of
// the walk it prints its pace and memory, so that growth over a long walk shows.
#include <malloc.h>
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
#include <random>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, whose own allocator mallinfo2 knows nothing of.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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

// Bytes the allocator has handed out and not taken back.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The storage every series keeps for its next run. A run of a million points leaves its storage
// for the next one by design; what the walk leaves beside it is what must stay flat.
std::size_t SeriesStorage(Application& windows) {
  std::size_t bytes = 0;
  for (const ControlRegistry* registry :
       {&windows.mainWindow->Registry(), &windows.amWaveformWindow->Registry(),
        &windows.balancedWaveformWindow->Registry()}) {
    for (const QString& name : registry->Names()) {
      if (const Series* series = registry->FindSeries(name))
        bytes += series->Points().capacity() * sizeof(SeriesPoint);
    }
  }
  return bytes;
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

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrepareApplicationLook();
  // The figures printed below are read by the campaign script, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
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
  double slowestOnTheClock = 0;
  QString slowestAction;
  int shown = 0;
  int nextTenth = 1;
  QElapsedTimer walk;
  walk.start();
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
      const double processorStart = ProcessorSeconds();
      session.Run(commands);
      const double seconds = ProcessorSeconds() - processorStart;
      const double onTheClock = timer.nsecsElapsed() / 1e9;
      slowestOnTheClock = std::max(slowestOnTheClock, onTheClock);
      if (seconds > slowest) {
        slowest = seconds;
        slowestAction = single.left(60);
      }
      if (seconds > 1.0) {
        std::fprintf(stderr, "action %d took %.2f s of processor time: %s\n", step, seconds,
                     qPrintable(single.left(60)));
        return 1;
      }
    }
    // Pace and memory after each tenth of the walk, in a form tools/soak-campaign.sh reads.
    // Every thousand actions a line of progress too, for a walk too long to wait for.
    const bool tenth =
        nextTenth <= 10 && step + 1 >= static_cast<long long>(actions) * nextTenth / 10;
    if (tenth || (step + 1) % 1000 == 0) {
      if (!OnlyStandardFaults(session, output, shown)) return 1;
      const double heapKib =
          (static_cast<double>(HeapInUse()) - static_cast<double>(SeriesStorage(windows))) / 1024;
      const QByteArray label = tenth ? "tenth " + QByteArray::number(nextTenth) : "progress";
      std::printf(
          "%s: %d actions, %.1f actions/s, peak %ld KiB, resident %ld KiB, "
          "heap outside series %.0f KiB, slowest %.3f s\n",
          label.constData(), step + 1, (step + 1) / (walk.nsecsElapsed() / 1e9),
          StatusKib("VmHWM:"), StatusKib("VmRSS:"), heapKib, slowest);
      std::fflush(stdout);
    }
    while (nextTenth <= 10 && step + 1 >= static_cast<long long>(actions) * nextTenth / 10)
      ++nextTenth;
  }

  if (!OnlyStandardFaults(session, output, shown)) return 1;
  std::printf(
      "soak seed %u: %d actions, %d fault messages, slowest %.3f s of processor time (%s), "
      "slowest on the clock %.3f s\n",
      seed, actions, shown, slowest, qPrintable(slowestAction), slowestOnTheClock);
  return 0;
}
