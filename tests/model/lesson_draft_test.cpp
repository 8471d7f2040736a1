#include "lesson_draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <variant>

#include "lab_setup.h"
#include "lesson_authoring.h"

namespace {

struct DraftLab {
  Lab lab;
  LessonDraft draft{LabLessonNames(lab)};
};

// What the setup reader says of the same line in a file, without its "строка N: ".
std::string FileReason(Lab& lab, const std::string& line) {
  LabSetup setup(lab);
  const std::string text = "opamp-lab setup 1\nlesson = \"Урок\"\n" + line + "\n";
  const auto read = ReadSetup(text, setup.Catalogue(), setup.Start());
  if (!std::holds_alternative<SetupRefusal>(read)) return {};
  const std::string& message = std::get<SetupRefusal>(read).message;
  return message.substr(message.find(": ") + 2);
}

TEST(LessonDraft, OffersThePanelsQuantitiesWithTheirUnitsBeforeAndAfterARun) {
  Lab lab;
  const std::vector<QuantityChoice> before = QuantityChoices(lab, "TabSheet2");
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0].symbol, "A");
  EXPECT_EQ(before[0].unit, "мВ");
  EXPECT_EQ(before[0].words, "A = (Uc1/R1 + Uc2/R2)·R, мВ");
  EXPECT_FALSE(before[0].value);
  EXPECT_EQ(before[0].caption, before[0].words);
  EXPECT_EQ(before[1].symbol, "G");
  EXPECT_EQ(before[1].unit, "");
  EXPECT_EQ(before[2].symbol, "fср");
  EXPECT_EQ(before[2].unit, "МГц");

  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  const std::vector<QuantityChoice> after = QuantityChoices(lab, "TabSheet2");
  ASSERT_EQ(after.size(), 3u);
  ASSERT_TRUE(after[0].value);
  EXPECT_EQ(*after[0].value, *lab.FormulaResultOn("TabSheet2", "A"));
  EXPECT_EQ(*after[0].value, 1);
  EXPECT_EQ(after[0].caption, "A = (Uc1/R1 + Uc2/R2)·R, мВ; сейчас 1 мВ");
  EXPECT_TRUE(QuantityChoices(lab, "TabSheet99").empty());
}

TEST(LessonDraft, EveryPagesChoicesAreTheQuantitiesATaskMayNameInTheUnitsOfItsResults) {
  Lab lab;
  const LessonNames names = LabLessonNames(lab);
  int unitsBeforeARun = 0;
  int compared = 0;
  for (const auto& page : lab.Pages()) {
    const std::string sheet = page->Description().sheet;
    const std::vector<QuantityChoice> before = QuantityChoices(lab, sheet);
    EXPECT_FALSE(before.empty()) << sheet;
    page->Recompute();
    // A page whose start values its routine refuses learns its units from its first run.
    if (!lab.FormulaResultOn(sheet, before[0].symbol)) continue;
    ++unitsBeforeARun;
    const std::vector<QuantityChoice> after = QuantityChoices(lab, sheet);
    ASSERT_EQ(before.size(), after.size()) << sheet;
    for (std::size_t index = 0; index < before.size(); ++index) {
      const QuantityChoice& choice = before[index];
      EXPECT_NE(std::find(names.quantities.begin(), names.quantities.end(),
                          std::pair(sheet, choice.symbol)),
                names.quantities.end())
          << sheet << ' ' << choice.symbol;
      // Some quantities have a value only on one branch of the circuit's rule.
      if (!after[index].value) continue;
      ++compared;
      EXPECT_EQ(choice.unit, after[index].unit) << sheet << ' ' << choice.symbol;
      EXPECT_EQ(*after[index].value, *lab.FormulaResultOn(sheet, choice.symbol));
    }
  }
  EXPECT_GE(unitsBeforeARun, 5);
  EXPECT_GE(compared, 10);
}

TEST(LessonDraft, APageRefusingItsStartValuesNamesItsUnitsOnceItRan) {
  DraftLab made;
  EXPECT_EQ(QuantityChoices(made.lab, "TabSheet5")[1].unit, "");
  made.lab.Controls().GetSpinner("UpDown32").Click(Arrow::Up);
  const std::vector<QuantityChoice> ran = QuantityChoices(made.lab, "TabSheet5");
  ASSERT_TRUE(ran[1].value);
  EXPECT_EQ(ran[1].unit, "мВ");
  ASSERT_FALSE(made.draft.AddGoal("TabSheet5", ran[1].symbol, "-60", "1", "т"));
  EXPECT_EQ(DescribeTeacherPanel(made.draft, made.lab).tasks[0].cells[3], ran[1].symbol + ", мВ");
}

