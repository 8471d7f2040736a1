#pragma once

#include <optional>
#include <string>

#include "lab_setup.h"
#include "lesson_draft.h"

// The browser page's teacher's mode: the draft being written, the page whose quantities its tasks
// name, and a preview that opens the draft as a student's lesson and then gives the teacher's
// page back as it stood.
class TeacherMode {
 public:
  // From the lab as it stands, or from the lesson open now (`fromLesson`); an open lesson closes
  // either way, so that its hidden fields show their values to the teacher.
  TeacherMode(Lab& lab, LabSetup& setup, bool fromLesson);

  LessonDraft& Draft() { return draft_; }
  const LessonDraft& Draft() const { return draft_; }
  bool Previewing() const { return before_.has_value(); }

  // The last task or hint refused, and for a hint its task; cleared by the next that is added.
  const std::optional<DraftRefusal>& Refusal() const { return refusal_; }
  int RefusedTask() const { return refusedTask_; }
  void NoteRefusal(std::optional<DraftRefusal> refusal, int task = 0);

  void Preview(bool on);
  // The teacher's page with the draft, as a .oal file holds it; in a preview, the page as it
  // stood before.
  std::string FileText() const;

 private:
  LabSetup& setup_;
  LessonDraft draft_;
  std::optional<SetupState> before_;
  std::optional<DraftRefusal> refusal_;
  int refusedTask_ = 0;
};
