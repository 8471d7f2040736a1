#include "comparator_page.h"

#include "circuits/comparator_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = ComparatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {.name = "Label42", .left = 560, .top = 73, .caption = "Uc"},
    {.name = "Label43", .left = 624, .top = 72, .caption = "мВ"},
    {.name = "Label47", .left = 552, .top = 113, .caption = "Eоп"},
    {.name = "Label46", .left = 624, .top = 112, .caption = "мВ"},
    {.name = "Label44", .left = 568, .top = 153, .caption = "F"},
    {.name = "Label45", .left = 624, .top = 152, .caption = "кГц"},
};

// Only the frequency can be typed, and typing is not held to the 1 to 10 of UpDown10. That is why
// CalcComparator tests the frequency and takes the other two as they are.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit23",
     .left = 584,
     .top = 72,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::inputAmplitude)},
    {.name = "MaskEdit24",
     .left = 584,
     .top = 112,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::referenceVoltage)},
    {.name = "MaskEdit25",
     .left = 584,
     .top = 152,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = true,
     .bind = Bind(&Controls::frequency)},
};

// Each starting position equals the starting text of the associated field, so the first click goes
// on from the number shown, as from 1 to 2 for the frequency. Each spinner also sits flush against
// its field: 584 + 25 = 609.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown8",
     .left = 609,
     .top = 72,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit23",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown9",
     .left = 609,
     .top = 112,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit24",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown10",
     .left = 609,
     .top = 152,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit25",
     .min = 1,
     .max = 10,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image9",
     .left = 504,
     .top = 344,
     .width = 209,
     .height = 73,
     .resource = ":/schematics/Image9.svg",
     .accessibleName = "Схема компаратора"},
};

// The reference shares the chart and the mV axis with the input, so the crossings at which a
// comparator switches can be read off directly.
constexpr SeriesDescription kInputSeries[] = {
    {.name = "Series14",
     .curveName = "Uвх(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::input)},
    {.name = "Series16",
     .curveName = "Eоп",
     .look = {.kind = SeriesKind::Line, .color = 0x0000FF},
     .bind = Bind(&Controls::reference)},
    {.name = "Series35",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
constexpr SeriesDescription kOutputSeries[] = {
    {.name = "Series15",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::output)},
    {.name = "Series36",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

// Chart13 starts 8 pixels left of the sheet and is 425 wide, so its right edge falls at 417, level
// with that of Chart12 above it.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart12",
     .left = 0,
     .top = 0,
     .width = 417,
     .height = 273,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвх, мВ",
     .series = kInputSeries},
    {.name = "Chart13",
     .left = -8,
     .top = 272,
     .width = 425,
     .height = 225,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвых, В",
     .series = kOutputSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart12", "MaskEdit23", "MaskEdit24", "UpDown8",
    "UpDown9", "MaskEdit25", "UpDown10",   "Chart13",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet3",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

ComparatorPage::ComparatorPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  // A click on UpDown10 writes its field first, so one click runs the routine twice.
  static constexpr EventWiring<ComparatorPage> kWiring[] = {
      {"UpDown8", &ComparatorPage::CalcComparator},
      {"UpDown9", &ComparatorPage::CalcComparator},
      {"UpDown10", &ComparatorPage::CalcComparator},
      {"MaskEdit25", &ComparatorPage::CalcComparator},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<ComparatorPage>(this, context.Controls(), kWiring);
}

void ComparatorPage::CalcComparator() {
  lastRun_.Start();
  context_.RunRoutine("CalcComparator", [this] {
    const double Uc = FieldNumber(*controls_.inputAmplitude);
    const double Eop = FieldNumber(*controls_.referenceVoltage);
    const double F = FieldNumber(*controls_.frequency);
    // A span that is not finite (F = 0) has no points to count: the curves fault on it themselves,
    // at their loop bound, after clearing.
    if (ComparatorSpanIsFinite(F) &&
        !AcceptsPointCount(*controls_.frequency, ComparatorTimeSpan(F), kComparatorTimeStep))
      return;
    const ComparatorValues values = {Uc, Eop, F};
    const ComparatorWorking working =
        ComparatorCurves(values, *controls_.input, *controls_.output, *controls_.reference);
    lastRun_.Keep({values, working});
  });
  lastRun_.Finish(context_.LastOutcome());
}
