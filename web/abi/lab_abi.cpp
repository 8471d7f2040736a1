#include "lab_abi.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "axis_number_text.h"
#include "axis_ranges.h"
#include "axis_reading.h"
#include "axis_ticks.h"
#include "axis_units.h"
#include "base64url.h"
#include "change_report.h"
#include "chart_columns.h"
#include "chart_menu_entries.h"
#include "chart_narration.h"
#include "column_thinning.h"
#include "cursor_hint.h"
#include "cursor_panel.h"
#include "cursor_panel_place.h"
#include "cursor_start.h"
#include "cursor_values.h"
#include "data_table.h"
#include "decimal_point.h"
#include "description_json.h"
#include "export_file_name.h"
#include "field_undo_levels.h"
#include "file_words.h"
#include "formula_face_table.h"
#include "formula_news.h"
#include "formula_sheet_json.h"
#include "formulas_json.h"
#include "hover_readout.h"
#include "json_text.h"
#include "lab_formulas.h"
#include "lab_setup.h"
#include "lesson_authoring.h"
#include "lesson_draft_abi.h"
#include "lesson_draft_json.h"
#include "lesson_json.h"
#include "lesson_panel.h"
#include "lesson_result.h"
#include "measurement_table.h"
#include "page_menu_entries.h"
#include "page_menu_json.h"
#include "page_step_words.h"
#include "pages/page_table.h"
#include "panel_layout.h"
#include "pointer_drag.h"
#include "readout_step_keys.h"
#include "tooltip_place.h"
#include "visible_slice.h"

namespace {

// A table being handed out in chunks, with what its series held when it began.
struct CsvInProgress {
  DataTableWriter writer;
  std::vector<std::pair<const Series*, std::size_t>> counts;
  std::size_t next = 0;
  bool headed = false;
  std::string chunk;
  bool seriesChanged = false;
};

// The one lab of the page, with what hears its changes and the start state setups build on.
struct WebLab {
  explicit WebLab(const char* decimalPoint) { lab.Context().SetDecimalPoint(decimalPoint); }
  Lab lab;
  LabSetup setup{lab};
  ChangeReport changes{lab};
  FieldUndoLevels undo{lab};
  std::string text;             // the last text returned
  std::vector<double> thinned;  // the last thinned points returned
  std::optional<CsvInProgress> csv;
  // Each chart's pinned copies of its curves, with the index of the series each was copied from.
  std::map<std::string, std::vector<std::pair<int, Series>>> pinned;
  FormulaNews formulaNews{lab};
  std::unique_ptr<TeacherMode> teacher;  // while a lesson is being written
};

// Holds null until opamp_lab_start fills it.
std::unique_ptr<WebLab>& TheLab() {
  static std::unique_ptr<WebLab> lab;
  return lab;
}

WebLab& Web() {
  return *TheLab();
}

// The text is moved into the lab's own buffer because a pointer into a local string would dangle
// on return. The next text returned replaces it.
const char* Returned(std::string text) {
  Web().text = std::move(text);
  return Web().text.c_str();
}

// For a call that needs no lab, which the page may make before it starts one.
const char* ReturnedWithoutLab(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

// Every event ends here: a table being handed out stops once a series it reads has been refilled,
// even to as many points as before.
const char* Report() {
  if (Web().csv && Web().changes.SeriesChanged()) Web().csv->seriesChanged = true;
  return Returned(Web().changes.Take());
}

void WriteSpan(JsonText& json, AxisSpan span) {
  json.BeginArray().Number(span.lower).Number(span.upper).EndArray();
}

// The page caption of the sheet a chart is on; empty for a waveform window's chart.
std::string PageCaptionOf(const std::string& chart) {
  const std::string sheet = Web().lab.SheetOf(chart);
  for (const PageEntry& entry : CircuitPages())
    if (sheet == entry.sheet) return entry.caption;
  return {};
}

std::vector<const Series*> CurvesWithPoints(const Plot& plot) {
  std::vector<const Series*> curves;
  for (const auto& series : plot.AllSeries())
    if (series->IsCurve() && !series->Empty()) curves.push_back(series.get());
  return curves;
}

DataTableWriter TableWriter(const Plot& plot, std::vector<const Series*> curves,
                            const char* decimalPoint) {
  const char point = decimalPoint[0] == ',' ? ',' : '.';
  const ChartDescription& description = plot.Description();
  return DataTableWriter(std::move(curves), description.bottomTitle, description.leftTitle,
                         CsvSeparator(point), point);
}

const std::vector<std::pair<int, Series>>& PinnedOf(const std::string& chart) {
  static const std::vector<std::pair<int, Series>> none;
  const auto found = Web().pinned.find(chart);
  return found == Web().pinned.end() ? none : found->second;
}

// A chart's series by index, its pinned copies numbered on after its own series.
const Series* SeriesOrCopy(const std::string& chart, int index) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot || index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  const auto& own = plot->AllSeries();
  if (at < own.size()) return own[at].get();
  const auto& copies = PinnedOf(chart);
  return at - own.size() < copies.size() ? &copies[at - own.size()].second : nullptr;
}

// The measurements table of a chart the page knows by that name; empty for none.
std::vector<std::vector<std::string>> ChartMeasurementRows(const char* chart) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return {};
  std::vector<NamedCurve> curves;
  for (const auto& series : plot->AllSeries())
    if (IsShownCurve(*series)) curves.push_back({series->CurveName(), series->Points()});
  const ChartDescription& description = plot->Description();
  return MeasurementTable(curves, description.bottomTitle, description.leftTitle,
                          description.options.logarithmicBottom);
}

}  // namespace

