#include "script_player.h"

#include <locale>

#include "axis_units.h"
#include "cursor_values.h"
#include "curve_measurements.h"
#include "formula_text.h"
#include "lab_formulas.h"
#include "number_chars.h"

namespace {

std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

std::string Number(std::optional<double> value) {
  return value ? ScriptNumber(*value) : "-";
}

// A text shorter than the prefix compares unequal, so no length check is needed.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The length of the UTF-8 character that starts with this byte.
std::size_t CharacterLength(char first) {
  // The cast matters where char is signed: 0xD0 would be negative and fail each comparison. As
  // unsigned, 0xD0 gives 2, 0xE2 gives 3 and an ASCII byte gives 1.
  const auto byte = static_cast<unsigned char>(first);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

ChartAxes AxesOfPlot(const Plot& plot) {
  const ChartDescription& description = plot.Description();
  return AxesOfTitles(description.bottomTitle, description.leftTitle,
                      description.options.logarithmicBottom);
}

}  // namespace

std::string ScriptNumber(double value) {
  return GeneralChars(value, 17);
}

ScriptPlayer::ScriptPlayer(Lab& lab, std::ostream& out) : lab_(lab), out_(out) {
  // Counts and sizes are written without a locale's digit grouping, whatever the caller set.
  out_.imbue(std::locale::classic());
  // The reporter captures this player, so the destructor has to replace it.
  lab.Context().SetFaultReporter([this](const std::string& text) { RecordFault(text); });
}

// The lab outlives the player and may still report faults, so a reporter that ignores them takes
// the place of the one pointing here.
ScriptPlayer::~ScriptPlayer() {
  lab_.Context().SetFaultReporter([](const std::string&) {});
}

const ControlSet& ScriptPlayer::ControlsOf(const std::string& name, std::string& shortName) const {
  for (const auto& window : lab_.Context().WaveformWindows()) {
    const std::string prefix = std::string(window->Description().name) + ".";
    if (StartsWith(name, prefix)) {
      shortName = name.substr(prefix.size());
      return window->Controls();
    }
  }
  shortName = name;
  return lab_.Controls();
}

bool ScriptPlayer::Answer(int task, const std::string& typed) {
  LessonSession* lesson = lab_.CurrentLesson();
  return lesson && !lesson->AnswerTyped(task, typed);
}

void ScriptPlayer::PrintLesson() {
  const LessonSession* lesson = lab_.CurrentLesson();
  if (!lesson) {
    out_ << "lesson none\n";
    return;
  }
  for (const std::string& line : LessonLines(lesson->Progress())) out_ << line << '\n';
}

std::string ScriptPlayer::FieldHint(const std::string& field) const {
  std::string name;
  return ControlsOf(field, name).GetField(name).Refusal();
}

ControlKind ScriptPlayer::KindOf(const std::string& name) const {
  if (name == kMainWindowName || lab_.Context().FindWaveformWindow(name))
    return ControlKind::Window;
  std::string control;
  const ControlSet& controls = ControlsOf(name, control);
  if (controls.FindSeries(control)) return ControlKind::Series;
  if (controls.FindSpinner(control)) return ControlKind::Spinner;
  if (controls.FindField(control)) return ControlKind::Field;
  if (controls.FindButton(control)) return ControlKind::Button;
  if (controls.FindPlot(control)) return ControlKind::Chart;
  if (&controls != &lab_.Controls())
    return control == "Panel1" || control == "Panel2" ? ControlKind::Other : ControlKind::None;
  if (lab_.PageOn(control)) return ControlKind::Sheet;
  if (control == "PageControl1" || !lab_.SheetOf(control).empty()) return ControlKind::Other;
  return ControlKind::None;
}

// Returns the first error, or nothing when the whole script can be played. Refusals are checked
// after reading, so commands may already be filled when an error comes back.
std::optional<std::string> ScriptPlayer::Parse(std::string_view script,
                                               std::vector<ScriptCommand>& commands) const {
  if (auto error = ReadScript(
          script, [this](const std::string& name) { return KindOf(name); }, commands))
    return error;
  for (const ScriptCommand& command : commands) {
    if (auto refusal = Refuses(*command.verb))
      return "line " + std::to_string(command.line) + ": " + *refusal;
  }
  return std::nullopt;
}

void ScriptPlayer::Run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    // The sheet is switched before the command plays. Verbs without arguments, and targets that
    // lie on no sheet, leave the current page as it is.
    if (command.verb->makesCurrent && !command.arguments.empty()) {
      const std::string sheet = lab_.SheetOf(command.arguments[0]);
      if (!sheet.empty()) MakeCurrent(sheet);
    }
    Play(command);
    Settle();
  }
}

