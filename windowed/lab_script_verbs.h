#pragma once

#include <QString>
#include <iosfwd>
#include <optional>

class Chart;
class MainWindow;

// What the scripted session's file commands do on the windows: save-setup, open-setup, export and
// export-page. Paths are written without spaces; a relative path is taken from the
// working folder. A failure prints the message the user would see.
void SaveSetup(MainWindow& window, const QString& path, std::ostream& out);
void OpenSetup(MainWindow& window, const QString& path, std::ostream& out);
void ExportCurrentPage(MainWindow& window, const QString& path, std::ostream& out);
// The export as the context menu would write it, the format by the suffix.
void ExportChart(Chart& chart, const QString& path, std::ostream& out);
