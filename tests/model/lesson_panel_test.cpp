#include "lesson_panel.h"

#include <gtest/gtest.h>

#include <map>

#include "lesson_result.h"

namespace {

Lesson TwoTasks() {
  Lesson lesson;
  lesson.title = "<b>Сумматор</b>";
  lesson.text = "Найдите R.";
  lesson.tasks.push_back(
      {LessonTask::Kind::goal, "TabSheet2", "A", 50, {1, false}, "Амплитуда 50 мВ", {"Шагайте R"}});
  lesson.tasks.push_back({LessonTask::Kind::question,
                          "TabSheet2",
                          "R",
                          0,
                          {2, true},
                          "Каково R?",
                          {"Смотрите на A", "A растёт с R"}});
  return lesson;
}

struct Walk {
  LessonProgress progress{TwoTasks()};
  std::map<std::string, double> values;
  LessonProgress::QuantityValue Reader() {
    return [this](const std::string& page, const std::string& symbol) {
      const auto found = values.find(page + symbol);
      return found == values.end() ? std::optional<double>() : found->second;
    };
  }
};

TEST(LessonPanel, NamesEachTaskItsStateInTheStudentsWordsAndKeepsTheTeachersTextsAsTheyAre) {
  Walk walk;
  LessonPanel panel = DescribeLessonPanel(walk.progress);
  EXPECT_EQ(panel.windowTitle, "Урок");
  EXPECT_EQ(panel.title, "<b>Сумматор</b>");
  ASSERT_EQ(panel.tasks.size(), 2u);
  EXPECT_EQ(panel.tasks[0].heading, "Задание 1");
  EXPECT_FALSE(panel.tasks[0].question);
  EXPECT_EQ(panel.tasks[0].answerName, "");
  EXPECT_EQ(panel.tasks[1].answerName, "Ответ на задание 2");

  struct Step {
    double amplitude;
    std::optional<double> answer;
    double seconds;
    const char* goalState;
    const char* goalText;
    const char* questionState;
    const char* questionText;
  };
  const Step steps[] = {
      {40, std::nullopt, 10, "open", "Не выполнено", "open", "Нет ответа"},
      {49.5, std::nullopt, 65, "met", "Выполнено ✓ (1:05)", "open", "Нет ответа"},
      {10, 30.5, 70, "met", "Выполнено ✓ (1:05)", "wrong", "Ответ 30,5 неверный ✗"},
      {10, 24.6, 80, "met", "Выполнено ✓ (1:05)", "right", "Ответ 24,6 верный ✓"},
  };
  walk.values["TabSheet2R"] = 25;
  for (const Step& step : steps) {
    walk.values["TabSheet2A"] = step.amplitude;
    walk.progress.Update(walk.Reader(), step.seconds);
    if (step.answer) walk.progress.AnswerQuestion(2, *step.answer, walk.Reader(), step.seconds);
    panel = DescribeLessonPanel(walk.progress);
    EXPECT_EQ(panel.tasks[0].state, step.goalState) << step.seconds;
    EXPECT_EQ(panel.tasks[0].stateText, step.goalText) << step.seconds;
    EXPECT_EQ(panel.tasks[1].state, step.questionState) << step.seconds;
    EXPECT_EQ(panel.tasks[1].stateText, step.questionText) << step.seconds;
  }
  EXPECT_EQ(GoalMetAnnouncement(walk.progress, 1), "Задание 1 выполнено: Амплитуда 50 мВ");
}

TEST(LessonPanel, HintsAreClosedUntilOpened) {
  Walk walk;
  walk.progress.OpenHint(2, 2);
  const LessonPanel panel = DescribeLessonPanel(walk.progress);
  ASSERT_EQ(panel.tasks[1].hints.size(), 2u);
  EXPECT_EQ(panel.tasks[1].hints[0].caption, "Подсказка 1");
  EXPECT_FALSE(panel.tasks[1].hints[0].opened);
  EXPECT_TRUE(panel.tasks[1].hints[1].opened);
  EXPECT_EQ(panel.tasks[1].hints[1].text, "A растёт с R");
  EXPECT_FALSE(panel.tasks[0].hints[0].opened);
}

TEST(LessonPanel, NamesEveryLineButtonAndFileItPaintsSoThatNoShellComposesWords) {
  Walk walk;
  const LessonPanel panel = DescribeLessonPanel(walk.progress);
  EXPECT_EQ(panel.resultFileName, "Итог урока.txt");
  EXPECT_EQ(panel.tasks[0].line, "Задание 1. Амплитуда 50 мВ");
  EXPECT_EQ(panel.tasks[1].line, "Задание 2. Каково R?");
  EXPECT_EQ(panel.tasks[0].checkName, "");
  EXPECT_EQ(panel.tasks[1].checkName, "Проверить Ответ на задание 2");
  EXPECT_EQ(panel.tasks[0].hints[0].accessibleName, "Подсказка 1 к заданию 1");
  EXPECT_EQ(panel.tasks[1].hints[1].accessibleName, "Подсказка 2 к заданию 2");
}

TEST(LessonPanel, ReadsATypedAnswerWithAPointOrAComma) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"30", 30},
      {" 30,5 ", 30.5},
      {"-1.25", -1.25},
      {"1e3", 1000},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"30 мВ", std::nullopt},
      {"1,2,3", std::nullopt},
      {"abc", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadLessonAnswer(text), value) << text;
}

