/*
 * Builds the converter tab from constant tables and redraws either its transfer characteristics or
 * its waveforms, depending on which control changed. The sweep limit and gain fields, and the free
 * spinner beside the first, lead to Mode 0; the amplitude and R1 spinners lead to Mode 1. Both
 * modes meet in CalcVoltageConverter, which reads all four fields again, applies one check on the
 * gain and then fills two series. The two modes touch different series, so redrawing one set
 * leaves the other as it was.
 */
#include "voltage_converter_page.h"

#include "main_window.h"
#include "circuits/voltage_converter_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label18", 408, 272, "Uп"},  {"Label17", 480, 272, "мВ"}, {"Label19", 536, 288, "Ко"},
    {"Label50", 648, 288, "Uc"},  {"Label51", 712, 288, "мВ"}, {"Label78", 408, 304, "R1"},
    {"Label82", 472, 304, "кОм"},
};

// The start texts agree with the start positions of the spinners bound to these fields: MaskEdit43
// begins at 2, which is also the lowest value UpDown37 allows.
constexpr FieldDescription kFields[] = {
    {"MaskEdit10", 432, 272, 33, 21, "0", false},
    {"MaskEdit11", 560, 288, 49, 21, "100000", true},
    {"MaskEdit27", 672, 288, 25, 21, "0", false},
    {"MaskEdit43", 432, 304, 25, 21, "2", false},
};

// UpDown29 is free: its hidden position moves by 100 while its handler steps MaskEdit10.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown29", 465, 272, 16, 21, nullptr, 0, 9999, 100, 0},
    {"UpDown14", 697, 288, 15, 21, "MaskEdit27", 0, 999, 10, 0},
    {"UpDown37", 457, 304, 15, 21, "MaskEdit43", 2, 100, 1, 2},
};

constexpr ImageDescription kImages[] = {
    {"Image5", 392, 312, 393, 193, ":/schematics/Image5.svg"},
};

constexpr SeriesLook kRedLine = {.kind = SeriesKind::Line, .color = 0xFF0000};
constexpr SeriesLook kUnusedPoints = {.kind = SeriesKind::Point, .color = 0x00FF00};

constexpr SeriesDescription kWideSeries[] = {
    {"Series6", kRedLine},
    {"Series49", kUnusedPoints},
};
constexpr SeriesDescription kCharacteristicSeries[] = {
    {"Series9", kRedLine},
    {"Series50", kUnusedPoints},
};
constexpr SeriesDescription kWaveformSeries[] = {
    {"Series20", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series21", {.kind = SeriesKind::FastLine, .color = 0x0000FF}},
    {"Series51", kUnusedPoints},
};

// The characteristics have both axes in microvolts although the sweep limit is entered in
// millivolts, so the two differ by a factor of 1000.
constexpr ChartDescription kCharts[] = {
    {"Chart6", 8, 4, 385, 261, "Uвх, мкВ", "Uвых, мкВ", kWideSeries},
    {"Chart9", 392, 4, 385, 261, "Uвх, мкВ", "Uвых, мкВ", kCharacteristicSeries},
    {"Chart16", 8, 264, 385, 241, "t, мкс", "U, мВ", kWaveformSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart6",     "MaskEdit10", "MaskEdit11", "Chart9",     "Chart16",
    "MaskEdit27", "UpDown14",   "UpDown29",   "MaskEdit43", "UpDown37",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet7",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

VoltageConverterPage::VoltageConverterPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // The controls must exist before the lookups and the wiring below can find them by name.
  BuildPage(kPage, sheet, controls);
  MaskEdit10 = controls.Get<MaskEdit>("MaskEdit10");
  MaskEdit11 = controls.Get<MaskEdit>("MaskEdit11");
  MaskEdit27 = controls.Get<MaskEdit>("MaskEdit27");
  MaskEdit43 = controls.Get<MaskEdit>("MaskEdit43");
  Series6 = controls.GetSeries("Series6");
  Series9 = controls.GetSeries("Series9");
  Series20 = controls.GetSeries("Series20");
  Series21 = controls.GetSeries("Series21");

  // The first two entries react to a change of text, so typing redraws the characteristics without
  // a click. MaskEdit27 and MaskEdit43 have no such entry; their spinners' clicks redraw the
  // waveforms. UpDown29Click takes the arrow because it has to step the field itself.
  static constexpr EventWiring<VoltageConverterPage> kWiring[] = {
      {"MaskEdit10", "MaskEdit10Change", &VoltageConverterPage::RecomputeCharacteristic},
      {"MaskEdit11", "MaskEdit11Change", &VoltageConverterPage::RecomputeCharacteristic},
      {"UpDown29", "UpDown29Click", &VoltageConverterPage::UpDown29Click},
      {"UpDown14", "UpDown14Click", &VoltageConverterPage::RecomputeWaveforms},
      {"UpDown37", "UpDown37Click", &VoltageConverterPage::RecomputeWaveforms},
  };
  AttachHandlers<VoltageConverterPage>(this, controls, kWiring);
}

// Writing the stepped number raises MaskEdit10Change, which already recomputes; the handler then
// recomputes once more on the same texts.
void VoltageConverterPage::UpDown29Click(Arrow arrow) {
  StepFieldNumber(*MaskEdit10, arrow, 100);
  CalcVoltageConverter(0);
}

// Any Mode other than 0 or 1 reads and checks the fields but draws nothing.
void VoltageConverterPage::CalcVoltageConverter(int Mode) {
  form_.RunRoutine("CalcVoltageConverter", [this, Mode] {
    const double Up = ParseReal(MaskEdit10->Text().toStdString()).value;
    const double Uc = ParseReal(MaskEdit27->Text().toStdString()).value;
    const double R1 = ParseReal(MaskEdit43->Text().toStdString()).value;
    const ParsedReal Ko = ParseReal(MaskEdit11->Text().toStdString());
    // The gain must be a number above 99, and this holds for both modes, although only Mode 0
    // passes it on. While 100000 is being typed into an empty field, 1 and 10 stop here and leave
    // the old curves, and 100 is the first text that draws. The negated comparison also refuses
    // NaN.
    if (Ko.code != 0 || !(Ko.value > 99)) return;
    if (Mode == 0) ConverterCharacteristic({Up, Ko.value}, *Series6, *Series9);
    if (Mode == 1) ConverterWaveforms({Uc, R1}, *Series20, *Series21);
  });
}
