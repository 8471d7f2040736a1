#include "lab.h"

#include <chrono>
#include <string_view>

#include "formula_text.h"
#include "pages/page_table.h"

Lab::Lab()
    : quantities_([this](const std::string& sheet, const std::string& symbol) {
        return FormulaResultOn(sheet, symbol);
      }),
      seconds_([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double>(now).count();
      }) {
  for (const PageEntry& page : CircuitPages()) pages_.push_back(page.create(context_));
  context_.AddRunView([this] {
    if (lesson_) lesson_->AfterRun();
  });
}

std::vector<std::string> Lab::QuantitiesOn(const std::string& sheet) const {
  std::vector<std::string> symbols;
  if (const CircuitPage* page = PageOn(sheet)) {
    for (const FormulaLine& line : page->Formulas().lines) {
      if (line.curve.empty())
        symbols.push_back(FormulaPlainText(line.quantity, FormulaForm::Symbols));
    }
  }
  return symbols;
}

std::optional<double> Lab::FormulaResultOn(const std::string& sheet,
                                           const std::string& symbol) const {
  const CircuitPage* page = PageOn(sheet);
  if (!page) return std::nullopt;
  for (const FormulaLine& line : page->Formulas().lines) {
    if (!line.curve.empty() || !line.result) continue;
    if (FormulaPlainText(line.quantity, FormulaForm::Symbols) == symbol) return line.result->value;
  }
  return std::nullopt;
}

void Lab::OpenLesson(Lesson lesson) {
  lesson_.reset();
  const double opened = seconds_();
  std::vector<std::string> units;
  for (const LessonTask& task : lesson.tasks)
    units.push_back(QuantityUnitOn(task.page, task.symbol));
  lesson_ = std::make_unique<LessonSession>(
      context_.Controls(), std::move(lesson),
      [this](const std::string& page, const std::string& symbol) {
        return quantities_(page, symbol);
      },
      [this, opened] { return seconds_() - opened; }, std::move(units));
  for (const auto& view : lessonViews_) view();
}

void Lab::CloseLesson() {
  if (!lesson_) return;
  lesson_.reset();
  for (const auto& view : lessonViews_) view();
}

CircuitPage* Lab::PageOn(const std::string& sheet) const {
  for (const auto& page : pages_) {
    if (sheet == page->Description().sheet) return page.get();
  }
  return nullptr;
}

namespace {

template <class Entries>
bool Names(const Entries& entries, std::string_view name) {
  for (const auto& entry : entries) {
    if (name == entry.name) return true;
  }
  return false;
}

bool OnPage(const PageDescription& page, std::string_view name) {
  if (Names(page.labels, name) || Names(page.fields, name) || Names(page.spinners, name) ||
      Names(page.images, name) || Names(page.buttons, name) || Names(page.charts, name))
    return true;
  for (const ChartDescription& chart : page.charts) {
    if (Names(chart.series, name)) return true;
  }
  return false;
}

}  // namespace

std::string Lab::SheetOf(const std::string& control) const {
  for (const auto& page : pages_) {
    const PageDescription& description = page->Description();
    if (control == description.sheet || OnPage(description, control)) return description.sheet;
  }
  return {};
}

void Lab::ShowPage(const std::string& sheet) {
  if (sheet == currentPage_ || !PageOn(sheet)) return;
  // Set before the views run, so that a view asking CurrentPage gets the new sheet.
  currentPage_ = sheet;
  for (const auto& view : pageViews_) view();
}

void Lab::StepPage(PageStep step) {
  std::size_t current = 0;
  while (current < pages_.size() && currentPage_ != pages_[current]->Description().sheet) ++current;
  ShowPage(pages_[TabAfterStep(current, pages_.size(), step)]->Description().sheet);
}
