#include "antilog_amp_page.h"

#include "circuits/antilog_amp_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = AntilogAmpPage::Controls;

constexpr LabelDescription kLabels[] = {
    {.name = "Label8", .left = 600, .top = 312, .caption = "Uс от"},
    {.name = "Label9", .left = 680, .top = 312, .caption = "до"},
    {.name = "Label10", .left = 736, .top = 312, .caption = "мВ"},
    {.name = "Label11", .left = 624, .top = 352, .caption = "R"},
    {.name = "Label12", .left = 672, .top = 352, .caption = "кОм"},
};

// The start texts of the two bounds match the start position 0 of their spinners. The resistance
// has no spinner and starts empty, so it holds no number until one is typed.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit5",
     .left = 640,
     .top = 312,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = true,
     .bind = Bind(&Controls::inputFrom)},
    {.name = "MaskEdit6",
     .left = 696,
     .top = 312,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = true,
     .bind = Bind(&Controls::inputTo)},
    {.name = "MaskEdit7",
     .left = 640,
     .top = 352,
     .width = 25,
     .height = 21,
     .text = "",
     .editable = true,
     .bind = Bind(&Controls::feedbackResistance)},
};

// The bounds step differently: UpDown33 moves by 2 up to 999, UpDown34 by 10 up to 200. From the
// start state, one step up of UpDown34 gives a range of 0 to 10 mV.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown33",
     .left = 665,
     .top = 312,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit5",
     .min = 0,
     .max = 999,
     .increment = 2,
     .position = 0},
    {.name = "UpDown34",
     .left = 721,
     .top = 312,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit6",
     .min = 0,
     .max = 200,
     .increment = 10,
     .position = 0},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image3",
     .left = 576,
     .top = 96,
     .width = 209,
     .height = 137,
     .resource = ":/schematics/Image3.svg",
     .accessibleName = "Схема антилогарифматора"},
};

constexpr SeriesDescription kSeries[] = {
    {.name = "Series4",
     .curveName = "Uвых(Uвх)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::characteristic)},
    {.name = "Series48",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {.name = "Chart4",
     .left = 8,
     .top = 4,
     .width = 561,
     .height = 489,
     .bottomTitle = "Uвх, мВ",
     .leftTitle = "Uвых, В",
     .series = kSeries,
     .options = {.logarithmicBottom = true, .leftLabelsSize = 37}},
};

constexpr const char* kTabOrder[] = {
    "Chart4", "MaskEdit5", "MaskEdit6", "MaskEdit7", "UpDown33", "UpDown34",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet6",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

AntilogAmpPage::AntilogAmpPage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<AntilogAmpPage> kWiring[] = {
      {"UpDown33", &AntilogAmpPage::CalcAntilogAmp},
      {"UpDown34", &AntilogAmpPage::CalcAntilogAmp},
      {"MaskEdit7", &AntilogAmpPage::CalcAntilogAmp},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<AntilogAmpPage>(this, context.Controls(), kWiring);
}

void AntilogAmpPage::CalcAntilogAmp() {
  lastRun_.Start();
  context_.RunRoutine("CalcAntilogAmp", [this] {
    const double Ufrom = FieldNumber(*controls_.inputFrom);
    const double Uto = FieldNumber(*controls_.inputTo);
    if (!AcceptsValue(*controls_.inputTo, Uto, Above(Ufrom), *controls_.inputFrom)) return;
    const ParsedReal R = ParseField(*controls_.feedbackResistance);
    if (!AcceptsNumber(*controls_.feedbackResistance, R)) return;
    if (!AcceptsPointCount(*controls_.inputTo, Uto - Ufrom, kAntilogAmpInputStep)) return;
    const AntilogAmpValues values = {Ufrom, Uto, R.value};
    lastRun_.Keep({values, AntilogAmpCurve(values, *controls_.characteristic)});
  });
  lastRun_.Finish(context_.LastOutcome());
}
