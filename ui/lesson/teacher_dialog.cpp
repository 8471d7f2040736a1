#include "teacher_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <array>

#include "file_dialogs.h"
#include "file_messages.h"
#include "lesson_authoring.h"

namespace {

constexpr std::array<FileKind, 1> kLessonKind = {{{"Урок (*.oal)", "oal"}}};

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TeacherDialog::TeacherDialog(QWidget* parent, Lab& lab, const std::string& sheet)
    : QDialog(parent), lab_(lab), title_(new QLineEdit(this)), text_(new QPlainTextEdit(this)) {
  setObjectName("TeacherLesson");
  setWindowTitle(QString::fromUtf8("Создать урок"));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  title_->setObjectName("lessonTitleField");
  title_->setAccessibleName(QString::fromUtf8("Название урока"));
  text_->setObjectName("lessonTextField");
  text_->setAccessibleName(QString::fromUtf8("Текст урока"));
  text_->setTabChangesFocus(true);
  text_->setFixedHeight(80);
  form->addRow(QString::fromUtf8("Название:"), title_);
  form->addRow(QString::fromUtf8("Текст:"), text_);
  column->addLayout(form);

  auto* fields = new QGroupBox(QString::fromUtf8("Скрыть от ученика"), this);
  auto* grid = new QGridLayout(fields);
  const LessonSession* open = lab.CurrentLesson();
  int row = 0;
  for (const HideChoice& choice : HideChoices(lab, sheet)) {
    auto* hide = new QCheckBox(Text(choice.words), fields);
    hide->setObjectName(Text("hide_" + choice.field));
    auto* lock = new QCheckBox(QString::fromUtf8("и счётчик"), fields);
    lock->setObjectName(Text("lock_" + choice.field));
    lock->setAccessibleName(Text(choice.words + ": запретить счётчик"));
    lock->setEnabled(false);
    connect(hide, &QCheckBox::toggled, lock, [lock](bool on) {
      lock->setEnabled(on);
      if (!on) lock->setChecked(false);
    });
    if (open) {
      for (const HiddenField& hidden : open->Progress().Of().hidden) {
        if (hidden.name != choice.field) continue;
        hide->setChecked(true);
        lock->setChecked(hidden.locked);
      }
    }
    grid->addWidget(hide, row, 0);
    grid->addWidget(lock, row, 1);
    rows_.push_back({choice.field, hide, lock});
    ++row;
  }
  column->addWidget(fields);
  if (open) {
    title_->setText(Text(open->Progress().Of().title));
    text_->setPlainText(Text(open->Progress().Of().text));
  }

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* preview =
      buttons->addButton(QString::fromUtf8("Просмотреть как ученик"), QDialogButtonBox::ActionRole);
  preview->setObjectName("preview");
  QPushButton* save =
      buttons->addButton(QString::fromUtf8("Сохранить…"), QDialogButtonBox::ActionRole);
  save->setObjectName("save");
  QPushButton* link =
      buttons->addButton(QString::fromUtf8("Скопировать ссылку"), QDialogButtonBox::ActionRole);
  link->setObjectName("copyLink");
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("close");
  close->setText(QString::fromUtf8("Закрыть"));
  // Enter in the title or a field list does nothing of itself: each step is the teacher's choice.
  for (QPushButton* button : {preview, save, link, close}) button->setAutoDefault(false);
  column->addWidget(buttons);
  connect(preview, &QPushButton::clicked, this, &TeacherDialog::Preview);
  connect(save, &QPushButton::clicked, this, &TeacherDialog::AskAndSave);
  connect(link, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(Link()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

Lesson TeacherDialog::Draft() const {
  Lesson lesson;
  lesson.title = title_->text().toStdString();
  lesson.text = text_->toPlainText().toStdString();
  for (const HideRow& row : rows_)
    if (row.hide->isChecked()) lesson.hidden.push_back({row.field, row.lock->isChecked()});
  // The tasks of a lesson opened to be changed stay as they were written.
  if (const LessonSession* open = lab_.CurrentLesson()) lesson.tasks = open->Progress().Of().tasks;
  return lesson;
}

QString TeacherDialog::FileText() const {
  const LabSetup setup(lab_);
  return Text(LessonFileText(setup, Draft()));
}

QString TeacherDialog::Link() const {
  return Text(LessonLinkFragment(FileText().toStdString()));
}

// The lesson opens as the student will see it, and the dialog closes onto it.
void TeacherDialog::Preview() {
  lab_.OpenLesson(Draft());
  accept();
}

void TeacherDialog::AskAndSave() {
  const QString stem =
      title_->text().trimmed().isEmpty() ? QString::fromUtf8("Урок") : title_->text().trimmed();
  const QString path = AskSaveName(this, QString::fromUtf8("Сохранить урок"), stem, kLessonKind);
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  const bool written = opened && file.write(FileText().toUtf8()) >= 0;
  const WriteResult result = Finish(file, opened, written);
  if (result != WriteResult::Written)
    QMessageBox::warning(this, windowTitle(), WriteFailure(path, result));
}