extern "C" {

void opamp_lab_start(const char* decimalPoint) {
  // A second call does nothing, and its decimal point is ignored.
  if (!TheLab()) TheLab() = std::make_unique<WebLab>(decimalPoint);
}

const char* opamp_lab_description(void) {
  JsonText json;
  WriteLabDescription(json, Web().lab);
  return Returned(json.Text());
}

const char* opamp_lab_state(void) {
  Web().changes.NoteEverything();
  return Report();
}

const char* opamp_click_arrow(const char* spinner, int up) {
  if (Spinner* found = Web().lab.Controls().FindSpinner(spinner))
    found->Click(up ? Arrow::Up : Arrow::Down);
  return Report();
}

const char* opamp_set_field_text(const char* field, const char* text) {
  // Text for a field that is not editable is dropped, and the report then shows no change from it.
  if (Field* found = Web().lab.Controls().FindField(field); found && found->Editable())
    found->SetText(text);
  return Report();
}

const char* opamp_edit_field(const char* field, const char* text, int kind) {
  Field* found = Web().lab.Controls().FindField(field);
  if (!found || !found->Editable()) return Report();
  found->SetText(text);
  constexpr EditKind kKinds[] = {EditKind::Typing, EditKind::Deleting, EditKind::Paste,
                                 EditKind::Clear, EditKind::Other};
  const bool known = kind >= 0 && kind < static_cast<int>(std::size(kKinds));
  Web().undo.Edited(*found, known ? kKinds[kind] : EditKind::Other, text);
  return Report();
}

void opamp_field_interrupted(const char* field) {
  if (const Field* found = Web().lab.Controls().FindField(field)) Web().undo.Interrupted(*found);
}

const char* opamp_undo_field(const char* field, int redo) {
  if (Field* found = Web().lab.Controls().FindField(field)) Web().undo.Undo(*found, redo != 0);
  return Report();
}

const char* opamp_field_arrow(const char* field, int up) {
  if (Field* found = Web().lab.Controls().FindField(field))
    found->PressKey(up ? EditKey::Up : EditKey::Down);
  return Report();
}

const char* opamp_press_button(const char* button) {
  if (Button* found = Web().lab.Controls().FindButton(button)) found->Press();
  return Report();
}

const char* opamp_double_click_chart(const char* chart) {
  // Searches the main window's controls only, while the chart functions below use FindPlot of the
  // change report, which also knows the waveform windows' charts.
  if (Plot* found = Web().lab.Controls().FindPlot(chart)) found->DoubleClick();
  return Report();
}

const char* opamp_show_page(const char* sheet) {
  // PageOn serves as the check that the sheet exists before it is shown.
  if (Web().lab.PageOn(sheet)) Web().lab.ShowPage(sheet);
  return Report();
}

const char* opamp_step_page(const char* step) {
  if (const auto named = PageStepNamed(step)) Web().lab.StepPage(*named);
  return Report();
}

const char* opamp_close_window(const char* window) {
  if (WaveformWindowContents* found = Web().lab.Context().FindWaveformWindow(window))
    found->CloseButton().Press();
  return Report();
}

const char* opamp_setup_text(void) {
  const LabSetup& setup = Web().setup;
  return Returned(WriteSetup(setup.Capture(), setup.Catalogue()));
}

const char* opamp_open_setup(const char* text) {
  LabSetup& setup = Web().setup;
  // The text is read completely before anything is applied. That order is what leaves the lab
  // untouched when the setup is refused.
  const auto read = ReadSetup(text, setup.Catalogue(), setup.Start());
  if (const auto* refusal = std::get_if<SetupRefusal>(&read))
    return Returned(Web().changes.Take(refusal->message));
  setup.Apply(std::get<SetupState>(read));
  // Notes everything, so the report also covers what already had the setup's value and would have
  // raised no change.
  Web().changes.NoteEverything();
  return Report();
}

const char* opamp_open_lesson_link(const char* link) {
  const std::optional<std::string> text = DecodeBase64Url(link);
  if (!text) return Returned(Web().changes.Take(LessonLinkRefusal()));
  return opamp_open_setup(text->c_str());
}

const char* opamp_lesson(void) {
  return Returned(LessonJson(Web().lab));
}

const char* opamp_lesson_answer(int task, const char* text) {
  LessonSession* lesson = Web().lab.CurrentLesson();
  const std::optional<std::string> refused =
      lesson ? lesson->AnswerTyped(task, text) : ReadLessonAnswer(text, "").refusal;
  if (refused && !refused->empty()) Web().changes.NoteLessonNews(*refused);
  return Report();
}

const char* opamp_lesson_hint(int task, int hint) {
  if (LessonSession* lesson = Web().lab.CurrentLesson()) lesson->OpenHint(task, hint);
  return Report();
}

const char* opamp_lesson_result(const char* student, int year, int month, int day) {
  const LessonSession* lesson = Web().lab.CurrentLesson();
  if (!lesson) return Returned("");
  const LessonResultHeading heading{student, LessonDate(year, month, day), lesson->Seconds()};
  return Returned(LessonResultText(LessonResultLines(lesson->Progress(), heading)));
}

const char* opamp_chart_spans(const char* chart, int keyPixels, int valuePixels) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("null");
  const ChartOptions& options = plot->Description().options;
  std::vector<SeriesExtent> extents;
  for (const auto& series : plot->AllSeries())
    extents.push_back(ExtentOf(*series, options.logarithmicBottom));
  for (const auto& [source, copy] : PinnedOf(chart))
    extents.push_back(ExtentOf(copy, options.logarithmicBottom));
  const auto spans = AutomaticSpans(
      extents, {options.logarithmicBottom, options.bottomMinimum, keyPixels, valuePixels});
  if (!spans) return Returned("null");
  JsonText json;
  json.BeginObject().Key("keys");
  WriteSpan(json, spans->keys);
  json.Key("values");
  WriteSpan(json, spans->values);
  json.EndObject();
  return Returned(json.Text());
}

