#include "lesson_progress.h"

#include <algorithm>

#include "quoted_text.h"

std::vector<int> LessonProgress::Update(const QuantityValue& quantity, double seconds) {
  std::vector<int> met;
  for (std::size_t index = 0; index < tasks_.size(); ++index) {
    const LessonTask& task = lesson_.tasks[index];
    TaskProgress& progress = tasks_[index];
    if (task.kind != LessonTask::Kind::goal || progress.metAt) continue;
    const std::optional<double> value = quantity(task.page, task.symbol);
    if (!value || !task.tolerance.Holds(*value, task.target)) continue;
    progress.metAt = seconds;
    met.push_back(static_cast<int>(index) + 1);
  }
  return met;
}

bool LessonProgress::AnswerQuestion(int task, double value, const QuantityValue& quantity,
                                    double seconds) {
  if (task < 1 || task > static_cast<int>(tasks_.size())) return false;
  const LessonTask& question = lesson_.tasks[task - 1];
  if (question.kind != LessonTask::Kind::question) return false;
  const std::optional<double> truth = quantity(question.page, question.symbol);
  const bool right = truth && question.tolerance.Holds(value, *truth);
  tasks_[task - 1].answers.push_back({value, right, seconds});
  return true;
}

const std::string& LessonProgress::UnitOf(int task) const {
  static const std::string none;
  if (task < 1 || task > static_cast<int>(units_.size())) return none;
  return units_[task - 1];
}

bool LessonProgress::OpenHint(int task, int hint) {
  if (task < 1 || task > static_cast<int>(tasks_.size())) return false;
  const auto& hints = lesson_.tasks[task - 1].hints;
  if (hint < 1 || hint > static_cast<int>(hints.size())) return false;
  std::vector<int>& opened = tasks_[task - 1].openedHints;
  if (std::find(opened.begin(), opened.end(), hint) == opened.end()) opened.push_back(hint);
  return true;
}

const LessonProgress::TaskProgress* LessonProgress::Task(int task) const {
  if (task < 1 || task > static_cast<int>(tasks_.size())) return nullptr;
  return &tasks_[task - 1];
}

LessonProgress::State LessonProgress::StateOf(int task) const {
  const TaskProgress* progress = Task(task);
  if (!progress) return State::open;
  if (progress->metAt) return State::met;
  if (progress->answers.empty()) return State::open;
  return progress->answers.back().right ? State::right : State::wrong;
}

std::optional<double> LessonProgress::MetAt(int task) const {
  const TaskProgress* progress = Task(task);
  return progress ? progress->metAt : std::nullopt;
}

const std::vector<LessonProgress::Answer>& LessonProgress::AnswersTo(int task) const {
  static const std::vector<Answer> kNone;
  const TaskProgress* progress = Task(task);
  return progress ? progress->answers : kNone;
}

const std::vector<int>& LessonProgress::OpenedHints(int task) const {
  static const std::vector<int> kNone;
  const TaskProgress* progress = Task(task);
  return progress ? progress->openedHints : kNone;
}

std::vector<std::string> LessonLines(const LessonProgress& progress) {
  std::string title = "lesson ";
  AppendQuoted(title, progress.Of().title);
  std::vector<std::string> lines = {title};
  for (std::size_t index = 0; index < progress.TaskCount(); ++index) {
    const int task = static_cast<int>(index) + 1;
    const bool goal = progress.Of().tasks[index].kind == LessonTask::Kind::goal;
    const char* state = "open";
    switch (progress.StateOf(task)) {
      case LessonProgress::State::met:
        state = "met";
        break;
      case LessonProgress::State::right:
        state = "right";
        break;
      case LessonProgress::State::wrong:
        state = "wrong";
        break;
      case LessonProgress::State::open:
        break;
    }
    lines.push_back(std::string(goal ? "goal " : "question ") + std::to_string(task) + ' ' + state);
  }
  return lines;
}