void ScriptPlayer::Play(const ScriptCommand& command) {
  const Arguments& arguments = command.arguments;
  const std::string& target = arguments.empty() ? std::string() : arguments[0];
  std::string name;
  const ControlSet& controls = ControlsOf(target, name);
  switch (command.verb->id) {
    case VerbId::Show:
      return;
    case VerbId::Click:
      for (int i = *Repeats(arguments, 2); i > 0; --i) {
        Click(target, arguments[1] == "up" ? Arrow::Up : Arrow::Down);
        Settle();
      }
      return;
    case VerbId::Key:
      Focus(target);
      for (int i = *Repeats(arguments, 2); i > 0; --i) {
        Key(target, *KeyByName(arguments[1]));
        Settle();
      }
      return;
    case VerbId::Type: {
      Focus(target);
      const std::string& text = arguments[1];
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::min(CharacterLength(text[at]), text.size() - at);
        TypeCharacter(target, std::string_view(text).substr(at, length));
        Settle();
        at += length;
      }
      return;
    }
    case VerbId::Paste:
      return Paste(target, arguments[1]);
    case VerbId::Clear:
      return Clear(target);
    case VerbId::Press:
      return Press(target);
    case VerbId::DoubleClick:
      return DoubleClick(target);
    case VerbId::Print:
      out_ << target << ' ' << Quoted(controls.GetField(name).ShownText()) << '\n';
      return;
    case VerbId::Hint:
      out_ << target << " hint " << Quoted(FieldHint(target)) << '\n';
      return;
    case VerbId::Count:
      out_ << target << ' ' << controls.GetSeries(name).Count() << '\n';
      return;
    case VerbId::Dump: {
      const Series& series = controls.GetSeries(name);
      out_ << target << ' ' << series.Count() << '\n';
      std::string line;
      for (const SeriesPoint& point : series.Points()) {
        line = ScriptNumber(point.x);
        line += ' ';
        line += ScriptNumber(point.y);
        line += '\n';
        out_ << line;
      }
      return;
    }
    case VerbId::Calls:
      for (const auto& [routine, calls] : lab_.Context().RoutineCalls())
        out_ << "calls " << routine << ' ' << calls << '\n';
      return;
    case VerbId::Faults:
      out_ << "faults " << faults_.size() << '\n';
      for (const std::string& fault : faults_) out_ << "fault " << Quoted(fault) << '\n';
      faults_.clear();
      return;
    case VerbId::Visible:
      out_ << target << (Visible(target) ? " visible" : " hidden") << '\n';
      return;
    case VerbId::Lesson:
      PrintLesson();
      return;
    case VerbId::Answer: {
      const int task = static_cast<int>(*ScriptReal(command.arguments[0]));
      if (!Answer(task, AnswerText(command.arguments))) out_ << "answer " << task << " refused\n";
      return;
    }
    case VerbId::Window: {
      const WindowReading window = ReadWindow();
      out_ << "caption " << Quoted(window.caption) << '\n';
      out_ << "client " << window.width << ' ' << window.height << '\n';
      out_ << "current " << window.current << '\n';
      out_ << "fixed-size " << (window.fixedSize ? "yes" : "no") << '\n';
      out_ << "stay-on-top " << (window.stayOnTop ? "yes" : "no") << '\n';
      return;
    }
    case VerbId::SaveSetup:
      return SaveSetup(target);
    case VerbId::OpenSetup:
      return OpenSetup(target);
    case VerbId::Cursor:
      return PlaceCursor(target, arguments[1] == "A" ? 0 : 1, *ScriptReal(arguments[2]));
    case VerbId::Cursors:
      return PrintCursors(target);
    case VerbId::Measure:
      return PrintMeasurements(target);
    case VerbId::Export:
      return Export(target, arguments[1]);
    case VerbId::ExportPage:
      return ExportPage(target);
    case VerbId::Formulas:
      return PrintFormulas(target);
  }
}

