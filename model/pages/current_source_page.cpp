#include "current_source_page.h"

#include "circuits/current_source_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = CurrentSourcePage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label1", 128, 360, "Uo"},  {"Label2", 192, 360, "В"},  {"Label3", 128, 400, "Ro"},
    {"Label4", 192, 400, "кОм"}, {"Label69", 136, 440, "К"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit1", 152, 360, 25, 21, "0", false, Bind(&Controls::inputVoltage)},
    {"MaskEdit2", 152, 400, 25, 21, "1", false, Bind(&Controls::groundResistance)},
    {"MaskEdit42", 152, 440, 49, 21, "10", true, Bind(&Controls::openLoopGain)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown27", 177, 360, 15, 21, "MaskEdit1", 0, 999, 1, 0},
    {"UpDown1", 177, 400, 15, 21, "MaskEdit2", 1, 100, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image1", 496, 360, 225, 89, ":/schematics/Image1.svg"},
    {"Image7", 280, 368, 153, 73, ":/schematics/Image7.svg"},
};

constexpr SeriesDescription kCurrentSeries[] = {
    {"Series1",
     "Iн(Rн)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::current)},
    {"Series34",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0x00FF00, .lineVisible = false}},
    {"Series45", kHelperSeries, {.kind = SeriesKind::Point, .color = 0xFFFF00}},
};
constexpr SeriesDescription kInstabilitySeries[] = {
    {"Series2",
     "нестабильность Iн",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::instability)},
};

constexpr ChartDescription kCharts[] = {
    {"Chart1", 0, 8, 393, 321, "Rн, ком", "Iн, мкА", kCurrentSeries},
    {"Chart2",
     392,
     8,
     385,
     321,
     "Относительное изменение Rн, %",
     "Нестабильность Iн, %",
     kInstabilitySeries,
     {.marginTopPercent = 5, .borderWidth = 2, .leftLabelsSize = 35}},
};

constexpr const char* kTabOrder[] = {
    "UpDown1", "Chart1", "Chart2", "MaskEdit1", "MaskEdit2", "UpDown27", "MaskEdit42",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet4", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

CurrentSourcePage::CurrentSourcePage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<CurrentSourcePage> kWiring[] = {
      {"UpDown27", &CurrentSourcePage::CalcCurrentSource},
      {"UpDown1", &CurrentSourcePage::CalcCurrentSource},
      {"MaskEdit42", &CurrentSourcePage::CalcCurrentSource},
  };
  AttachHandlers<CurrentSourcePage>(this, context.Controls(), kWiring);
}

void CurrentSourcePage::CalcCurrentSource() {
  context_.RunRoutine("CalcCurrentSource", [this] {
    const double Uo = FieldNumber(*controls_.inputVoltage);
    const double Ro = FieldNumber(*controls_.groundResistance);
    const ParsedReal K = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, K, Above(1))) return;
    CurrentSourceCurves({Uo, Ro, K.value}, *controls_.current, *controls_.instability);
  });
}
