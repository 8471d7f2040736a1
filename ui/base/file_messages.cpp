/*
 * Settles how a save through QSaveFile ended and words the failures of saving and opening. The
 * reason for a failure is found afterwards by looking at the path on disk, so it tells how things
 * stand when the message is made.
 */
#include "file_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Quoted(const QString& text) {
  return QString::fromUtf8("«%1»").arg(QDir::toNativeSeparators(text));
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
  QString reason;
  // The file had been created, so its folder is not examined.
  if (result == WriteResult::NotWritten) {
    reason = QString::fromUtf8("ошибка записи (нет места на диске?)");
  } else if (!folder.exists()) {
    reason = QString::fromUtf8("папка %1 не существует").arg(Quoted(file.path()));
  } else if (!folder.isDir()) {
    reason = QString::fromUtf8("%1 — не папка").arg(Quoted(file.path()));
  } else if (file.isDir()) {
    reason = QString::fromUtf8("это папка");
  } else {
    // Also where the permissions allow it but the file system does not take new files.
    reason = QString::fromUtf8("нет доступа на запись в папку %1").arg(Quoted(file.path()));
  }
  return NotWritten(path, reason);
}

QString NotWritten(const QString& path, const QString& reason) {
  // Both texts go in with one arg() call, so a "%2" inside the file name is not mistaken for the
  // place of the reason.
  return QString::fromUtf8("Файл %1 не записан: %2.")
      .arg(Quoted(QFileInfo(path).fileName()), reason);
}

QString ReadFailure(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return NotOpened(path, QString::fromUtf8("файл не найден"));
  if (file.isDir()) return NotOpened(path, QString::fromUtf8("это папка"));
  return NotOpened(path, QString::fromUtf8("нет доступа на чтение"));
}

QString NotOpened(const QString& path, const QString& reason) {
  return QString::fromUtf8("Файл %1 не открыт: %2.")
      .arg(Quoted(QFileInfo(path).fileName()), reason);
}
