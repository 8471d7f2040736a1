#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_support.h"

namespace {

// Clicks on Uc1's spinner, `each` up and then as many down, so every click changes the results,
// with the «Формулы» window hidden or shown, until the windows have repainted.
// Shown, the window takes the new panel, lays its changed lines out and paints them (its own
// repaint, on the offscreen screen); hidden, it does nothing, and the two figures differ by what
// the panel adds to a click. One step each way goes back and forth between two values, as a
// student comparing two settings does; forty each way is a held spinner, every value new.
void SummatorRecompute(benchmark::State& state, bool panelShown, int each) {
  Application& windows = BenchWindows();
  windows.lab->ShowPage("TabSheet2");
  FormulasWindow& formulas = *windows.formulasWindow;
  formulas.setVisible(panelShown);
  QCoreApplication::processEvents();
  Spinner& spinner = *windows.lab->Controls().FindSpinner("UpDown5");
  int step = 0;
  for (auto _ : state) {
    spinner.Click(step < each ? Arrow::Up : Arrow::Down);
    step = (step + 1) % (2 * each);
    QCoreApplication::processEvents();
  }
  formulas.hide();
}

void SummatorClickPanelHidden(benchmark::State& state) {
  SummatorRecompute(state, false, 1);
}
BENCHMARK(SummatorClickPanelHidden)->Unit(benchmark::kMicrosecond);

void SummatorClickPanelShown(benchmark::State& state) {
  SummatorRecompute(state, true, 1);
}
BENCHMARK(SummatorClickPanelShown)->Unit(benchmark::kMicrosecond);

void SummatorHeldClickPanelHidden(benchmark::State& state) {
  SummatorRecompute(state, false, 40);
}
BENCHMARK(SummatorHeldClickPanelHidden)->Unit(benchmark::kMicrosecond);

void SummatorHeldClickPanelShown(benchmark::State& state) {
  SummatorRecompute(state, true, 40);
}
BENCHMARK(SummatorHeldClickPanelShown)->Unit(benchmark::kMicrosecond);

}  // namespace
