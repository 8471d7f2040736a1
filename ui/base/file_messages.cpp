#include "file_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "file_words.h"

namespace {

std::string Native(const QString& path) {
  return QDir::toNativeSeparators(path).toStdString();
}

QString Words(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

WriteResult Finish(QSaveFile& file, bool opened, bool written) {
  if (!opened) return WriteResult::NotCreated;
  if (!written) {
    // The temporary file goes with the QSaveFile.
    file.cancelWriting();
    return WriteResult::NotWritten;
  }
  // Data still buffered is written here, so a full disk may show only now.
  return file.commit() ? WriteResult::Written : WriteResult::NotWritten;
}

QString WriteFailure(const QString& path, WriteResult result) {
  const QFileInfo file(path);
  const QFileInfo folder(file.path());
  std::string reason;
  if (result == WriteResult::NotWritten) {
    reason = kWriteError;
  } else if (!folder.exists()) {
    reason = FolderMissing(Native(file.path()));
  } else if (!folder.isDir()) {
    reason = NotAFolder(Native(file.path()));
  } else if (file.isDir()) {
    reason = kIsFolder;
  } else {
    reason = NoWriteAccess(Native(file.path()));
  }
  return NotWritten(path, Words(reason));
}

QString NotWritten(const QString& path, const QString& reason) {
  return Words(NotWrittenWords(Native(QFileInfo(path).fileName()), reason.toStdString()));
}

QString ReadFailure(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return NotOpened(path, Words(kFileNotFound));
  if (file.isDir()) return NotOpened(path, Words(kIsFolder));
  return NotOpened(path, Words(kNoReadAccess));
}

QString NotOpened(const QString& path, const QString& reason) {
  return Words(NotOpenedWords(Native(QFileInfo(path).fileName()), reason.toStdString()));
}
