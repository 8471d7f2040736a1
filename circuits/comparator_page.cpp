/*
 * Builds the comparator page and redraws its input and output curves from an amplitude, a
 * reference voltage and a frequency. The constructor creates the controls, resolves the fields and
 * series by name and wires the spinners and the frequency field to Recompute. CalcComparator reads
 * the three fields anew on each run and stops before touching a series if the frequency is
 * unusable or would need too many points.
 */
#include "comparator_page.h"

#include "Model.h"
#include "circuits/comparator_model.h"
#include "parse_real.h"
#include "point_budget.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label42", 560, 73, "Uc"},  {"Label43", 624, 72, "мВ"}, {"Label47", 552, 113, "Eоп"},
    {"Label46", 624, 112, "мВ"}, {"Label44", 568, 153, "F"}, {"Label45", 624, 152, "кГц"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit23", 584, 72, 25, 21, "0", false},
    {"MaskEdit24", 584, 112, 25, 21, "0", false},
    {"MaskEdit25", 584, 152, 25, 21, "1", true},
};

// The limits bind the spinner, not the keyboard: MaskEdit25 can receive frequencies well below 1
// kHz, which is why CalcComparator bounds the points itself.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown8", 609, 72, 15, 21, "MaskEdit23", 0, 999, 1, 0},
    {"UpDown9", 609, 112, 15, 21, "MaskEdit24", 0, 999, 1, 0},
    {"UpDown10", 609, 152, 15, 21, "MaskEdit25", 1, 10, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image9", 504, 344, 209, 73, ":/schematics/Image9.svg"},
};

// Series14 and Series16 share the input chart, while the output goes to Series15 on the chart
// below, so the numbering does not follow the charts. The point series 35 and 36 are not filled
// here.
constexpr SeriesDescription kInputSeries[] = {
    {"Series14", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series16", {.kind = SeriesKind::FastLine, .color = 0x0000FF}},
    {"Series35", {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
constexpr SeriesDescription kOutputSeries[] = {
    {"Series15", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series36", {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

// Chart13 starts at -8 and is 425 wide, so it ends at 417, level with Chart12's right edge. Its
// top at 272 overlaps Chart12, 273 high, by one pixel.
constexpr ChartDescription kCharts[] = {
    {"Chart12", 0, 0, 417, 273, "t, мкс", "Uвх, мВ", kInputSeries},
    {"Chart13", -8, 272, 425, 225, "t, мкс", "Uвых, В", kOutputSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart12", "MaskEdit23", "MaskEdit24", "UpDown8",
    "UpDown9", "MaskEdit25", "UpDown10",   "Chart13",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet3",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

ComparatorPage::ComparatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // The lookups that follow depend on the controls this call creates.
  BuildPage(kPage, sheet, controls);
  MaskEdit23 = controls.Get<MaskEdit>("MaskEdit23");
  MaskEdit24 = controls.Get<MaskEdit>("MaskEdit24");
  MaskEdit25 = controls.Get<MaskEdit>("MaskEdit25");
  Series14 = controls.GetSeries("Series14");
  Series15 = controls.GetSeries("Series15");
  Series16 = controls.GetSeries("Series16");

  // A click on UpDown10 writes its field first, so one click runs the routine twice.
  static constexpr EventWiring<ComparatorPage> kWiring[] = {
      {"UpDown8", "UpDown8Click", &ComparatorPage::Recompute},
      {"UpDown9", "UpDown9Click", &ComparatorPage::Recompute},
      {"UpDown10", "UpDown10Click", &ComparatorPage::Recompute},
      {"MaskEdit25", "MaskEdit25Change", &ComparatorPage::Recompute},
  };
  AttachHandlers<ComparatorPage>(this, controls, kWiring);
}

void ComparatorPage::CalcComparator() {
  form_.RunRoutine("CalcComparator", [this] {
    const double Uc = ParseReal(MaskEdit23->Text().toStdString()).value;
    const double Eop = ParseReal(MaskEdit24->Text().toStdString()).value;
    const double F = ParseReal(MaskEdit25->Text().toStdString()).value;
    // A frequency of 0 is an entry still being typed (an emptied field, a lone "-"): the curves
    // stay until it becomes a number the time span can be formed from.
    if (F == 0) return;
    // The lower the frequency, the longer the time span at a fixed step: 0.001000 kHz is refused,
    // while 0.0010001 kHz just fits. A refusal keeps the old curves.
    if (!FitsPointBudget(ComparatorTimeSpan(F), kComparatorTimeStep)) return;
    ComparatorCurves({Uc, Eop, F}, *Series14, *Series15, *Series16);
  });
}
