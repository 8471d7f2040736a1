#include "extremum_page.h"

#include "circuits/extremum_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = ExtremumPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label13", 424, 272, "Амплитуда сигнала"},
    {"Label14", 600, 272, "В"},
    {"Label15", 432, 304, "Чувствительность"},
    {"Label16", 600, 304, "мВ"},
    {"Label48", 664, 272, "F"},
    {"Label49", 720, 272, "кГц"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit8", 560, 272, 25, 21, "1", false, Bind(&Controls::inputAmplitude)},
    {"MaskEdit9", 560, 304, 25, 21, "0", false, Bind(&Controls::sensitivity)},
    {"MaskEdit26", 680, 272, 25, 21, "1", false, Bind(&Controls::frequency)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown11", 585, 272, 15, 21, "MaskEdit8", 1, 999, 1, 1},
    {"UpDown28", 585, 304, 15, 21, "MaskEdit9", 0, 999, 1, 0},
    {"UpDown12", 705, 272, 15, 21, "MaskEdit26", 1, 999, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image4", 424, 328, 353, 169, ":/schematics/Image4.svg"},
};

constexpr SeriesDescription kInputSeries[] = {
    {"Series17",
     "Uвх(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::input)},
    {"Series31", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
constexpr SeriesDescription kErrorSeries[] = {
    {"Series5",
     "погрешность(n)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::error)},
    {"Series42", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
// Series19 draws nothing; its points only widen the left axis.
constexpr SeriesDescription kOutputSeries[] = {
    {"Series18",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::output)},
    {"Series19",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0x00FF00, .lineVisible = false},
     Bind(&Controls::rangeInput)},
    {"Series27", kHelperSeries, {.kind = SeriesKind::Point, .color = 0xFFFF00, .markerWidth = 10}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart14", 0, 0, 417, 273, "t, мкс", "Uвх, В", kInputSeries, {.labelIncrement = 1}},
    {"Chart5",
     416,
     0,
     369,
     273,
     "n",
     "Относительная погрешность, %",
     kErrorSeries,
     {.marginLeftPercent = 5,
      .marginTopPercent = 5,
      .marginRightPercent = 5,
      .leftLabelsSize = 26}},
    {"Chart15", -8, 272, 425, 225, "t, мкс", "Uвых, мВ", kOutputSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart14",  "Chart5",   "Chart15",    "MaskEdit8", "MaskEdit9",
    "UpDown11", "UpDown28", "MaskEdit26", "UpDown12",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet8", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

ExtremumPage::ExtremumPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<ExtremumPage> kWiring[] = {
      {"UpDown11", &ExtremumPage::CalcExtremum},
      {"UpDown28", &ExtremumPage::CalcExtremum},
      {"UpDown12", &ExtremumPage::CalcExtremum},
  };
  AttachHandlers<ExtremumPage>(this, context.Controls(), kWiring);
}

void ExtremumPage::CalcExtremum() {
  context_.RunRoutine("CalcExtremum", [this] {
    const double A = FieldNumber(*controls_.inputAmplitude);
    const ParsedReal S = ParseField(*controls_.sensitivity);
    if (!AcceptsNumber(*controls_.sensitivity, S)) return;
    const double F = FieldNumber(*controls_.frequency);
    ExtremumCurves({A, S.value, F},
                   {*controls_.error, *controls_.input, *controls_.output, *controls_.rangeInput});
  });
}
