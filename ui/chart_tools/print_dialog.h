#pragma once

#include <QString>

class QPrinter;
class QWidget;

// Qt's print dialog with the program's own start: printing to a file offers `stem`.pdf in the
// folder every file dialog shares (dialog_folder.h), and a file printed there becomes that folder,
// as a saved picture's would. False when the user cancelled.
bool AskPrint(QWidget* parent, QPrinter& printer, const QString& title, const QString& stem);
