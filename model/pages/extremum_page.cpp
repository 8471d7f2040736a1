#include "extremum_page.h"

#include "circuits/extremum_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = ExtremumPage::Controls;

// Amplitude is in volts but sensitivity in millivolts, and CalcExtremum passes both on
// unconverted. An amplitude of 1 is therefore 1000 times a sensitivity of 1, and whoever uses the
// two together has to allow for it.
constexpr LabelDescription kLabels[] = {
    {.name = "Label13", .left = 424, .top = 272, .caption = "Амплитуда сигнала"},
    {.name = "Label14", .left = 600, .top = 272, .caption = "В"},
    {.name = "Label15", .left = 432, .top = 304, .caption = "Чувствительность"},
    {.name = "Label16", .left = 600, .top = 304, .caption = "мВ"},
    {.name = "Label48", .left = 664, .top = 272, .caption = "F"},
    {.name = "Label49", .left = 720, .top = 272, .caption = "кГц"},
};

// None of these fields is open to typing, so the ranges of the spinners below set the limits:
// amplitude and frequency from 1, sensitivity from 0.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit8",
     .left = 560,
     .top = 272,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::inputAmplitude)},
    {.name = "MaskEdit9",
     .left = 560,
     .top = 304,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::sensitivity)},
    {.name = "MaskEdit26",
     .left = 680,
     .top = 272,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::frequency)},
};

// Each spinner starts at the number its field shows, so the first click moves by one from there,
// as from 0 to 1 mV for the sensitivity.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown11",
     .left = 585,
     .top = 272,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit8",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown28",
     .left = 585,
     .top = 304,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit9",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown12",
     .left = 705,
     .top = 272,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit26",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image4",
     .left = 424,
     .top = 328,
     .width = 353,
     .height = 169,
     .resource = ":/schematics/Image4.svg",
     .accessibleName = "Схема экстрематора"},
};

constexpr SeriesDescription kInputSeries[] = {
    {.name = "Series17",
     .curveName = "Uвх(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::input)},
    {.name = "Series31",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
// This chart runs over n and not over time, so its curve cannot be compared point by point with
// the two time charts.
constexpr SeriesDescription kErrorSeries[] = {
    {.name = "Series5",
     .curveName = "погрешность(n)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::error)},
    {.name = "Series42",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
// Series19 draws nothing; its points only widen the left axis.
constexpr SeriesDescription kOutputSeries[] = {
    {.name = "Series18",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::output)},
    {.name = "Series19",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0x00FF00, .lineVisible = false},
     .bind = Bind(&Controls::rangeInput)},
    {.name = "Series27",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0xFFFF00, .markerWidth = 10}},
};

// The input chart is in volts and the output chart in millivolts, so curves of equal height on
// screen differ by the axis scale: 1 on the upper one corresponds to 1000 on the lower. Chart15
// starts at -8 and is 425 wide, which brings its right edge to 417, in line with Chart14.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart14",
     .left = 0,
     .top = 0,
     .width = 417,
     .height = 273,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвх, В",
     .series = kInputSeries,
     .options = {.labelIncrement = 1}},
    {.name = "Chart5",
     .left = 416,
     .top = 0,
     .width = 369,
     .height = 273,
     .bottomTitle = "n",
     .leftTitle = "Относительная погрешность, %",
     .series = kErrorSeries,
     .options = {.marginLeftPercent = 5,
                 .marginTopPercent = 5,
                 .marginRightPercent = 5,
                 .leftLabelsSize = 26}},
    {.name = "Chart15",
     .left = -8,
     .top = 272,
     .width = 425,
     .height = 225,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвых, мВ",
     .series = kOutputSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart14",  "Chart5",   "Chart15",    "MaskEdit8", "MaskEdit9",
    "UpDown11", "UpDown28", "MaskEdit26", "UpDown12",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet8",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

ExtremumPage::ExtremumPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<ExtremumPage> kWiring[] = {
      {"UpDown11", &ExtremumPage::CalcExtremum},
      {"UpDown28", &ExtremumPage::CalcExtremum},
      {"UpDown12", &ExtremumPage::CalcExtremum},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<ExtremumPage>(this, context.Controls(), kWiring);
}

void ExtremumPage::CalcExtremum() {
  lastRun_.Start();
  context_.RunRoutine("CalcExtremum", [this] {
    const double A = FieldNumber(*controls_.inputAmplitude);
    const ParsedReal S = ParseField(*controls_.sensitivity);
    if (!AcceptsNumber(*controls_.sensitivity, S)) return;
    const double F = FieldNumber(*controls_.frequency);
    const ExtremumValues values = {A, S.value, F};
    const ExtremumWorking working = ExtremumCurves(
        values, {*controls_.error, *controls_.input, *controls_.output, *controls_.rangeInput});
    lastRun_.Keep({values, working});
  });
  lastRun_.Finish(context_.LastOutcome());
}
