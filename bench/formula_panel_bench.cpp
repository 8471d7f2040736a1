#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_support.h"

namespace {

// A click on Uc1's spinner, up and down in turn so every click changes the results, with the
// «Формулы» window hidden or shown, until the windows have repainted.
// Shown, the window takes the new panel, lays its lines out and paints them (its own repaint, on
// the offscreen screen); hidden, it does nothing, and the two figures differ by what the panel
// adds to a click.
void SummatorRecompute(benchmark::State& state, bool panelShown) {
  Application& windows = BenchWindows();
  windows.lab->ShowPage("TabSheet2");
  FormulasWindow& formulas = *windows.formulasWindow;
  formulas.setVisible(panelShown);
  QCoreApplication::processEvents();
  Spinner& spinner = *windows.lab->Controls().FindSpinner("UpDown5");
  bool up = true;
  for (auto _ : state) {
    spinner.Click(up ? Arrow::Up : Arrow::Down);
    up = !up;
    QCoreApplication::processEvents();
  }
  formulas.hide();
}

void SummatorClickPanelHidden(benchmark::State& state) {
  SummatorRecompute(state, false);
}
BENCHMARK(SummatorClickPanelHidden)->Unit(benchmark::kMicrosecond);

void SummatorClickPanelShown(benchmark::State& state) {
  SummatorRecompute(state, true);
}
BENCHMARK(SummatorClickPanelShown)->Unit(benchmark::kMicrosecond);

}  // namespace
