/*
 * Turns a table of file kinds into Qt's filter text, runs the save and open dialogs with it and
 * hands the outcome back to the shared folder. When saving, the filter the user picked is traced
 * back to its kind, which decides the suffix of the returned name.
 */
#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <algorithm>

#include "dialog_folder.h"

namespace {

QStringList FilterList(std::span<const FileKind> kinds) {
  QStringList filters;
  for (const FileKind& kind : kinds) {
    const QString pattern = *kind.suffix ? QStringLiteral("*.") + kind.suffix : QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kind.name), pattern);
  }
  return filters;
}

}  // namespace

QString FileFilters(std::span<const FileKind> kinds) {
  return FilterList(kinds).join(";;");
}

QString WithSuffix(const QString& path, std::span<const FileKind> kinds, std::size_t chosen) {
  for (const FileKind& kind : kinds) {
    if (*kind.suffix && path.endsWith(QStringLiteral(".") + kind.suffix, Qt::CaseInsensitive)) {
      return path;
    }
  }
  const char* suffix = chosen < kinds.size() ? kinds[chosen].suffix : "";
  if (!*suffix && !kinds.empty()) suffix = kinds.front().suffix;
  if (!*suffix) return path;
  // A name typed with a closing dot gets no second one: "a." becomes "a.csv".
  QString named = path;
  while (named.endsWith('.')) named.chop(1);
  return named + '.' + suffix;
}

QString AskSaveName(QWidget* parent, const QString& title, const QString& stem,
                    std::span<const FileKind> kinds) {
  const QStringList filters = FilterList(kinds);
  QString chosenFilter = filters.value(0);
  // Needs at least one kind in the table.
  const QString offered = stem + '.' + kinds.front().suffix;
  const QString path = QFileDialog::getSaveFileName(
      parent, title, QDir(SharedDialogFolder().Start()).filePath(offered), filters.join(";;"),
      &chosenFilter);
  if (path.isEmpty()) return {};
  // The dialog reports the filter's text, so its place in the list gives the kind; a text not
  // found gives -1 and counts as the first.
  const auto chosen =
      static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(chosenFilter)));
  const QString named = WithSuffix(path, kinds, chosen);
  SharedDialogFolder().RememberFileOf(named);
  return named;
}

QString AskOpenName(QWidget* parent, const QString& title, std::span<const FileKind> kinds) {
  const QString path =
      QFileDialog::getOpenFileName(parent, title, SharedDialogFolder().Start(), FileFilters(kinds));
  SharedDialogFolder().RememberFileOf(path);
  return path;
}
