#include "antilog_amp_page.h"

#include "circuits/antilog_amp_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "point_budget.h"
#include "page_controls.h"

namespace {

using Controls = AntilogAmpPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label8", 600, 312, "Uс от"}, {"Label9", 680, 312, "до"},   {"Label10", 736, 312, "мВ"},
    {"Label11", 624, 352, "R"},    {"Label12", 672, 352, "кОм"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit5", 640, 312, 25, 21, "0", true, Bind(&Controls::inputFrom)},
    {"MaskEdit6", 696, 312, 25, 21, "0", true, Bind(&Controls::inputTo)},
    {"MaskEdit7", 640, 352, 25, 21, "", true, Bind(&Controls::feedbackResistance)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown33", 665, 312, 15, 21, "MaskEdit5", 0, 999, 2, 0},
    {"UpDown34", 721, 312, 15, 21, "MaskEdit6", 0, 200, 10, 0},
};

constexpr ImageDescription kImages[] = {
    {"Image3", 576, 96, 209, 137, ":/schematics/Image3.svg"},
};

constexpr SeriesDescription kSeries[] = {
    {"Series4",
     "Uвых(Uвх)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::characteristic)},
    {"Series48", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart4",
     8,
     4,
     561,
     489,
     "Uвх, мВ",
     "Uвых, В",
     kSeries,
     {.logarithmicBottom = true, .leftLabelsSize = 37}},
};

constexpr const char* kTabOrder[] = {
    "Chart4", "MaskEdit5", "MaskEdit6", "MaskEdit7", "UpDown33", "UpDown34",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet6", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

AntilogAmpPage::AntilogAmpPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<AntilogAmpPage> kWiring[] = {
      {"UpDown33", &AntilogAmpPage::CalcAntilogAmp},
      {"UpDown34", &AntilogAmpPage::CalcAntilogAmp},
      {"MaskEdit7", &AntilogAmpPage::CalcAntilogAmp},
  };
  AttachHandlers<AntilogAmpPage>(this, context.Controls(), kWiring);
}

void AntilogAmpPage::CalcAntilogAmp() {
  context_.RunRoutine("CalcAntilogAmp", [this] {
    const double Ufrom = FieldNumber(*controls_.inputFrom);
    const double Uto = FieldNumber(*controls_.inputTo);
    if (!AcceptsValue(*controls_.inputTo, Uto, Above(Ufrom))) return;
    const ParsedReal R = ParseField(*controls_.feedbackResistance);
    if (!AcceptsNumber(*controls_.feedbackResistance, R)) return;
    if (!FitsPointBudget(Uto - Ufrom, kAntilogAmpInputStep)) return;
    AntilogAmpCurve({Ufrom, Uto, R.value}, *controls_.characteristic);
  });
}
