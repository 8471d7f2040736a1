#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lesson_session.h"
#include "page_context.h"
#include "page_steps.h"
#include "pages/circuit_page.h"

// The main window's name, beside the waveform windows' own in WaveformWindows().
inline constexpr const char* kMainWindowName = "Form1";
// The window's title and client size; the page control and its pages overhang the client area
// slightly so the pages reach the window's edges.
inline constexpr const char* kMainCaption = "УСТРОЙСТВА НА ОСНОВЕ ОПЕРАЦИОННЫХ УСИЛИТЕЛЕЙ";
inline constexpr int kClientWidth = 782;
inline constexpr int kClientHeight = 542;
inline constexpr const char* kFirstPage = "TabSheet2";

// The whole program without a toolkit: the ten pages with their controls, handlers and routines,
// which page is current, and the two enlarged waveform windows. A shell draws it and turns a
// person's input into its events; a script player drives it alone.
class Lab {
 public:
  Lab();
  Lab(const Lab&) = delete;
  Lab& operator=(const Lab&) = delete;

  PageContext& Context() { return context_; }
  const ControlSet& Controls() const { return context_.Controls(); }
  const std::vector<std::unique_ptr<CircuitPage>>& Pages() const { return pages_; }
  // The page whose sheet has that name, or null.
  CircuitPage* PageOn(const std::string& sheet) const;
  // The sheet a control or series of the main window is on, or empty.
  std::string SheetOf(const std::string& control) const;

  const std::string& CurrentPage() const { return currentPage_; }
  void ShowPage(const std::string& sheet);
  // Shows the page a keyboard step leads to from the current one, in tab order.
  void StepPage(PageStep step);
  // Each view is told when another page becomes current.
  void AddPageView(std::function<void()> view) { pageViews_.push_back(std::move(view)); }

  // The lesson open as a student's, or null. Opening one closes the one before; each view is told
  // when a lesson opens or closes.
  LessonSession* CurrentLesson() const { return lesson_.get(); }
  void OpenLesson(Lesson lesson);
  void CloseLesson();
  void AddLessonView(std::function<void()> view) { lessonViews_.push_back(std::move(view)); }
  // The quantities of a sheet's formulas that a lesson's task may name ("A", "fср"), and the
  // result one shows after the page's last run, in the unit the panel gives it; none before a
  // run, after a refused one or a fault.
  std::vector<std::string> QuantitiesOn(const std::string& sheet) const;
  std::optional<double> FormulaResultOn(const std::string& sheet, const std::string& symbol) const;
  // The unit a page's routine keeps such a quantity in, as a lesson's target, tolerance and answers
  // are written ("А" for I0, though the formulas show 5 мА); empty for a ratio.
  std::string QuantityUnitOn(const std::string& sheet, const std::string& symbol) const;
  // The same from a lab of its own that ran the page at its start values: a page shows its units
  // only after a run. Empty where the routine refuses the start values.
  static std::string StartUnitOn(const std::string& sheet, const std::string& symbol);
  // How a lesson reads a page's quantities: FormulaResultOn unless a test sets another.
  void SetQuantityReader(LessonProgress::QuantityValue reader) { quantities_ = std::move(reader); }
  // Seconds since some fixed moment, for the times a lesson records; a steady clock unless set.
  void SetClock(std::function<double()> seconds) { seconds_ = std::move(seconds); }

 private:
  PageContext context_;
  std::vector<std::unique_ptr<CircuitPage>> pages_;
  std::string currentPage_ = kFirstPage;
  std::vector<std::function<void()>> pageViews_;
  LessonProgress::QuantityValue quantities_;
  std::function<double()> seconds_;
  std::unique_ptr<LessonSession> lesson_;  // after the pages, whose fields it hides
  std::vector<std::function<void()>> lessonViews_;
};
