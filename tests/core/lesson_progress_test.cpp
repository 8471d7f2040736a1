#include "lesson_progress.h"

#include <gtest/gtest.h>

#include <map>

namespace {

Lesson TwoTasks() {
  Lesson lesson;
  lesson.title = "Сумматор \"1\"";
  lesson.tasks.push_back(
      {LessonTask::Kind::goal, "TabSheet2", "A", 50, {1, false}, "50 мВ", {"R"}});
  lesson.tasks.push_back(
      {LessonTask::Kind::question, "TabSheet4", "I0", 0, {2, true}, "I0?", {"Uo / Ro", "мкА"}});
  return lesson;
}

// The quantities as a run would leave them; a missing one has no value.
struct Quantities {
  std::map<std::string, double> values;
  LessonProgress::QuantityValue Reader() const {
    return [this](const std::string&, const std::string& symbol) -> std::optional<double> {
      const auto found = values.find(symbol);
      if (found == values.end()) return std::nullopt;
      return found->second;
    };
  }
};

TEST(LessonProgress, AGoalIsMetWithinItsToleranceAndStaysMet) {
  LessonProgress progress(TwoTasks());
  Quantities quantities;
  struct Step {
    std::optional<double> amplitude;  // none: a refused run
    std::vector<int> newlyMet;
    LessonProgress::State state;
  };
  const Step steps[] = {
      {std::nullopt, {}, LessonProgress::State::open},
      {48.9, {}, LessonProgress::State::open},
      {49, {1}, LessonProgress::State::met},
      {70, {}, LessonProgress::State::met},
      {50, {}, LessonProgress::State::met},
  };
  double seconds = 0;
  for (const Step& step : steps) {
    quantities.values.erase("A");
    if (step.amplitude) quantities.values["A"] = *step.amplitude;
    EXPECT_EQ(progress.Update(quantities.Reader(), seconds += 10), step.newlyMet)
        << step.amplitude.value_or(-1);
    EXPECT_EQ(progress.StateOf(1), step.state);
  }
  EXPECT_EQ(progress.MetAt(1), 30);
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::open) << "a question is never met by a run";
}

TEST(LessonProgress, TheLastAnswerCountsAndEveryTryIsKept) {
  LessonProgress progress(TwoTasks());
  Quantities quantities{{{"I0", 1000}}};
  EXPECT_TRUE(progress.AnswerQuestion(2, 900, quantities.Reader(), 5));
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::wrong);
  EXPECT_TRUE(progress.AnswerQuestion(2, 1019, quantities.Reader(), 9));
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::right);
  quantities.values["I0"] = 500;
  EXPECT_TRUE(progress.AnswerQuestion(2, 1019, quantities.Reader(), 12));
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::wrong) << "checked against the value now";
  quantities.values.clear();
  EXPECT_TRUE(progress.AnswerQuestion(2, 500, quantities.Reader(), 15));
  EXPECT_EQ(progress.StateOf(2), LessonProgress::State::wrong) << "no value to check against";
  ASSERT_EQ(progress.AnswersTo(2).size(), 4u);
  EXPECT_EQ(progress.AnswersTo(2)[1].value, 1019);
  EXPECT_TRUE(progress.AnswersTo(2)[1].right);
  EXPECT_FALSE(progress.AnswerQuestion(1, 50, quantities.Reader(), 1)) << "task 1 is a goal";
  EXPECT_FALSE(progress.AnswerQuestion(3, 50, quantities.Reader(), 1));
  EXPECT_FALSE(progress.AnswerQuestion(0, 50, quantities.Reader(), 1));
}

TEST(LessonProgress, HintsOpenOnceEachAndOnlyThoseThatExist) {
  LessonProgress progress(TwoTasks());
  EXPECT_TRUE(progress.OpenHint(2, 2));
  EXPECT_TRUE(progress.OpenHint(2, 2));
  EXPECT_TRUE(progress.OpenHint(2, 1));
  EXPECT_FALSE(progress.OpenHint(2, 3));
  EXPECT_FALSE(progress.OpenHint(1, 2));
  EXPECT_FALSE(progress.OpenHint(3, 1));
  EXPECT_EQ(progress.OpenedHints(2), (std::vector<int>{2, 1}));
  EXPECT_TRUE(progress.OpenedHints(1).empty());
}

TEST(LessonProgress, TheVerbReadsEveryTasksState) {
  LessonProgress progress(TwoTasks());
  EXPECT_EQ(LessonLines(progress), (std::vector<std::string>{"lesson \"Сумматор \\\"1\\\"\"",
                                                             "goal 1 open", "question 2 open"}));
  Quantities quantities{{{"A", 50}, {"I0", 10}}};
  progress.Update(quantities.Reader(), 1);
  progress.AnswerQuestion(2, 10, quantities.Reader(), 2);
  EXPECT_EQ(LessonLines(progress)[1], "goal 1 met");
  EXPECT_EQ(LessonLines(progress)[2], "question 2 right");
}

}  // namespace