const char* opamp_axis_labels(const double* ticks, int count, int maxDecimals, int groupDigits,
                              int maxCharacters) {
  JsonText json;
  json.BeginArray();
  // A negative count is taken as no ticks, since the cast alone would turn it into a huge length.
  const std::span<const double> values(ticks, static_cast<std::size_t>(std::max(count, 0)));
  for (const std::string& label : AxisLabelTexts(values, maxDecimals, groupDigits != 0,
                                                 static_cast<std::size_t>(maxCharacters)))
    json.String(label);
  json.EndArray();
  return Returned(json.Text());
}

const char* opamp_label_alphabet() {
  return kLabelAlphabet.data();
}

const char* opamp_axis_ticks(double lower, double upper, int pixels, int vertical, int logarithmic,
                             int maxDecimals, int groupDigits, double minimumStep,
                             int maxCharacters, int fixedLabelWidth, const double* metrics) {
  TickedAxis axis;
  axis.span = {lower, upper};
  axis.pixels = pixels;
  axis.vertical = vertical != 0;
  axis.logarithmic = logarithmic != 0;
  axis.maxDecimals = maxDecimals;
  axis.groupDigits = groupDigits != 0;
  axis.minimumStep = minimumStep;
  axis.maxCharacters = static_cast<std::size_t>(std::max(maxCharacters, 0));
  axis.fixedLabelWidth = fixedLabelWidth;
  LabelMetrics font;
  std::copy(metrics, metrics + font.advances.size(), font.advances.begin());
  font.lineHeight = metrics[font.advances.size()];
  const AxisTicks ticks = ChooseAxisTicks(axis, font);
  JsonText json;
  json.BeginObject();
  json.Key("major").BeginArray();
  for (const double tick : ticks.major) json.Number(tick);
  json.EndArray().Key("minor").BeginArray();
  for (const double tick : ticks.minor) json.Number(tick);
  json.EndArray().Key("labels").BeginArray();
  for (const std::string& label : ticks.labels) json.String(label);
  json.EndArray().EndObject();
  return Returned(json.Text());
}

void opamp_aligned_left_areas(const int* starts, const int* wanted, int count, int* areas) {
  std::vector<LeftAxisArea> column;
  for (int i = 0; i < count; ++i) column.push_back({starts[i], wanted[i]});
  const std::vector<int> aligned = AlignedLeftAreas(column);
  std::copy(aligned.begin(), aligned.end(), areas);
}

