/*
 * Takes a folder from each non-empty file path and checks it on disk only when a dialog asks,
 * climbing parent by parent without changing what is stored.
 */
#include "dialog_folder.h"

#include <QDir>
#include <QFileInfo>

QString DialogFolder::Start() const {
  if (folder_.isEmpty()) return QDir::homePath();
  QString folder = folder_;
  while (!QFileInfo(folder).isDir()) {
    folder = QFileInfo(folder).absolutePath();
    if (QDir(folder).isRoot()) return QDir::homePath();
  }
  return folder;
}

void DialogFolder::RememberFileOf(const QString& path) {
  if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
}

DialogFolder& SharedDialogFolder() {
  static DialogFolder folder;
  return folder;
}
