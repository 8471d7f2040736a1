#include "teacher_mode.h"

namespace {

Lesson Opened(const Lab& lab, bool fromLesson) {
  const LessonSession* open = lab.CurrentLesson();
  return fromLesson && open ? open->Progress().Of() : Lesson{};
}

}  // namespace

TeacherMode::TeacherMode(Lab& lab, LabSetup& setup, bool fromLesson)
    : setup_(setup), draft_(LabLessonNames(lab), Opened(lab, fromLesson)) {
  if (!lab.CurrentLesson()) return;
  // The hidden fields take back the texts the lesson opened with, as a saved setup has them.
  SetupState state = setup.Capture();
  state.lesson.reset();
  setup.Apply(state);
}

void TeacherMode::NoteRefusal(std::optional<DraftRefusal> refusal, int task) {
  refusal_ = std::move(refusal);
  refusedTask_ = refusal_ ? task : 0;
}

void TeacherMode::Preview(bool on) {
  if (on == Previewing()) return;
  if (on) {
    before_ = setup_.Capture();
    SetupState student = *before_;
    student.lesson = draft_.Of();
    setup_.Apply(student);
  } else {
    const SetupState teacher = *before_;
    before_.reset();
    setup_.Apply(teacher);
  }
}

std::string TeacherMode::FileText() const {
  SetupState state = before_ ? *before_ : setup_.Capture();
  state.lesson = draft_.Of();
  return WriteSetup(state, setup_.Catalogue());
}
