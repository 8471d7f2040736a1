/*
 * Carries out a script's save, open and export commands on the windows and prints a line only on
 * failure. The two export helpers turn an unusable suffix or a failed write into a message, with
 * an empty optional for success. All four commands report through PrintError.
 */
#include "lab_script_verbs.h"

#include <QFileInfo>
#include <ostream>

#include "chart.h"
#include "chart_export.h"
#include "file_messages.h"
#include "main_window.h"
#include "main_window_files.h"
#include "page_export.h"

namespace {

std::string Quoted(const QString& text) {
  return ('"' + text + '"').toStdString();
}

std::optional<QString> ExportFailure(Chart& chart, const QString& path) {
  // The suffix is lowered first, so "plot.CSV" counts as data and needs no image format.
  const bool data = QFileInfo(path).suffix().toLower() == "csv";
  const auto format = ImageFormatOfPath(path);
  if (!data && !format) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg, pdf или csv"));
  }
  // Past the check above, a path that isn't CSV has a format, so *format is read only when it
  // holds a value.
  const WriteResult result =
      data ? SaveChartData(chart, path) : SaveChartImage(chart, path, *format, 1);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

std::optional<QString> PageExportFailure(TabSheet& page, const QString& path) {
  if (!ImageFormatOfPath(path)) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg или pdf"));
  }
  const WriteResult result = SavePage(page, path);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

// A message M of kind "export" comes out as: export error "M".
void PrintError(std::ostream& out, const char* kind, const std::optional<QString>& error) {
  if (error) out << kind << " error " << Quoted(*error) << '\n';
}

}  // namespace

void SaveSetup(MainWindow& window, const QString& path, std::ostream& out) {
  PrintError(out, "setup", FilesOf(window).Setup().Save(path));
}

void OpenSetup(MainWindow& window, const QString& path, std::ostream& out) {
  PrintError(out, "setup", FilesOf(window).Setup().Open(path));
}

// A page must be active when this runs.
void ExportCurrentPage(MainWindow& window, const QString& path, std::ostream& out) {
  PrintError(out, "export", PageExportFailure(*window.Tabs()->ActivePage(), path));
}

void ExportChart(Chart& chart, const QString& path, std::ostream& out) {
  PrintError(out, "export", ExportFailure(chart, path));
}
