// Start-up and memory probe: starts the program as its entry does, stops as soon as the main
// window is shown, and prints the time since the process started and the peak resident memory.
// With --million it then runs the voltage converter's largest characteristic and prints the peak
// again.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "application.h"
#include "script_session.h"

namespace {

long StatusKib(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(static_cast<int>(std::strlen(field))).trimmed().split(' ')[0].toLong();
  }
  return -1;
}

// Milliseconds since the kernel started this process.
double SinceProcessStart() {
  QFile stat("/proc/self/stat");
  stat.open(QIODevice::ReadOnly);
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double startTicks = fields[19].toDouble();
  QFile uptime("/proc/uptime");
  uptime.open(QIODevice::ReadOnly);
  const double uptimeSeconds = uptime.readAll().split(' ')[0].toDouble();
  return (uptimeSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  PrepareApplicationLook();
  Application windows;
  windows.mainWindow->show();
  while (!windows.mainWindow->windowHandle() || !windows.mainWindow->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  QCoreApplication::processEvents();
  std::printf("shown after %ld ms; peak memory %ld KiB\n", std::lround(SinceProcessStart()),
              StatusKib("VmHWM:"));
  if (argc > 1 && std::strcmp(argv[1], "--million") == 0) {
    std::ostringstream discarded;
    ScriptSession session(windows, discarded);
    std::vector<ScriptCommand> commands;
    session.Parse("clear MaskEdit11\ntype MaskEdit11 99.1\nclick UpDown29 up 100\nshow TabSheet7",
                  commands);
    session.Run(commands);
    QCoreApplication::processEvents();
    std::printf("after the million-point run: %zu points in Series9; peak memory %ld KiB\n",
                windows.mainWindow->Registry().GetSeries("Series9")->Count(), StatusKib("VmHWM:"));
  }
  return 0;
}
