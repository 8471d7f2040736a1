#include "lesson_panel.h"

#include <algorithm>
#include <cmath>

#include "parse_real.h"
#include "typed_quantity.h"

namespace {

const char* StateName(LessonProgress::State state) {
  switch (state) {
    case LessonProgress::State::met:
      return "met";
    case LessonProgress::State::right:
      return "right";
    case LessonProgress::State::wrong:
      return "wrong";
    case LessonProgress::State::open:
      break;
  }
  return "open";
}

std::string StateText(const LessonProgress& progress, int task, bool question) {
  const auto& answers = progress.AnswersTo(task);
  const auto lastAnswer = [&] {
    return LessonAnswerText(answers.back().value, progress.UnitOf(task));
  };
  switch (progress.StateOf(task)) {
    case LessonProgress::State::met:
      return "Выполнено ✓ (" + LessonClock(*progress.MetAt(task)) + ")";
    case LessonProgress::State::right:
      return "Ответ " + lastAnswer() + " верный ✓";
    case LessonProgress::State::wrong:
      return "Ответ " + lastAnswer() + " неверный ✗";
    case LessonProgress::State::open:
      break;
  }
  return question ? "Нет ответа" : "Не выполнено";
}

}  // namespace

LessonPanel DescribeLessonPanel(const LessonProgress& progress) {
  const Lesson& lesson = progress.Of();
  LessonPanel panel{"Урок",       lesson.title,     lesson.text,   {}, "Проверить", "Итог урока…",
                    "Итог урока", "Итог урока.txt", "Имя ученика:"};
  for (std::size_t index = 0; index < lesson.tasks.size(); ++index) {
    const LessonTask& task = lesson.tasks[index];
    const int number = static_cast<int>(index) + 1;
    const bool question = task.kind == LessonTask::Kind::question;
    LessonPanelTask row;
    row.number = number;
    row.question = question;
    row.heading = "Задание " + std::to_string(number);
    row.text = task.text;
    row.line = row.heading + ". " + task.text;
    row.state = StateName(progress.StateOf(number));
    row.stateText = StateText(progress, number, question);
    if (question) {
      row.unit = progress.UnitOf(number);
      row.answerName = "Ответ на задание " + std::to_string(number);
      if (!row.unit.empty()) row.answerName += ", в " + row.unit;
      row.checkName = panel.checkCaption + " " + row.answerName;
    }
    const auto& opened = progress.OpenedHints(number);
    for (std::size_t hint = 0; hint < task.hints.size(); ++hint) {
      const int hintNumber = static_cast<int>(hint) + 1;
      const bool isOpen = std::find(opened.begin(), opened.end(), hintNumber) != opened.end();
      const std::string caption = "Подсказка " + std::to_string(hintNumber);
      row.hints.push_back(
          {caption, caption + " к заданию " + std::to_string(number), task.hints[hint], isOpen});
    }
    panel.tasks.push_back(std::move(row));
  }
  return panel;
}

std::string GoalMetAnnouncement(const LessonProgress& progress, int task) {
  const LessonTask& goal = progress.Of().tasks.at(static_cast<std::size_t>(task - 1));
  return "Задание " + std::to_string(task) + " выполнено: " + goal.text;
}

std::string LessonClock(double seconds) {
  const long whole = std::lround(std::max(0.0, seconds));
  const long minutes = whole / 60;
  const long rest = whole % 60;
  return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::optional<double> ReadLessonAnswer(std::string_view text) {
  return ReadLessonAnswer(text, "").value;
}

LessonAnswerReading ReadLessonAnswer(std::string_view text, std::string_view unit) {
  const TypedQuantity typed = ReadTypedQuantity(text, unit);
  switch (typed.problem) {
    case TypedQuantity::Problem::none:
      return {typed.value, {}};
    case TypedQuantity::Problem::otherUnit:
      return {std::nullopt, typed.refusal};
    case TypedQuantity::Problem::notNumber:
      break;
  }
  return {std::nullopt, LessonAnswerRefusal(unit)};
}

std::string LessonAnswerText(double value, const std::string& unit) {
  const std::string number = RealToText(value, ",");
  return unit.empty() ? number : number + " " + unit;
}

std::string LessonAnswerRefusal(std::string_view unit) {
  const std::string refusal = "Ответ должен быть числом, например 12,5";
  return unit.empty() ? refusal : refusal + " или 12,5 " + std::string(unit);
}

std::string LessonDate(int year, int month, int day) {
  const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return twoDigits(day) + '.' + twoDigits(month) + '.' + std::to_string(year);
}

std::string LessonLinkRefusal() {
  return "ссылка на урок повреждена: после «#lesson=» должен идти текст урока в base64url";
}
