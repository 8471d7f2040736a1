#pragma once

#include <optional>
#include <string>

#include "formula.h"

class Lab;

// What a screen reader has heard of the current page's formula panel, and what it should hear
// next: the results the runs since then changed, as a student in the lesson reads them. A turn to
// another page or a lesson opened or closed starts afresh, since the page is then read anew.
class FormulaNews {
 public:
  explicit FormulaNews(Lab& lab);

  // The changed results since the last asking, "A = 11 мВ; G = 10"; empty when none changed,
  // on the first asking and after a fresh start. What the panel shows now counts as heard.
  std::string Take();
  // The panel as it stands counts as heard, without a word: the panel has just come into view.
  void HeardNow();

 private:
  Lab& lab_;
  std::optional<FormulaPanel> heard_;
  std::string heardPage_;
};
