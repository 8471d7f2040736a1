#include "description_json.h"

#include <cstdio>
#include <span>
#include <vector>

#include "axis_label_style.h"
#include "chart_columns.h"
#include "chart_narration.h"
#include "description_members.h"
#include "field_names.h"
#include "file_words.h"
#include "measurements_words.h"
#include "pages/page_table.h"

namespace {

using Place = DescriptionPlace;

struct LabSource {
  Lab& lab;
};

std::string Colour(std::uint32_t rgb) {
  // Exactly enough for "#", six hex digits and the terminating zero. The mask keeps the value to
  // six digits, so 0xFF gives "#0000ff" and any bits above the lowest 24 are dropped.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

constexpr auto kLabel =
    Table("LabelDescription", "",
          JsonMembers<LabelDescription, 4>{
              Plain<&LabelDescription::name>("name"), Plain<&LabelDescription::left>("left"),
              Plain<&LabelDescription::top>("top"), Plain<&LabelDescription::caption>("caption")});

constexpr auto kField =
    Table("FieldDescription", "",
          Joined(NameAndBox<FieldDescription>(),
                 JsonMembers<FieldDescription, 3>{
                     Plain<&FieldDescription::text>("text"),
                     Plain<&FieldDescription::editable>("editable"),
                     {"accessibleName", "string",
                      [](JsonText& json, const FieldDescription& field, const Place& place) {
                        json.String(FieldAccessibleName(*place.page, field.name));
                      }}}));

constexpr auto kRepeat = Table(
    "SpinnerRepeat", "A held arrow's first step after `delay` ms, then one every `interval` ms.",
    JsonMembers<SpinnerRepeat, 2>{Plain<&SpinnerRepeat::delayMs>("delay"),
                                  Plain<&SpinnerRepeat::intervalMs>("interval")});

constexpr auto kSpinner = Table(
    "SpinnerDescription", "stepped: the field a free spinner's handler steps, or the associate.",
    Joined(NameAndBox<SpinnerDescription>(),
           JsonMembers<SpinnerDescription, 10>{
               NullableText<&SpinnerDescription::associate>("associate"),
               {"stepped", "string | null",
                [](JsonText& json, const SpinnerDescription& spinner, const Place& place) {
                  const FieldDescription* stepped = SteppedField(*place.page, spinner);
                  json.OptionalString(stepped ? stepped->name : nullptr);
                }},
               Plain<&SpinnerDescription::min>("min"),
               Plain<&SpinnerDescription::max>("max"),
               Plain<&SpinnerDescription::increment>("increment"),
               Plain<&SpinnerDescription::position>("position"),
               Nested<&SpinnerDescription::repeat, kRepeat>("repeat"),
               {"accessibleName", "string",
                [](JsonText& json, const SpinnerDescription& spinner, const Place& place) {
                  json.String(SpinnerAccessibleNames(*place.page, spinner).spinner);
                }},
               {"upName", "string",
                [](JsonText& json, const SpinnerDescription& spinner, const Place& place) {
                  json.String(SpinnerAccessibleNames(*place.page, spinner).up);
                }},
               {"downName", "string",
                [](JsonText& json, const SpinnerDescription& spinner, const Place& place) {
                  json.String(SpinnerAccessibleNames(*place.page, spinner).down);
                }}}));

constexpr auto kImage =
    Table("ImageDescription", "",
          Joined(NameAndBox<ImageDescription>(),
                 JsonMembers<ImageDescription, 1>{Plain<&ImageDescription::resource>("resource")}));

constexpr auto kButton = Table(
    "ButtonDescription", "",
    Joined(NameAndBox<ButtonDescription>(),
           JsonMembers<ButtonDescription, 2>{Plain<&ButtonDescription::caption>("caption"),
                                             Plain<&ButtonDescription::fontPixels>("fontPixels")}));

constexpr auto kLook = Table(
    "SeriesLook", "",
    JsonMembers<SeriesLook, 8>{
        JsonMember<SeriesLook>{"kind", R"("point" | "line")",
                               [](JsonText& json, const SeriesLook& look, const Place&) {
                                 json.String(look.kind == SeriesKind::Point ? "point" : "line");
                               }},
        {"color", "string",
         [](JsonText& json, const SeriesLook& look, const Place&) {
           json.String(Colour(look.color));
         }},
        Plain<&SeriesLook::lineVisible>("lineVisible"),
        {"marker", R"("circle" | "rectangle")",
         [](JsonText& json, const SeriesLook& look, const Place&) {
           json.String(look.marker == MarkerShape::Circle ? "circle" : "rectangle");
         }},
        Plain<&SeriesLook::markerWidth>("markerWidth"),
        Plain<&SeriesLook::markerHeight>("markerHeight"),
        Plain<&SeriesLook::markerFilledBlack>("markerFilledBlack"),
        Plain<&SeriesLook::widensRangesForMarkers>("widensRangesForMarkers")});

constexpr auto kSeries = Table(
    "SeriesDescription", "",
    JsonMembers<SeriesDescription, 3>{Plain<&SeriesDescription::name>("name"),
                                      NullableText<&SeriesDescription::curveName>("curveName"),
                                      Nested<&SeriesDescription::look, kLook>("look")});

constexpr auto kOptions =
    Table("ChartOptions", "",
          JsonMembers<ChartOptions, 12>{
              Plain<&ChartOptions::logarithmicBottom>("logarithmicBottom"),
              {"bottomMinimum", "number | null",
               [](JsonText& json, const ChartOptions& options, const Place&) {
                 if (options.bottomMinimum) {
                   json.Number(*options.bottomMinimum);
                 } else {
                   json.Null();
                 }
               }},
              {"panning", R"("both" | "vertical")",
               [](JsonText& json, const ChartOptions& options, const Place&) {
                 json.String(options.panning == Panning::Both ? "both" : "vertical");
               }},
              Plain<&ChartOptions::marginLeftPercent>("marginLeftPercent"),
              Plain<&ChartOptions::marginTopPercent>("marginTopPercent"),
              Plain<&ChartOptions::marginRightPercent>("marginRightPercent"),
              Plain<&ChartOptions::marginBottomPercent>("marginBottomPercent"),
              Plain<&ChartOptions::borderWidth>("borderWidth"),
              Plain<&ChartOptions::leftLabelsSize>("leftLabelsSize"),
              Plain<&ChartOptions::bottomGridVisible>("bottomGridVisible"),
              Plain<&ChartOptions::labelIncrement>("labelIncrement"),
              Plain<&ChartOptions::bevel>("bevel")});

// What the tick rule takes from the chart for one axis; the shell adds the span and its font.
constexpr auto kLabelStyle =
    Table("AxisLabelStyle", "How one axis writes its labels.",
          JsonMembers<TickedAxis, 5>{
              Plain<&TickedAxis::maxDecimals>("maxDecimals"),
              Plain<&TickedAxis::groupDigits>("groupDigits"),
              Plain<&TickedAxis::minimumStep>("minimumStep"),
              JsonMember<TickedAxis>{"maxCharacters", "number",
                                     [](JsonText& json, const TickedAxis& axis, const Place&) {
                                       json.Integer(static_cast<long long>(axis.maxCharacters));
                                     }},
              Plain<&TickedAxis::fixedLabelWidth>("fixedWidth")});

constexpr auto kChartLabels =
    Table("ChartAxisLabels", "",
          JsonMembers<ChartAxisLabels, 2>{Nested<&ChartAxisLabels::bottom, kLabelStyle>("bottom"),
                                          Nested<&ChartAxisLabels::left, kLabelStyle>("left")});

constexpr auto kMeasurementsWords =
    Table("MeasurementsWords", "What the measurements window says around a chart's table.",
          JsonMembers<MeasurementsWords, 5>{
              Plain<&MeasurementsWords::title>("title"), Plain<&MeasurementsWords::axes>("axes"),
              Plain<&MeasurementsWords::copy>("copy"), Plain<&MeasurementsWords::close>("close"),
              Plain<&MeasurementsWords::emptyCell>("emptyCell")});

constexpr auto kChart = Table(
    "ChartDescription",
    "column: the column of stacked charts with one bottom axis it stands in, if any.",
    Joined(NameAndBox<ChartDescription>(),
           JsonMembers<ChartDescription, 9>{
               JsonMember<ChartDescription>{
                   "column", "number",
                   [](JsonText& json, const ChartDescription&, const Place& place) {
                     json.Integer(place.column);
                   },
                   [](const ChartDescription&, const Place& place) { return place.column >= 0; }},
               Plain<&ChartDescription::bottomTitle>("bottomTitle"),
               Plain<&ChartDescription::leftTitle>("leftTitle"),
               {"doubleClick", "boolean",
                [](JsonText& json, const ChartDescription&, const Place& place) {
                  json.Boolean(place.plot->HasDoubleClick());
                }},
               Nested<&ChartDescription::options, kOptions>("options"),
               {"labels", kChartLabels.name,
                [](JsonText& json, const ChartDescription& chart, const Place& place) {
                  WriteObject(json, kChartLabels, AxisLabelsOf(chart.options), place);
                }},
               Each<&ChartDescription::series, kSeries>("series"),
               {"accessibleName", "string",
                [](JsonText& json, const ChartDescription& chart, const Place& place) {
                  json.String(place.chartName
                                  ? *place.chartName
                                  : ChartAccessibleName(chart.bottomTitle, chart.leftTitle));
                }},
               {"measurements", kMeasurementsWords.name,
                [](JsonText& json, const ChartDescription& chart, const Place& place) {
                  WriteObject(json, kMeasurementsWords,
                              MeasurementsWordsFor(chart.bottomTitle, chart.leftTitle), place);
                }}}));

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

void WritePageCharts(JsonText& json, const PageDescription& page, const Place& place) {
  const std::vector<int> columns = ColumnOfEachChart(page.charts);
  const std::vector<std::string> names = ChartAccessibleNamesOn(page);
  json.BeginArray();
  for (std::size_t i = 0; i < page.charts.size(); ++i) {
    const Place chartPlace{&page,      nullptr,
                           nullptr,    &place.controls->GetPlot(page.charts[i].name),
                           columns[i], &names[i]};
    WriteObject(json, kChart, page.charts[i], chartPlace);
  }
  json.EndArray();
}

constexpr auto kPage = Table(
    "PageDescription", "A page and its controls as described.",
    JsonMembers<PageDescription, 9>{Plain<&PageDescription::sheet>("sheet"),
                                    {"caption", "string",
                                     [](JsonText& json, const PageDescription&,
                                        const Place& place) { json.String(place.pageCaption); }},
                                    Each<&PageDescription::labels, kLabel>("labels"),
                                    Each<&PageDescription::fields, kField>("fields"),
                                    Each<&PageDescription::spinners, kSpinner>("spinners"),
                                    Each<&PageDescription::images, kImage>("images"),
                                    Each<&PageDescription::buttons, kButton>("buttons"),
                                    {"charts", kChart.name, WritePageCharts, nullptr, true},
                                    {"tabOrder", "string",
                                     [](JsonText& json, const PageDescription& page, const Place&) {
                                       json.BeginArray();
                                       for (const char* name : page.tabOrder) json.String(name);
                                       json.EndArray();
                                     },
                                     nullptr, true}});

constexpr auto kWindow =
    Table("WindowDescription", "An enlarged waveform window.",
          JsonMembers<WaveformWindowContents, 8>{
              JsonMember<WaveformWindowContents>{
                  "name", "string",
                  [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                    json.String(window.Description().name);
                  }},
              {"page", "string",
               [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                 json.String(window.Description().page);
               }},
              {"caption", "string",
               [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                 json.String(window.Description().caption);
               }},
              {"width", "number",
               [](JsonText& json, const WaveformWindowContents&, const Place&) {
                 json.Integer(kWaveformWindowWidth);
               }},
              {"height", "number",
               [](JsonText& json, const WaveformWindowContents&, const Place&) {
                 json.Integer(kWaveformWindowHeight);
               }},
              {"stripHeight", "number",
               [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                 json.Integer(window.Description().stripHeight);
               }},
              {"chart", kChart.name,
               [](JsonText& json, const WaveformWindowContents& window, const Place&) {
                 const Place chartPlace{nullptr, nullptr, nullptr, &window.Chart(), -1};
                 WriteObject(json, kChart, window.Chart().Description(), chartPlace);
               }},
              {"button", kButton.name,
               [](JsonText& json, const WaveformWindowContents& window, const Place& place) {
                 WriteObject(json, kButton, window.CloseButtonDescription(), place);
               }}});

constexpr auto kLab = Table(
    "LabDescription",
    "The main window, its pages in tab order, the waveform windows, and what a saved setup's file "
    "type is called and its name's extension.",
    JsonMembers<LabSource, 8>{
        JsonMember<LabSource>{
            "caption", "string",
            [](JsonText& json, const LabSource&, const Place&) { json.String(kMainCaption); }},
        {"width", "number",
         [](JsonText& json, const LabSource&, const Place&) { json.Integer(kClientWidth); }},
        {"height", "number",
         [](JsonText& json, const LabSource&, const Place&) { json.Integer(kClientHeight); }},
        {"firstPage", "string",
         [](JsonText& json, const LabSource&, const Place&) { json.String(kFirstPage); }},
        {"pages", kPage.name,
         [](JsonText& json, const LabSource& source, const Place&) {
           json.BeginArray();
           for (const PageEntry& entry : CircuitPages()) {
             const PageDescription& page = source.lab.PageOn(entry.sheet)->Description();
             const Place pagePlace{&page, entry.caption, &source.lab.Controls(), nullptr, -1};
             WriteObject(json, kPage, page, pagePlace);
           }
           json.EndArray();
         },
         nullptr, true},
        {"windows", kWindow.name,
         [](JsonText& json, const LabSource& source, const Place& place) {
           json.BeginArray();
           for (const auto& window : source.lab.Context().WaveformWindows())
             WriteObject(json, kWindow, *window, place);
           json.EndArray();
         },
         nullptr, true},
        {"setupFileKind", "string",
         [](JsonText& json, const LabSource&, const Place&) { json.String(kSetupFileKind); }},
        {"setupFileSuffix", "string",
         [](JsonText& json, const LabSource&, const Place&) { json.String(kSetupSuffix); }}});

}  // namespace

void WriteLabDescription(JsonText& json, Lab& lab) {
  WriteObject(json, kLab, LabSource{lab}, Place{});
}

std::vector<JsonInterface> LabDescriptionInterfaces() {
  return {InterfaceOf(kLab),        InterfaceOf(kPage),
          InterfaceOf(kLabel),      InterfaceOf(kField),
          InterfaceOf(kSpinner),    InterfaceOf(kImage),
          InterfaceOf(kButton),     InterfaceOf(kChart),
          InterfaceOf(kOptions),    InterfaceOf(kSeries),
          InterfaceOf(kLook),       InterfaceOf(kWindow),
          InterfaceOf(kLabelStyle), InterfaceOf(kChartLabels),
          InterfaceOf(kRepeat),     InterfaceOf(kMeasurementsWords)};
}
