#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control_set.h"
#include "lesson_progress.h"

// A lesson open as a student's: its fields hidden (and their spinners locked where it says), its
// goals checked after every run against the quantities the formulas show, its answers and hints
// kept. Closing it shows the fields again.
class LessonSession {
 public:
  // `units` is each task's quantity's unit, as LessonProgress takes it.
  LessonSession(const ControlSet& controls, Lesson lesson, LessonProgress::QuantityValue quantity,
                std::function<double()> seconds, std::vector<std::string> units = {});
  ~LessonSession();
  LessonSession(const LessonSession&) = delete;
  LessonSession& operator=(const LessonSession&) = delete;

  const LessonProgress& Progress() const { return progress_; }
  // The hidden fields' texts as the lesson opened with them: what a saved setup gives back, so
  // that saving never writes a value the student has stepped to unseen.
  const std::map<std::string, std::string>& OpenedTexts() const { return openedTexts_; }
  // The positions of the spinners that step them, as the lesson opened with them, for the same
  // reason: an associated spinner's position is its field's number.
  const std::map<std::string, int>& OpenedPositions() const { return openedPositions_; }

  // After every routine run.
  void AfterRun();
  // The goals met by what the views were last told of, numbered from 1, for an announcement: a
  // run's, none after an answer or a hint.
  const std::vector<int>& JustMet() const { return justMet_; }
  bool Answer(int task, double value);
  // An answer as the student typed it, in the unit beside the field or with one of its family;
  // why not, when it is refused and not recorded. Also refused for a task that is no question.
  std::optional<std::string> AnswerTyped(int task, std::string_view typed);
  bool OpenHint(int task, int hint);
  double Seconds() const { return seconds_(); }

  // Each view is told after the progress changed.
  void AddView(std::function<void()> view) { views_.push_back(std::move(view)); }

 private:
  void TellViews();

  const ControlSet& controls_;
  LessonProgress progress_;
  LessonProgress::QuantityValue quantity_;
  std::function<double()> seconds_;
  std::map<std::string, std::string> openedTexts_;
  std::map<std::string, int> openedPositions_;
  std::vector<int> justMet_;
  std::vector<std::function<void()>> views_;
};
