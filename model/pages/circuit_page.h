#pragma once

#include "formula.h"
#include "page_description.h"

// A page of the program: its description, from which its controls are made (in the model) and
// drawn (by a shell), its handlers wired to them, and its routine run through the page context.
class CircuitPage {
 public:
  explicit CircuitPage(const PageDescription& description) : description_(description) {}
  virtual ~CircuitPage() = default;
  CircuitPage(const CircuitPage&) = delete;
  CircuitPage& operator=(const CircuitPage&) = delete;

  const PageDescription& Description() const { return description_; }
  // Runs the page's routine as its own spinners would, redrawing its charts: for a setup that
  // brings its curves back, and for the benchmarks.
  virtual void Recompute() = 0;
  // The page's formulas with the working values of its routine's last run; built when asked.
  virtual FormulaPanel Formulas() const { return {}; }

 private:
  const PageDescription& description_;
};
