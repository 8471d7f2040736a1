#include <QCoreApplication>
#include <QTest>
#include <vector>

#include "bench_support.h"
#include "circuit_math.h"
#include "controls.h"
#include "extended_sine.h"
#include "page_runs.h"

void ComparatorArithmeticFloor(benchmark::State& state, ComparatorValues values, Storage storage) {
  std::vector<SeriesPoint> input, output, reference;
  const double f = values.F * 1000;
  const auto passes = static_cast<std::size_t>(2 / f / 0.000001 + 2);
  for (auto _ : state) {
    if (storage == Storage::Fresh) HandBackStorage(state, input, output, reference);
    input.clear();
    output.clear();
    reference.clear();
    input.reserve(passes);
    reference.reserve(passes);
    output.reserve(passes + 1);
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

// The key press that completes the largest F, from the field's change through the routine to
// both charts repainted. Each iteration first takes the last digit away (a run the point budget
// refuses at once, which leaves the curves and draws nothing) and then types it again.
void ComparatorLargestKeyPressToRepaint(benchmark::State& state) {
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
