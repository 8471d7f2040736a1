#include "conductance_page.h"

#include "circuits/conductance_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = ConductancePage::Controls;

// The caption carries the minus sign of the gate voltage, so 1 in the field means a gate at -1 V.
// Conductance in mS times resistance in kOhm has no dimension: G = 2 mS and R = 10 kOhm give an
// ideal inverting stage a gain of 20 in magnitude, about 26 dB.
constexpr LabelDescription kLabels[] = {
    {.name = "Label21", .left = 544, .top = 328, .caption = "Gмакс"},
    {.name = "Label23", .left = 632, .top = 328, .caption = "мСм"},
    {.name = "Label29", .left = 544, .top = 368, .caption = "-Uзи"},
    {.name = "Label24", .left = 632, .top = 368, .caption = "В"},
    {.name = "Label25", .left = 544, .top = 408, .caption = "G(Uзи)"},
    {.name = "Label26", .left = 632, .top = 408, .caption = "мСм"},
    {.name = "Label22", .left = 576, .top = 440, .caption = "R"},
    {.name = "Label28", .left = 632, .top = 440, .caption = "кОм"},
    {.name = "Label27", .left = 568, .top = 472, .caption = "Ko"},
};

// Gmax and G both start at 1, right on the boundary of the check in CalcConductance that wants
// Gmax above G. The open-loop gain is the only field open to typing.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit12",
     .left = 592,
     .top = 328,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::maximumConductance)},
    {.name = "MaskEdit13",
     .left = 592,
     .top = 368,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::gateVoltage)},
    {.name = "MaskEdit14",
     .left = 592,
     .top = 408,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::operatingConductance)},
    {.name = "MaskEdit16",
     .left = 592,
     .top = 440,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::feedbackResistance)},
    {.name = "MaskEdit15",
     .left = 592,
     .top = 472,
     .width = 49,
     .height = 21,
     .text = "100000",
     .editable = true,
     .bind = Bind(&Controls::openLoopGain)},
};

// The spinners for Gmax and G have the same range, 1 to 999, and know nothing of each other, so
// clicks alone can bring G past Gmax. CalcConductance has to catch that case.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown30",
     .left = 617,
     .top = 328,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit12",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown35",
     .left = 617,
     .top = 368,
     .width = 16,
     .height = 21,
     .associate = "MaskEdit13",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown36",
     .left = 617,
     .top = 408,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit14",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown13",
     .left = 617,
     .top = 440,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit16",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image6",
     .left = 48,
     .top = 336,
     .width = 337,
     .height = 153,
     .resource = ":/schematics/Image6.svg",
     .accessibleName = "Схема преобразователя проводимости"},
};

// Small black dots that mark points without pushing the axes out for their size.
constexpr SeriesLook kMarkedPoints = {.kind = SeriesKind::Point,
                                      .color = 0x00FF00,
                                      .marker = MarkerShape::Circle,
                                      .markerWidth = 3,
                                      .markerHeight = 3,
                                      .markerFilledBlack = true,
                                      .widensRangesForMarkers = false};

// The operating lines, the half lines and the dots are helpers to the characteristic, each bound
// so that ConductanceCurves can refill them together with it. If one were left out of a run, it
// would still mark the previous operating point.
constexpr SeriesDescription kConductanceSeries[] = {
    {.name = "Series7",
     .curveName = "G(Uзи)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::characteristic)},
    {.name = "Series10",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0x0000FF},
     .bind = Bind(&Controls::operatingLines)},
    {.name = "Series11",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0x0000FF},
     .bind = Bind(&Controls::halfLines)},
    {.name = "Series37",
     .curveName = kHelperSeries,
     .look = kMarkedPoints,
     .bind = Bind(&Controls::markedPoints)},
};
// Series46 has its line hidden, so what it adds is the reach of its point over the axes and not a
// visible mark. The cutoff marker shares kMarkedPoints with Series37 on the other chart, so a
// change of that look shows on both.
constexpr SeriesDescription kResponseSeries[] = {
    {.name = "Series8",
     .curveName = "K(F)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::response)},
    {.name = "Series32",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0x0000FF},
     .bind = Bind(&Controls::cutoffLines)},
    {.name = "Series33",
     .curveName = kHelperSeries,
     .look = kMarkedPoints,
     .bind = Bind(&Controls::cutoffMarker)},
    {.name = "Series46",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Line, .color = 0xFFFF00, .lineVisible = false},
     .bind = Bind(&Controls::responseRangePoint)},
};

// A logarithmic axis has no place for zero, so the frequency axis of Chart8 is given a minimum of
// 1 kHz. Response points below that lie off the chart.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart7",
     .left = 0,
     .top = 0,
     .width = 393,
     .height = 325,
     .bottomTitle = "Uзи, В",
     .leftTitle = "G, мСм",
     .series = kConductanceSeries},
    {.name = "Chart8",
     .left = 392,
     .top = 0,
     .width = 393,
     .height = 325,
     .bottomTitle = "F, кГц",
     .leftTitle = "K, дБ",
     .series = kResponseSeries,
     .options = {.logarithmicBottom = true, .bottomMinimum = 1}},
};

// Covers both charts and each field and spinner of the page; labels and images take no focus and
// are not listed.
constexpr const char* kTabOrder[] = {
    "Chart7",   "MaskEdit12", "MaskEdit13", "MaskEdit14", "MaskEdit15", "MaskEdit16",
    "UpDown13", "UpDown30",   "UpDown35",   "UpDown36",   "Chart8",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet9",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

ConductancePage::ConductancePage(PageContext& context) : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<ConductancePage> kWiring[] = {
      {"UpDown30", &ConductancePage::CalcConductance},
      {"UpDown35", &ConductancePage::CalcConductance},
      {"UpDown36", &ConductancePage::CalcConductance},
      {"UpDown13", &ConductancePage::CalcConductance},
      {"MaskEdit16", &ConductancePage::CalcConductance},
      {"MaskEdit15", &ConductancePage::CalcConductance},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<ConductancePage>(this, context.Controls(), kWiring);
}

void ConductancePage::CalcConductance() {
  lastRun_.Start();
  context_.RunRoutine("CalcConductance", [this] {
    const double G = FieldNumber(*controls_.operatingConductance);
    const double Ug = FieldNumber(*controls_.gateVoltage);
    const double Gmax = FieldNumber(*controls_.maximumConductance);
    if (!AcceptsValue(*controls_.maximumConductance, Gmax, Above(G),
                      *controls_.operatingConductance))
      return;
    const ParsedReal Ko = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, Ko, Above(0))) return;
    const double R = FieldNumber(*controls_.feedbackResistance);
    const Controls& c = controls_;
    const ConductanceValues values = {Gmax, Ug, G, R, Ko.value};
    const ConductanceWorking working = ConductanceCurves(
        values, {*c.characteristic, *c.response, *c.operatingLines, *c.halfLines, *c.markedPoints,
                 *c.cutoffLines, *c.cutoffMarker, *c.responseRangePoint});
    lastRun_.Keep({values, working});
  });
  lastRun_.Finish(context_.LastOutcome());
}
