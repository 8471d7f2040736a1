#include "lesson_authoring.h"

#include <gtest/gtest.h>

#include <variant>

#include "base64url.h"

namespace {

Lesson HidingR() {
  Lesson lesson;
  lesson.title = "Скрытое \"R\"";
  lesson.text = "Найдите R.";
  lesson.hidden = {{"MaskEdit17", false}, {"MaskEdit20", true}};
  return lesson;
}

TEST(LessonAuthoring, OffersEveryFieldOfThePageInTheStudentsWords) {
  Lab lab;
  const std::vector<HideChoice> choices = HideChoices(lab, "TabSheet2");
  ASSERT_FALSE(choices.empty());
  bool sawR = false;
  for (const HideChoice& choice : choices) {
    EXPECT_NE(lab.Controls().FindField(choice.field), nullptr) << choice.field;
    EXPECT_EQ(lab.SheetOf(choice.field), "TabSheet2") << choice.field;
    if (choice.field == "MaskEdit17") sawR = choice.words == "R, кОм";
  }
  EXPECT_TRUE(sawR);
  EXPECT_TRUE(HideChoices(lab, "TabSheet99").empty());
}

TEST(LessonAuthoring, TheFileAndTheLinkOpenAsTheLessonWritten) {
  Lab lab;
  LabSetup setup(lab);
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  const std::string file = LessonFileText(setup, HidingR());
  EXPECT_NE(file.find("lesson = \"Скрытое \\\"R\\\"\"\n"), std::string::npos) << file;
  EXPECT_NE(file.find("hide = MaskEdit20 locked\n"), std::string::npos) << file;

  const std::string link = LessonLinkFragment(file);
  ASSERT_EQ(link.rfind("#lesson=", 0), 0u);
  const std::optional<std::string> carried = DecodeBase64Url(link.substr(8));
  ASSERT_TRUE(carried);
  EXPECT_EQ(*carried, file);

  Lab student;
  LabSetup opened(student);
  const auto read = ReadSetup(*carried, opened.Catalogue(), opened.Start());
  ASSERT_TRUE(std::holds_alternative<SetupState>(read));
  opened.Apply(std::get<SetupState>(read));
  ASSERT_NE(student.CurrentLesson(), nullptr);
  EXPECT_EQ(student.CurrentLesson()->Progress().Of(), HidingR());
  EXPECT_EQ(student.Controls().GetField("MaskEdit20").Text(), "1");
  EXPECT_EQ(student.Controls().GetField("MaskEdit20").ShownText(), "?");
}

TEST(LessonAuthoring, AnAddressCarriesALessonOnlyAfterItsOwnFragmentKey) {
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"#lesson=b3BhbXA", "b3BhbXA"},
      {"#lesson=", ""},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#lessons=b3BhbXA", std::nullopt},
      {"lesson=b3BhbXA", std::nullopt},
      {"#Lesson=b3BhbXA", std::nullopt},
  };
  for (const auto& [fragment, link] : cases)
    EXPECT_EQ(LessonOfFragment(fragment), link) << fragment;
  EXPECT_EQ(LessonOfFragment(LessonLinkFragment("opamp")), "b3BhbXA");
}

}  // namespace