const double* opamp_thinned_points(const char* chart, int index, double keyLower, double keyUpper,
                                   int keyPixels, int* count) {
  std::vector<double>& kept = Web().thinned;
  kept.clear();
  *count = 0;
  const Series* series = SeriesOrCopy(chart, index);
  if (!series || !(keyUpper > keyLower) || keyPixels <= 0) return kept.data();
  const auto& points = series->Points();
  const auto [firstIndex, lastIndex] = VisibleSlice(points, keyLower, keyUpper);
  auto keep = [&](std::size_t i) {
    kept.push_back(points[i].x);
    kept.push_back(points[i].y);
  };
  if (series->Look().kind == SeriesKind::Point) {
    for (std::size_t i = firstIndex; i < lastIndex; ++i) keep(i);
  } else {
    const bool logarithmic = Web().changes.FindPlot(chart)->Description().options.logarithmicBottom;
    const double lower = logarithmic ? std::log10(keyLower) : keyLower;
    const double upper = logarithmic ? std::log10(keyUpper) : keyUpper;
    const double pixelsPerUnit = keyPixels / (upper - lower);
    // Far-off keys are held a long way outside the canvas rather than overflow its numbers.
    const auto toPixel = [=](double key) {
      const double pixel = ((logarithmic ? std::log10(key) : key) - lower) * pixelsPerUnit;
      return std::clamp(pixel, -1e6, 1e6);
    };
    const auto toKey = [=](double pixel) {
      const double unit = lower + pixel / pixelsPerUnit;
      return logarithmic ? std::pow(10.0, unit) : unit;
    };
    const PixelColumns<decltype(toPixel), decltype(toKey)> columns{toPixel, toKey, true,
                                                                   logarithmic};
    ThinByPixelColumn(points, firstIndex, lastIndex, columns, keep);
  }
  *count = static_cast<int>(kept.size() / 2);
  return kept.data();
}

const char* opamp_chart_readout(const char* chart, double x, double y, double areaLeft,
                                double areaTop, double areaWidth, double areaHeight,
                                double keyLower, double keyUpper, double valueLower,
                                double valueUpper, int anywhere) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("[]");
  const ChartDescription& description = plot->Description();
  const bool logarithmic = description.options.logarithmicBottom;
  // The axes as the page draws them: keys rightwards, values upwards from the area's bottom.
  const ReadoutAxes axes{
      DrawnAxisPixels({keyLower, keyUpper}, areaLeft, areaWidth, logarithmic),
      DrawnAxisPixels({valueLower, valueUpper}, areaTop + areaHeight, -areaHeight, false),
      logarithmic, description.bottomTitle, description.leftTitle};
  const PixelBox plotting{areaLeft, areaTop, areaWidth, areaHeight};
  JsonText json;
  json.BeginArray();
  for (const ReadoutLine& line : HoverReadout(plot->AllSeries(), x, y, plotting, axes,
                                              anywhere ? ReadoutAt::Step : ReadoutAt::Mouse)) {
    json.BeginObject().Key("series").Number(static_cast<double>(line.series));
    json.Key("point").Number(static_cast<double>(line.point));
    json.Key("x").Number(line.at.x).Key("y").Number(line.at.y);
    json.Key("pixelX").Number(line.pixelX).Key("pixelY").Number(line.pixelY);
    json.Key("ringed").Boolean(line.ringed).Key("text").String(line.text).EndObject();
  }
  json.EndArray();
  return Returned(json.Text());
}

int opamp_readout_step(const char* chart, int from, const char* key, double areaLeft,
                       double areaTop, double areaWidth, double areaHeight, double keyLower,
                       double keyUpper, double valueLower, double valueUpper) {
  const Plot* plot = Web().changes.FindPlot(chart);
  const auto step = ReadoutStepOfKey(key);
  if (!plot || !step) return -1;
  const auto& series = plot->AllSeries();
  const auto curve = std::find_if(series.begin(), series.end(),
                                  [](const auto& one) { return IsShownCurve(*one); });
  if (curve == series.end()) return -1;
  const bool logarithmic = plot->Description().options.logarithmicBottom;
  const AxisPixels keys = DrawnAxisPixels({keyLower, keyUpper}, areaLeft, areaWidth, logarithmic);
  const AxisPixels values =
      DrawnAxisPixels({valueLower, valueUpper}, areaTop + areaHeight, -areaHeight, false);
  const std::optional<std::size_t> start =
      from < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(from));
  return static_cast<int>(SteppedPointIndex((*curve)->Points(), keys, values, start, *step));
}

const char* opamp_zoom_drag(double dx, double dy) {
  switch (ZoomDragOf(dx, dy)) {
    case ZoomDrag::Zoom:
      return "zoom";
    case ZoomDrag::UndoZoom:
      return "undoZoom";
    case ZoomDrag::Click:
      return "click";
    case ZoomDrag::None:
      break;
  }
  return "";
}

int opamp_pan_started(double dx, double dy) {
  return PanStarted(dx, dy) ? 1 : 0;
}