TEST(LessonDraft, KeepsAStudentsHiddenValuesOutOfTheChoices) {
  Lab lab;
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  Lesson lesson;
  lesson.hidden = {{"MaskEdit17", false}};
  lab.OpenLesson(lesson);
  for (const QuantityChoice& choice : QuantityChoices(lab, "TabSheet2")) {
    EXPECT_FALSE(choice.value) << choice.symbol;
    EXPECT_EQ(choice.caption, choice.words);
  }
}

struct TypedGoal {
  const char* page;
  const char* symbol;
  const char* target;
  const char* tolerance;
  const char* text;
  std::optional<TaskPart> refused;  // none when the goal is added
  const char* fileLine;  // a file's line the reader refuses for the same reason, or the one written
};

TEST(LessonDraft, AddsAGoalAsTypedOrRefusesThePartTheFileReaderWouldRefuse) {
  const TypedGoal cases[] = {
      {"TabSheet2", "A", "50", "1", "Получите 50 мВ", std::nullopt,
       "goal = TabSheet2 A 50 1 \"Получите 50 мВ\""},
      {"TabSheet2", "A", "3,3", "0,5", "Три и три", std::nullopt,
       "goal = TabSheet2 A 3.3 0.5 \"Три и три\""},
      {"TabSheet2", "fср", " 1,5 ", "2 %", "Частота среза", std::nullopt,
       "goal = TabSheet2 fср 1.5 2% \"Частота среза\""},
      {"TabSheet2", "A", "1 000", "10", "Тысяча", std::nullopt,
       "goal = TabSheet2 A 1000 10 \"Тысяча\""},
      {"TabSheet2", "A", "", "1", "т", TaskPart::target, "goal = TabSheet2 A \"\" 1 \"т\""},
      {"TabSheet2", "A", "пять", "1", "т", TaskPart::target, "goal = TabSheet2 A пять 1 \"т\""},
      {"TabSheet2", "A", "50", "-1", "т", TaskPart::tolerance, "goal = TabSheet2 A 50 -1 \"т\""},
      {"TabSheet2", "A", "50", "", "т", TaskPart::tolerance, "goal = TabSheet2 A 50 \"т\""},
      {"TabSheet2", "A", "50", "два%", "т", TaskPart::tolerance,
       "goal = TabSheet2 A 50 два% \"т\""},
      {"TabSheet2", "Z", "50", "1", "т", TaskPart::quantity, "goal = TabSheet2 Z 50 1 \"т\""},
      {"TabSheet99", "A", "50", "1", "т", TaskPart::quantity, "goal = TabSheet99 A 50 1 \"т\""},
      {"TabSheet2", "A", "50", "1", "  ", TaskPart::text, nullptr},
      {"TabSheet2", "A", "0,05 В", "100мкВ", "В вольтах", std::nullopt,
       "goal = TabSheet2 A 50 0.1 \"В вольтах\""},
      {"TabSheet2", "A", "50 мВ", "2 %", "С единицей", std::nullopt,
       "goal = TabSheet2 A 50 2% \"С единицей\""},
      {"TabSheet2", "A", "5 А", "1", "т", TaskPart::target, nullptr},
      {"TabSheet2", "A", "50", "1 Гц", "т", TaskPart::tolerance, nullptr},
  };
  for (const TypedGoal& typed : cases) {
    DraftLab made;
    int told = 0;
    made.draft.AddView([&] { ++told; });
    const auto refusal =
        made.draft.AddGoal(typed.page, typed.symbol, typed.target, typed.tolerance, typed.text);
    SCOPED_TRACE(std::string(typed.target) + " / " + typed.tolerance + " / " + typed.text);
    if (!typed.refused) {
      ASSERT_FALSE(refusal) << refusal->reason;
      EXPECT_EQ(told, 1);
      ASSERT_EQ(made.draft.Of().tasks.size(), 1u);
      LabSetup setup(made.lab);
      const std::string file = LessonFileText(setup, made.draft.Of());
      EXPECT_NE(file.find(std::string(typed.fileLine) + "\n"), std::string::npos) << file;
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->part, *typed.refused);
    EXPECT_FALSE(refusal->reason.empty());
    if (typed.fileLine) {
      EXPECT_EQ(refusal->reason, FileReason(made.lab, typed.fileLine));
    }
    EXPECT_TRUE(made.draft.Of().tasks.empty());
    EXPECT_EQ(told, 0);
  }
}

