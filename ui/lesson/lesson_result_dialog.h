#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "file_messages.h"
#include "lesson_session.h"

// «Итог урока»: the student types a name and sees what they hand in, the model's lines as plain
// text, which they save as PDF or print. Nothing leaves the machine but the file or the page.
class LessonResultDialog : public QDialog {
  Q_OBJECT

 public:
  LessonResultDialog(QWidget* parent, const LessonSession& lesson);

  QString Text() const;
  WriteResult SavePdf(const QString& path) const;

 private:
  void ShowText();
  void AskAndSavePdf();
  void AskAndPrint();

  const LessonSession& lesson_;
  QString date_;
  double seconds_;
  QLineEdit* name_;
  QPlainTextEdit* text_;
};
