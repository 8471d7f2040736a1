#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "formula_text.h"
#include "lab.h"
#include "lab_formulas.h"
#include "spinner.h"

namespace {

// The summator at R = 10 кОм after five steps of Uc1: A = (5/1 + 0/1)·10 = 50 мВ, G = 10,
// fср = 15 МГц / 10 = 1.5 МГц.
std::map<std::string, std::string> SummatorLines(const Lesson& lesson) {
  Lab lab;
  lab.Controls().GetField("MaskEdit17").SetText("10");
  lab.OpenLesson(lesson);
  for (int i = 0; i < 5; ++i) lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  std::map<std::string, std::string> lines;
  for (const FormulaLine& line : CurrentPageFormulas(lab).lines)
    lines[FormulaPlainText(line.quantity, FormulaForm::Symbols)] = FormulaLinePlainText(line);
  return lines;
}

LessonTask Task(LessonTask::Kind kind, std::string symbol) {
  return {kind, "TabSheet2", std::move(symbol), 50, {1, false}, "задание", {}};
}

TEST(StudentFormulas, AResultWorkedOutFromAHiddenValueReadsAQuestionMarkUnlessAGoalWatchesIt) {
  const auto goal = LessonTask::Kind::goal;
  const auto question = LessonTask::Kind::question;
  const struct {
    const char* why;
    std::vector<HiddenField> hidden;
    std::vector<LessonTask> tasks;
    std::map<std::string, std::string> lines;  // those the case checks
  } cases[] = {
      {"R hidden: A would give R back as A/(Uc1/R1 + Uc2/R2), G and fср follow from A",
       {{"MaskEdit17", false}},
       {},
       {{"A", "A = (Uc1/R1 + Uc2/R2)·R = (5/1 + 0/1)·? = ?"},
        {"G", "G = A/(Uc1 + Uc2) = ?/(5 + 0) = ?"},
        {"fср", "fср = 15 МГц / G = 15 МГц / ? = ?"},
        {"Uвых(t)", "Uвых(t) = −A·sin(2πFt) = −?·sin(2π·1 кГц·t)"}}},
      {"a goal on A: the student steps R unseen while watching A, and what follows from A alone "
       "tells no more than A does",
       {{"MaskEdit17", false}},
       {Task(goal, "A")},
       {{"A", "A = (Uc1/R1 + Uc2/R2)·R = (5/1 + 0/1)·? = 50 мВ"},
        {"G", "G = A/(Uc1 + Uc2) = 50/(5 + 0) = 10"},
        {"fср", "fср = 15 МГц / G = 15 МГц / 10 = 1.5 МГц"}}},
      {"F hidden: no line's result comes from it; the time curve keeps it back",
       {{"MaskEdit22", false}},
       {},
       {{"A", "A = (Uc1/R1 + Uc2/R2)·R = (5/1 + 0/1)·10 = 50 мВ"},
        {"Uвых(t)", "Uвых(t) = −A·sin(2πFt) = −50 мВ·sin(2π·?·t)"}}},
      {"a question on G with R hidden: the asked line and the one using G in symbols only",
       {{"MaskEdit17", false}},
       {Task(question, "G")},
       {{"A", "A = (Uc1/R1 + Uc2/R2)·R = (5/1 + 0/1)·? = ?"},
        {"G", "G = A/(Uc1 + Uc2)"},
        {"fср", "fср = 15 МГц / G"}}},
  };
  for (const auto& c : cases) {
    Lesson lesson;
    lesson.title = "Сумматор";
    lesson.hidden = c.hidden;
    lesson.tasks = c.tasks;
    const std::map<std::string, std::string> shown = SummatorLines(lesson);
    for (const auto& [symbol, text] : c.lines) EXPECT_EQ(shown.at(symbol), text) << c.why;
  }
}

// With Uc1 + Uc2 = 0 the gain's rule shows itself; with Uc1 hidden that alone would say Uc1 = 0,
// so the rule stands with both branches whatever the inputs, and its chosen branch is not told.
TEST(StudentFormulas, ARuleChosenByAHiddenValueShowsEveryBranchWhateverItsValues) {
  for (const int steps : {0, 3}) {
    Lab lab;
    Lesson lesson;
    lesson.title = "Сумматор";
    lesson.hidden = {{"MaskEdit20", false}};
    lab.OpenLesson(lesson);
    Spinner& uc1 = lab.Controls().GetSpinner("UpDown5");
    uc1.Click(Arrow::Up);
    uc1.Click(Arrow::Down);
    for (int i = 0; i < steps; ++i) uc1.Click(Arrow::Up);
    const FormulaPanel panel = CurrentPageFormulas(lab);
    EXPECT_EQ(FormulaLinePlainText(panel.lines.at(1)),
              "G = A/(Uc1 + Uc2) при Uc1 + Uc2 ≠ 0; 1 при Uc1 + Uc2 = 0 = ?/(? + 0) (при ? + 0 "
              "≠ 0); 1 (при ? + 0 = 0) = ?")
        << steps;
  }
}

// The lesson's own checks read the real results, not the student's «?»: R steps from 1 to 30
// unseen.
TEST(StudentFormulas, TheLessonsGoalIsCheckedOnTheRealResult) {
  Lab lab;
  Lesson lesson;
  lesson.title = "Сумматор";
  lesson.hidden = {{"MaskEdit17", false}};
  lesson.tasks = {{LessonTask::Kind::goal, "TabSheet2", "G", 30, {0.5, false}, "G = 30", {}}};
  lab.OpenLesson(lesson);
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  for (int i = 0; i < 29; ++i) lab.Controls().GetSpinner("UpDown2").Click(Arrow::Up);
  EXPECT_EQ(lab.CurrentLesson()->Progress().StateOf(1), LessonProgress::State::met);
  EXPECT_EQ(FormulaLinePlainText(CurrentPageFormulas(lab).lines.at(0)),
            "A = (Uc1/R1 + Uc2/R2)·R = (1/1 + 0/1)·? = ?");
}

}  // namespace
