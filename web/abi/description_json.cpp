#include "description_json.h"

#include <cstdio>
#include <span>
#include <vector>

#include "axis_label_style.h"
#include "chart_columns.h"
#include "field_names.h"
#include "pages/modulator_page.h"
#include "pages/page_table.h"

namespace {

void Box(JsonText& json, const char* name, int left, int top, int width, int height) {
  json.Key("name").String(name);
  json.Key("left").Integer(left).Key("top").Integer(top);
  json.Key("width").Integer(width).Key("height").Integer(height);
}

std::string Colour(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

void WriteLook(JsonText& json, const SeriesLook& look) {
  json.BeginObject();
  json.Key("kind").String(look.kind == SeriesKind::Point ? "point" : "line");
  json.Key("color").String(Colour(look.color));
  json.Key("lineVisible").Boolean(look.lineVisible);
  json.Key("marker").String(look.marker == MarkerShape::Circle ? "circle" : "rectangle");
  json.Key("markerWidth").Integer(look.markerWidth);
  json.Key("markerHeight").Integer(look.markerHeight);
  json.Key("markerFilledBlack").Boolean(look.markerFilledBlack);
  json.Key("widensRangesForMarkers").Boolean(look.widensRangesForMarkers);
  json.EndObject();
}

void WriteOptions(JsonText& json, const ChartOptions& options) {
  json.BeginObject();
  json.Key("logarithmicBottom").Boolean(options.logarithmicBottom);
  json.Key("bottomMinimum");
  if (options.bottomMinimum) {
    json.Number(*options.bottomMinimum);
  } else {
    json.Null();
  }
  json.Key("panning").String(options.panning == Panning::Both ? "both" : "vertical");
  json.Key("marginLeftPercent").Integer(options.marginLeftPercent);
  json.Key("marginTopPercent").Integer(options.marginTopPercent);
  json.Key("marginRightPercent").Integer(options.marginRightPercent);
  json.Key("marginBottomPercent").Integer(options.marginBottomPercent);
  json.Key("borderWidth").Integer(options.borderWidth);
  json.Key("leftLabelsSize").Integer(options.leftLabelsSize);
  json.Key("bottomGridVisible").Boolean(options.bottomGridVisible);
  json.Key("labelIncrement").Number(options.labelIncrement);
  json.Key("bevel").Boolean(options.bevel);
  json.EndObject();
}

// What the tick rule takes from the chart for one axis; the shell adds the span and its font.
void WriteLabelStyle(JsonText& json, const TickedAxis& axis) {
  json.BeginObject().Key("maxDecimals").Integer(axis.maxDecimals);
  json.Key("groupDigits").Boolean(axis.groupDigits);
  json.Key("minimumStep").Number(axis.minimumStep);
  json.Key("maxCharacters").Integer(static_cast<long long>(axis.maxCharacters));
  json.Key("fixedWidth").Integer(axis.fixedLabelWidth).EndObject();
}

// Which column of stacked charts each chart stands in, or -1.
std::vector<int> ColumnOfEachChart(std::span<const ChartDescription> charts) {
  std::vector<ChartPlace> places;
  for (const ChartDescription& chart : charts) {
    places.push_back({chart.left, chart.top, chart.width, chart.height, chart.bottomTitle,
                      chart.options.logarithmicBottom});
  }
  std::vector<int> columns(charts.size(), -1);
  int column = 0;
  for (const std::vector<std::size_t>& members : StackedColumns(places)) {
    for (const std::size_t member : members) columns[member] = column;
    ++column;
  }
  return columns;
}

// A chart of a page; `column` is its column of stacked charts, -1 for none.
void WriteChart(JsonText& json, const Plot& plot, int column = -1) {
  const ChartDescription& chart = plot.Description();
  json.BeginObject();
  Box(json, chart.name, chart.left, chart.top, chart.width, chart.height);
  if (column >= 0) json.Key("column").Integer(column);
  json.Key("bottomTitle").String(chart.bottomTitle);
  json.Key("leftTitle").String(chart.leftTitle);
  json.Key("doubleClick").Boolean(plot.HasDoubleClick());
  json.Key("options");
  WriteOptions(json, chart.options);
  const ChartAxisLabels labels = AxisLabelsOf(chart.options);
  json.Key("labels").BeginObject().Key("bottom");
  WriteLabelStyle(json, labels.bottom);
  json.Key("left");
  WriteLabelStyle(json, labels.left);
  json.EndObject();
  json.Key("series").BeginArray();
  for (const SeriesDescription& series : chart.series) {
    json.BeginObject();
    json.Key("name").String(series.name);
    json.Key("curveName").OptionalString(series.curveName);
    json.Key("look");
    WriteLook(json, series.look);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

void WriteButton(JsonText& json, const ButtonDescription& button) {
  json.BeginObject();
  Box(json, button.name, button.left, button.top, button.width, button.height);
  json.Key("caption").String(button.caption);
  json.Key("fontPixels").Integer(button.fontPixels);
  json.EndObject();
}

void WritePage(JsonText& json, const PageDescription& page, const char* caption,
               const ControlSet& controls) {
  json.BeginObject();
  json.Key("sheet").String(page.sheet);
  json.Key("caption").String(caption);
  json.Key("labels").BeginArray();
  for (const LabelDescription& label : page.labels) {
    json.BeginObject();
    json.Key("name").String(label.name);
    json.Key("left").Integer(label.left).Key("top").Integer(label.top);
    json.Key("caption").String(label.caption);
    json.EndObject();
  }
  json.EndArray();
  json.Key("fields").BeginArray();
  for (const FieldDescription& field : page.fields) {
    json.BeginObject();
    Box(json, field.name, field.left, field.top, field.width, field.height);
    json.Key("text").String(field.text);
    json.Key("editable").Boolean(field.editable);
    json.Key("accessibleName").String(FieldAccessibleName(page, field.name));
    json.EndObject();
  }
  json.EndArray();
  json.Key("spinners").BeginArray();
  for (const SpinnerDescription& spinner : page.spinners) {
    json.BeginObject();
    Box(json, spinner.name, spinner.left, spinner.top, spinner.width, spinner.height);
    json.Key("associate").OptionalString(spinner.associate);
    const FieldDescription* stepped = SteppedField(page, spinner);
    json.Key("stepped").OptionalString(stepped ? stepped->name : nullptr);
    json.Key("min").Integer(spinner.min).Key("max").Integer(spinner.max);
    json.Key("increment").Integer(spinner.increment).Key("position").Integer(spinner.position);
    json.Key("repeat").BeginObject().Key("delay").Integer(spinner.repeat.delayMs);
    json.Key("interval").Integer(spinner.repeat.intervalMs).EndObject();
    json.EndObject();
  }
  json.EndArray();
  json.Key("images").BeginArray();
  for (const ImageDescription& image : page.images) {
    json.BeginObject();
    Box(json, image.name, image.left, image.top, image.width, image.height);
    json.Key("resource").String(image.resource);
    json.EndObject();
  }
  json.EndArray();
  json.Key("buttons").BeginArray();
  for (const ButtonDescription& button : page.buttons) WriteButton(json, button);
  json.EndArray();
  json.Key("charts").BeginArray();
  const std::vector<int> columns = ColumnOfEachChart(page.charts);
  for (std::size_t i = 0; i < page.charts.size(); ++i)
    WriteChart(json, controls.GetPlot(page.charts[i].name), columns[i]);
  json.EndArray();
  json.Key("tabOrder").BeginArray();
  for (const char* name : page.tabOrder) json.String(name);
  json.EndArray();
  json.EndObject();
}

void WriteWindow(JsonText& json, const WaveformWindowContents& window) {
  const WaveformWindowDescription& description = window.Description();
  json.BeginObject();
  json.Key("name").String(description.name);
  json.Key("page").String(description.page);
  json.Key("caption").String(description.caption);
  json.Key("width").Integer(kWaveformWindowWidth).Key("height").Integer(kWaveformWindowHeight);
  json.Key("stripHeight").Integer(description.stripHeight);
  json.Key("chart");
  WriteChart(json, window.Chart());
  json.Key("button");
  WriteButton(json, window.CloseButtonDescription());
  json.EndObject();
}

}  // namespace

void WriteLabDescription(JsonText& json, Lab& lab) {
  json.BeginObject();
  json.Key("caption").String(kMainCaption);
  json.Key("width").Integer(kClientWidth).Key("height").Integer(kClientHeight);
  json.Key("firstPage").String(kFirstPage);
  json.Key("pages").BeginArray();
  for (const PageEntry& entry : CircuitPages())
    WritePage(json, lab.PageOn(entry.sheet)->Description(), entry.caption, lab.Controls());
  json.EndArray();
  json.Key("windows").BeginArray();
  for (const auto& window : lab.Context().WaveformWindows()) WriteWindow(json, *window);
  json.EndArray();
  json.EndObject();
}
