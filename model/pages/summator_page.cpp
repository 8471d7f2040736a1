#include "summator_page.h"

#include "circuits/summator_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = SummatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {.name = "Label30", .left = 464, .top = 361, .caption = "R"},
    {.name = "Label31", .left = 456, .top = 401, .caption = "R1"},
    {.name = "Label32", .left = 456, .top = 441, .caption = "R2"},
    {.name = "Label33", .left = 520, .top = 360, .caption = "кОм"},
    {.name = "Label34", .left = 520, .top = 400, .caption = "кОм"},
    {.name = "Label35", .left = 520, .top = 440, .caption = "кОм"},
    {.name = "Label36", .left = 584, .top = 361, .caption = "Uc1"},
    {.name = "Label37", .left = 584, .top = 401, .caption = "Uc2"},
    {.name = "Label40", .left = 600, .top = 441, .caption = "F"},
    {.name = "Label38", .left = 656, .top = 360, .caption = "мВ"},
    {.name = "Label39", .left = 656, .top = 400, .caption = "мВ"},
    {.name = "Label41", .left = 656, .top = 440, .caption = "кГц"},
};

// Five fields are closed to typing and change through their spinners; the frequency field alone is
// editable, which is why CalcSummator parses and checks it separately. The starting texts agree
// with the spinners' starting positions and should be changed together with them.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit17",
     .left = 480,
     .top = 360,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::feedbackResistance)},
    {.name = "MaskEdit18",
     .left = 480,
     .top = 400,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::firstInputResistance)},
    {.name = "MaskEdit19",
     .left = 480,
     .top = 440,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::secondInputResistance)},
    {.name = "MaskEdit20",
     .left = 616,
     .top = 360,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::firstInputAmplitude)},
    {.name = "MaskEdit21",
     .left = 616,
     .top = 400,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::secondInputAmplitude)},
    {.name = "MaskEdit22",
     .left = 616,
     .top = 440,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = true,
     .bind = Bind(&Controls::frequency)},
};

// Each spinner sits flush against its field: MaskEdit17 starts at 480 and is 25 wide, so UpDown2
// starts at 505. The minimum of 1 for the resistances keeps zero out of R1 and R2, by which the
// gain of an inverting stage is divided, while the amplitudes may go down to 0 to silence an
// input.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown2",
     .left = 505,
     .top = 360,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit17",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
    {.name = "UpDown3",
     .left = 505,
     .top = 400,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit18",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
    {.name = "UpDown4",
     .left = 505,
     .top = 440,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit19",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
    {.name = "UpDown5",
     .left = 641,
     .top = 360,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit20",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown6",
     .left = 641,
     .top = 400,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit21",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown7",
     .left = 641,
     .top = 440,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit22",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image8",
     .left = 80,
     .top = 352,
     .width = 225,
     .height = 121,
     .resource = ":/schematics/Image8.svg",
     .accessibleName = "Схема инвертирующего сумматора"},
};

// The bind decides which pointer receives the series, so swapping the binds of Series12 and
// Series13 would send each curve to the other's chart. The helper series has none and stays out of
// the routine's reach.
constexpr SeriesDescription kTimeSeries[] = {
    {.name = "Series12",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::timeCurve)},
    {.name = "Series40",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 3, .markerHeight = 3}},
};
constexpr SeriesDescription kFrequencySeries[] = {
    {.name = "Series13",
     .curveName = "Uвых(F)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::frequencyCurve)},
    {.name = "Series41",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

// The two charts stand side by side and share a one-pixel border: the first covers 0 to 392 and
// the second starts at 392. Only the frequency chart has a logarithmic bottom axis, so its curve
// needs frequencies above zero.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart11",
     .left = 0,
     .top = 0,
     .width = 393,
     .height = 321,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвых, мВ",
     .series = kTimeSeries},
    {.name = "Chart10",
     .left = 392,
     .top = 0,
     .width = 385,
     .height = 321,
     .bottomTitle = "F, кГц",
     .leftTitle = "Uвых, мВ",
     .series = kFrequencySeries,
     .options = {.logarithmicBottom = true}},
};

// Focus order is separate from the order of the tables above: Chart10 comes first here but second
// in kCharts. The entries are control names, so renaming a control means changing it here too.
constexpr const char* kTabOrder[] = {
    "Chart10", "Chart11",    "MaskEdit17", "MaskEdit18", "UpDown2", "UpDown3", "MaskEdit19",
    "UpDown4", "MaskEdit20", "MaskEdit21", "MaskEdit22", "UpDown5", "UpDown6", "UpDown7",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet2",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

SummatorPage::SummatorPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<SummatorPage> kWiring[] = {
      {"UpDown2", &SummatorPage::CalcSummator}, {"UpDown3", &SummatorPage::CalcSummator},
      {"UpDown4", &SummatorPage::CalcSummator}, {"UpDown5", &SummatorPage::CalcSummator},
      {"UpDown6", &SummatorPage::CalcSummator}, {"UpDown7", &SummatorPage::CalcSummator},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<SummatorPage>(this, context.Controls(), kWiring);
}

void SummatorPage::CalcSummator() {
  lastRun_.Start();
  context_.RunRoutine("CalcSummator", [this] {
    const double R = FieldNumber(*controls_.feedbackResistance);
    const double R1 = FieldNumber(*controls_.firstInputResistance);
    const double R2 = FieldNumber(*controls_.secondInputResistance);
    const double Uc1 = FieldNumber(*controls_.firstInputAmplitude);
    const double Uc2 = FieldNumber(*controls_.secondInputAmplitude);
    const ParsedReal F = ParseField(*controls_.frequency);
    if (!AcceptsNumber(*controls_.frequency, F, AtLeast(1))) return;
    const SummatorValues values = {R, R1, R2, Uc1, Uc2, F.value};
    const SummatorWorking working =
        SummatorCurves(values, *controls_.timeCurve, *controls_.frequencyCurve);
    lastRun_.Keep({values, working});
  });
  lastRun_.Finish(context_.LastOutcome());
}
