#include "formula_news.h"

#include <utility>

#include "formula_changes.h"
#include "lab.h"
#include "lab_formulas.h"

FormulaNews::FormulaNews(Lab& lab) : lab_(lab) {
  lab.AddLessonView([this] { heard_.reset(); });
}

std::string FormulaNews::Take() {
  FormulaPanel now = CurrentPageFormulas(lab_);
  const bool samePage = heard_ && heardPage_ == lab_.CurrentPage();
  std::string news =
      samePage ? ChangedResults(*heard_, now, lab_.Context().DecimalPoint()) : std::string();
  heard_ = std::move(now);
  heardPage_ = lab_.CurrentPage();
  return news;
}

void FormulaNews::HeardNow() {
  Take();
}
