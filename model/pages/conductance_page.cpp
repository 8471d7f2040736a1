#include "conductance_page.h"

#include "circuits/conductance_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = ConductancePage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label21", 544, 328, "Gмакс"}, {"Label23", 632, 328, "мСм"},    {"Label29", 544, 368, "-Uзи"},
    {"Label24", 632, 368, "В"},     {"Label25", 544, 408, "G(Uзи)"}, {"Label26", 632, 408, "мСм"},
    {"Label22", 576, 440, "R"},     {"Label28", 632, 440, "кОм"},    {"Label27", 568, 472, "Ko"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit12", 592, 328, 25, 21, "1", false, Bind(&Controls::maximumConductance)},
    {"MaskEdit13", 592, 368, 25, 21, "1", false, Bind(&Controls::gateVoltage)},
    {"MaskEdit14", 592, 408, 25, 21, "1", false, Bind(&Controls::operatingConductance)},
    {"MaskEdit16", 592, 440, 25, 21, "1", false, Bind(&Controls::feedbackResistance)},
    {"MaskEdit15", 592, 472, 49, 21, "100000", true, Bind(&Controls::openLoopGain)},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown30", 617, 328, 15, 21, "MaskEdit12", 1, 999, 1, 1},
    {"UpDown35", 617, 368, 16, 21, "MaskEdit13", 1, 999, 1, 1},
    {"UpDown36", 617, 408, 15, 21, "MaskEdit14", 1, 999, 1, 1},
    {"UpDown13", 617, 440, 15, 21, "MaskEdit16", 1, 999, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image6", 48, 336, 337, 153, ":/schematics/Image6.svg"},
};

// Small black dots that mark points without pushing the axes out for their size.
constexpr SeriesLook kMarkedPoints = {.kind = SeriesKind::Point,
                                      .color = 0x00FF00,
                                      .marker = MarkerShape::Circle,
                                      .markerWidth = 3,
                                      .markerHeight = 3,
                                      .markerFilledBlack = true,
                                      .widensRangesForMarkers = false};

constexpr SeriesDescription kConductanceSeries[] = {
    {"Series7",
     "G(Uзи)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::characteristic)},
    {"Series10",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0x0000FF},
     Bind(&Controls::operatingLines)},
    {"Series11",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0x0000FF},
     Bind(&Controls::halfLines)},
    {"Series37", kHelperSeries, kMarkedPoints, Bind(&Controls::markedPoints)},
};
constexpr SeriesDescription kResponseSeries[] = {
    {"Series8",
     "K(F)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::response)},
    {"Series32",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0x0000FF},
     Bind(&Controls::cutoffLines)},
    {"Series33", kHelperSeries, kMarkedPoints, Bind(&Controls::cutoffMarker)},
    {"Series46",
     kHelperSeries,
     {.kind = SeriesKind::Line, .color = 0xFFFF00, .lineVisible = false},
     Bind(&Controls::responseRangePoint)},
};

constexpr ChartDescription kCharts[] = {
    {"Chart7", 0, 0, 393, 325, "Uзи, В", "G, мСм", kConductanceSeries},
    {"Chart8",
     392,
     0,
     393,
     325,
     "F, кГц",
     "K, дБ",
     kResponseSeries,
     {.logarithmicBottom = true, .bottomMinimum = 1}},
};

constexpr const char* kTabOrder[] = {
    "Chart7",   "MaskEdit12", "MaskEdit13", "MaskEdit14", "MaskEdit15", "MaskEdit16",
    "UpDown13", "UpDown30",   "UpDown35",   "UpDown36",   "Chart8",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet9", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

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
  AttachHandlers<ConductancePage>(this, context.Controls(), kWiring);
}

void ConductancePage::CalcConductance() {
  context_.RunRoutine("CalcConductance", [this] {
    const double G = FieldNumber(*controls_.operatingConductance);
    const double Ug = FieldNumber(*controls_.gateVoltage);
    const double Gmax = FieldNumber(*controls_.maximumConductance);
    if (!AcceptsValue(*controls_.maximumConductance, Gmax, Above(G))) return;
    const ParsedReal Ko = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, Ko, Above(0))) return;
    const double R = FieldNumber(*controls_.feedbackResistance);
    const Controls& c = controls_;
    ConductanceCurves({Gmax, Ug, G, R, Ko.value},
                      {*c.characteristic, *c.response, *c.operatingLines, *c.halfLines,
                       *c.markedPoints, *c.cutoffLines, *c.cutoffMarker, *c.responseRangePoint});
  });
}
