#include "lesson_result.h"

#include "lesson_panel.h"
#include "parse_real.h"

std::vector<std::string> LessonResultLines(const LessonProgress& progress,
                                           const LessonResultHeading& heading) {
  const LessonPanel panel = DescribeLessonPanel(progress);
  std::vector<std::string> lines = {
      "Итог урока: " + panel.title,
      "Ученик: " + heading.student,
      "Дата: " + heading.date,
      "Время на уроке: " + LessonClock(heading.seconds),
  };
  for (const LessonPanelTask& task : panel.tasks) {
    lines.push_back("");
    lines.push_back(task.heading + (task.question ? " (вопрос): " : " (цель): ") + task.text);
    lines.push_back("  " + task.stateText);
    for (const LessonProgress::Answer& answer : progress.AnswersTo(task.number)) {
      lines.push_back("  Ответ " + LessonAnswerText(answer.value, task.unit) + " в " +
                      LessonClock(answer.seconds) + (answer.right ? ": верно" : ": неверно"));
    }
    for (const LessonPanelHint& hint : task.hints)
      if (hint.opened) lines.push_back("  Открыта " + hint.caption + ": " + hint.text);
  }
  return lines;
}

std::string LessonResultText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}
