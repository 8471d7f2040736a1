#include "log_amp_page.h"

#include "circuits/log_amp_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = LogAmpPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label5", 608, 312, "Uс от"},
    {"Label6", 688, 312, "до"},
    {"Label7", 744, 312, "мВ"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit3", 648, 312, 25, 21, "1", false, Bind(&Controls::inputFrom)},
    {"MaskEdit4", 704, 312, 25, 21, "0", false, Bind(&Controls::inputTo)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown31", 673, 312, 15, 21, "MaskEdit3", 1, 999, 2, 1},
    {"UpDown32", 729, 312, 15, 21, "MaskEdit4", 0, 999, 10, 0},
};

constexpr ImageDescription kImages[] = {
    {"Image2", 568, 88, 217, 137, ":/schematics/Image2.svg"},
};

constexpr SeriesDescription kSeries[] = {
    {"Series3",
     "Uвых(Uвх)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::characteristic)},
    {"Series47", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart3", 8, 0, 561, 489, "Uвх, мВ", "Uвых, мВ", kSeries, {.logarithmicBottom = true}},
};

constexpr const char* kTabOrder[] = {"Chart3", "MaskEdit3", "MaskEdit4", "UpDown31", "UpDown32"};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet5", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

LogAmpPage::LogAmpPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  // A click on UpDown32 writes its field first, so one click runs the routine twice.
  static constexpr EventWiring<LogAmpPage> kWiring[] = {
      {"UpDown31", &LogAmpPage::CalcLogAmp},
      {"UpDown32", &LogAmpPage::CalcLogAmp},
      {"MaskEdit4", &LogAmpPage::CalcLogAmp},
  };
  AttachHandlers<LogAmpPage>(this, context.Controls(), kWiring);
}

void LogAmpPage::CalcLogAmp() {
  context_.RunRoutine("CalcLogAmp", [this] {
    const double Ufrom = FieldNumber(*controls_.inputFrom);
    const double Uto = FieldNumber(*controls_.inputTo);
    if (!AcceptsValue(*controls_.inputTo, Uto, Above(Ufrom))) return;
    LogAmpCurve({Ufrom, Uto}, *controls_.characteristic);
  });
}
