#include "lab_formulas.h"

#include <algorithm>

FormulaPanel CurrentPageFormulas(const Lab& lab) {
  const CircuitPage* page = lab.PageOn(lab.CurrentPage());
  return page ? page->Formulas() : FormulaPanel{};
}

FormulaPanel WaveformWindowFormulas(const Lab& lab, std::string_view window) {
  for (const WaveformWindowDescription& description : WaveformWindows()) {
    if (description.name != window) continue;
    const CircuitPage* page = lab.PageOn(description.page);
    if (!page) return {};
    FormulaPanel panel = page->Formulas();
    const Plot& chart = lab.Controls().GetPlot(description.pageChart);
    std::erase_if(panel.lines, [&chart](const FormulaLine& line) {
      const auto& series = chart.AllSeries();
      return std::none_of(series.begin(), series.end(),
                          [&line](const auto& s) { return s->Name() == line.curve; });
    });
    return panel;
  }
  return {};
}
