/*
 * Builds the amplitude modulator page from constant tables and recalculates its waveform and
 * spectrum when an input changes. The constructor creates the controls, looks them up by name and
 * only then attaches the handlers. Amplitude clicks and the scale button change their state and
 * call CalcAmModulator(0) themselves, while the other spinners and the cutoff field are wired to
 * Recompute. CalcAmModulator reads the fields, keeps accepted input in values_ and passes it with
 * AmScale to AmModulatorCurves.
 */
#include "am_modulator_page.h"

#include "Model.h"
#include "modulator_scales.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label54", 456, 337, "Uc1"}, {"Label56", 544, 337, "мВ"},    {"Label53", 456, 377, "Uc2"},
    {"Label59", 544, 377, "мВ"},  {"Label60", 616, 337, "F1"},    {"Label52", 680, 337, "кГц"},
    {"Label61", 616, 377, "F2"},  {"Label55", 680, 377, "кГц"},   {"Label58", 424, 417, "-Uзи.отс"},
    {"Label57", 528, 417, "мВ"},  {"Label64", 592, 417, "Gмакс"}, {"Label65", 680, 417, "мСм"},
    {"Label66", 624, 457, "R"},   {"Label67", 680, 457, "кОм"},
};

// MaskEdit33, the cutoff voltage, starts empty, and CalcAmModulator refuses anything but a number
// above zero there, so nothing is drawn until it is filled in.
constexpr FieldDescription kFields[] = {
    {"MaskEdit28", 488, 336, 41, 21, "0", false}, {"MaskEdit29", 488, 376, 41, 21, "0", false},
    {"MaskEdit30", 640, 336, 25, 21, "1", false}, {"MaskEdit31", 640, 376, 25, 21, "1", false},
    {"MaskEdit33", 488, 416, 33, 21, "", true},   {"MaskEdit34", 640, 416, 25, 21, "1", false},
    {"MaskEdit35", 640, 456, 25, 21, "1", false},
};

// UpDown15 and UpDown16 are free: their handlers step the amplitude fields by 100 and 10 mV.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown15", 529, 336, 16, 21, nullptr, 0, 9999, 1, 0},
    {"UpDown16", 529, 376, 16, 21, nullptr, 0, 9999, 1, 0},
    {"UpDown18", 665, 336, 15, 21, "MaskEdit30", 1, 999, 1, 1},
    {"UpDown19", 665, 376, 15, 21, "MaskEdit31", 1, 999, 1, 1},
    {"UpDown20", 665, 416, 15, 21, "MaskEdit34", 1, 100, 1, 1},
    {"UpDown21", 665, 456, 15, 21, "MaskEdit35", 1, 100, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image10", 96, 320, 273, 185, ":/schematics/Image10.svg"},
};

constexpr ButtonDescription kButtons[] = {
    {"BitBtn2", 472, 456, 73, 33, "Масштаб", 13},
};

