#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "lab.h"
#include "lesson.h"

// «Урок → Создать…»: a teacher names the lesson, picks the page's fields to hide (and whether
// their spinners may step them), then previews it as a student, saves it as a .oal file or copies
// the link that carries it.
class TeacherDialog : public QDialog {
  Q_OBJECT

 public:
  TeacherDialog(QWidget* parent, Lab& lab, const std::string& sheet);

  Lesson Draft() const;
  QString FileText() const;
  QString Link() const;

 private:
  void Preview();
  void AskAndSave();

  struct HideRow {
    std::string field;
    QCheckBox* hide;
    QCheckBox* lock;
  };

  Lab& lab_;
  QLineEdit* title_;
  QPlainTextEdit* text_;
  std::vector<HideRow> rows_;
};
