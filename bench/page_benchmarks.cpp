/*
 * Turns the table of pages into registered benchmarks: recomputing a run, repainting its charts, a
 * floor for each, and real clicks or key presses timed until the repaint. Registration only stores
 * names and callables; the windows are built and the series filled when a benchmark runs. Run and
 * waveform window repaints share the application from BenchWindows, while click and key press
 * benchmarks build their own, so their scripts leave the shared controls alone. The callables
 * refer to the caller's page data, which must therefore outlive the benchmark run.
 */
#include "page_benchmarks.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "controls.h"
#include "page_clicks.h"
#include "script_session.h"
#include "vector_state.h"
#include "waveform_windows/waveform_window.h"

namespace {

// Every benchmark starts with the wide vector registers clean, as the program's routines and
// curve drawing do; otherwise whichever benchmark ran before decides how fast plain SSE code runs.
void CleanVectorState(const benchmark::State&) {
  ClearUpperVectorState();
}

// Returns the benchmark so that the unit and other settings can be chained. The library calls the
// setup before it enters the benchmark function, outside the timed loop.
benchmark::internal::Benchmark* StartsClean(benchmark::internal::Benchmark* benchmark) {
  return benchmark->Setup(CleanVectorState);
}

// The name arrays have a fixed size and are padded with nulls, which are dropped here.
std::vector<const char*> Named(std::span<const char* const> names) {
  std::vector<const char*> named;
  for (const char* name : names) {
    if (name) named.push_back(name);
  }
  return named;
}

// The order is part of the result, because run.curves takes its series by position. Without names
// of its own, the run gets the charts' drawn names, chart by chart; a name drawn on two charts
// appears twice.
std::vector<const char*> SeriesNames(const PageRun& run) {
  std::vector<const char*> names = Named(run.series);
  if (!names.empty()) return names;
  for (const ChartFloor& chart : run.charts) {
    for (const char* name : Named(chart.drawn)) names.push_back(name);
  }
  return names;
}

// The run's series on the main window, where its charts draw them.
std::vector<Series*> WindowSeries(const PageRun& run) {
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  std::vector<Series*> series;
  for (const char* name : SeriesNames(run)) series.push_back(controls.GetSeries(name));
  return series;
}

// Fills series that belong to no chart, so only the model's work is timed. A run needs at least
// one series name, since the loop reads filled.front().
void Arithmetic(benchmark::State& state, const PageRun& run) {
  std::vector<Series> series;
  std::vector<Series*> filled;
  const auto makeSeries = [&] {
    series.clear();
    filled.clear();
    for (const char* name : SeriesNames(run)) series.emplace_back(name, SeriesLook{});
    // Pointers are taken only once every series is in place; taken earlier, they would dangle when
    // the vector grows and moves its elements.
    for (Series& each : series) filled.push_back(&each);
  };
  makeSeries();
  for (auto _ : state) {
    if (run.storage == Storage::Fresh) {
      state.PauseTiming();
      makeSeries();
      state.ResumeTiming();
    }
    run.curves(filled);
    benchmark::DoNotOptimize(filled.front()->Points().data());
  }
  if (run.countedSeries == 0) return;
  std::size_t points = 0;
  // The default count of 8 may exceed the series there are: with three series, three are counted.
  const std::size_t counted = std::min<std::size_t>(run.countedSeries, series.size());
  for (std::size_t index = 0; index < counted; ++index) points += series[index].Count();
  state.counters["points"] = static_cast<double>(points);
}

// The curves are filled once before the loop, so an iteration times drawing alone.
void Repaint(benchmark::State& state, const PageRun& run) {
  run.curves(WindowSeries(run));
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  std::vector<Chart*> charts;
  for (const ChartFloor& chart : run.charts) {
    if (chart.name) charts.push_back(controls.Get<Chart>(chart.name));
  }
  for (auto _ : state) {
    for (Chart* chart : charts) RepaintNow(*chart);
  }
}

// Draws the same points as Repaint without the chart. The drawings keep pointers to the series'
// own points, so nothing may refill or remove those series while the loop runs.
void RepaintFloor(benchmark::State& state, const PageRun& run) {
  run.curves(WindowSeries(run));
  ControlRegistry& controls = BenchWindows().mainWindow->Registry();
  struct Drawing {
    QImage image;
    std::vector<const std::vector<SeriesPoint>*> points;
  };
  std::vector<Drawing> drawings;
  for (const ChartFloor& chart : run.charts) {
    if (!chart.name) continue;
    Drawing& drawing = drawings.emplace_back(
        QImage(chart.width, chart.height, QImage::Format_ARGB32_Premultiplied));
    for (const char* name : Named(chart.drawn))
      drawing.points.push_back(&controls.GetSeries(name)->Points());
  }
  for (auto _ : state) {
    for (Drawing& drawing : drawings) {
      drawing.image.fill(Qt::white);
      for (const auto* points : drawing.points) DrawFloorPolyline(*points, drawing.image);
    }
  }
}

void Play(Application& windows, const char* script) {
  std::ostringstream discarded;
  ScriptSession session(windows, discarded);
  std::vector<ScriptCommand> commands;
  // The script runs only when Parse returns a false value. The events are then processed so that
  // repaints left over from the set-up do not fall into the first timed iteration.
  if (!session.Parse(script, commands)) session.Run(commands);
  QCoreApplication::processEvents();
}

void ClickToRepaint(benchmark::State& state, const PageClick& click) {
  Application windows;
  windows.mainWindow->show();
  Play(windows, click.setup.c_str());
  auto* spinner = windows.mainWindow->Registry().Get<UpDown>(QString::fromStdString(click.spinner));
  bool up = false;
  for (auto _ : state) {
    QTest::mouseClick(spinner->ArrowButton(up ? Arrow::Up : Arrow::Down), Qt::LeftButton);
    // The queued chart refresh replots; the paint it asks for follows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    up = !up;
  }
}

// Only the key press and the repaint after it are timed; tearing down, building and setting up the
// windows happen while the timing is paused.
void FirstRunKeyPressToRepaint(benchmark::State& state, const FirstRunKeyPress& press) {
  std::unique_ptr<Application> windows;
  for (auto _ : state) {
    state.PauseTiming();
    // The old windows go first; otherwise the new ones would be built while the old still exist.
    windows.reset();
    windows = std::make_unique<Application>();
    windows->mainWindow->show();
    Play(*windows, press.setup);
    auto* field = windows->mainWindow->Registry().Get<MaskEdit>(press.field);
    field->setFocus();
    // The cursor goes to the end with nothing selected, so the key adds a character instead of
    // replacing text.
    field->end(false);
    state.ResumeTiming();
    QTest::keyClick(field, press.key);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The library may call a benchmark function several times to settle its iteration count. Each call
// gets its window from filled(), so hiding it at the end does not affect the next call.
void WindowRepaint(benchmark::State& state, WaveformWindow& window) {
  auto* chart = window.Registry().Get<Chart>("Chart17");
  for (auto _ : state) RepaintNow(*chart);
  window.hide();
}

void WindowRepaintFloor(benchmark::State& state, WaveformWindow& window) {
  // The size is read from the chart itself, as the window's size depends on the screen and has no
  // entry in the page table.
  QImage image(window.Registry().Find("Chart17")->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    DrawFloorPolyline(window.Curve()->Points(), image);
  }
  window.hide();
}

void RegisterWindow(const WaveformWindowRun& window) {
  const std::string name = window.name;
  StartsClean(benchmark::RegisterBenchmark(
      (name + "Repaint").c_str(),
      [&window](benchmark::State& state) { WindowRepaint(state, window.filled()); }));
  StartsClean(benchmark::RegisterBenchmark(
      (name + "RepaintFloor").c_str(),
      [&window](benchmark::State& state) { WindowRepaintFloor(state, window.filled()); }));
}

// For page "Summator" and an unnamed run the names are CalcSummatorArithmetic, CalcSummatorFloor,
// SummatorRepaint and SummatorRepaintFloor. The unit applies to all four, and so does the longer
// minimum time of a Fresh run.
void RegisterRun(const std::string& page, const PageRun& run) {
  const std::string named = page + run.name;
  const std::string arithmetic = *run.name ? "" : "Arithmetic";
  const auto add = [&run](const std::string& name, auto&& benchmark) {
    auto* registered =
        StartsClean(benchmark::RegisterBenchmark((name + run.argument).c_str(), benchmark))
            ->Unit(run.unit);
    // A cold iteration is long and noisy: a few more of them than the common time gives.
    if (run.storage == Storage::Fresh) registered->MinTime(1);
  };
  add("Calc" + named + arithmetic, [&run](benchmark::State& state) { Arithmetic(state, run); });
  add("Calc" + named + "Floor", run.arithmeticFloor);
  add(named + "Repaint", [&run](benchmark::State& state) { Repaint(state, run); });
  add(named + "RepaintFloor", [&run](benchmark::State& state) { RepaintFloor(state, run); });
}

}  // namespace

void RegisterPageBenchmarks(std::span<const BenchedPage> pages) {
  const std::vector<PageClick> clicks = LoadPageClicks();
  for (const BenchedPage& page : pages) {
    for (const PageRun& run : page.runs) RegisterRun(page.name, run);
    for (const PageClick& click : clicks) {
      // A click whose page matches no name in the table is not registered.
      if (click.page != page.name) continue;
      const std::string name = click.page + click.name + "ClickToRepaint";
      // The click is captured by value because the list is local to this function and is gone when
      // the benchmark runs.
      StartsClean(benchmark::RegisterBenchmark(name.c_str(), [click](benchmark::State& state) {
        ClickToRepaint(state, click);
      }))->Unit(benchmark::kMillisecond);
    }
    for (const PageBenchmark& own : page.own)
      StartsClean(benchmark::RegisterBenchmark(own.name, own.run))->Unit(own.unit);
    if (page.window.name) RegisterWindow(page.window);
    if (page.firstRun.name) {
      const std::string name = std::string(page.name) + page.firstRun.name + "ClickToRepaint";
      // The iteration count is fixed because paused time does not count towards the library's
      // minimum time: it could otherwise rebuild the windows many times.
      StartsClean(benchmark::RegisterBenchmark(name.c_str(),
                                               [&page](benchmark::State& state) {
                                                 FirstRunKeyPressToRepaint(state, page.firstRun);
                                               }))
          ->Unit(benchmark::kMillisecond)
          ->Iterations(5);
    }
  }
}