namespace {

const char* RefusalBox(const char* title, const std::string& text) {
  JsonText json;
  json.BeginObject().Key("title").String(title).Key("text").String(text).EndObject();
  return Returned(json.Text());
}

}  // namespace

const char* opamp_setup_refusal(const char* fileName, double bytes, const char* reason) {
  if (*reason) return RefusalBox(kSetupNotOpenedTitle, NotOpenedWords(fileName, reason));
  if (bytes <= static_cast<double>(kLargestSetupFile)) return Returned("null");
  return RefusalBox(kSetupNotOpenedTitle, NotOpenedWords(fileName, kTooLargeForSetup));
}

const char* opamp_lesson_link_refusal(const char* reason) {
  return RefusalBox(kLessonLinkNotOpenedTitle, LessonLinkNotOpenedWords(reason));
}

double opamp_cursor_panel_left(double areaLeft, double areaWidth, double a, double b, double width,
                               double chartWidth) {
  std::vector<double> pixels;
  for (const double pixel : {a, b}) {
    if (!std::isnan(pixel)) pixels.push_back(pixel);
  }
  return CursorPanelLeft(areaLeft, areaWidth, std::move(pixels), width, chartWidth);
}

int opamp_on_plotting_area(double left, double top, double width, double height, double x,
                           double y) {
  return OnBox({left, top, width, height}, x, y) ? 1 : 0;
}

const char* opamp_shown_curves(const char* chart) {
  const Plot* plot = Web().changes.FindPlot(chart);
  JsonText json;
  json.BeginArray();
  if (plot) {
    const auto& series = plot->AllSeries();
    for (std::size_t i = 0; i < series.size(); ++i)
      if (IsShownCurve(*series[i])) json.Number(static_cast<double>(i));
  }
  json.EndArray();
  return Returned(json.Text());
}

const char* opamp_interpolated_span(double fromLower, double fromUpper, double toLower,
                                    double toUpper, double t, int logarithmic) {
  JsonText json;
  WriteSpan(json,
            InterpolatedSpan({fromLower, fromUpper}, {toLower, toUpper}, t, logarithmic != 0));
  return Returned(json.Text());
}

const char* opamp_chart_csv(const char* chart, const char* decimalPoint) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  const std::vector<const Series*> curves = CurvesWithPoints(*plot);
  const char point = decimalPoint[0] == ',' ? ',' : '.';
  const ChartDescription& description = plot->Description();
  return Returned(DataTable(curves, description.bottomTitle, description.leftTitle,
                            CsvSeparator(point), point));
}

int opamp_csv_begin(const char* chart, const char* decimalPoint) {
  Web().csv.reset();
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return -1;
  std::vector<const Series*> curves = CurvesWithPoints(*plot);
  if (curves.empty()) return -1;
  std::vector<std::pair<const Series*, std::size_t>> counts;
  for (const Series* curve : curves) counts.emplace_back(curve, curve->Count());
  Web().csv.emplace(CsvInProgress{
      TableWriter(*plot, std::move(curves), decimalPoint), std::move(counts), 0, false, {}, false});
  return static_cast<int>(Web().csv->writer.Rows());
}

int opamp_csv_next(int rows) {
  auto& csv = Web().csv;
  if (!csv) return 0;
  // A routine that ran since has cleared and refilled the series: the table would mix two runs.
  const bool refilled = std::any_of(csv->counts.begin(), csv->counts.end(), [](const auto& curve) {
    return curve.first->Count() != curve.second;
  });
  if (csv->seriesChanged || refilled) {
    csv.reset();
    return -1;
  }
  csv->chunk.clear();
  if (!csv->headed) {
    csv->writer.AppendHeading(csv->chunk);
    csv->headed = true;
  }
  csv->next =
      csv->writer.AppendRows(csv->chunk, csv->next, static_cast<std::size_t>(std::max(rows, 0)));
  return static_cast<int>(csv->chunk.size());
}

const char* opamp_csv_chunk(void) {
  const auto& csv = Web().csv;
  return csv ? csv->chunk.c_str() : "";
}

const char* opamp_chart_measurements(const char* chart) {
  JsonText json;
  json.BeginArray();
  for (const auto& row : ChartMeasurementRows(chart)) {
    json.BeginArray();
    for (const std::string& cell : row) json.String(cell);
    json.EndArray();
  }
  json.EndArray();
  return Returned(json.Text());
}

const char* opamp_chart_measurements_copy(const char* chart, const char* decimalPoint) {
  const std::vector<std::vector<std::string>> rows = ChartMeasurementRows(chart);
  if (rows.empty()) return Returned("");
  return Returned(TabSeparated(rows, *decimalPoint ? *decimalPoint : '.'));
}

