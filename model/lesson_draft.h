#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lab.h"
#include "lesson.h"

// A lesson as a teacher writes it in the program, the same in every shell: the shell turns what
// the teacher types and picks into these calls and paints DescribeTeacherPanel.

// A quantity of a page's formula panel that a goal or a question may name.
struct QuantityChoice {
  std::string page;    // "TabSheet2"
  std::string symbol;  // "A", as a task's line names it
  std::string unit;    // "мВ"; empty for a ratio
  std::string words;   // "A = (Uc1/R1 + Uc2/R2)·R, мВ": the symbol, its formula and unit
  std::optional<double> value;  // after the page's last run
  std::string caption;  // the words, and the value when there is one: "…, мВ; сейчас 100"
  // The target's and the tolerance's fields while this quantity is chosen: their names for a
  // screen reader with the unit that is written beside them, "Цель, в мВ".
  std::string targetName;
  std::string toleranceName;
};

// Every quantity of the page's panel, in the panel's order; none for a sheet that is not a page.
std::vector<QuantityChoice> QuantityChoices(const Lab& lab, const std::string& sheet);

// What a lesson's lines may name in this program.
LessonNames LabLessonNames(const Lab& lab);

// The part of a typed task that a refusal is about, so the shell shows it beside that field.
enum class TaskPart { quantity, target, tolerance, text, task, hint };

struct DraftRefusal {
  TaskPart part = TaskPart::task;
  std::string reason;  // the teacher's words, the same the file reader gives for such a line
  bool operator==(const DraftRefusal&) const = default;
};

class LessonDraft {
 public:
  explicit LessonDraft(LessonNames names, Lesson lesson = {});

  const Lesson& Of() const { return lesson_; }

  void SetTitle(std::string title);
  void SetText(std::string text);

  // A field to hide from the student; `locked` forbids its spinner to step it unseen. Hiding a
  // hidden field again only changes its lock. A field the lab has not is refused.
  std::optional<std::string> Hide(const std::string& field, bool locked = false);
  void Show(const std::string& field);
  bool IsHidden(const std::string& field) const { return lesson_.IsHidden(field); }
  bool IsLocked(const std::string& field) const;

  // A task from what the teacher typed: the target and the tolerance as "50", "0,5", "3.3" or
  // "2%", or with a unit of the quantity's family, "5 мА" (kept in the quantity's own unit); the
  // text as written. Nothing is added when a part is refused.
  std::optional<DraftRefusal> AddGoal(const std::string& page, const std::string& symbol,
                                      const std::string& target, const std::string& tolerance,
                                      const std::string& text);
  std::optional<DraftRefusal> AddQuestion(const std::string& page, const std::string& symbol,
                                          const std::string& tolerance, const std::string& text);
  // Tasks and hints are numbered from 1, as the lesson's lines number them.
  std::optional<DraftRefusal> AddHint(int task, const std::string& text);
  bool RemoveTask(int task);
  bool RemoveHint(int task, int hint);

  // Whether the draft differs from what it was when it was begun or last saved to a file or
  // copied as a link: closing it then, or opening another lesson over it, would lose work.
  bool Changed() const { return !(lesson_ == kept_); }
  // The draft as it stands was saved or copied as a link.
  void MarkKept();
  // Whether the draft was ever saved or copied, or began from a lesson that a file or link holds.
  bool EverKept() const { return everKept_; }

  // Each view is told after the draft changed.
  void AddView(std::function<void()> view) { views_.push_back(std::move(view)); }

 private:
  // `unit` is the quantity's, which a target or tolerance typed with a unit is turned into.
  std::optional<DraftRefusal> AddTask(const char* key, const std::string& line,
                                      const std::string& unit, const std::string& target,
                                      const std::string& tolerance, const std::string& text);
  void TellViews();

  LessonNames names_;
  Lesson lesson_;
  Lesson kept_;
  bool everKept_ = false;
  std::vector<std::function<void()>> views_;
};

struct TeacherHiddenRow {
  std::string field;  // "MaskEdit17"
  std::string words;  // "R, кОм"
  bool locked = false;
  std::string lockName;  // the lock check box's name for a screen reader
  std::string showName;  // the button that shows the field again
};

struct TeacherHintRow {
  std::string caption;  // "Подсказка 1"
  std::string text;
  std::string removeName;
};

struct TeacherTaskRow {
  int number = 0;
  std::vector<std::string> cells;  // under the column heads
  std::string removeName;          // "Удалить задание 1"
  std::vector<TeacherHintRow> hints;
};

// The teacher's answer to «Сохранить урок?» before a changed draft is closed or replaced: save it
// first (the draft goes only once it is saved), let it go, or keep writing.
enum class UnsavedAnswer { save, discard, cancel };

struct UnsavedChoice {
  UnsavedAnswer answer;
  std::string caption;
  std::string name;  // the button's object name
};

// Every word the teacher's mode shows, and the draft's rows in them.
struct TeacherPanel {
  std::string windowTitle;  // "Создать урок"
  std::string titleCaption;
  std::string titleName;
  std::string textCaption;
  std::string textName;

  std::string hiddenCaption;
  std::vector<std::string> hiddenHeads;
  std::string hiddenEmpty;  // how to mark a field, while none is
  std::vector<TeacherHiddenRow> hidden;
  std::string hideAction;  // a field's context menu on the page
  std::string showAction;
  std::string hiddenMark;      // a marked field's accessible description
  std::string hiddenLockMark;  // the same when its spinner is locked
  std::string lockCaption;
  std::string showCaption;

  std::string taskCaption;
  std::string quantityCaption;  // "Величина:", beside the field named "Величина"
  std::string quantityName;
  std::string targetCaption;
  std::string targetName;
  std::string toleranceCaption;
  std::string toleranceName;
  std::string toleranceHint;         // the tolerance field's tooltip
  std::string tolerancePlaceholder;  // written in the empty field
  std::string taskTextCaption;
  std::string taskTextName;
  std::string addGoal;
  std::string addQuestion;
  std::vector<std::string> taskHeads;
  std::string tasksEmpty;
  std::vector<TeacherTaskRow> tasks;
  std::string removeTask;
  std::string hintCaption;
  std::string hintName;
  std::string hintsName;  // the list of the chosen task's hints
  std::string addHint;
  std::string removeHint;
  std::string taskFromFormula;  // the formula panel's line menu

  std::string preview;
  std::string backToDraft;  // the student's view of a previewed lesson leads back
  std::string save;
  std::string saveTitle;   // the file dialog's
  std::string fileKind;    // "Урок (*.oal)"
  std::string fileSuffix;  // "oal"
  std::string fileStem;    // the name offered when the lesson has no title
  std::string copyLink;
  std::string linkCopied;
  std::string openLesson;  // a lesson file opened into the draft
  std::string close;
  std::string createLesson;  // «Урок → Создать…»
  std::string editLesson;    // «Урок → Изменить…»
  std::string lessonMenu;

  std::string unsavedQuestion;                // «Сохранить урок?»
  std::string unsavedDetail;                  // what is lost without saving
  std::vector<UnsavedChoice> unsavedChoices;  // in the order the buttons stand
};

TeacherPanel DescribeTeacherPanel(const LessonDraft& draft, const Lab& lab);

// The name a saved lesson's file is offered under: its title, or the panel's stem.
std::string LessonFileStem(const Lesson& lesson);