TEST(LessonDraft, AChoiceNamesTheTargetAndTheToleranceWithItsUnit) {
  DraftLab made;
  const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
      {"TabSheet4", "I0", "А", "Цель, в А", "Допуск, в А"},
      {"TabSheet2", "A", "мВ", "Цель, в мВ", "Допуск, в мВ"},
      {"TabSheet2", "G", "", "Цель", "Допуск"},
  };
  for (const auto& [sheet, symbol, unit, targetName, toleranceName] : cases) {
    const auto choices = QuantityChoices(made.lab, sheet);
    const auto choice = std::find_if(choices.begin(), choices.end(),
                                     [&](const QuantityChoice& c) { return c.symbol == symbol; });
    ASSERT_NE(choice, choices.end()) << symbol;
    EXPECT_EQ(choice->unit, unit) << symbol;
    EXPECT_EQ(choice->targetName, targetName) << symbol;
    EXPECT_EQ(choice->toleranceName, toleranceName) << symbol;
  }
}

TEST(LessonDraft, AddsAQuestionWithItsToleranceAndNoTarget) {
  DraftLab made;
  EXPECT_FALSE(made.draft.AddQuestion("TabSheet4", "I0", "2%", "Каков ток I0?"));
  EXPECT_FALSE(made.draft.AddQuestion("TabSheet4", "I0", "0,1 мА", "В амперах"));
  const auto refused = made.draft.AddQuestion("TabSheet4", "I0", "много", "Каков ток?");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->part, TaskPart::tolerance);
  EXPECT_EQ(refused->reason, FileReason(made.lab, "question = TabSheet4 I0 много \"Каков ток?\""));
  ASSERT_EQ(made.draft.Of().tasks.size(), 2u);
  EXPECT_EQ(made.draft.Of().tasks[1].tolerance, (LessonTolerance{0.0001, false}));
  const auto otherFamily = made.draft.AddQuestion("TabSheet4", "I0", "1 В", "Каков ток?");
  ASSERT_TRUE(otherFamily);
  EXPECT_EQ(otherFamily->part, TaskPart::tolerance);
  EXPECT_EQ(otherFamily->reason,
            "«В» не единица этой величины: введите число в А или в нА, мкА, мА, например 12,5 А");
  const LessonTask& question = made.draft.Of().tasks[0];
  EXPECT_EQ(question.kind, LessonTask::Kind::question);
  EXPECT_EQ(question.page, "TabSheet4");
  EXPECT_EQ(question.symbol, "I0");
  EXPECT_EQ(question.tolerance, (LessonTolerance{2, true}));
  EXPECT_EQ(question.text, "Каков ток I0?");
}

TEST(LessonDraft, HidesAndShowsFieldsKeepingTheirPlaceWhenTheLockChanges) {
  DraftLab made;
  int told = 0;
  made.draft.AddView([&] { ++told; });
  EXPECT_FALSE(made.draft.Hide("MaskEdit17"));
  EXPECT_FALSE(made.draft.Hide("MaskEdit20", true));
  EXPECT_FALSE(made.draft.Hide("MaskEdit17", true));
  EXPECT_FALSE(made.draft.Hide("MaskEdit17", true));
  EXPECT_EQ(told, 3);
  EXPECT_EQ(made.draft.Of().hidden,
            (std::vector<HiddenField>{{"MaskEdit17", true}, {"MaskEdit20", true}}));
  EXPECT_TRUE(made.draft.IsLocked("MaskEdit17"));
  const auto refused = made.draft.Hide("MaskEdit999");
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, FileReason(made.lab, "hide = MaskEdit999"));
  made.draft.Show("MaskEdit17");
  made.draft.Show("MaskEdit17");
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(made.draft.IsHidden("MaskEdit17"));
  EXPECT_FALSE(made.draft.IsLocked("MaskEdit17"));
  EXPECT_TRUE(made.draft.IsHidden("MaskEdit20"));
}

