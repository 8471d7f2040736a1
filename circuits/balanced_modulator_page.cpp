/*
 * Builds the balanced modulator page and redraws its waveform and three spectral lines from the
 * entered values. The constructor creates the controls, resolves them by name and attaches the
 * handlers in that order. Handlers for the amplitudes, R1 and the scale update their state first
 * and then call CalcBalancedModulator(0); the remaining spinners and the cutoff field are wired to
 * Recompute. The calculation stores accepted input in values_ and draws it at the current BmScale.
 */
#include "balanced_modulator_page.h"

#include "Model.h"
#include "modulator_scales.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label62", 488, 337, "Uc1"}, {"Label76", 576, 337, "мВ"},  {"Label63", 488, 377, "Uc2"},
    {"Label70", 576, 377, "мВ"},  {"Label72", 640, 337, "F1"},  {"Label74", 704, 337, "кГц"},
    {"Label73", 640, 377, "F2"},  {"Label77", 704, 377, "кГц"}, {"Label68", 456, 417, "-Uзи.отс"},
    {"Label71", 560, 417, "мВ"},  {"Label75", 640, 417, "R1"},  {"Label79", 728, 417, "Ом"},
    {"Label80", 632, 457, "Rос"}, {"Label81", 704, 457, "кОм"},
};

// MaskEdit40 holds R1 in ohms and MaskEdit41 holds Rос in kilohms; the calculation brings them to
// one unit. MaskEdit37 starts empty, which blocks drawing until a cutoff is entered.
constexpr FieldDescription kFields[] = {
    {"MaskEdit32", 520, 336, 41, 21, "0", false}, {"MaskEdit36", 520, 376, 41, 21, "0", false},
    {"MaskEdit38", 664, 336, 25, 21, "1", false}, {"MaskEdit39", 664, 376, 25, 21, "1", false},
    {"MaskEdit37", 520, 416, 33, 21, "", true},   {"MaskEdit40", 664, 416, 49, 21, "100", false},
    {"MaskEdit41", 664, 456, 25, 21, "1", false},
};

// UpDown25, UpDown26 and UpDown23 are free: their handlers step the amplitude fields by 100 and
// 10 mV and R1 on its own grid. UpDown23 starts one above Min, so its first down click still runs.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown25", 561, 336, 16, 21, nullptr, 0, 9999, 1, 0},
    {"UpDown26", 561, 376, 16, 21, nullptr, 0, 9999, 1, 0},
    {"UpDown17", 689, 336, 15, 21, "MaskEdit38", 1, 999, 1, 1},
    {"UpDown22", 689, 376, 15, 21, "MaskEdit39", 1, 999, 1, 1},
    {"UpDown23", 713, 416, 16, 21, nullptr, 0, 10000, 1, 1},
    {"UpDown24", 689, 456, 16, 21, "MaskEdit41", 1, 100, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image11", 32, 320, 393, 185, ":/schematics/Image11.svg"},
};

constexpr ButtonDescription kButtons[] = {
    {"BitBtn1", 504, 456, 73, 33, "Масштаб", 13},
};

// Series44 and, on the spectrum, Series39 are point series the calculation leaves alone.
constexpr SeriesDescription kTimeSeries[] = {
    {"Series28", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series44",
     {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 5, .markerHeight = 5}},
};
// Each spectral line has a series of its own, so BalancedModulatorCurves receives three separate
// outputs for this chart.
constexpr SeriesDescription kSpectrumSeries[] = {
    {"Series29", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series30", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series38", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series39", {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart19", 0, 0, 465, 321, "t, мкс", "Uвых, В", kTimeSeries, {.titleFrameVisible = true}},
    {"Chart20",
     464,
     0,
     313,
     321,
     "F, кГц",
     "U, В",
     kSpectrumSeries,
     {.panning = Panning::VerticalOnly,
      .marginTopPercent = 5,
      .borderWidth = 2,
      .leftLabelsSize = 35,
      .titleFrameVisible = true,
      .bottomGridVisible = false}},
};

constexpr const char* kTabOrder[] = {
    "Chart19",    "Chart20",    "MaskEdit32", "MaskEdit36", "MaskEdit38", "MaskEdit39",
    "MaskEdit41", "MaskEdit40", "MaskEdit37", "UpDown25",   "UpDown26",   "UpDown17",
    "UpDown22",   "UpDown23",   "UpDown24",   "BitBtn1",
};

// Ties the tables to one sheet. The control names in them must match the strings the constructor
// looks up and wires, because nothing else connects the two.
constexpr PageDescription kPage = {
    .sheet = "TabSheet11",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .buttons = kButtons,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

// Returns the value without its parse code, so a caller that must tell a bad entry from a number
// has to use ParseReal itself, as the cutoff check does.
double FieldNumber(const MaskEdit* field) {
  return ParseReal(field->Text().toStdString()).value;
}

}  // namespace