TEST(LessonPanel, ReadsAnAnswerInTheQuantitysUnitOrWithOneOfItsFamily) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"5 мА", 0.005},  {"5мА", 0.005}, {"0,005 А", 0.005}, {"5000 мкА", 0.005},
      {"0.005", 0.005}, {"5 В", {}},    {"5 mA", {}},       {"", {}},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(ReadLessonAnswer(text, "А").value, value) << text;
  EXPECT_EQ(ReadLessonAnswer("5 В", "А").refusal,
            "«В» не единица этой величины: введите число в А или в нА, мкА, мА, например 12,5 А");
  EXPECT_EQ(ReadLessonAnswer("пять", "А").refusal,
            "Ответ должен быть числом, например 12,5 или 12,5 А");
  EXPECT_EQ(ReadLessonAnswer("пять", "").refusal, "Ответ должен быть числом, например 12,5");
}

TEST(LessonPanel, AQuestionsFieldAndItsAnswersCarryTheQuantitysUnit) {
  LessonProgress progress(TwoTasks(), {"мВ", "кОм"});
  const auto reader = [](const std::string&, const std::string&) { return std::optional(25.0); };
  progress.AnswerQuestion(2, 30, reader, 70);
  progress.AnswerQuestion(2, 25, reader, 95);
  const LessonPanel panel = DescribeLessonPanel(progress);
  EXPECT_EQ(panel.tasks[0].unit, "");
  EXPECT_EQ(panel.tasks[0].answerName, "");
  EXPECT_EQ(panel.tasks[1].unit, "кОм");
  EXPECT_EQ(panel.tasks[1].answerName, "Ответ на задание 2, в кОм");
  EXPECT_EQ(panel.tasks[1].checkName, "Проверить Ответ на задание 2, в кОм");
  EXPECT_EQ(panel.tasks[1].stateText, "Ответ 25 кОм верный ✓");
  const std::vector<std::string> lines =
      LessonResultLines(progress, {"Иванов Пётр", "02.01.2027", 120});
  EXPECT_EQ(lines.at(lines.size() - 2), "  Ответ 30 кОм в 1:10: неверно");
  EXPECT_EQ(lines.back(), "  Ответ 25 кОм в 1:35: верно");
}

TEST(LessonPanel, ClockWritesMinutesAndSeconds) {
  const std::pair<double, const char*> cases[] = {{0, "0:00"},  {5.4, "0:05"},   {59.6, "1:00"},
                                                  {65, "1:05"}, {3725, "62:05"}, {-3, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LessonClock(seconds), text) << seconds;
}

TEST(LessonPanel, DatesHaveTwoDigitDaysAndMonths) {
  EXPECT_EQ(LessonDate(2027, 1, 2), "02.01.2027");
  EXPECT_EQ(LessonDate(2026, 12, 31), "31.12.2026");
}

TEST(LessonResult, ListsEveryTaskEveryAnswerWithItsTimeAndTheHintsOpened) {
  Walk walk;
  walk.values = {{"TabSheet2A", 50}, {"TabSheet2R", 25}};
  walk.progress.Update(walk.Reader(), 30);
  walk.progress.AnswerQuestion(2, 30, walk.Reader(), 70);
  walk.progress.AnswerQuestion(2, 25, walk.Reader(), 95);
  walk.progress.OpenHint(2, 1);
  const std::vector<std::string> expected = {
      "Итог урока: <b>Сумматор</b>",
      "Ученик: Иванов Пётр",
      "Дата: 02.01.2027",
      "Время на уроке: 2:00",
      "",
      "Задание 1 (цель): Амплитуда 50 мВ",
      "  Выполнено ✓ (0:30)",
      "",
      "Задание 2 (вопрос): Каково R?",
      "  Ответ 25 верный ✓",
      "  Ответ 30 в 1:10: неверно",
      "  Ответ 25 в 1:35: верно",
      "  Открыта Подсказка 1: Смотрите на A",
  };
  EXPECT_EQ(LessonResultLines(walk.progress, {"Иванов Пётр", "02.01.2027", 120}), expected);
  EXPECT_EQ(LessonResultText({"a", "b"}), "a\nb\n");
}

}  // namespace