FormulaPanel ScriptPlayer::Formulas(const std::string& window) const {
  return window.empty() ? CurrentPageFormulas(lab_) : WaveformWindowFormulas(lab_, window);
}

void ScriptPlayer::PrintFormulas(const std::string& window) {
  const FormulaPanel panel = Formulas(window);
  if (!panel.note.empty()) out_ << "formula-note " << Quoted(panel.note) << '\n';
  for (const FormulaLine& line : panel.lines) {
    out_ << "formula " << FormulaPlainText(line.quantity, FormulaForm::Symbols) << ' '
         << Quoted(FormulaLinePlainText(line)) << '\n';
  }
}

// Prints a row for each cursor with its position and the curves' values there, then a row of
// differences.
void ScriptPlayer::PrintCursors(const std::string& chart) {
  std::string name;
  const Plot& plot = ControlsOf(chart, name).GetPlot(name);
  const ChartAxes axes = AxesOfPlot(plot);
  const bool logarithmic = plot.Description().options.logarithmicBottom;
  // The curves alone, in the chart's order: helper series have nothing to read.
  std::vector<const Series*> curves;
  for (const auto& series : plot.AllSeries()) {
    if (series->IsCurve()) curves.push_back(series.get());
  }
  const auto positions = CursorPositions(chart);
  std::array<std::vector<std::optional<double>>, 2> values;
  const char* letters[] = {"A", "B"};
  for (int cursor = 0; cursor < 2; ++cursor) {
    const auto x = positions[cursor];
    out_ << letters[cursor] << ' ' << Number(x);
    for (const Series* series : curves) {
      // An unset cursor still adds an empty value per curve, which keeps both lists as long as
      // curves and makes the indexing below valid.
      values[cursor].push_back(x ? ValueAtX(series->Points(), *x, logarithmic) : std::nullopt);
      out_ << ' ' << Number(values[cursor].back());
    }
    out_ << '\n';
  }
  const auto a = positions[0];
  const auto b = positions[1];
  // Differences are B minus A. With A at 2 reading 1 and B at 5 reading 3, dx is 3 and dy is 2.
  out_ << "delta dx " << (a && b ? ScriptNumber(*b - *a) : "-") << " dy";
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const bool both = values[0][i] && values[1][i];
    out_ << ' ' << (both ? ScriptNumber(*values[1][i] - *values[0][i]) : "-");
  }
  // Both cursors are needed for a span, and the frequency is printed only if that span has one.
  if (a && b) {
    if (const auto frequency = SpanBetween(*a, *b, axes).frequency)
      out_ << " frequency " << ScriptNumber(*frequency);
  }
  out_ << '\n';
}

// Prints one line per measurable curve; helper series and curves without a result are skipped
// silently.
void ScriptPlayer::PrintMeasurements(const std::string& chart) {
  std::string name;
  const Plot& plot = ControlsOf(chart, name).GetPlot(name);
  const ChartAxes axes = AxesOfPlot(plot);
  for (const auto& series : plot.AllSeries()) {
    if (!series->IsCurve()) continue;
    const auto measured = MeasureCurve(series->Points(), axes);
    if (!measured) continue;
    out_ << "measure " << series->Name() << " min " << ScriptNumber(measured->minimum) << " max "
         << ScriptNumber(measured->maximum) << " pp " << ScriptNumber(measured->peakToPeak)
         << " mean " << ScriptNumber(measured->mean) << " rms " << ScriptNumber(measured->rms);
    // Period and frequency are printed as a pair, and testing the period alone relies on both
    // being set together.
    if (measured->period) {
      out_ << " period " << ScriptNumber(*measured->period) << " frequency "
           << ScriptNumber(*measured->frequency);
    }
    if (measured->cutoff) out_ << " cutoff " << ScriptNumber(*measured->cutoff);
    out_ << '\n';
  }
}
