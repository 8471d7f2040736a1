#pragma once

#include <QString>

class QSaveFile;

// Russian messages about files, one line each, naming the file and, for a folder that is missing
// or cannot be written, the folder. The message boxes and the scripted sessions show the same text.

// How far a save got. Files are written through QSaveFile, so a save that fails leaves nothing
// behind and an older file of that name as it was.
enum class WriteResult { Written, NotCreated, NotWritten };

// Commits a file opened and written by the caller; NotCreated if it could not be opened.
WriteResult Finish(QSaveFile& file, bool opened, bool written);

// "Файл «x.png» не записан: папка «out» не существует."
QString WriteFailure(const QString& path, WriteResult result);
// "Файл «x.png» не записан: " and the reason.
QString NotWritten(const QString& path, const QString& reason);
// "Файл «x.oal» не открыт: файл не найден."
QString ReadFailure(const QString& path);
// "Файл «x.oal» не открыт: " and the reason.
QString NotOpened(const QString& path, const QString& reason);