BalancedModulatorPage::BalancedModulatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // Creates the controls that the lookups below resolve by name, so it cannot move down.
  BuildPage(kPage, sheet, controls);
  MaskEdit32 = controls.Get<MaskEdit>("MaskEdit32");
  MaskEdit36 = controls.Get<MaskEdit>("MaskEdit36");
  MaskEdit37 = controls.Get<MaskEdit>("MaskEdit37");
  MaskEdit38 = controls.Get<MaskEdit>("MaskEdit38");
  MaskEdit39 = controls.Get<MaskEdit>("MaskEdit39");
  MaskEdit40 = controls.Get<MaskEdit>("MaskEdit40");
  MaskEdit41 = controls.Get<MaskEdit>("MaskEdit41");
  Series28 = controls.GetSeries("Series28");
  Series29 = controls.GetSeries("Series29");
  Series30 = controls.GetSeries("Series30");
  Series38 = controls.GetSeries("Series38");

  // The three spinners without a linked field get handlers of their own, since each has to write
  // its field; the linked ones only need a recalculation. The table is static constexpr and so
  // outlives the constructor.
  static constexpr EventWiring<BalancedModulatorPage> kWiring[] = {
      {"UpDown25", "UpDown25Click", &BalancedModulatorPage::UpDown25Click},
      {"UpDown26", "UpDown26Click", &BalancedModulatorPage::UpDown26Click},
      {"UpDown23", "UpDown23Click", &BalancedModulatorPage::UpDown23Click},
      {"UpDown17", "UpDown17Click", &BalancedModulatorPage::Recompute},
      {"UpDown22", "UpDown22Click", &BalancedModulatorPage::Recompute},
      {"UpDown24", "UpDown24Click", &BalancedModulatorPage::Recompute},
      {"MaskEdit37", "MaskEdit37Change", &BalancedModulatorPage::Recompute},
      {"BitBtn1", "BitBtn1Click", &BalancedModulatorPage::BitBtn1Click},
      {"Chart19", "bmod2", &BalancedModulatorPage::bmod2},
  };
  AttachHandlers<BalancedModulatorPage>(this, controls, kWiring);
}

void BalancedModulatorPage::UpDown25Click(Arrow arrow) {
  // The step of 100 mV is set here, not by the spinner's increment of 1; UpDown26 steps its field
  // by 10 in the same way.
  StepFieldNumber(*MaskEdit32, arrow, 100);
  CalcBalancedModulator(0);
}

void BalancedModulatorPage::UpDown26Click(Arrow arrow) {
  StepFieldNumber(*MaskEdit36, arrow, 10);
  CalcBalancedModulator(0);
}

// R1 keeps to its own grid whatever the spinner's hidden position; at either end of the grid the
// handler writes the same text and still recomputes.
void BalancedModulatorPage::UpDown23Click(Arrow arrow) {
  // The next value is worked out from the text in the field, not from the spinner's position, so
  // the field stays the only source of R1.
  const double R1 = SteppedR1(FieldNumber(MaskEdit40), arrow);
  MaskEdit40->SetText(QString::fromStdString(RealToText(R1)));
  CalcBalancedModulator(0);
}

void BalancedModulatorPage::BitBtn1Click(Arrow) {
  // The scale has two states, 1 and 2, and changes before the calculation so that the redraw
  // already uses it.
  BmScale = BmScale == 1 ? 2 : 1;
  CalcBalancedModulator(0);
}

// With Mode 1 the input is only checked and stored, and the series keep their points. The result
// is true when the cutoff passed and RunRoutine found the run clean.
bool BalancedModulatorPage::CalcBalancedModulator(int Mode) {
  bool checked = false;
  const bool clean = form_.RunRoutine("CalcBalancedModulator", [this, Mode, &checked] {
    const double Uc1 = FieldNumber(MaskEdit32);
    const double Uc2 = FieldNumber(MaskEdit36);
    const double F1 = FieldNumber(MaskEdit38);
    const double F2 = FieldNumber(MaskEdit39);
    const double R1 = FieldNumber(MaskEdit40);
    const double Roc = FieldNumber(MaskEdit41);
    const ParsedReal Uoff = ParseReal(MaskEdit37->Text().toStdString());
    // A cutoff that fails to parse, or is zero, negative or NaN, ends the run before values_
    // changes, so the last accepted values and their curves survive. checked stays false and the
    // caller gets false.
    if (Uoff.code != 0 || !(Uoff.value > 0)) return;
    // Converts ohms to kilohms to match Rос: the initial 100 becomes 0.1.
    const double R1k = R1 * 0.001;
    values_ = {Uc1, Uc2, F1, F2, R1k, Roc, Uoff.value};
    checked = true;
    if (Mode == 1) return;
    BalancedModulatorCurves(values_, BmScale, *Series28, *Series29, *Series30, *Series38);
  });
  return checked && clean;
}
