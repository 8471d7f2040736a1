/*
 * Carries out script commands that save and open setups, place and read chart cursors, measure
 * curves and write exports. A command is first recognised by its verb, then checked by
 * CheckLabCommand, and RunLabCommand relies on that check when it dereferences the chart and the
 * number. Results go to the output stream as plain lines with "-" for an absent value. A file
 * operation that fails also becomes a line there, so the session goes on after it.
 */
#include "lab_script_verbs.h"

#include <QFileInfo>
#include <cstdio>
#include <ostream>

#include "chart.h"
#include "chart_cursors.h"
#include "chart_export.h"
#include "cursor_values.h"
#include "curve_measurements.h"
#include "file_messages.h"
#include "main_window_files.h"
#include "page_export.h"
#include "script_session.h"

namespace {

// A verb added here also needs its branch in CheckLabCommand and RunLabCommand; those compare the
// same spellings.
constexpr const char* kLabVerbs[] = {"save-setup", "open-setup", "cursor",     "cursors",
                                     "measure",    "export",     "export-page"};

// Seventeen significant digits let a reader get the same double back, so 0.1 is written as
// 0.10000000000000001. The longest such text is about 24 characters, well within the buffer.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The dash keeps the column, so later values on the line still belong to their own series.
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

// Prints a line for each cursor and then their difference, B minus A: with A at 2 and B at 5, dx
// is 3, and it turns negative when B lies to the left. The chart must have its ChartCursors
// attached already.
void PrintCursors(Chart& chart, std::ostream& out) {
  ChartCursors& cursors = *AttachedTo<ChartCursors>(chart);
  const std::size_t count = chart.AllSeries().size();
  const std::pair<CursorName, const char*> names[] = {{CursorName::A, "A"}, {CursorName::B, "B"}};
  for (const auto& [cursor, letter] : names) {
    out << letter << ' ' << Number(cursors.Position(cursor));
    for (const auto& value : cursors.ValuesAt(cursor)) out << ' ' << Number(value);
    out << '\n';
  }
  const auto a = cursors.Position(CursorName::A);
  const auto b = cursors.Position(CursorName::B);
  out << "delta dx " << (a && b ? Number(*b - *a) : "-") << " dy";
  const auto valuesA = cursors.ValuesAt(CursorName::A);
  const auto valuesB = cursors.ValuesAt(CursorName::B);
  // Both value lists are indexed by series, so ValuesAt must give one entry per series, empty
  // where the curve has no value.
  for (std::size_t i = 0; i < count; ++i) {
    const bool both = valuesA[i] && valuesB[i];
    out << ' ' << (both ? Number(*valuesB[i] - *valuesA[i]) : "-");
  }
  // The frequency is left out altogether, rather than written as a dash, when a cursor is not
  // placed or the span has none.
  if (a && b) {
    if (const auto frequency = SpanBetween(*a, *b, AxesOfChart(chart)).frequency) {
      out << " frequency " << Number(*frequency);
    }
  }
  out << '\n';
}

void PrintMeasurements(const Chart& chart, std::ostream& out) {
  const ChartAxes axes = AxesOfChart(chart);
  // A curve that cannot be measured gets no line, so the output may have fewer lines than the
  // chart has series.
  for (const auto& series : chart.AllSeries()) {
    const auto measured = MeasureCurve(series->Points(), axes);
    if (!measured) continue;
    out << "measure " << series->Name() << " min " << Number(measured->minimum) << " max "
        << Number(measured->maximum) << " pp " << Number(measured->peakToPeak) << " mean "
        << Number(measured->mean) << " rms " << Number(measured->rms);
    // The period alone decides for both values, so MeasureCurve must set the frequency whenever it
    // sets the period.
    if (measured->period) {
      out << " period " << Number(*measured->period) << " frequency "
          << Number(*measured->frequency);
    }
    if (measured->cutoff) out << " cutoff " << Number(*measured->cutoff);
    out << '\n';
  }
}

// The export as the context menu would write it; nothing or the message the user would see.
std::optional<QString> Export(Chart& chart, const QString& path) {
  const bool data = QFileInfo(path).suffix().toLower() == "csv";
  const auto format = ImageFormatOfPath(path);
  if (!data && !format) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg, pdf или csv"));
  }
  // The format is dereferenced just on the image branch, where the check above has made sure it is
  // set.
  const WriteResult result =
      data ? SaveChartData(chart, path) : SaveChartImage(chart, path, *format, 1);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

std::optional<QString> ExportPage(TabSheet& page, const QString& path) {
  if (!ImageFormatOfPath(path)) {
    return NotWritten(path, QString::fromUtf8("формат по расширению — png, svg или pdf"));
  }
  const WriteResult result = SavePage(page, path);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

}  // namespace

bool IsLabVerb(const QString& verb) {
  for (const char* lab : kLabVerbs) {
    if (verb == QLatin1String(lab)) return true;
  }
  return false;
}

// Argument counts must be settled before this call, since the arguments are indexed without a size
// check.
std::optional<QString> CheckLabCommand(const ScriptCommand& command, const ControlLookup& control) {
  const QString& verb = command.verb;
  const QStringList& arguments = command.arguments;
  // The first argument of these verbs is a path, not a control name, so it must not reach the
  // chart lookup.
  if (verb == "save-setup" || verb == "open-setup" || verb == "export-page") return std::nullopt;
  // The cast gives null both for a null control and for one of another kind, so the two share one
  // message.
  if (!dynamic_cast<Chart*>(control(arguments[0]))) {
    return "no chart \"" + arguments[0] + "\" for " + verb;
  }
  if (verb == "cursor") {
    if (arguments[1] != "A" && arguments[1] != "B") return QString("cursor must be A or B");
    if (!ReadNumber(arguments[2])) return "bad number " + arguments[2];
  }
  return std::nullopt;
}

void RunLabCommand(const ScriptCommand& command, Application& windows, std::ostream& out,
                   const ControlLookup& control, const std::function<void(QWidget*)>& makeCurrent) {
  const QString& verb = command.verb;
  const QStringList& arguments = command.arguments;
  // Set just by the setup and page verbs; the chart export further down reports its own failure.
  std::optional<QString> error;
  if (verb == "save-setup") {
    error = FilesOf(*windows.Form1).Setup().Save(arguments[0]);
  } else if (verb == "open-setup") {
    error = FilesOf(*windows.Form1).Setup().Open(arguments[0]);
  } else if (verb == "export-page") {
    error = ExportPage(*windows.Form1->PageControl1->ActivePage(), arguments[0]);
  }
  if (error) {
    out << (verb == "export-page" ? "export error " : "setup error ") << Quoted(*error) << '\n';
  }
  // Has to come before the chart lookup, which would take the path for a control name and
  // dereference a null chart.
  if (verb == "save-setup" || verb == "open-setup" || verb == "export-page") return;

  auto& chart = *dynamic_cast<Chart*>(control(arguments[0]));
  if (verb == "cursor") {
    // Just placing a cursor switches the page; reading cursors, measuring and exporting leave the
    // current one as it is.
    makeCurrent(&chart);
    AttachedTo<ChartCursors>(chart)->Place(arguments[1] == "A" ? CursorName::A : CursorName::B,
                                           *ReadNumber(arguments[2]));
  } else if (verb == "cursors") {
    PrintCursors(chart, out);
  } else if (verb == "measure") {
    PrintMeasurements(chart, out);
  } else if (verb == "export") {
    if (const auto failure = Export(chart, arguments[1])) {
      out << "export error " << Quoted(*failure) << '\n';
    }
  }
}
