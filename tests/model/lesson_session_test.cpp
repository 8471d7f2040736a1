#include <gtest/gtest.h>

#include <map>

#include "lab.h"
#include "lab_setup.h"

namespace {

// The summator's Uc1 (MaskEdit20, stepped by UpDown5), hidden by a lesson.
Lesson HidingUc1(bool locked) {
  Lesson lesson;
  lesson.title = "Сумматор";
  lesson.hidden.push_back({"MaskEdit20", locked});
  lesson.tasks.push_back({LessonTask::Kind::goal, "TabSheet2", "A", 50, {1, false}, "50 мВ", {}});
  return lesson;
}

TEST(LessonSession, AHiddenFieldShowsAQuestionMarkTakesNoTypingAndStepsUnseen) {
  Lab lab;
  Field& uc1 = lab.Controls().GetField("MaskEdit20");
  Spinner& arrows = lab.Controls().GetSpinner("UpDown5");
  lab.OpenLesson(HidingUc1(false));
  EXPECT_EQ(uc1.ShownText(), "?");
  EXPECT_FALSE(uc1.Editable());
  uc1.SelectAll();
  uc1.Type("7");
  uc1.PressKey(EditKey::Backspace);
  EXPECT_EQ(uc1.Text(), "0") << "typing reaches no hidden field";
  arrows.Click(Arrow::Up);
  arrows.Click(Arrow::Up);
  EXPECT_EQ(uc1.Text(), "2");
  EXPECT_EQ(uc1.ShownText(), "?");
  lab.CloseLesson();
  EXPECT_EQ(uc1.ShownText(), "2");
  EXPECT_EQ(uc1.Editable(), Lab().Controls().GetField("MaskEdit20").Editable());
}

TEST(LessonSession, ALockedFieldsSpinnerDoesNotStep) {
  Lab lab;
  lab.OpenLesson(HidingUc1(true));
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(lab.Controls().GetField("MaskEdit20").Text(), "0");
  lab.CloseLesson();
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(lab.Controls().GetField("MaskEdit20").Text(), "1");
}

TEST(LessonSession, AGoalIsCheckedAfterEveryRunAndASavedSetupKeepsTheLessonsOwnValue) {
  Lab lab;
  std::map<std::string, double> amplitude;
  lab.SetQuantityReader([&](const std::string& page, const std::string& symbol) {
    const auto found = amplitude.find(page + symbol);
    return found == amplitude.end() ? std::optional<double>() : found->second;
  });
  double now = 100;
  lab.SetClock([&] { return now; });
  LabSetup setup(lab);
  SetupState state = setup.Capture();
  state.lesson = HidingUc1(false);
  setup.Apply(state);
  ASSERT_NE(lab.CurrentLesson(), nullptr);
  int told = 0;
  lab.CurrentLesson()->AddView([&] { ++told; });

  amplitude["TabSheet2A"] = 49.5;
  now = 130;
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(lab.CurrentLesson()->Progress().StateOf(1), LessonProgress::State::met);
  EXPECT_EQ(lab.CurrentLesson()->Progress().MetAt(1), 30);
  EXPECT_EQ(lab.CurrentLesson()->JustMet(), std::vector<int>{1});
  EXPECT_EQ(told, 1);

  const SetupState saved = setup.Capture();
  EXPECT_EQ(saved.fieldTexts.at("MaskEdit20"), "0") << "not the value stepped to unseen";
  ASSERT_TRUE(saved.lesson);
  EXPECT_EQ(*saved.lesson, HidingUc1(false));

  SetupState plain = saved;
  plain.lesson.reset();
  setup.Apply(plain);
  EXPECT_EQ(lab.CurrentLesson(), nullptr);
  EXPECT_EQ(lab.Controls().GetField("MaskEdit20").ShownText(), "0");
}

TEST(LessonSession, OnlyTheRunThatMetAGoalAnnouncesIt) {
  Lab lab;
  double amplitude = 0;
  lab.SetQuantityReader(
      [&](const std::string&, const std::string&) { return std::optional<double>(amplitude); });
  Lesson lesson = HidingUc1(false);
  lesson.tasks.push_back(
      {LessonTask::Kind::question, "TabSheet2", "A", 0, {1, false}, "A?", {"h"}});
  lab.OpenLesson(lesson);
  LessonSession& session = *lab.CurrentLesson();
  std::vector<std::vector<int>> heard;
  session.AddView([&] { heard.push_back(session.JustMet()); });
  amplitude = 50;
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  session.Answer(2, 50);
  session.OpenHint(2, 1);
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(heard, (std::vector<std::vector<int>>{{1}, {}, {}}));
}

}  // namespace
