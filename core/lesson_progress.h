#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lesson.h"

// A student's way through a lesson: which goals are met and when, every answer given to each
// question, which hints were opened. Plain data and rules, so every shell and player shows the
// same states.
class LessonProgress {
 public:
  // A quantity of a page's formulas as its last run left it; none before a run, after a refused
  // run or a fault.
  using QuantityValue =
      std::function<std::optional<double>(const std::string& page, const std::string& symbol)>;

  enum class State { open, met, right, wrong };
  struct Answer {
    double value;
    bool right;
    double seconds;  // since the lesson opened
  };

  // `units` holds, per task, the unit its quantity is kept and compared in ("А" for I0, even
  // where the formulas show 5 мА); empty for a ratio or where it is not known.
  explicit LessonProgress(Lesson lesson, std::vector<std::string> units = {})
      : lesson_(std::move(lesson)), tasks_(lesson_.tasks.size()), units_(std::move(units)) {
    units_.resize(tasks_.size());
  }

  const Lesson& Of() const { return lesson_; }
  std::size_t TaskCount() const { return tasks_.size(); }
  // The unit of task `task`'s quantity (from 1); empty when it has none or no such task.
  const std::string& UnitOf(int task) const;

  // After every run: a goal whose quantity now lies within its tolerance is met, and stays met.
  // The tasks met by this call, numbered from 1.
  std::vector<int> Update(const QuantityValue& quantity, double seconds);
  // A student's answer to question `task` (from 1), checked against the quantity's value now;
  // false when no question has that number. An answer with no value to check against is wrong.
  bool AnswerQuestion(int task, double value, const QuantityValue& quantity, double seconds);
  // Marks hint `hint` (from 1) of task `task` opened; false when there is none.
  bool OpenHint(int task, int hint);

  State StateOf(int task) const;
  // When a met goal was met, in seconds since the lesson opened.
  std::optional<double> MetAt(int task) const;
  const std::vector<Answer>& AnswersTo(int task) const;
  const std::vector<int>& OpenedHints(int task) const;

 private:
  struct TaskProgress {
    std::optional<double> metAt;
    std::vector<Answer> answers;
    std::vector<int> openedHints;
  };
  const TaskProgress* Task(int task) const;

  Lesson lesson_;
  std::vector<TaskProgress> tasks_;
  std::vector<std::string> units_;
};

// The verb's reading: `lesson "TITLE"`, then `goal N met|open` or `question N right|wrong|open`
// per task.
std::vector<std::string> LessonLines(const LessonProgress& progress);
