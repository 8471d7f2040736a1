#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include "bench_support.h"
#include "circuit_math.h"
#include "circuits/comparator_model.h"
#include "controls.h"
#include "extended_sine.h"

namespace {

// Uc = 999 mV against Eop = 500 mV at 1 kHz: the page's largest spinner run, 2001 passes.
const ComparatorValues kValues{999, 500, 1};
// A typed F of 0.0010001 kHz: 1,999,801 passes, the largest run the point budget lets through.
const ComparatorValues kLargest{999, 500, 0.0010001};

void CalcComparator(benchmark::State& state, ComparatorValues values) {
  Series input("Series14", {});
  Series output("Series15", {});
  Series reference("Series16", {});
  for (auto _ : state) {
    ComparatorCurves(values, input, output, reference);
    benchmark::DoNotOptimize(output.Points().data());
  }
  state.counters["points"] =
      static_cast<double>(input.Count() + output.Count() + reference.Count());
}

// Floor: the same formulas into reused storage, without the series.
void CalcComparatorBare(benchmark::State& state, ComparatorValues values) {
  std::vector<SeriesPoint> input, output, reference;
  const double f = values.F * 1000;
  for (auto _ : state) {
    input.clear();
    output.clear();
    reference.clear();
    output.push_back({0, 15});
    for (double t = 0; 2 / f >= t; t += 0.000001) {
      const ScaledSine signal = ScaledSineAgainstLevel(values.Uc, kTwoPi * f * t, values.Eop);
      const double microseconds = t * 1e6;
      input.push_back({microseconds, signal.shown});
      reference.push_back({microseconds, values.Eop});
      output.push_back({microseconds, signal.above ? -15.0 : 15.0});
    }
    benchmark::DoNotOptimize(output.data());
  }
}

void CalcComparatorArithmetic(benchmark::State& state) {
  CalcComparator(state, kValues);
}
BENCHMARK(CalcComparatorArithmetic);
void CalcComparatorFloor(benchmark::State& state) {
  CalcComparatorBare(state, kValues);
}
BENCHMARK(CalcComparatorFloor);

void CalcComparatorLargest(benchmark::State& state) {
  CalcComparator(state, kLargest);
}
BENCHMARK(CalcComparatorLargest)->Unit(benchmark::kMillisecond);
void CalcComparatorLargestFloor(benchmark::State& state) {
  CalcComparatorBare(state, kLargest);
}
BENCHMARK(CalcComparatorLargestFloor)->Unit(benchmark::kMillisecond);

void Fill(ComparatorValues values) {
  auto& controls = BenchWindows().mainWindow->Registry();
  ComparatorCurves(values, *controls.GetSeries("Series14"), *controls.GetSeries("Series15"),
                   *controls.GetSeries("Series16"));
}

void Repaint(benchmark::State& state, ComparatorValues values) {
  Fill(values);
  auto& controls = BenchWindows().mainWindow->Registry();
  auto* inputChart = controls.Get<Chart>("Chart12");
  auto* outputChart = controls.Get<Chart>("Chart13");
  for (auto _ : state) {
    RepaintNow(*inputChart);
    RepaintNow(*outputChart);
  }
}

void RepaintFloor(benchmark::State& state, ComparatorValues values) {
  Fill(values);
  auto& controls = BenchWindows().mainWindow->Registry();
  const auto& input = controls.GetSeries("Series14")->Points();
  const auto& reference = controls.GetSeries("Series16")->Points();
  const auto& output = controls.GetSeries("Series15")->Points();
  QImage inputImage(417, 273, QImage::Format_ARGB32_Premultiplied);
  QImage outputImage(425, 225, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    inputImage.fill(Qt::white);
    outputImage.fill(Qt::white);
    DrawFloorPolyline(input, inputImage);
    DrawFloorPolyline(reference, inputImage);
    DrawFloorPolyline(output, outputImage);
  }
}

void ComparatorRepaint(benchmark::State& state) {
  Repaint(state, kValues);
}
BENCHMARK(ComparatorRepaint);
void ComparatorRepaintFloor(benchmark::State& state) {
  RepaintFloor(state, kValues);
}
BENCHMARK(ComparatorRepaintFloor);

void ComparatorLargestRepaint(benchmark::State& state) {
  Repaint(state, kLargest);
}
BENCHMARK(ComparatorLargestRepaint)->Unit(benchmark::kMillisecond);
void ComparatorLargestRepaintFloor(benchmark::State& state) {
  RepaintFloor(state, kLargest);
}
BENCHMARK(ComparatorLargestRepaintFloor)->Unit(benchmark::kMillisecond);

// The key press that completes the largest F, from the field's change through the routine to
// both charts repainted. Each iteration first takes the last digit away (a run the point budget
// refuses at once, which leaves the curves and draws nothing) and then types it again.
void ComparatorLargestClickToRepaint(benchmark::State& state) {
  Application windows;
  windows.mainWindow->show();
  auto& controls = windows.mainWindow->Registry();
  auto* field = controls.Get<MaskEdit>("MaskEdit25");
  windows.mainWindow->Tabs()->SetActivePage(controls.Get<TabSheet>("TabSheet3"));
  controls.Get<MaskEdit>("MaskEdit23")->SetText("999");
  controls.Get<MaskEdit>("MaskEdit24")->SetText("500");
  field->SetText("0.0010001");
  field->setFocus();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  state.counters["points"] = static_cast<double>(3 * controls.GetSeries("Series14")->Count() + 1);
}
BENCHMARK(ComparatorLargestClickToRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