const char* opamp_formulas(const char* window) {
  const Lab& lab = Web().lab;
  const FormulaPanel panel =
      *window ? WaveformWindowFormulas(lab, window) : CurrentPageFormulas(lab);
  return Returned(FormulaPanelJson(panel, Web().lab.Context().DecimalPoint()));
}

const char* opamp_formula_news() {
  return Returned(Web().formulaNews.Take());
}

void opamp_formula_news_heard() {
  Web().formulaNews.HeardNow();
}

const char* opamp_cursor_values(const char* chart, double a, double b) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("null");
  const ChartDescription& description = plot->Description();
  const bool logarithmic = description.options.logarithmicBottom;
  JsonText json;
  json.BeginObject().Key("values").BeginArray();
  for (const auto& series : plot->AllSeries()) {
    if (!IsShownCurve(*series)) continue;
    json.BeginObject().Key("curve").String(series->CurveName());
    const std::span<const SeriesPoint> points = series->Points();
    // A curve may have a value at one cursor and not at the other. The missing one gets no key, so
    // the curve can appear with both, one or neither.
    if (const auto atA = ValueAtX(points, a, logarithmic)) json.Key("a").Number(*atA);
    if (const auto atB = ValueAtX(points, b, logarithmic)) json.Key("b").Number(*atB);
    json.EndObject();
  }
  json.EndArray();
  // The axis titles and the kind of axis decide what the distance between the cursors means, and
  // so which of the optional members below are present; dx is written regardless.
  const CursorSpan span =
      SpanBetween(a, b, AxesOfTitles(description.bottomTitle, description.leftTitle, logarithmic));
  json.Key("dx").Number(span.dx);
  if (span.frequency) json.Key("frequency").Number(*span.frequency);
  if (span.ratio) json.Key("ratio").Number(*span.ratio);
  if (span.decades) json.Key("decades").Number(*span.decades);
  json.EndObject();
  return Returned(json.Text());
}

const char* opamp_cursor_panel(const char* chart, double a, double b) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("null");
  std::vector<NamedCurve> curves;
  for (const auto& series : plot->AllSeries())
    if (IsShownCurve(*series)) curves.push_back({series->CurveName(), series->Points()});
  const ChartDescription& description = plot->Description();
  const CursorChart titles{description.bottomTitle, description.leftTitle,
                           description.options.logarithmicBottom};
  const auto standing = [](double x) { return std::isnan(x) ? std::nullopt : std::optional(x); };
  const CursorPanelText panel = CursorPanel(curves, titles, standing(a), standing(b));
  JsonText json;
  json.BeginObject().Key("curves").BeginArray();
  for (const NamedCurve& curve : curves) json.String(curve.name);
  json.EndArray().Key("rows").BeginArray();
  for (const auto& row : panel.rows) {
    json.BeginArray();
    for (const std::string& cell : row) json.String(cell);
    json.EndArray();
  }
  json.EndArray().Key("span").String(panel.span).EndObject();
  return Returned(json.Text());
}

const char* opamp_point_reading(const char* chart, double x, double y) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  const ChartDescription& description = plot->Description();
  return Returned(PointReading(description.bottomTitle, description.leftTitle, x, y));
}

const char* opamp_chart_description(const char* chart, int zoomed) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  return Returned(ChartAccessibleDescription(plot->Description().leftTitle,
                                             ShownCurveSummaries(plot->AllSeries()), zoomed != 0));
}

const char* opamp_decimal_point_for(const char* language) {
  return ReturnedWithoutLab(std::string(DecimalPointOfLanguage(language)));
}

const char* opamp_export_title(const char* chart) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  const ChartDescription& description = plot->Description();
  return Returned(
      ChartExportTitle(PageCaptionOf(chart), description.bottomTitle, description.leftTitle));
}

const char* opamp_export_name(const char* chart) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  const ChartDescription& description = plot->Description();
  return Returned(
      ExportFileStem(PageCaptionOf(chart), description.bottomTitle, description.leftTitle));
}

