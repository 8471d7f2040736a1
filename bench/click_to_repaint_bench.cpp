#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <sstream>

#include "bench_support.h"
#include "controls.h"
#include "script_session.h"

namespace {

// Per page: a set-up that makes the spinner's clicks draw curves, and the spinner clicked. Each
// iteration is one real mouse click on an arrow, through the handler and the routine, until every
// chart of the page has repainted; the arrows alternate so the values stay put.
struct ClickCase {
  const char* page;
  const char* setup;
  const char* spinner;
};

const ClickCase kClickCases[] = {
    {"Summator", "click UpDown5 up 10", "UpDown5"},
    {"Comparator", "click UpDown8 up 10\nclick UpDown9 up 3", "UpDown8"},
    {"CurrentSource", "click UpDown27 up 3", "UpDown27"},
    {"LogAmp", "click UpDown32 up 50", "UpDown32"},
    {"AntilogAmp", "click UpDown34 up 20\ntype MaskEdit7 1", "UpDown34"},
    {"VoltageConverter", "click UpDown14 up 5", "UpDown14"},
    {"VoltageConverterLargest", "clear MaskEdit11\ntype MaskEdit11 99.1\nclick UpDown29 up 100",
     "UpDown29"},
    {"Conductance", "click UpDown30 up", "UpDown30"},
    {"Extremum", "click UpDown12 up 5", "UpDown12"},
    {"AmModulator",
     "type MaskEdit33 200\nclick UpDown15 up 10\nclick UpDown16 up 5\nclick UpDown18 up 19\n"
     "click UpDown19 up 9\nclick UpDown20 up\nclick UpDown21 up 2",
     "UpDown18"},
    {"BalancedModulator",
     "type MaskEdit37 100\nclick UpDown25 up 10\nclick UpDown26 up 5\nclick UpDown17 up 19\n"
     "click UpDown22 up 9",
     "UpDown17"},
};

void Play(Application& windows, const char* script) {
  std::ostringstream discarded;
  ScriptSession session(windows, discarded);
  std::vector<ScriptCommand> commands;
  if (!session.Parse(script, commands)) session.Run(commands);
  QCoreApplication::processEvents();
}

void ClickToRepaint(benchmark::State& state, const ClickCase& c) {
  Application windows;
  windows.mainWindow->show();
  Play(windows, c.setup);
  auto* spinner = windows.mainWindow->Registry().Get<UpDown>(c.spinner);
  bool up = true;
  for (auto _ : state) {
    QTest::mouseClick(spinner->ArrowButton(up ? Arrow::Up : Arrow::Down), Qt::LeftButton);
    // The queued chart refresh replots; the paint it asks for follows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    up = !up;
  }
}

const bool kRegistered = [] {
  for (const ClickCase& c : kClickCases) {
    benchmark::RegisterBenchmark((std::string(c.page) + "ClickToRepaint").c_str(),
                                 [&c](benchmark::State& state) { ClickToRepaint(state, c); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
