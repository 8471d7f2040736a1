#pragma once

// The teacher's mode of the browser page: one lesson being written beside the lab. The calls
// that change the page give a change report; the others change only the draft, which
// opamp_draft reads.
extern "C" {

// Starts writing a lesson from the lab as it stands or, with `fromLesson`, from the lesson open
// now; an open lesson closes either way, so that its hidden fields show their values again.
const char* opamp_draft_start(int fromLesson);
// The draft as lesson_draft_json.h writes it, with the quantities of page `sheet`; null outside
// the teacher's mode.
const char* opamp_draft(const char* sheet);
// The captions of the page menu's lesson entries: {"lesson", "create", "edit"}.
const char* opamp_teacher_menu(void);
// The lesson's title as the teacher types it.
void opamp_draft_set_title(const char* text);
// The lesson's text as the teacher types it.
void opamp_draft_set_text(const char* text);
// A field marked to be hidden from the student (1), its spinner free, or shown again (0).
void opamp_draft_hide(const char* field, int hide);
// A hidden field's spinner forbidden (1) or allowed (0) to step it unseen.
void opamp_draft_lock(const char* field, int locked);
// A goal (question 0, with `target`) or a question on quantity `symbol` of page `sheet` within
// `tolerance`, as typed: 1 when added, 0 when refused, the draft then saying why.
int opamp_draft_add_task(int question, const char* sheet, const char* symbol, const char* target,
                         const char* tolerance, const char* text);
// Task `task` (from 1) taken out with its hints.
void opamp_draft_remove_task(int task);
// A hint added to task `task` (from 1): 1, or 0 when refused.
int opamp_draft_add_hint(int task, const char* text);
// Hint `hint` of task `task` (both from 1) taken out.
void opamp_draft_remove_hint(int task, int hint);
// The draft opened as a student's lesson (1), or the teacher's page back as it stood (0).
const char* opamp_draft_preview(int on);
// The draft with the teacher's page as a .oal file's text.
const char* opamp_draft_file_text(void);
// The part of the page's address that carries the draft: "#lesson=" and the file in base64url.
const char* opamp_draft_link(void);
// The draft as it stands was saved to a file or copied as a link: closing it loses nothing now.
void opamp_draft_kept(void);
// Whether a setup file's text reads as a lesson (1) rather than a plain setup or a refused file
// (0).
int opamp_setup_holds_lesson(const char* text);
// Leaves the teacher's mode; a preview ends first.
const char* opamp_draft_end(void);
// The lesson a page address's fragment ("#lesson=…") carries, as a JSON text of its base64url for
// opamp_open_lesson_link, or null for a fragment without one.
const char* opamp_lesson_of_address(const char* fragment);
}
