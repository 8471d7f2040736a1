#include "print_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "dialog_folder.h"

namespace {

// Qt's own dialog names its output file field so; left alone, it offers the home folder.
constexpr const char* kOutputFileField = "filename";

}  // namespace

bool AskPrint(QWidget* parent, QPrinter& printer, const QString& title, const QString& stem) {
  printer.setDocName(stem);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (auto* field = dialog.findChild<QLineEdit*>(kOutputFileField))
    field->setText(QDir(SharedDialogFolder().Start()).filePath(stem + QStringLiteral(".pdf")));
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat)
    SharedDialogFolder().RememberFileOf(printer.outputFileName());
  return true;
}
