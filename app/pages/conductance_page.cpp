/*
 * Describes one circuit page as constant tables, builds it from them and redraws its two charts
 * from five text fields. The constructor builds the controls, looks them up by name and wires
 * spinner clicks and two field changes to one handler. CalcConductance parses the fields inside a
 * guarded routine, checks them and hands the numbers and eight series to ConductanceCurves, which
 * does the computing. A rejected input returns before that call, so the series keep their earlier
 * points.
 */
#include "conductance_page.h"

#include "main_window.h"
#include "circuits/conductance_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

// Conductances are entered in mS and the resistance in kOhm, so their product has no unit: 2 mS
// with 5 kOhm gives 10. The minus sign stands in the label of the gate voltage, so its field holds
// a magnitude.
constexpr LabelDescription kLabels[] = {
    {"Label21", 544, 328, "Gмакс"}, {"Label23", 632, 328, "мСм"},    {"Label29", 544, 368, "-Uзи"},
    {"Label24", 632, 368, "В"},     {"Label25", 544, 408, "G(Uзи)"}, {"Label26", 632, 408, "мСм"},
    {"Label22", 576, 440, "R"},     {"Label28", 632, 440, "кОм"},    {"Label27", 568, 472, "Ko"},
};

// MaskEdit15 is the one field here without a spinner; its value is typed in.
constexpr FieldDescription kFields[] = {
    {"MaskEdit12", 592, 328, 25, 21, "1", false},     {"MaskEdit13", 592, 368, 25, 21, "1", false},
    {"MaskEdit14", 592, 408, 25, 21, "1", false},     {"MaskEdit16", 592, 440, 25, 21, "1", false},
    {"MaskEdit15", 592, 472, 49, 21, "100000", true},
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
    {"Series7", {.kind = SeriesKind::Line, .color = 0xFF0000}},
    {"Series10", {.kind = SeriesKind::Line, .color = 0x0000FF}},
    {"Series11", {.kind = SeriesKind::Line, .color = 0x0000FF}},
    {"Series37", kMarkedPoints},
};
constexpr SeriesDescription kResponseSeries[] = {
    {"Series8", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series32", {.kind = SeriesKind::FastLine, .color = 0x0000FF}},
    {"Series33", kMarkedPoints},
    {"Series46", {.kind = SeriesKind::FastLine, .color = 0xFFFF00, .lineVisible = false}},
};

// The charts share a one-pixel column: the first spans 0 to 393 and the second starts at 392. The
// second has a logarithmic bottom axis, which can show positive frequencies only.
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

// MaskEdit15 comes before MaskEdit16 although it sits below it on the page (top 472 against 440).
// The names must match those in the tables above.
constexpr const char* kTabOrder[] = {
    "Chart7",   "MaskEdit12", "MaskEdit13", "MaskEdit14", "MaskEdit15", "MaskEdit16",
    "UpDown13", "UpDown30",   "UpDown35",   "UpDown36",   "Chart8",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet9",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

ConductancePage::ConductancePage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // Building comes first because the lookups below find by name the controls it creates.
  BuildPage(kPage, sheet, controls);
  MaskEdit12 = controls.Get<MaskEdit>("MaskEdit12");
  MaskEdit13 = controls.Get<MaskEdit>("MaskEdit13");
  MaskEdit14 = controls.Get<MaskEdit>("MaskEdit14");
  MaskEdit15 = controls.Get<MaskEdit>("MaskEdit15");
  MaskEdit16 = controls.Get<MaskEdit>("MaskEdit16");
  Series7 = controls.GetSeries("Series7");
  Series8 = controls.GetSeries("Series8");
  Series10 = controls.GetSeries("Series10");
  Series11 = controls.GetSeries("Series11");
  Series37 = controls.GetSeries("Series37");
  Series32 = controls.GetSeries("Series32");
  Series33 = controls.GetSeries("Series33");
  Series46 = controls.GetSeries("Series46");

  // UpDown13 writes MaskEdit16, and both have an entry, so one click on that spinner can run the
  // handler twice.
  static constexpr EventWiring<ConductancePage> kWiring[] = {
      {"UpDown30", "UpDown30Click", &ConductancePage::Recompute},
      {"UpDown35", "UpDown35Click", &ConductancePage::Recompute},
      {"UpDown36", "UpDown36Click", &ConductancePage::Recompute},
      {"UpDown13", "UpDown13Click", &ConductancePage::Recompute},
      {"MaskEdit16", "MaskEdit16Change", &ConductancePage::Recompute},
      {"MaskEdit15", "MaskEdit15Change", &ConductancePage::Recompute},
  };
  AttachHandlers<ConductancePage>(this, controls, kWiring);
}

void ConductancePage::CalcConductance() {
  form_.RunRoutine("CalcConductance", [this] {
    const double G = ParseReal(MaskEdit14->Text().toStdString()).value;
    const double Ug = ParseReal(MaskEdit13->Text().toStdString()).value;
    const double Gmax = ParseReal(MaskEdit12->Text().toStdString()).value;
    // The maximum must be strictly above the operating value. The starting texts are both 1, so
    // nothing is drawn until one of them changes. The negated form also turns away a NaN.
    if (!(Gmax > G)) return;
    const ParsedReal Ko = ParseReal(MaskEdit15->Text().toStdString());
    // The gain must parse and be positive; 0 or a malformed text ends the run here.
    if (Ko.code != 0 || !(Ko.value > 0)) return;
    const double R = ParseReal(MaskEdit16->Text().toStdString()).value;
    // Both lists are matched by position, and the series are not in number order. Swapping two of
    // them would still compile and draw the wrong curve.
    ConductanceCurves({Gmax, Ug, G, R, Ko.value}, {*Series7, *Series8, *Series10, *Series11,
                                                   *Series37, *Series32, *Series33, *Series46});
  });
}
