#pragma once

#include <QString>
#include <cstddef>
#include <span>

class QWidget;

// The program's file dialogs: Qt's own, started in the folder every dialog shares
// (dialog_folder.h), which then becomes the folder of the file chosen.

// One entry of a dialog's list of file types: "PNG (*.png)", or "Все файлы (*)" with no suffix.
struct FileKind {
  const char* name;    // UTF-8
  const char* suffix;  // without the dot; empty for any file
};

// The dialog's filter text: the kinds in order, ";;" between them.
QString FileFilters(std::span<const FileKind> kinds);

// A name that does not already end in one of the kinds' suffixes, in any letter case, gets the
// chosen kind's, or the first kind's when the chosen one is "any file". A dot inside the name is
// no suffix: "опыт 1.5 В" becomes "опыт 1.5 В.csv".
QString WithSuffix(const QString& path, std::span<const FileKind> kinds, std::size_t chosen);

// Asks for a name to save under, offering `stem` with the first kind's suffix. The name comes back
// with a suffix by WithSuffix; empty when the user cancelled.
QString AskSaveName(QWidget* parent, const QString& title, const QString& stem,
                    std::span<const FileKind> kinds);
// Asks for an existing file to open; empty when the user cancelled.
QString AskOpenName(QWidget* parent, const QString& title, std::span<const FileKind> kinds);
