#include "lesson_result_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>

#include "file_dialogs.h"
#include "file_messages.h"
#include "lesson_panel.h"
#include "lesson_result.h"
#include "print_dialog.h"

namespace {

constexpr std::array<FileKind, 1> kPdfKind = {{{"PDF (*.pdf)", "pdf"}}};

QString DateToday() {
  const QDate today = QDate::currentDate();
  return QString::fromStdString(LessonDate(today.year(), today.month(), today.day()));
}

}  // namespace

LessonResultDialog::LessonResultDialog(QWidget* parent, const LessonSession& lesson)
    : QDialog(parent),
      lesson_(lesson),
      date_(DateToday()),
      seconds_(lesson.Seconds()),
      name_(new QLineEdit(this)),
      text_(new QPlainTextEdit(this)) {
  setObjectName("LessonResult");
  const LessonPanel words = DescribeLessonPanel(lesson.Progress());
  setWindowTitle(QString::fromStdString(words.resultTitle));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  name_->setObjectName("studentName");
  const QString student = QString::fromStdString(words.studentCaption);
  name_->setAccessibleName(student.chopped(1));
  form->addRow(student, name_);
  column->addLayout(form);
  text_->setObjectName("resultText");
  text_->setReadOnly(true);
  text_->setAccessibleName(windowTitle());
  text_->setMinimumSize(440, 320);
  column->addWidget(text_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* pdf =
      buttons->addButton(QString::fromUtf8("Сохранить PDF…"), QDialogButtonBox::ActionRole);
  pdf->setObjectName("savePdf");
  QPushButton* print =
      buttons->addButton(QString::fromUtf8("Печать…"), QDialogButtonBox::ActionRole);
  print->setObjectName("print");
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("close");
  close->setText(QString::fromUtf8("Закрыть"));
  column->addWidget(buttons);
  connect(pdf, &QPushButton::clicked, this, &LessonResultDialog::AskAndSavePdf);
  connect(print, &QPushButton::clicked, this, &LessonResultDialog::AskAndPrint);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(name_, &QLineEdit::textChanged, this, &LessonResultDialog::ShowText);
  ShowText();
}

QString LessonResultDialog::Text() const {
  const LessonResultHeading heading{name_->text().trimmed().toStdString(), date_.toStdString(),
                                    seconds_};
  return QString::fromStdString(LessonResultText(LessonResultLines(lesson_.Progress(), heading)));
}

void LessonResultDialog::ShowText() {
  text_->setPlainText(Text());
}

WriteResult LessonResultDialog::SavePdf(const QString& path) const {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  if (opened) {
    QPdfWriter writer(&file);
    writer.setTitle(windowTitle());
    QTextDocument document;
    document.setPlainText(Text());
    document.print(&writer);
  }
  return Finish(file, opened, opened && file.error() == QFileDevice::NoError);
}

void LessonResultDialog::AskAndSavePdf() {
  const QString path =
      AskSaveName(this, QString::fromUtf8("Сохранить итог урока"), windowTitle(), kPdfKind);
  if (path.isEmpty()) return;
  const WriteResult result = SavePdf(path);
  if (result != WriteResult::Written)
    QMessageBox::warning(this, windowTitle(), WriteFailure(path, result));
}

void LessonResultDialog::AskAndPrint() {
  QPrinter printer(QPrinter::HighResolution);
  if (!AskPrint(this, printer, QString::fromUtf8("Печать итога урока"), windowTitle())) return;
  QTextDocument document;
  document.setPlainText(Text());
  document.print(&printer);
}
