#include "lesson_json.h"

#include <gtest/gtest.h>

#include "change_report.h"

// What the browser is told of a lesson: the panel's words and states, which controls a lesson
// hides and locks, and in the change report when to read them again and what to announce.
namespace {

Lesson GoalAndQuestion() {
  Lesson lesson;
  lesson.title = "<b>Сумматор</b>";
  lesson.text = "Шагайте \"Uc1\".";
  lesson.hidden = {{"MaskEdit20", true}, {"MaskEdit17", false}};
  lesson.tasks.push_back({LessonTask::Kind::goal, "TabSheet2", "A", 3, {0.5, false}, "A = 3", {}});
  lesson.tasks.push_back(
      {LessonTask::Kind::question, "TabSheet2", "R", 0, {2, true}, "R?", {"Шаги"}});
  return lesson;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LessonJson, IsNullWithoutALessonAndOtherwiseThePanelWithItsHiddenAndLockedControls) {
  Lab lab;
  EXPECT_EQ(LessonJson(lab), "null");
  lab.OpenLesson(GoalAndQuestion());
  EXPECT_EQ(LessonJson(lab),
            "{\"windowTitle\":\"Урок\",\"title\":\"<b>Сумматор</b>\","
            "\"text\":\"Шагайте \\\"Uc1\\\".\",\"checkCaption\":\"Проверить\","
            "\"resultCaption\":\"Итог урока…\",\"resultTitle\":\"Итог урока\","
            "\"resultFileName\":\"Итог урока.txt\","
            "\"studentCaption\":\"Имя ученика:\",\"tasks\":["
            "{\"number\":1,\"question\":false,\"heading\":\"Задание 1\",\"text\":\"A = 3\","
            "\"line\":\"Задание 1. A = 3\","
            "\"state\":\"open\",\"stateText\":\"Не выполнено\",\"unit\":\"\",\"answerName\":\"\","
            "\"checkName\":\"\",\"hints\":[]},"
            "{\"number\":2,\"question\":true,\"heading\":\"Задание 2\",\"text\":\"R?\","
            "\"line\":\"Задание 2. R?\","
            "\"state\":\"open\",\"stateText\":\"Нет ответа\",\"unit\":\"\","
            "\"answerName\":\"Ответ на задание 2\","
            "\"checkName\":\"Проверить Ответ на задание 2\","
            "\"hints\":[{\"caption\":\"Подсказка 1\","
            "\"accessibleName\":\"Подсказка 1 к заданию 2\",\"text\":\"Шаги\","
            "\"opened\":false}]}],"
            "\"hidden\":[\"MaskEdit17\",\"MaskEdit20\"],\"locked\":[\"UpDown5\"]}");
}

TEST(LessonChangeReport, SaysWhenTheLessonChangedAndAnnouncesAMetGoalOnce) {
  Lab lab;
  double amplitude = 0;
  lab.SetQuantityReader(
      [&](const std::string&, const std::string&) { return std::optional<double>(amplitude); });
  ChangeReport changes(lab);
  EXPECT_FALSE(Has(changes.Take(), "\"lesson\""));
  lab.OpenLesson(GoalAndQuestion());
  const std::string opened = changes.Take();
  EXPECT_TRUE(Has(opened, "\"lesson\":true"));
  EXPECT_TRUE(Has(opened, "{\"name\":\"MaskEdit20\",\"text\":\"?\""));
  EXPECT_FALSE(Has(changes.Take(), "\"lesson\""));

  amplitude = 3.2;
  lab.Controls().GetSpinner("UpDown2").Click(Arrow::Up);
  EXPECT_TRUE(
      Has(changes.Take(), "\"lesson\":true,\"lessonNews\":[\"Задание 1 выполнено: A = 3\"]"));
  lab.Controls().GetSpinner("UpDown2").Click(Arrow::Up);
  EXPECT_FALSE(Has(changes.Take(), "\"lesson"));

  lab.CurrentLesson()->Answer(2, 3.2);
  const std::string answered = changes.Take();
  EXPECT_TRUE(Has(answered, "\"lesson\":true"));
  EXPECT_FALSE(Has(answered, "lessonNews"));
  EXPECT_TRUE(Has(LessonJson(lab), "\"state\":\"right\",\"stateText\":\"Ответ 3,2 верный ✓\""));
  lab.CurrentLesson()->OpenHint(2, 1);
  EXPECT_TRUE(Has(changes.Take(), "\"lesson\":true"));
  EXPECT_TRUE(Has(LessonJson(lab), "\"opened\":true"));

  changes.NoteLessonNews("Ответ должен быть числом, например 12,5");
  EXPECT_TRUE(Has(changes.Take(), "\"lessonNews\":[\"Ответ должен быть числом, например 12,5\"]"));
  lab.CloseLesson();
  EXPECT_TRUE(Has(changes.Take(), "\"lesson\":true"));
  EXPECT_EQ(LessonJson(lab), "null");
}

}  // namespace
