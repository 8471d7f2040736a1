#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "lab.h"
#include "lesson_draft.h"
#include "setup_format.h"

class LessonWindow;
class MaskEdit;
class QGridLayout;
class QMenu;
class QScrollArea;

// The teacher's mode «Создать урок»: a window beside the main window that paints the model's
// LessonDraft. While it is open each field of the main window's pages gains «Скрыть от ученика» in
// its own menu, and a field to be hidden is marked on the page, its value still shown. Goals and
// questions name a quantity of the current page's formulas; the lesson is previewed in the
// student's «Урок», saved as a .oal file or carried by a link.
class TeacherWindow : public QWidget {
  Q_OBJECT

 public:
  TeacherWindow(Lab& lab, QWidget& mainWindow, LessonWindow& lessonWindow);
  ~TeacherWindow() override;

  // A new lesson on the lab's present values.
  void Create();
  // The lesson open as a student's becomes the draft: its hidden values are shown again, marked.
  void EditOpenLesson();
  // Before the draft is closed or another lesson takes its place: a draft changed since it was
  // begun, saved or copied asks «Сохранить урок?». Gives whether the draft may go.
  bool MayLetDraftGo();
  const LessonDraft* Draft() const { return draft_.get(); }
  // Whether a task may now be given on this quantity of the current page, and the same chosen
  // in the window, its target next to type.
  bool OffersQuantity(const std::string& symbol) const;
  void ChooseQuantity(const std::string& symbol);
  const TeacherPanel& Words() const { return words_; }
  bool Previewing() const { return previewing_; }

  // The lesson as a file, with the fields' present values.
  QString FileText() const;
  void Preview();
  void BackToDraft();
  void AskAndSave();
  void CopyLink();

 signals:
  // «Открыть урок…»: a lesson file to open into the draft, as Ctrl+O opens one.
  void openAsked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWords(const TeacherPanel& words);
  void Start(Lesson lesson);
  void End();
  void TakeOpenedLesson();
  void StartFromOpenLesson();
  // The draft shown again after a preview, the lab as the preview left it.
  void EndPreview();
  void ShowDraft();
  void ShowHiddenRows(const TeacherPanel& panel);
  void ShowTasks(const TeacherPanel& panel);
  void ShowHints();
  void ShowMarks();
  void FillQuantities();
  // The chosen quantity's unit beside the target and the tolerance, and in their names.
  void ShowUnit();
  void AddFieldEntries(MaskEdit& field, QMenu& menu);
  void AddTask(bool goal);
  void ShowRefusal(const std::optional<DraftRefusal>& refusal);
  void AddHint();
  void RemoveTask();
  void RemoveHint();
  int CurrentTask() const;
  void PlaceBesideMainWindow();
  void FitHeight();
  QRect Room() const;

  Lab& lab_;
  QWidget& mainWindow_;
  LessonWindow& lessonWindow_;
  std::unique_ptr<LessonDraft> draft_;
  bool previewing_ = false;
  SetupState previewStart_;
  TeacherPanel words_;

  QScrollArea* scroll_;
  QWidget* content_;
  QLineEdit* title_;
  QPlainTextEdit* text_;
  QGridLayout* hiddenRows_;
  QLabel* hiddenEmpty_;
  QWidget* hiddenBox_;
  QComboBox* quantity_;
  QLineEdit* target_;
  QLineEdit* tolerance_;
  QLineEdit* taskText_;
  std::map<TaskPart, QLabel*> refusals_;
  QTableWidget* tasks_;
  QListWidget* hints_;
  QLineEdit* hintText_;
  QPushButton* removeTask_;
  QPushButton* addHint_;
  QPushButton* removeHint_;
  QLabel* status_;
};
