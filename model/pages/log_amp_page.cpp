#include "log_amp_page.h"

#include "circuits/log_amp_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = LogAmpPage::Controls;

constexpr LabelDescription kLabels[] = {
    {.name = "Label5", .left = 608, .top = 312, .caption = "Uс от"},
    {.name = "Label6", .left = 688, .top = 312, .caption = "до"},
    {.name = "Label7", .left = 744, .top = 312, .caption = "мВ"},
};

constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit3",
     .left = 648,
     .top = 312,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::inputFrom)},
    {.name = "MaskEdit4",
     .left = 704,
     .top = 312,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::inputTo)},
};

// The lower limit moves by 2 from 1, so it takes 1, 3, 5 and so on. Its minimum of 1 keeps zero
// out of the sweep's start, because the chart's logarithmic input axis has no place for zero.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown31",
     .left = 673,
     .top = 312,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit3",
     .min = 1,
     .max = 999,
     .increment = 2,
     .position = 1},
    {.name = "UpDown32",
     .left = 729,
     .top = 312,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit4",
     .min = 0,
     .max = 999,
     .increment = 10,
     .position = 0},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image2",
     .left = 568,
     .top = 88,
     .width = 217,
     .height = 137,
     .resource = ":/schematics/Image2.svg",
     .accessibleName = "Схема логарифматора"},
};

// Series47 has no bind, so no pointer in Controls leads to it and CalcLogAmp fills Series3 alone.
constexpr SeriesDescription kSeries[] = {
    {.name = "Series3",
     .curveName = "Uвых(Uвх)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::characteristic)},
    {.name = "Series47",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {.name = "Chart3",
     .left = 8,
     .top = 0,
     .width = 561,
     .height = 489,
     .bottomTitle = "Uвх, мВ",
     .leftTitle = "Uвых, мВ",
     .series = kSeries,
     .options = {.logarithmicBottom = true}},
};

constexpr const char* kTabOrder[] = {"Chart3", "MaskEdit3", "MaskEdit4", "UpDown31", "UpDown32"};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet5",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

LogAmpPage::LogAmpPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  // A click on UpDown32 writes its field first, so one click runs the routine twice.
  static constexpr EventWiring<LogAmpPage> kWiring[] = {
      {"UpDown31", &LogAmpPage::CalcLogAmp},
      {"UpDown32", &LogAmpPage::CalcLogAmp},
      {"MaskEdit4", &LogAmpPage::CalcLogAmp},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<LogAmpPage>(this, context.Controls(), kWiring);
}

void LogAmpPage::CalcLogAmp() {
  lastRun_.Start();
  context_.RunRoutine("CalcLogAmp", [this] {
    const double Ufrom = FieldNumber(*controls_.inputFrom);
    const double Uto = FieldNumber(*controls_.inputTo);
    if (!AcceptsValue(*controls_.inputTo, Uto, Above(Ufrom), *controls_.inputFrom)) return;
    const LogAmpValues values = {Ufrom, Uto};
    lastRun_.Keep({values, LogAmpCurve(values, *controls_.characteristic)});
  });
  lastRun_.Finish(context_.LastOutcome());
}
