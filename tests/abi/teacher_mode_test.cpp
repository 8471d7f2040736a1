#include "teacher_mode.h"

#include <gtest/gtest.h>

#include <variant>

#include "lesson_draft_json.h"

// The browser's teacher's mode: a lesson opened to be changed shows the teacher its hidden values,
// a preview opens the draft as the student's and gives the teacher's page back, the file and the
// draft's JSON carry what the teacher wrote, and every word comes from the teacher's panel.
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

Lesson HiddenR() {
  Lesson lesson;
  lesson.title = "<b>Сумматор</b>";
  lesson.hidden = {{"MaskEdit17", true}};
  lesson.tasks.push_back({LessonTask::Kind::goal, "TabSheet2", "A", 5, {0.1, false}, "A = 5", {}});
  return lesson;
}

TEST(TeacherMode, ALessonOpenedToBeChangedShowsItsHiddenValuesAndKeepsItsTasks) {
  Lab lab;
  LabSetup setup(lab);
  lab.Controls().GetField("MaskEdit17").SetText("12");
  lab.OpenLesson(HiddenR());
  ASSERT_TRUE(lab.Controls().GetField("MaskEdit17").Hidden());
  const TeacherMode mode(lab, setup, true);
  EXPECT_EQ(lab.CurrentLesson(), nullptr);
  EXPECT_FALSE(lab.Controls().GetField("MaskEdit17").Hidden());
  EXPECT_EQ(lab.Controls().GetField("MaskEdit17").ShownText(), "12");
  EXPECT_EQ(mode.Draft().Of(), HiddenR());
  const std::string json = LessonDraftJson(mode, lab, "TabSheet2");
  EXPECT_TRUE(Has(json, "\"title\":\"<b>Сумматор</b>\"")) << json;
  EXPECT_TRUE(Has(json,
                  "{\"field\":\"MaskEdit17\",\"hidden\":true,\"action\":\"Показать ученику\","
                  "\"description\":\"скрыто от ученика, счётчик заперт\"}"))
      << json;
  EXPECT_TRUE(Has(json,
                  "{\"field\":\"MaskEdit20\",\"hidden\":false,\"action\":\"Скрыть от "
                  "ученика\",\"description\":\"\"}"))
      << json;
  EXPECT_TRUE(Has(json, "\"cells\":[\"1\",\"цель\",")) << json;
  EXPECT_TRUE(Has(json, "\"refusal\":null")) << json;
}

TEST(TeacherMode, APreviewOpensTheDraftAsTheStudentsAndGivesTheTeachersPageBack) {
  Lab lab;
  LabSetup setup(lab);
  lab.Controls().GetField("MaskEdit17").SetText("12");
  TeacherMode mode(lab, setup, false);
  mode.Draft().Hide("MaskEdit17");
  mode.Preview(true);
  ASSERT_NE(lab.CurrentLesson(), nullptr);
  EXPECT_TRUE(lab.Controls().GetField("MaskEdit17").Hidden());
  EXPECT_TRUE(Has(LessonDraftJson(mode, lab, "TabSheet2"), "\"previewing\":true"));
  // What the student does in the preview is no part of the lesson the teacher saves.
  lab.Controls().GetSpinner("UpDown2").Click(Arrow::Up);
  EXPECT_TRUE(Has(mode.FileText(), "MaskEdit17 = \"12\""));
  mode.Preview(false);
  EXPECT_EQ(lab.CurrentLesson(), nullptr);
  EXPECT_FALSE(lab.Controls().GetField("MaskEdit17").Hidden());
  EXPECT_EQ(lab.Controls().GetField("MaskEdit17").ShownText(), "12");
}

TEST(TeacherMode, TheFileReadsBackAsTheLessonWrittenAndARefusalNamesItsPart) {
  Lab lab;
  LabSetup setup(lab);
  TeacherMode mode(lab, setup, false);
  LessonDraft& draft = mode.Draft();
  draft.SetTitle("<i>Урок</i>");
  draft.Hide("MaskEdit17");
  mode.NoteRefusal(draft.AddGoal("TabSheet2", "A", "пять", "0,1", "A = 5"));
  const std::string refused = LessonDraftJson(mode, lab, "TabSheet2");
  EXPECT_TRUE(Has(refused, "\"refusal\":{\"part\":\"target\",\"reason\":\"")) << refused;
  mode.NoteRefusal(draft.AddGoal("TabSheet2", "A", "5", "0,1", "A = 5"));
  EXPECT_TRUE(Has(LessonDraftJson(mode, lab, "TabSheet2"), "\"refusal\":null"));
  const auto read = ReadSetup(mode.FileText(), setup.Catalogue(), setup.Start());
  ASSERT_TRUE(std::holds_alternative<SetupState>(read));
  EXPECT_EQ(std::get<SetupState>(read).lesson, draft.Of());
  EXPECT_TRUE(Has(TeacherMenuJson(lab), "{\"lesson\":\"Урок\",\"create\":\"Создать…\""));
}

}  // namespace
