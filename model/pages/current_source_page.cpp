#include "current_source_page.h"

#include "circuits/current_source_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = CurrentSourcePage::Controls;

// Volts over kOhm give mA, while the current axis is in µA: with an ideal amplifier Uo = 5 V and
// Ro = 2 kOhm give 2.5 mA, which is 2500 on the chart.
constexpr LabelDescription kLabels[] = {
    {.name = "Label1", .left = 128, .top = 360, .caption = "Uo"},
    {.name = "Label2", .left = 192, .top = 360, .caption = "В"},
    {.name = "Label3", .left = 128, .top = 400, .caption = "Ro"},
    {.name = "Label4", .left = 192, .top = 400, .caption = "кОм"},
    {.name = "Label69", .left = 136, .top = 440, .caption = "К"},
};

// The gain has no spinner and is typed, so it is the one value here that can be empty or out of
// range when the routine runs.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit1",
     .left = 152,
     .top = 360,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::inputVoltage)},
    {.name = "MaskEdit2",
     .left = 152,
     .top = 400,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::groundResistance)},
    {.name = "MaskEdit42",
     .left = 152,
     .top = 440,
     .width = 49,
     .height = 21,
     .text = "10",
     .editable = true,
     .bind = Bind(&Controls::openLoopGain)},
};

// Ro starts at 1 and cannot be stepped below it, which keeps zero out of a value that the current
// is divided by. Uo may be 0, and then the ideal current is simply zero.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown27",
     .left = 177,
     .top = 360,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit1",
     .min = 0,
     .max = 999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown1",
     .left = 177,
     .top = 400,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit2",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image1",
     .left = 496,
     .top = 360,
     .width = 225,
     .height = 89,
     .resource = ":/schematics/Image1.svg",
     .accessibleName = "Схема генератора стабильного тока"},
    {.name = "Image7",
     .left = 280,
     .top = 368,
     .width = 153,
     .height = 73,
     .resource = ":/schematics/Image7.svg",
     .accessibleName = "Формула нестабильности тока нагрузки"},
};

// Only Series1 is bound. The two helper series have no pointer in Controls, so CalcCurrentSource
// does not write to them.
constexpr SeriesDescription kCurrentSeries[] = {
    {.name = "Series1",
     .curveName = "Iн(Rн)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::current)},
    {.name = "Series34",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0x00FF00, .lineVisible = false}},
    {.name = "Series45",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0xFFFF00}},
};
constexpr SeriesDescription kInstabilitySeries[] = {
    {.name = "Series2",
     .curveName = "нестабильность Iн",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::instability)},
};

// Both charts share top and height so that they line up; Chart2 begins at 392, one pixel inside
// the right edge of Chart1.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart1",
     .left = 0,
     .top = 8,
     .width = 393,
     .height = 321,
     .bottomTitle = "Rн, ком",
     .leftTitle = "Iн, мкА",
     .series = kCurrentSeries},
    {.name = "Chart2",
     .left = 392,
     .top = 8,
     .width = 385,
     .height = 321,
     .bottomTitle = "Относительное изменение Rн, %",
     .leftTitle = "Нестабильность Iн, %",
     .series = kInstabilitySeries,
     .options = {.marginTopPercent = 5, .borderWidth = 2, .leftLabelsSize = 35}},
};

constexpr const char* kTabOrder[] = {
    "UpDown1", "Chart1", "Chart2", "MaskEdit1", "MaskEdit2", "UpDown27", "MaskEdit42",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet4",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

CurrentSourcePage::CurrentSourcePage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<CurrentSourcePage> kWiring[] = {
      {"UpDown27", &CurrentSourcePage::CalcCurrentSource},
      {"UpDown1", &CurrentSourcePage::CalcCurrentSource},
      {"MaskEdit42", &CurrentSourcePage::CalcCurrentSource},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<CurrentSourcePage>(this, context.Controls(), kWiring);
}

void CurrentSourcePage::CalcCurrentSource() {
  lastRun_.Start();
  context_.RunRoutine("CalcCurrentSource", [this] {
    const double Uo = FieldNumber(*controls_.inputVoltage);
    const double Ro = FieldNumber(*controls_.groundResistance);
    const ParsedReal K = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, K, Above(1))) return;
    const CurrentSourceValues values = {Uo, Ro, K.value};
    const CurrentSourceWorking working =
        CurrentSourceCurves(values, *controls_.current, *controls_.instability);
    lastRun_.Keep({values, working});
  });
  lastRun_.Finish(context_.LastOutcome());
}
