#pragma once

#include <benchmark/benchmark.h>

#include <span>

#include "page_runs.h"
#include "series.h"

class WaveformWindow;

// The series a run fills, in the order its model takes them.
using SeriesList = std::span<Series* const>;

// The most series one run fills: the conductance page's.
inline constexpr int kMostSeries = 8;

// A chart a run draws on, with what its repaint floor draws instead: the chart's size and the
// series drawn onto an image of that size as raw polylines.
struct ChartFloor {
  const char* name;
  int width, height;
  const char* drawn[4];
};

// One run of a page's routine on fixed values. Its benchmarks are named from the page, the run
// and the argument: Calc<page>Arithmetic (Calc<page><run> for a named run), Calc<page><run>Floor,
// <page><run>Repaint and <page><run>RepaintFloor, each followed by the argument.
struct PageRun {
  const char* name = "";      // "Largest", "Waveforms"; empty for the page's usual run
  const char* argument = "";  // "/0", where one run stands beside another of the same name
  void (*curves)(SeriesList series);
  // The same formulas into reused storage, without the series.
  void (*arithmeticFloor)(benchmark::State& state);
  ChartFloor charts[3];
  // The series the model fills, in the order it takes them; when none are named, those the charts'
  // floors draw, in their order.
  const char* series[kMostSeries] = {};
  // How many of the first series count into the "points" of a run: all of them unless said.
  int countedSeries = kMostSeries;
  benchmark::TimeUnit unit = benchmark::kNanosecond;
  // Fresh: each iteration of the recompute fills series made anew, as a session's first large run.
  Storage storage = Storage::Kept;
};

// A benchmark of the page's own, beside the common ones.
struct PageBenchmark {
  const char* name;
  void (*run)(benchmark::State& state);
  benchmark::TimeUnit unit = benchmark::kNanosecond;
};

// A page's enlarged waveform window, shown over the whole work area and filled with the page's
// largest run: <name>Repaint repaints its chart, <name>RepaintFloor draws a polyline of the same
// size.
struct WaveformWindowRun {
  const char* name;
  WaveformWindow& (*filled)();
};

// The first large run of a session: each iteration builds the windows anew, plays a set-up that
// leaves the field one key short of the run, and times that key press until every chart of the
// page has repainted. Named <page><name>ClickToRepaint, as the table reads a click.
struct FirstRunKeyPress {
  const char* name;
  const char* setup;  // a scripted session
  const char* field;
  char key;
};

struct BenchedPage {
  const char* name;  // "Summator": the start of its benchmarks' names
  std::span<const PageRun> runs;
  std::span<const PageBenchmark> own = {};
  WaveformWindowRun window = {};
  FirstRunKeyPress firstRun = {};
};

// Registers every page's benchmarks, page by page, under the names the benchmark table reads; its
// clicks come from bench/clicks.json.
void RegisterPageBenchmarks(std::span<const BenchedPage> pages);