const char* opamp_chart_menu(const char* chart, int cursorsOn, int zoomed, int pinned, int width,
                             int height) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("null");
  ChartMenuState state;
  const auto& series = plot->AllSeries();
  state.hasData = std::any_of(series.begin(), series.end(),
                              [](const auto& one) { return one->IsCurve() && !one->Empty(); });
  state.cursorsOn = cursorsOn != 0;
  state.zoomed = zoomed != 0;
  state.hasPinned = pinned != 0;
  state.onPage = !PageCaptionOf(chart).empty();
  JsonText json;
  json.BeginObject().Key("entries").BeginArray();
  for (const ChartMenuEntry& entry : ChartMenuEntries(ChartShell::Browser, state)) {
    json.BeginObject().Key("name").String(entry.name).Key("caption").String(entry.caption);
    json.Key("enabled").Boolean(entry.enabled);
    if (entry.checked) json.Key("checked").Boolean(*entry.checked);
    json.Key("separatorBefore").Boolean(entry.separatorBefore);
    if (!entry.doneNote.empty()) json.Key("doneNote").String(entry.doneNote);
    if (!entry.busyNote.empty()) json.Key("busyNote").String(entry.busyNote);
    if (entry.imageSizes) {
      json.Key("sizes").BeginArray();
      for (const ImageSizeEntry& size : ImageSizes(entry.name, width, height)) {
        json.BeginObject().Key("name").String(size.name).Key("scale").Number(size.scale);
        json.Key("caption").String(size.caption).EndObject();
      }
      json.EndArray();
    }
    // A download cannot pick the format by a typed suffix: the page's formats, each an entry.
    if (entry.pageFormats) {
      json.Key("formats").BeginArray();
      for (const PageFileFormat& format : PageFileFormats())
        json.BeginObject()
            .Key("name")
            .String(format.name)
            .Key("caption")
            .String(format.caption)
            .EndObject();
      json.EndArray();
    }
    json.EndObject();
  }
  json.EndArray().EndObject();
  return Returned(json.Text());
}

const char* opamp_pin_curves(const char* chart, int pin) {
  Web().pinned.erase(chart);
  const Plot* plot = Web().changes.FindPlot(chart);
  JsonText json;
  json.BeginObject().Key("alpha").Number(kPinnedCopyAlpha).Key("copies").BeginArray();
  if (plot && pin) {
    auto& copies = Web().pinned[chart];
    const auto& own = plot->AllSeries();
    for (std::size_t index = 0; index < own.size(); ++index) {
      const Series& live = *own[index];
      if (live.Empty()) continue;
      Series copy(live.Name(), live.Look(), live.CurveName());
      for (const SeriesPoint& point : live.Points()) copy.AddXY(point.x, point.y);
      copies.emplace_back(static_cast<int>(index), std::move(copy));
      json.Number(static_cast<double>(index));
    }
  }
  json.EndArray().EndObject();
  return Returned(json.Text());
}

const char* opamp_zoom_mark(int zoomed) {
  return Returned(std::string(ZoomMark(zoomed != 0)));
}

const char* opamp_cursors_hint(int touch, int cursorsOn, int cursorStands) {
  const PointerKind pointer = touch != 0 ? PointerKind::Touch : PointerKind::Mouse;
  return Returned(std::string(CursorsHint(pointer, cursorsOn != 0, cursorStands != 0)));
}

double opamp_cursor_start(double wanted, double other, double left, double right) {
  return CursorStartPixel(wanted, std::isnan(other) ? std::nullopt : std::optional(other), left,
                          right);
}

const char* opamp_tooltip_place(double x, double y, double width, double height, double areaLeft,
                                double areaTop, double areaWidth, double areaHeight,
                                double chartWidth, double chartHeight, double clearLeft,
                                double clearTop, double clearWidth, double clearHeight) {
  std::optional<PixelBox> keepClear;
  if (clearWidth > 0) keepClear = PixelBox{clearLeft, clearTop, clearWidth, clearHeight};
  const PixelBox box = PlaceTooltip(x, y, width, height, {areaLeft, areaTop, areaWidth, areaHeight},
                                    {0, 0, chartWidth, chartHeight}, keepClear);
  JsonText json;
  json.BeginObject().Key("left").Number(box.left).Key("top").Number(box.top).EndObject();
  return Returned(json.Text());
}

const char* opamp_draft_start(int fromLesson) {
  WebLab& web = Web();
  web.teacher.reset();
  web.teacher = std::make_unique<TeacherMode>(web.lab, web.setup, fromLesson != 0);
  web.changes.NoteEverything();
  return Report();
}

const char* opamp_draft(const char* sheet) {
  const WebLab& web = Web();
  if (!web.teacher) return Returned("null");
  return Returned(LessonDraftJson(*web.teacher, web.lab, sheet));
}

const char* opamp_teacher_menu(void) {
  return Returned(TeacherMenuJson(Web().lab));
}

void opamp_draft_set_title(const char* text) {
  if (TeacherMode* teacher = Web().teacher.get()) teacher->Draft().SetTitle(text);
}

void opamp_draft_set_text(const char* text) {
  if (TeacherMode* teacher = Web().teacher.get()) teacher->Draft().SetText(text);
}

void opamp_draft_hide(const char* field, int hide) {
  TeacherMode* teacher = Web().teacher.get();
  if (!teacher) return;
  if (hide)
    teacher->Draft().Hide(field);
  else
    teacher->Draft().Show(field);
}

void opamp_draft_lock(const char* field, int locked) {
  TeacherMode* teacher = Web().teacher.get();
  if (teacher && teacher->Draft().IsHidden(field)) teacher->Draft().Hide(field, locked != 0);
}

