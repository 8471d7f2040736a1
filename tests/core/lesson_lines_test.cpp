#include <gtest/gtest.h>

#include "setup_format.h"

namespace {

SetupCatalogue Catalogue() {
  return {
      .pages = {{"TabSheet2", "Инвертирующий сумматор"}, {"TabSheet4", "Источник тока"}},
      .fields = {{"MaskEdit17", "TabSheet2", "R", "кОм"}, {"MaskEdit2", "TabSheet4", "Ro", "кОм"}},
      .spinners = {{"UpDown3", "TabSheet2", 1, 999, "R", "кОм"}},
      .quantities = {{"TabSheet2", "A"}, {"TabSheet2", "fср"}, {"TabSheet4", "I0"}},
  };
}

SetupState Start() {
  return {.page = "TabSheet2",
          .fieldTexts = {{"MaskEdit17", "10"}, {"MaskEdit2", "1"}},
          .spinnerPositions = {{"UpDown3", 10}},
          .pagesWithCurves = {}};
}

std::variant<SetupState, SetupRefusal> Read(const std::string& lines) {
  return ReadSetup("opamp-lab setup 1\n" + lines, Catalogue(), Start());
}

TEST(LessonLines, AWholeLessonReadsAndComesBackTheSame) {
  const std::string text =
      "lesson = \"Сумматор <b>\"\n"
      "text = \"Найдите R.\\nПотом I0.\"\n"
      "hide = MaskEdit17\n"
      "hide = MaskEdit2 locked\n"
      "goal = TabSheet2 A 50 1 \"Получите амплитуду 50 мВ\"\n"
      "hint = 1 \"Амплитуда растёт с R\"\n"
      "question = TabSheet4 I0 2% \"Каков ток I0?\"\n"
      "hint = 2 \"I0 = Uo / Ro\"\n"
      "hint = 1 \"R = A · R1 / Uc1\"\n";
  const auto read = Read(text);
  ASSERT_TRUE(std::holds_alternative<SetupState>(read)) << std::get<SetupRefusal>(read).message;
  const SetupState& setup = std::get<SetupState>(read);
  ASSERT_TRUE(setup.lesson);
  const Lesson& lesson = *setup.lesson;
  EXPECT_EQ(lesson.title, "Сумматор <b>");
  EXPECT_EQ(lesson.text, "Найдите R.\nПотом I0.");
  ASSERT_EQ(lesson.hidden.size(), 2u);
  EXPECT_FALSE(lesson.hidden[0].locked);
  EXPECT_TRUE(lesson.hidden[1].locked);
  ASSERT_EQ(lesson.tasks.size(), 2u);
  EXPECT_EQ(lesson.tasks[0].kind, LessonTask::Kind::goal);
  EXPECT_EQ(lesson.tasks[0].target, 50);
  EXPECT_EQ(lesson.tasks[0].hints.size(), 2u);
  EXPECT_EQ(lesson.tasks[1].kind, LessonTask::Kind::question);
  EXPECT_TRUE(lesson.tasks[1].tolerance.percent);
  EXPECT_EQ(lesson.tasks[1].tolerance.amount, 2);

  const std::string written = WriteSetup(setup, Catalogue());
  const auto again = ReadSetup(written, Catalogue(), SetupState{});
  ASSERT_TRUE(std::holds_alternative<SetupState>(again)) << written;
  EXPECT_EQ(std::get<SetupState>(again).lesson, setup.lesson) << written;
  EXPECT_EQ(WriteSetup(std::get<SetupState>(again), Catalogue()), written);
}

TEST(LessonLines, APlainSetupHasNoLesson) {
  const auto read = Read("page = TabSheet4\n");
  ASSERT_TRUE(std::holds_alternative<SetupState>(read));
  EXPECT_FALSE(std::get<SetupState>(read).lesson);
  EXPECT_EQ(WriteSetup(std::get<SetupState>(read), Catalogue()).find("lesson"), std::string::npos);
}

TEST(LessonLines, EveryFaultRefusesTheWholeFileWithItsLine) {
  struct Case {
    std::string lines;
    std::string message;
  };
  const Case cases[] = {
      {"lesson = Сумматор\n", "строка 2: текст должен стоять в двойных кавычках"},
      {"lesson = \"a\"\nlesson = \"b\"\n", "строка 3: «lesson» уже задан в строке 2"},
      {"hide = MaskEdit99\n", "строка 2: нет поля «MaskEdit99»"},
      {"hide =\n", "строка 2: нужно имя поля: hide = MaskEdit17"},
      {"hide = MaskEdit17 open\n", "строка 2: после имени поля может стоять только «locked»"},
      {"hide = MaskEdit17\nhide = MaskEdit17\n", "строка 3: поле MaskEdit17 уже скрыто"},
      {"goal = TabSheet9 A 1 1 \"x\"\n", "строка 2: неизвестная страница «TabSheet9»"},
      {"goal = TabSheet2 I0 1 1 \"x\"\n", "строка 2: на странице TabSheet2 нет величины «I0»"},
      {"goal = TabSheet2 A 1,5 1 \"x\"\n",
       "строка 2: цель должна быть числом с точкой, как 50 или 3.3"},
      {"goal = TabSheet2 A inf 1 \"x\"\n",
       "строка 2: цель должна быть числом с точкой, как 50 или 3.3"},
      {"goal = TabSheet2 A 50 -1 \"x\"\n",
       "строка 2: допуск должен быть неотрицательным числом, как 0.1 или 2%"},
      {"question = TabSheet4 I0 2%% \"x\"\n",
       "строка 2: допуск должен быть неотрицательным числом, как 0.1 или 2%"},
      {"question = TabSheet4 I0 2% x\n", "строка 2: текст должен стоять в двойных кавычках"},
      {"question = TabSheet4 I0 2% \"x\" y\n",
       "строка 2: лишние символы после закрывающей кавычки"},
      {"hint = 1 \"x\"\n", "строка 2: подсказка должна идти после своего задания"},
      {"question = TabSheet4 I0 2 \"x\"\nhint = 1.5 \"x\"\n",
       "строка 3: подсказка должна назвать номер задания, заданного выше (1…1)"},
      {"lessons = \"x\"\n", "строка 2: неизвестный элемент «lessons»"},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.lines);
    ASSERT_TRUE(std::holds_alternative<SetupRefusal>(read)) << c.lines;
    EXPECT_EQ(std::get<SetupRefusal>(read).message, c.message) << c.lines;
  }
}

TEST(LessonLines, ToleranceIsAnAmountOrAShareOfTheTarget) {
  struct Case {
    LessonTolerance tolerance;
    double value;
    double target;
    bool holds;
  };
  const Case cases[] = {
      {{1, false}, 50.9, 50, true},     {{1, false}, 51.01, 50, false},
      {{1, false}, 49, 50, true},       {{2, true}, 102, 100, true},
      {{2, true}, 97.9, 100, false},    {{2, true}, -101, -100, true},
      {{0, false}, 3.3, 3.3, true},     {{0, true}, 0, 0, true},
      {{0.1, false}, -3.3, 3.3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.tolerance.Holds(c.value, c.target), c.holds)
        << c.value << " near " << c.target << " within " << c.tolerance.amount
        << (c.tolerance.percent ? "%" : "");
  }
}

}  // namespace
