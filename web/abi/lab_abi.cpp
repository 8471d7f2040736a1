#include "lab_abi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "axis_number_text.h"
#include "axis_ranges.h"
#include "axis_ticks.h"
#include "axis_units.h"
#include "base64url.h"
#include "change_report.h"
#include "chart_columns.h"
#include "chart_menu_entries.h"
#include "column_thinning.h"
#include "cursor_start.h"
#include "cursor_values.h"
#include "data_table.h"
#include "description_json.h"
#include "export_file_name.h"
#include "json_text.h"
#include "lab_setup.h"
#include "lesson_json.h"
#include "lesson_panel.h"
#include "lesson_result.h"
#include "measurement_table.h"
#include "page_step_words.h"
#include "pages/page_table.h"
#include "tooltip_place.h"

namespace {

// The one lab of the page, with what hears its changes and the start state setups build on.
struct WebLab {
  explicit WebLab(const char* decimalPoint) { lab.Context().SetDecimalPoint(decimalPoint); }
  Lab lab;
  LabSetup setup{lab};
  ChangeReport changes{lab};
  std::string text;             // the last text returned
  std::vector<double> thinned;  // the last thinned points returned
};

std::unique_ptr<WebLab>& TheLab() {
  static std::unique_ptr<WebLab> lab;
  return lab;
}

WebLab& Web() {
  return *TheLab();
}

const char* Returned(std::string text) {
  Web().text = std::move(text);
  return Web().text.c_str();
}

const char* Report() {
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

}  // namespace

extern "C" {

void opamp_lab_start(const char* decimalPoint) {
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
  if (Field* found = Web().lab.Controls().FindField(field); found && found->Editable())
    found->SetText(text);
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
  if (Plot* found = Web().lab.Controls().FindPlot(chart)) found->DoubleClick();
  return Report();
}

const char* opamp_show_page(const char* sheet) {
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
  const auto read = ReadSetup(text, setup.Catalogue(), setup.Start());
  if (const auto* refusal = std::get_if<SetupRefusal>(&read))
    return Returned(Web().changes.Take(refusal->message));
  setup.Apply(std::get<SetupState>(read));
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
  const std::optional<double> value = ReadLessonAnswer(text);
  if (!value) {
    Web().changes.NoteLessonNews(LessonAnswerRefusal());
  } else if (lesson) {
    lesson->Answer(task, *value);
  }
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
                             int maxCharacters, const double* metrics) {
  TickedAxis axis;
  axis.span = {lower, upper};
  axis.pixels = pixels;
  axis.vertical = vertical != 0;
  axis.logarithmic = logarithmic != 0;
  axis.maxDecimals = maxDecimals;
  axis.groupDigits = groupDigits != 0;
  axis.minimumStep = minimumStep;
  axis.maxCharacters = static_cast<std::size_t>(std::max(maxCharacters, 0));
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
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot || index < 0 || static_cast<std::size_t>(index) >= plot->AllSeries().size() ||
      !(keyUpper > keyLower) || keyPixels <= 0)
    return kept.data();
  const Series& series = *plot->AllSeries()[static_cast<std::size_t>(index)];
  const auto& points = series.Points();
  // Only the points within the visible keys, and one on each side so lines reach the edges.
  auto first = std::lower_bound(points.begin(), points.end(), keyLower,
                                [](const SeriesPoint& p, double key) { return p.x < key; });
  auto last = std::upper_bound(points.begin(), points.end(), keyUpper,
                               [](double key, const SeriesPoint& p) { return key < p.x; });
  if (first != points.begin()) --first;
  if (last != points.end()) ++last;
  const auto firstIndex = static_cast<std::size_t>(first - points.begin());
  const auto lastIndex = static_cast<std::size_t>(last - points.begin());
  auto keep = [&](std::size_t i) {
    kept.push_back(points[i].x);
    kept.push_back(points[i].y);
  };
  if (series.Look().kind == SeriesKind::Point) {
    for (std::size_t i = firstIndex; i < lastIndex; ++i) keep(i);
  } else {
    const bool logarithmic = plot->Description().options.logarithmicBottom;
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

const char* opamp_chart_csv(const char* chart, const char* decimalPoint) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("");
  std::vector<const Series*> curves;
  for (const auto& series : plot->AllSeries())
    if (series->IsCurve() && !series->Empty()) curves.push_back(series.get());
  const char point = decimalPoint[0] == ',' ? ',' : '.';
  const ChartDescription& description = plot->Description();
  return Returned(DataTable(curves, description.bottomTitle, description.leftTitle,
                            CsvSeparator(point), point));
}

const char* opamp_chart_measurements(const char* chart) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("[]");
  std::vector<NamedCurve> curves;
  for (const auto& series : plot->AllSeries())
    if (IsShownCurve(*series)) curves.push_back({series->CurveName(), series->Points()});
  const ChartDescription& description = plot->Description();
  JsonText json;
  json.BeginArray();
  for (const auto& row : MeasurementTable(curves, description.bottomTitle, description.leftTitle,
                                          description.options.logarithmicBottom)) {
    json.BeginArray();
    for (const std::string& cell : row) json.String(cell);
    json.EndArray();
  }
  json.EndArray();
  return Returned(json.Text());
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
    if (const auto atA = ValueAtX(points, a, logarithmic)) json.Key("a").Number(*atA);
    if (const auto atB = ValueAtX(points, b, logarithmic)) json.Key("b").Number(*atB);
    json.EndObject();
  }
  json.EndArray();
  const CursorSpan span =
      SpanBetween(a, b, AxesOfTitles(description.bottomTitle, description.leftTitle, logarithmic));
  json.Key("dx").Number(span.dx);
  if (span.frequency) json.Key("frequency").Number(*span.frequency);
  if (span.ratio) json.Key("ratio").Number(*span.ratio);
  if (span.decades) json.Key("decades").Number(*span.decades);
  json.EndObject();
  return Returned(json.Text());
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

const char* opamp_chart_menu(const char* chart, int cursorsOn, int zoomed) {
  const Plot* plot = Web().changes.FindPlot(chart);
  if (!plot) return Returned("null");
  ChartMenuState state;
  const auto& series = plot->AllSeries();
  state.hasData = std::any_of(series.begin(), series.end(),
                              [](const auto& one) { return one->IsCurve() && !one->Empty(); });
  state.cursorsOn = cursorsOn != 0;
  state.zoomed = zoomed != 0;
  state.onPage = !PageCaptionOf(chart).empty();
  JsonText json;
  json.BeginObject().Key("entries").BeginArray();
  for (const ChartMenuEntry& entry : ChartMenuEntries(ChartShell::Browser, state)) {
    json.BeginObject().Key("name").String(entry.name).Key("caption").String(entry.caption);
    json.Key("enabled").Boolean(entry.enabled);
    if (entry.checked) json.Key("checked").Boolean(*entry.checked);
    json.Key("separatorBefore").Boolean(entry.separatorBefore).EndObject();
  }
  json.EndArray().EndObject();
  return Returned(json.Text());
}

const char* opamp_zoom_mark(int zoomed) {
  return Returned(std::string(ZoomMark(zoomed != 0)));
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
}