// Series43 here and Series26 on the spectrum are point series that CalcAmModulator never writes;
// it fills only the line series.
constexpr SeriesDescription kTimeSeries[] = {
    {"Series22", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series43", {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
constexpr SeriesDescription kSpectrumSeries[] = {
    {"Series23", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series24", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series25", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series26", {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

// Chart17 spans columns 0 to 464 and Chart18 starts at 464, so the two charts overlap by one
// pixel.
constexpr ChartDescription kCharts[] = {
    {"Chart17", 0, 0, 465, 321, "t, мкс", "Uвых, В", kTimeSeries},
    {"Chart18",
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
    "Chart17",    "Chart18",  "MaskEdit28", "MaskEdit29", "MaskEdit30", "MaskEdit31",
    "UpDown16",   "UpDown18", "UpDown19",   "MaskEdit33", "MaskEdit34", "UpDown20",
    "MaskEdit35", "UpDown21", "UpDown15",   "BitBtn2",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet10",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .buttons = kButtons,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

// Drops the parse code, so text that fails to parse is not reported here. The cutoff goes through
// ParseReal directly because its code has to be checked.
double FieldNumber(const MaskEdit* field) {
  return ParseReal(field->Text().toStdString()).value;
}

}  // namespace

AmModulatorPage::AmModulatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // Has to come before the lookups below, which find the controls it creates by name.
  BuildPage(kPage, sheet, controls);
  MaskEdit28 = controls.Get<MaskEdit>("MaskEdit28");
  MaskEdit29 = controls.Get<MaskEdit>("MaskEdit29");
  MaskEdit30 = controls.Get<MaskEdit>("MaskEdit30");
  MaskEdit31 = controls.Get<MaskEdit>("MaskEdit31");
  MaskEdit33 = controls.Get<MaskEdit>("MaskEdit33");
  MaskEdit34 = controls.Get<MaskEdit>("MaskEdit34");
  MaskEdit35 = controls.Get<MaskEdit>("MaskEdit35");
  Series22 = controls.GetSeries("Series22");
  Series23 = controls.GetSeries("Series23");
  Series24 = controls.GetSeries("Series24");
  Series25 = controls.GetSeries("Series25");

  static constexpr EventWiring<AmModulatorPage> kWiring[] = {
      {"UpDown15", "UpDown15Click", &AmModulatorPage::UpDown15Click},
      {"UpDown16", "UpDown16Click", &AmModulatorPage::UpDown16Click},
      {"UpDown18", "UpDown18Click", &AmModulatorPage::Recompute},
      {"UpDown19", "UpDown19Click", &AmModulatorPage::Recompute},
      {"UpDown20", "UpDown20Click", &AmModulatorPage::Recompute},
      {"UpDown21", "UpDown21Click", &AmModulatorPage::Recompute},
      {"MaskEdit33", "MaskEdit33Change", &AmModulatorPage::Recompute},
      {"BitBtn2", "BitBtn2Click", &AmModulatorPage::BitBtn2Click},
      {"Chart17", "amod2", &AmModulatorPage::amod2},
  };
  // Attached last, so no handler can run before the field and series pointers it uses are set.
  AttachHandlers<AmModulatorPage>(this, controls, kWiring);
}

void AmModulatorPage::UpDown15Click(Arrow arrow) {
  // UpDown15 is linked to no field, so the handler itself writes the new amplitude before
  // recalculating.
  StepFieldNumber(*MaskEdit28, arrow, 100);
  CalcAmModulator(0);
}

void AmModulatorPage::UpDown16Click(Arrow arrow) {
  StepFieldNumber(*MaskEdit29, arrow, 10);
  CalcAmModulator(0);
}

void AmModulatorPage::BitBtn2Click(Arrow) {
  // Switches between 1 and 2; a value other than 1 goes back to 1.
  AmScale = AmScale == 1 ? 2 : 1;
  CalcAmModulator(0);
}

// Returns true only when the cutoff was accepted and RunRoutine reported a clean run. Mode 1
// checks the input and stores it in values_ without redrawing; other modes fill the series too.
bool AmModulatorPage::CalcAmModulator(int Mode) {
  bool checked = false;
  // checked is captured by reference because the lambda's early returns cannot pass a result out
  // through RunRoutine.
  const bool clean = form_.RunRoutine("CalcAmModulator", [this, Mode, &checked] {
    const double Uc1 = FieldNumber(MaskEdit28);
    const double Uc2 = FieldNumber(MaskEdit29);
    const double F1 = FieldNumber(MaskEdit30);
    const double F2 = FieldNumber(MaskEdit31);
    const double Gmax = FieldNumber(MaskEdit34);
    const double R = FieldNumber(MaskEdit35);
    const ParsedReal Uoff = ParseReal(MaskEdit33->Text().toStdString());
    // The label already carries the minus sign, so the cutoff is entered as a positive magnitude:
    // 500 stands for -500 mV. The negated comparison turns away NaN along with zero and negatives,
    // and values_ and the curves then stay as they were.
    if (Uoff.code != 0 || !(Uoff.value > 0)) return;
    values_ = {Uc1, Uc2, F1, F2, Gmax, R, Uoff.value};
    checked = true;
    if (Mode == 1) return;
    AmModulatorCurves(values_, AmScale, *Series22, *Series23, *Series24, *Series25);
  });
  return checked && clean;
}