TEST(LessonDraft, HintsFollowTheirTaskAndGoWithIt) {
  DraftLab made;
  ASSERT_FALSE(made.draft.AddGoal("TabSheet2", "A", "50", "1", "Первое"));
  ASSERT_FALSE(made.draft.AddQuestion("TabSheet2", "G", "0,1", "Второе"));
  EXPECT_FALSE(made.draft.AddHint(2, "Посмотрите на R"));
  EXPECT_FALSE(made.draft.AddHint(2, "И на R1"));
  const auto beyond = made.draft.AddHint(3, "Нет такого");
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->part, TaskPart::task);
  EXPECT_EQ(beyond->reason,
            FileReason(made.lab,
                       "goal = TabSheet2 A 50 1 \"a\"\ngoal = TabSheet2 A 50 1 \"b\"\n"
                       "hint = 3 \"Нет такого\""));
  const auto empty = made.draft.AddHint(1, " ");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->part, TaskPart::hint);
  EXPECT_TRUE(made.draft.RemoveHint(2, 1));
  EXPECT_FALSE(made.draft.RemoveHint(2, 2));
  EXPECT_EQ(made.draft.Of().tasks[1].hints, std::vector<std::string>{"И на R1"});
  EXPECT_TRUE(made.draft.RemoveTask(1));
  EXPECT_FALSE(made.draft.RemoveTask(2));
  EXPECT_FALSE(made.draft.RemoveTask(0));
  ASSERT_EQ(made.draft.Of().tasks.size(), 1u);
  EXPECT_EQ(made.draft.Of().tasks[0].text, "Второе");
  EXPECT_EQ(made.draft.Of().tasks[0].hints, std::vector<std::string>{"И на R1"});
}

TEST(LessonDraft, ADraftSavedOpensAsTheSameLesson) {
  DraftLab made;
  made.draft.SetTitle("Сумматор <b>\"R\"</b>");
  made.draft.SetText("Строка 1\nСтрока 2");
  ASSERT_FALSE(made.draft.Hide("MaskEdit17", true));
  ASSERT_FALSE(made.draft.AddGoal("TabSheet2", "A", "50", "1", "Получите 50 мВ"));
  ASSERT_FALSE(made.draft.AddHint(1, "Начните с R"));
  ASSERT_FALSE(made.draft.AddQuestion("TabSheet4", "I0", "2%", "Каков ток I0?"));
  LabSetup setup(made.lab);
  const std::string file = LessonFileText(setup, made.draft.Of());

  Lab student;
  LabSetup opened(student);
  const auto read = ReadSetup(file, opened.Catalogue(), opened.Start());
  ASSERT_TRUE(std::holds_alternative<SetupState>(read)) << std::get<SetupRefusal>(read).message;
  ASSERT_TRUE(std::get<SetupState>(read).lesson);
  EXPECT_EQ(*std::get<SetupState>(read).lesson, made.draft.Of());
  LessonDraft again(LabLessonNames(student), *std::get<SetupState>(read).lesson);
  EXPECT_EQ(again.Of(), made.draft.Of());
}

TEST(LessonDraft, ThePanelNamesEveryRowInTheTeachersWords) {
  DraftLab made;
  ASSERT_FALSE(made.draft.Hide("MaskEdit17"));
  ASSERT_FALSE(made.draft.Hide("MaskEdit20", true));
  ASSERT_FALSE(made.draft.AddGoal("TabSheet2", "A", "50", "1", "Получите 50 мВ"));
  ASSERT_FALSE(made.draft.AddHint(1, "Начните с R"));
  ASSERT_FALSE(made.draft.AddQuestion("TabSheet2", "fср", "2,5%", "Какова частота среза?"));
  const TeacherPanel panel = DescribeTeacherPanel(made.draft, made.lab);
  EXPECT_EQ(panel.windowTitle, "Создать урок");
  EXPECT_EQ(panel.preview, "Просмотреть как ученик");
  EXPECT_EQ(panel.save, "Сохранить…");
  EXPECT_EQ(panel.copyLink, "Скопировать ссылку");
  EXPECT_EQ(panel.hideAction, "Скрыть от ученика");
  EXPECT_EQ(panel.showAction, "Показать ученику");
  EXPECT_EQ(panel.taskFromFormula, "Задание по этой величине…");
  EXPECT_EQ(panel.fileKind, "Урок (*.oal)");

  ASSERT_EQ(panel.hidden.size(), 2u);
  EXPECT_EQ(panel.hidden[0].words, "R, кОм");
  EXPECT_FALSE(panel.hidden[0].locked);
  EXPECT_EQ(panel.hidden[0].lockName, "R, кОм: запереть счётчик");
  EXPECT_EQ(panel.hidden[1].words, "Uc1, мВ");
  EXPECT_TRUE(panel.hidden[1].locked);

  ASSERT_EQ(panel.tasks.size(), 2u);
  EXPECT_EQ(panel.tasks[0].cells.size(), panel.taskHeads.size());
  EXPECT_EQ(panel.tasks[0].cells,
            (std::vector<std::string>{"1", "цель", "Инвертирующий сумматор", "A, мВ", "50 мВ",
                                      "±1 мВ", "Получите 50 мВ"}));
  EXPECT_EQ(panel.tasks[0].removeName, "Удалить задание 1");
  ASSERT_EQ(panel.tasks[0].hints.size(), 1u);
  EXPECT_EQ(panel.tasks[0].hints[0].caption, "Подсказка 1");
  EXPECT_EQ(panel.tasks[0].hints[0].text, "Начните с R");
  EXPECT_EQ(panel.tasks[1].cells,
            (std::vector<std::string>{"2", "вопрос", "Инвертирующий сумматор", "fср, МГц", "—",
                                      "2,5%", "Какова частота среза?"}));
}

