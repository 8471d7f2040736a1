#include "comparator_page.h"

#include "circuits/comparator_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "point_budget.h"
#include "page_controls.h"

namespace {

using Controls = ComparatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label42", 560, 73, "Uc"},  {"Label43", 624, 72, "мВ"}, {"Label47", 552, 113, "Eоп"},
    {"Label46", 624, 112, "мВ"}, {"Label44", 568, 153, "F"}, {"Label45", 624, 152, "кГц"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit23", 584, 72, 25, 21, "0", false, Bind(&Controls::inputAmplitude)},
    {"MaskEdit24", 584, 112, 25, 21, "0", false, Bind(&Controls::referenceVoltage)},
    {"MaskEdit25", 584, 152, 25, 21, "1", true, Bind(&Controls::frequency)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown8", 609, 72, 15, 21, "MaskEdit23", 0, 999, 1, 0},
    {"UpDown9", 609, 112, 15, 21, "MaskEdit24", 0, 999, 1, 0},
    {"UpDown10", 609, 152, 15, 21, "MaskEdit25", 1, 10, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image9", 504, 344, 209, 73, ":/schematics/Image9.svg"},
};

constexpr SeriesDescription kInputSeries[] = {
    {"Series14",
     "Uвх(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::input)},
    {"Series16",
     "Eоп",
     {.kind = SeriesKind::Line, .color = 0x0000FF},
     Bind(&Controls::reference)},
    {"Series35", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};
constexpr SeriesDescription kOutputSeries[] = {
    {"Series15",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::output)},
    {"Series36", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart12", 0, 0, 417, 273, "t, мкс", "Uвх, мВ", kInputSeries},
    {"Chart13", -8, 272, 425, 225, "t, мкс", "Uвых, В", kOutputSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart12", "MaskEdit23", "MaskEdit24", "UpDown8",
    "UpDown9", "MaskEdit25", "UpDown10",   "Chart13",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet3", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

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
  AttachHandlers<ComparatorPage>(this, context.Controls(), kWiring);
}

void ComparatorPage::CalcComparator() {
  context_.RunRoutine("CalcComparator", [this] {
    const double Uc = FieldNumber(*controls_.inputAmplitude);
    const double Eop = FieldNumber(*controls_.referenceVoltage);
    const double F = FieldNumber(*controls_.frequency);
    // A frequency of 0 is an entry still being typed (an emptied field, a lone "-"): the curves
    // stay until it becomes a number the time span can be formed from.
    if (!AcceptsValue(*controls_.frequency, F, NotZero())) return;
    if (!FitsPointBudget(ComparatorTimeSpan(F), kComparatorTimeStep)) return;
    ComparatorCurves({Uc, Eop, F}, *controls_.input, *controls_.output, *controls_.reference);
  });
}
