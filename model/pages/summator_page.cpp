#include "summator_page.h"

#include "circuits/summator_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = SummatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label30", 464, 361, "R"},   {"Label31", 456, 401, "R1"},  {"Label32", 456, 441, "R2"},
    {"Label33", 520, 360, "кОм"}, {"Label34", 520, 400, "кОм"}, {"Label35", 520, 440, "кОм"},
    {"Label36", 584, 361, "Uc1"}, {"Label37", 584, 401, "Uc2"}, {"Label40", 600, 441, "F"},
    {"Label38", 656, 360, "мВ"},  {"Label39", 656, 400, "мВ"},  {"Label41", 656, 440, "кГц"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit17", 480, 360, 25, 21, "1", false, Bind(&Controls::feedbackResistance)},
    {"MaskEdit18", 480, 400, 25, 21, "1", false, Bind(&Controls::firstInputResistance)},
    {"MaskEdit19", 480, 440, 25, 21, "1", false, Bind(&Controls::secondInputResistance)},
    {"MaskEdit20", 616, 360, 25, 21, "0", false, Bind(&Controls::firstInputAmplitude)},
    {"MaskEdit21", 616, 400, 25, 21, "0", false, Bind(&Controls::secondInputAmplitude)},
    {"MaskEdit22", 616, 440, 25, 21, "1", true, Bind(&Controls::frequency)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown2", 505, 360, 15, 21, "MaskEdit17", 1, 100, 1, 1},
    {"UpDown3", 505, 400, 15, 21, "MaskEdit18", 1, 100, 1, 1},
    {"UpDown4", 505, 440, 15, 21, "MaskEdit19", 1, 100, 1, 1},
    {"UpDown5", 641, 360, 15, 21, "MaskEdit20", 0, 999, 1, 0},
    {"UpDown6", 641, 400, 15, 21, "MaskEdit21", 0, 999, 1, 0},
    {"UpDown7", 641, 440, 15, 21, "MaskEdit22", 1, 999, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image8", 80, 352, 225, 121, ":/schematics/Image8.svg"},
};

constexpr SeriesDescription kTimeSeries[] = {
    {"Series12",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::timeCurve)},
    {"Series40",
     kHelperSeries,
     {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 3, .markerHeight = 3}},
};
constexpr SeriesDescription kFrequencySeries[] = {
    {"Series13",
     "Uвых(F)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::frequencyCurve)},
    {"Series41", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart11", 0, 0, 393, 321, "t, мкс", "Uвых, мВ", kTimeSeries},
    {"Chart10",
     392,
     0,
     385,
     321,
     "F, кГц",
     "Uвых, мВ",
     kFrequencySeries,
     {.logarithmicBottom = true}},
};

constexpr const char* kTabOrder[] = {
    "Chart10", "Chart11",    "MaskEdit17", "MaskEdit18", "UpDown2", "UpDown3", "MaskEdit19",
    "UpDown4", "MaskEdit20", "MaskEdit21", "MaskEdit22", "UpDown5", "UpDown6", "UpDown7",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet2", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

SummatorPage::SummatorPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<SummatorPage> kWiring[] = {
      {"UpDown2", &SummatorPage::CalcSummator}, {"UpDown3", &SummatorPage::CalcSummator},
      {"UpDown4", &SummatorPage::CalcSummator}, {"UpDown5", &SummatorPage::CalcSummator},
      {"UpDown6", &SummatorPage::CalcSummator}, {"UpDown7", &SummatorPage::CalcSummator},
  };
  AttachHandlers<SummatorPage>(this, context.Controls(), kWiring);
}

void SummatorPage::CalcSummator() {
  context_.RunRoutine("CalcSummator", [this] {
    const double R = FieldNumber(*controls_.feedbackResistance);
    const double R1 = FieldNumber(*controls_.firstInputResistance);
    const double R2 = FieldNumber(*controls_.secondInputResistance);
    const double Uc1 = FieldNumber(*controls_.firstInputAmplitude);
    const double Uc2 = FieldNumber(*controls_.secondInputAmplitude);
    const ParsedReal F = ParseField(*controls_.frequency);
    if (!AcceptsNumber(*controls_.frequency, F, AtLeast(1))) return;
    SummatorCurves({R, R1, R2, Uc1, Uc2, F.value}, *controls_.timeCurve, *controls_.frequencyCurve);
  });
}