int opamp_draft_add_task(int question, const char* sheet, const char* symbol, const char* target,
                         const char* tolerance, const char* text) {
  TeacherMode* teacher = Web().teacher.get();
  if (!teacher) return 0;
  LessonDraft& draft = teacher->Draft();
  teacher->NoteRefusal(question ? draft.AddQuestion(sheet, symbol, tolerance, text)
                                : draft.AddGoal(sheet, symbol, target, tolerance, text));
  return teacher->Refusal() ? 0 : 1;
}

void opamp_draft_remove_task(int task) {
  if (TeacherMode* teacher = Web().teacher.get()) teacher->Draft().RemoveTask(task);
}

int opamp_draft_add_hint(int task, const char* text) {
  TeacherMode* teacher = Web().teacher.get();
  if (!teacher) return 0;
  teacher->NoteRefusal(teacher->Draft().AddHint(task, text), task);
  return teacher->Refusal() ? 0 : 1;
}

void opamp_draft_remove_hint(int task, int hint) {
  if (TeacherMode* teacher = Web().teacher.get()) teacher->Draft().RemoveHint(task, hint);
}

const char* opamp_draft_preview(int on) {
  WebLab& web = Web();
  if (web.teacher && web.teacher->Previewing() != (on != 0)) {
    web.teacher->Preview(on != 0);
    web.changes.NoteEverything();
  }
  return Report();
}

const char* opamp_draft_file_text(void) {
  const TeacherMode* teacher = Web().teacher.get();
  return Returned(teacher ? teacher->FileText() : std::string());
}

const char* opamp_draft_link(void) {
  const TeacherMode* teacher = Web().teacher.get();
  return Returned(teacher ? LessonLinkFragment(teacher->FileText()) : std::string());
}

void opamp_draft_kept(void) {
  if (TeacherMode* teacher = Web().teacher.get()) teacher->Draft().MarkKept();
}

int opamp_setup_holds_lesson(const char* text) {
  const LabSetup& setup = Web().setup;
  const auto read = ReadSetup(text, setup.Catalogue(), setup.Start());
  const auto* state = std::get_if<SetupState>(&read);
  return state && state->lesson ? 1 : 0;
}

const char* opamp_draft_end(void) {
  WebLab& web = Web();
  if (web.teacher && web.teacher->Previewing()) {
    web.teacher->Preview(false);
    web.changes.NoteEverything();
  }
  web.teacher.reset();
  return Report();
}

const char* opamp_lesson_of_address(const char* fragment) {
  const std::optional<std::string_view> link = LessonOfFragment(fragment);
  if (!link) return Returned("null");
  JsonText json;
  json.String(*link);
  return Returned(json.Text());
}

const char* opamp_formula_sheet(const char* window, const char* face, double width,
                                double textSize) {
  const std::optional<FormulaFaceTable> table = FormulaFaceTable::Read(face);
  if (!table) return Returned("null");
  const Lab& lab = Web().lab;
  const FormulaPanel panel =
      *window ? WaveformWindowFormulas(lab, window) : CurrentPageFormulas(lab);
  return Returned(FormulaSheetJson(
      LayOutFormulaSheetBoxes(panel, *table, Web().lab.Context().DecimalPoint(), width, textSize)));
}

const char* opamp_formula_panel_words() {
  return ReturnedWithoutLab(FormulaPanelWordsJson());
}

const char* opamp_page_menu() {
  return ReturnedWithoutLab(PageMenuJson());
}

const char* opamp_panel_layout(double width, double height, int finger, double windowWidth,
                               double windowHeight, int openPanels) {
  const PanelLayout shown =
      LayOutPanels({width, height, finger != 0}, windowWidth, windowHeight, openPanels);
  JsonText json;
  json.BeginObject()
      .Key("layout")
      .String(shown.layout == WindowLayout::Stacked ? "stacked" : "window")
      .Key("scale")
      .Number(shown.scale)
      .Key("left")
      .Number(shown.left)
      .Key("top")
      .Number(shown.top)
      .Key("stackedWidth")
      .Number(shown.stackedWidth)
      .Key("panelScale")
      .Number(shown.panelScale)
      .Key("panels")
      .BeginArray();
  for (const PanelBox& panel : shown.panels) {
    json.BeginObject()
        .Key("place")
        .String(panel.place == PanelPlace::Beside ? "beside" : "below")
        .Key("left")
        .Number(panel.box.left)
        .Key("top")
        .Number(panel.box.top)
        .Key("width")
        .Number(panel.box.width)
        .Key("height")
        .Number(panel.box.height)
        .EndObject();
  }
  json.EndArray().EndObject();
  return ReturnedWithoutLab(json.Text());
}
}