TEST(LessonDraft, OffersTheTitleAsTheFilesName) {
  Lesson lesson;
  EXPECT_EQ(LessonFileStem(lesson), "Урок");
  lesson.title = "  Сумматор ";
  EXPECT_EQ(LessonFileStem(lesson), "Сумматор");
}

}  // namespace

namespace {

// Each step a teacher takes, and whether the draft then holds work that closing it would lose.
TEST(LessonDraft, SaysWhenClosingItWouldLoseWork) {
  struct Step {
    const char* what;
    std::function<void(LessonDraft&)> take;
    bool changed;
  };
  const Step steps[] = {
      {"begun", [](LessonDraft&) {}, false},
      {"a title typed", [](LessonDraft& d) { d.SetTitle("Сумматор"); }, true},
      {"saved", [](LessonDraft& d) { d.MarkKept(); }, false},
      {"the same title again", [](LessonDraft& d) { d.SetTitle("Сумматор"); }, false},
      {"a field hidden", [](LessonDraft& d) { d.Hide("MaskEdit17"); }, true},
      {"shown again, as saved", [](LessonDraft& d) { d.Show("MaskEdit17"); }, false},
      {"a goal added",
       [](LessonDraft& d) { d.AddGoal("TabSheet2", "A", "50", "1", "Получите 50 мВ"); }, true},
      {"its link copied", [](LessonDraft& d) { d.MarkKept(); }, false},
      {"the goal taken out", [](LessonDraft& d) { d.RemoveTask(1); }, true},
  };
  DraftLab lab;
  for (const Step& step : steps) {
    step.take(lab.draft);
    EXPECT_EQ(lab.draft.Changed(), step.changed) << step.what;
  }
}

// A lesson opened to be changed is kept in its file: nothing is lost until it changes.
TEST(LessonDraft, ALessonOpenedToBeChangedIsUnchangedUntilItChanges) {
  Lab lab;
  Lesson lesson;
  lesson.title = "Сумматор";
  LessonDraft draft(LabLessonNames(lab), lesson);
  EXPECT_FALSE(draft.Changed());
  EXPECT_TRUE(draft.EverKept());
  draft.SetText("Найдите R");
  EXPECT_TRUE(draft.Changed());
}

TEST(LessonDraft, AsksToSaveInTheTeachersWordsSayingWhatIsLost) {
  DraftLab lab;
  lab.draft.SetTitle("Сумматор");
  const TeacherPanel never = DescribeTeacherPanel(lab.draft, lab.lab);
  EXPECT_EQ(never.unsavedQuestion, "Сохранить урок?");
  EXPECT_EQ(never.unsavedDetail,
            "Урок ещё не сохранён и не скопирован ссылкой. Без сохранения он пропадёт.");
  ASSERT_EQ(never.unsavedChoices.size(), 3u);
  const std::pair<UnsavedAnswer, const char*> choices[] = {{UnsavedAnswer::save, "Сохранить…"},
                                                           {UnsavedAnswer::discard, "Не сохранять"},
                                                           {UnsavedAnswer::cancel, "Отмена"}};
  for (std::size_t index = 0; index < std::size(choices); ++index) {
    EXPECT_EQ(never.unsavedChoices[index].answer, choices[index].first);
    EXPECT_EQ(never.unsavedChoices[index].caption, choices[index].second);
  }
  lab.draft.MarkKept();
  lab.draft.SetText("Найдите R");
  EXPECT_EQ(DescribeTeacherPanel(lab.draft, lab.lab).unsavedDetail,
            "Урок изменён с тех пор, как был открыт, сохранён или скопирован ссылкой. Без "
            "сохранения изменения пропадут.");
}

}  // namespace
