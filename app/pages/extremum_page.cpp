/*
 * Describes one circuit page with three charts as constant tables, builds it and redraws it from
 * three text fields. The constructor creates the controls, looks up by name those the routine
 * needs and wires the three spinners to one handler. CalcExtremum then parses the fields inside a
 * guarded routine and leaves the computing to ExtremumCurves, which receives four series to work
 * on.
 */
#include "extremum_page.h"

#include "main_window.h"
#include "circuits/extremum_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label13", 424, 272, "Амплитуда сигнала"},
    {"Label14", 600, 272, "В"},
    {"Label15", 432, 304, "Чувствительность"},
    {"Label16", 600, 304, "мВ"},
    {"Label48", 664, 272, "F"},
    {"Label49", 720, 272, "кГц"},
};

// The starting texts agree with the last number of the matching spinner rows below (1, 0 and 1);
// change them together, or field and spinner start out apart.
constexpr FieldDescription kFields[] = {
    {"MaskEdit8", 560, 272, 25, 21, "1", false},
    {"MaskEdit9", 560, 304, 25, 21, "0", false},
    {"MaskEdit26", 680, 272, 25, 21, "1", false},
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
    {"Series17", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series31", {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
constexpr SeriesDescription kErrorSeries[] = {
    {"Series5", {.kind = SeriesKind::Line, .color = 0xFF0000}},
    {"Series42", {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
// Series19 draws nothing; its points only widen the left axis.
constexpr SeriesDescription kOutputSeries[] = {
    {"Series18", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series19", {.kind = SeriesKind::FastLine, .color = 0x00FF00, .lineVisible = false}},
    {"Series27", {.kind = SeriesKind::Point, .color = 0xFFFF00, .markerWidth = 10}},
};

// The charts overlap by one pixel where they meet: the first is 417 wide and the second starts at
// 416. The third starts at -8 and is 425 wide, so its right edge falls at 417 like that of the
// first.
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

// Designated initialisers must follow the order in which the struct declares its members, so new
// entries cannot be placed freely.
constexpr PageDescription kPage = {
    .sheet = "TabSheet8",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

ExtremumPage::ExtremumPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // The lookups below depend on this call having registered the controls under the names in the
  // tables.
  BuildPage(kPage, sheet, controls);
  MaskEdit8 = controls.Get<MaskEdit>("MaskEdit8");
  MaskEdit9 = controls.Get<MaskEdit>("MaskEdit9");
  MaskEdit26 = controls.Get<MaskEdit>("MaskEdit26");
  Series5 = controls.GetSeries("Series5");
  Series17 = controls.GetSeries("Series17");
  Series18 = controls.GetSeries("Series18");
  Series19 = controls.GetSeries("Series19");

  // Only the spinners have entries, so a click runs the handler once; a change of a field's text
  // has no entry of its own.
  static constexpr EventWiring<ExtremumPage> kWiring[] = {
      {"UpDown11", "UpDown11Click", &ExtremumPage::Recompute},
      {"UpDown28", "UpDown28Click", &ExtremumPage::Recompute},
      {"UpDown12", "UpDown12Click", &ExtremumPage::Recompute},
  };
  AttachHandlers<ExtremumPage>(this, controls, kWiring);
}

void ExtremumPage::CalcExtremum() {
  form_.RunRoutine("CalcExtremum", [this] {
    const double A = ParseReal(MaskEdit8->Text().toStdString()).value;
    const ParsedReal S = ParseReal(MaskEdit9->Text().toStdString());
    // A sensitivity that does not parse ends the run before any series is touched. Zero is a valid
    // value, being the field's starting text and within its spinner's range.
    if (S.code != 0) return;
    const double F = ParseReal(MaskEdit26->Text().toStdString()).value;
    // The numbers go on in the units of their labels, V, mV and kHz, without conversion here. Both
    // lists are matched by position.
    ExtremumCurves({A, S.value, F}, {*Series5, *Series17, *Series18, *Series19});
  });
}
