/*
 * Carries out the script verbs that need real windows: setups, exports, cursors and measurements.
 * File operations yield an error message or nothing, and PrintError turns a message into an output
 * line, so success prints nothing. Cursor verbs work on the ChartCursors object attached to the
 * chart, so a placement is seen by a later print. Numbers go out with 17 significant digits, and a
 * dash marks a missing value.
 */
#include "lab_script_verbs.h"

#include <QFileInfo>
#include <charconv>
#include <ostream>

#include "chart.h"
#include "chart_cursors.h"
#include "chart_export.h"
#include "cursor_values.h"
#include "curve_measurements.h"
#include "file_messages.h"
#include "main_window.h"
#include "main_window_files.h"
#include "page_export.h"

namespace {

// As printf's "%.17g" writes it in the C locale, whatever locale the session runs under.
std::string Number(double value) {
  // The longest result has 24 characters: a sign, 17 digits, a point and an exponent such as
  // e-308. Seventeen digits identify a double exactly, so 0.1 is written as 0.10000000000000001.
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
  // to_chars writes no terminating zero, so the end comes from the returned pointer.
  return std::string(text, result.ptr);
}

std::string Number(std::optional<double> value) {
  return value ? Number(*value) : "-";
}

std::optional<double> ReadNumber(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::string Quoted(const QString& text) {
  return ('"' + text + '"').toStdString();
}

// An empty result means success. The suffix picks the kind of file, and "csv" in either case
// writes the chart's data instead of a picture.
std::optional<QString> ExportFailure(Chart& chart, const QString& path) {
  const bool data = QFileInfo(path).suffix().toLower() == "csv";
  const auto format = ImageFormatOfPath(path);
  // An unknown suffix is turned down before anything is written; past this check, format holds a
  // value whenever data is false.
  if (!data && !format) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg, pdf или csv"));
  }
  const WriteResult result =
      data ? SaveChartData(chart, path) : SaveChartImage(chart, path, *format, 1);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

// A page has no data form, so csv is turned down here along with unknown suffixes.
std::optional<QString> PageExportFailure(TabSheet& page, const QString& path) {
  if (!ImageFormatOfPath(path)) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg или pdf"));
  }
  const WriteResult result = SavePage(page, path);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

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

void ExportCurrentPage(MainWindow& window, const QString& path, std::ostream& out) {
  PrintError(out, "export", PageExportFailure(*window.Tabs()->ActivePage(), path));
}

// Needs three arguments, the last a readable number, as it is dereferenced directly. A name other
// than "A" means cursor B.
void PlaceCursor(Chart& chart, const QStringList& arguments) {
  AttachedTo<ChartCursors>(chart)->Place(arguments[1] == "A" ? CursorName::A : CursorName::B,
                                         *ReadNumber(arguments[2]));
}

void PrintCursors(Chart& chart, std::ostream& out) {
  ChartCursors& cursors = *AttachedTo<ChartCursors>(chart);
  // The curves alone, in the chart's order: helper series have nothing to read.
  std::vector<std::size_t> curves;
  // Indices are collected, not series, because ValuesAt returns one value per series of the chart,
  // helpers included. With a helper at index 1 of three series, the list is 0 and 2.
  for (std::size_t i = 0; i < chart.AllSeries().size(); ++i) {
    if (chart.AllSeries()[i]->IsCurve()) curves.push_back(i);
  }
  const std::pair<CursorName, const char*> names[] = {{CursorName::A, "A"}, {CursorName::B, "B"}};
  for (const auto& [cursor, letter] : names) {
    out << letter << ' ' << Number(cursors.Position(cursor));
    const auto values = cursors.ValuesAt(cursor);
    for (std::size_t i : curves) out << ' ' << Number(values[i]);
    out << '\n';
  }
  const auto a = cursors.Position(CursorName::A);
  const auto b = cursors.Position(CursorName::B);
  // Differences are B minus A and keep their sign: A at 5 and B at 2 give a dx of -3.
  out << "delta dx " << (a && b ? Number(*b - *a) : "-") << " dy";
  const auto valuesA = cursors.ValuesAt(CursorName::A);
  const auto valuesB = cursors.ValuesAt(CursorName::B);
  // A curve that has no value under one of the cursors still prints a dash, so the columns stay in
  // line with those of the A and B rows.
  for (std::size_t i : curves) {
    const bool both = valuesA[i] && valuesB[i];
    out << ' ' << (both ? Number(*valuesB[i] - *valuesA[i]) : "-");
  }
  // The frequency is left out, not dashed, when a cursor is unset or the span yields none.
  if (a && b) {
    if (const auto frequency = SpanBetween(*a, *b, AxesOfChart(chart)).frequency) {
      out << " frequency " << Number(*frequency);
    }
  }
  out << '\n';
}

void PrintMeasurements(const Chart& chart, std::ostream& out) {
  const ChartAxes axes = AxesOfChart(chart);
  for (const auto& series : chart.AllSeries()) {
    if (!series->IsCurve()) continue;
    const auto measured = MeasureCurve(series->Points(), axes);
    // A curve that cannot be measured prints no line.
    if (!measured) continue;
    out << "measure " << series->Name() << " min " << Number(measured->minimum) << " max "
        << Number(measured->maximum) << " pp " << Number(measured->peakToPeak) << " mean "
        << Number(measured->mean) << " rms " << Number(measured->rms);
    // The frequency is read on the strength of the period alone: the two have to be set together.
    if (measured->period) {
      out << " period " << Number(*measured->period) << " frequency "
          << Number(*measured->frequency);
    }
    if (measured->cutoff) out << " cutoff " << Number(*measured->cutoff);
    out << '\n';
  }
}

void ExportChart(Chart& chart, const QString& path, std::ostream& out) {
  PrintError(out, "export", ExportFailure(chart, path));
}
