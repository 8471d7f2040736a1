#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "lab.h"
#include "lesson_panel.h"

class QVBoxLayout;

// The lesson panel «Урок»: a window beside the main window, shown while a lesson is open. It
// paints the model's LessonPanel as plain text and sends the student's answers and opened hints to
// the lesson; the main window's spinners a lesson locks show their arrows disabled.
class LessonWindow : public QWidget {
  Q_OBJECT

 public:
  LessonWindow(Lab& lab, QWidget& mainWindow);

  // The answer field of question `task` (from 1), or null.
  QLineEdit* AnswerField(int task) const;
  // Enters the answer field's text as the student's answer; false when it is not a number.
  bool EnterAnswer(int task);
  // A lesson previewed by its teacher leads back to the draft by a button under the result's;
  // withdrawn when the preview ends.
  void OfferBack(const QString& caption, std::function<void()> back);
  void WithdrawBack();

 signals:
  // «Итог урока…» pressed.
  void resultAsked();

 private:
  void LessonOpenedOrClosed();
  void Build();
  void Refresh();
  void PlaceBesideMainWindow();
  void ShowLocks();

  Lab& lab_;
  QWidget& mainWindow_;
  QWidget* content_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  QPushButton* result_ = nullptr;
  QPushButton* back_ = nullptr;
  std::function<void()> backToDraft_;
  QLabel* news_ = nullptr;  // the last announcement, for a screen reader
};
