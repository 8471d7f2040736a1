#include "voltage_converter_page.h"

#include "circuits/voltage_converter_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

namespace {

using Controls = VoltageConverterPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label18", 408, 272, "Uп"},  {"Label17", 480, 272, "мВ"}, {"Label19", 536, 288, "Ко"},
    {"Label50", 648, 288, "Uc"},  {"Label51", 712, 288, "мВ"}, {"Label78", 408, 304, "R1"},
    {"Label82", 472, 304, "кОм"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit10", 432, 272, 33, 21, "0", false, Bind(&Controls::sweepLimit)},
    {"MaskEdit11", 560, 288, 49, 21, "100000", true, Bind(&Controls::openLoopGain)},
    {"MaskEdit27", 672, 288, 25, 21, "0", false, Bind(&Controls::inputAmplitude)},
    {"MaskEdit43", 432, 304, 25, 21, "2", false, Bind(&Controls::inputResistance)},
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
    {"Series6", "Uвых(Uвх)", kRedLine, Bind(&Controls::wideCharacteristic)},
    {"Series49", kHelperSeries, kUnusedPoints},
};
constexpr SeriesDescription kCharacteristicSeries[] = {
    {"Series9", "Uвых(Uвх)", kRedLine, Bind(&Controls::characteristic)},
    {"Series50", kHelperSeries, kUnusedPoints},
};
constexpr SeriesDescription kWaveformSeries[] = {
    {"Series20",
     "Uвх(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::input)},
    {"Series21",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0x0000FF},
     Bind(&Controls::output)},
    {"Series51", kHelperSeries, kUnusedPoints},
};

constexpr ChartDescription kCharts[] = {
    {"Chart6", 8, 4, 385, 261, "Uвх, мкВ", "Uвых, мкВ", kWideSeries},
    {"Chart9", 392, 4, 385, 261, "Uвх, мкВ", "Uвых, мкВ", kCharacteristicSeries},
    {"Chart16", 8, 264, 385, 241, "t, мкс", "U, мВ", kWaveformSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart6",     "MaskEdit10", "MaskEdit11", "Chart9",     "Chart16",
    "MaskEdit27", "UpDown14",   "UpDown29",   "MaskEdit43", "UpDown37",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet7", kLabels, kFields, kSpinners,
                                   kImages,     {},      kCharts, kTabOrder};

}  // namespace

VoltageConverterPage::VoltageConverterPage(PageContext& context)
    : CircuitPage(kPage), context_(context) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<VoltageConverterPage> kWiring[] = {
      {"MaskEdit10", &VoltageConverterPage::RecomputeCharacteristic},
      {"MaskEdit11", &VoltageConverterPage::RecomputeCharacteristic},
      {"UpDown29", &VoltageConverterPage::OnSweepLimitStepped},
      {"UpDown14", &VoltageConverterPage::RecomputeWaveforms},
      {"UpDown37", &VoltageConverterPage::RecomputeWaveforms},
  };
  AttachHandlers<VoltageConverterPage>(this, context.Controls(), kWiring);
}

// Writing the stepped number raises the field's change, which already recomputes; the handler
// then recomputes once more on the same texts.
void VoltageConverterPage::OnSweepLimitStepped(Arrow arrow) {
  StepFieldNumber(*controls_.sweepLimit, arrow, 100, context_.DecimalPoint());
  CalcVoltageConverter(Drawing::Characteristic);
}

void VoltageConverterPage::CalcVoltageConverter(Drawing drawing) {
  context_.RunRoutine("CalcVoltageConverter", [this, drawing] {
    const double Up = FieldNumber(*controls_.sweepLimit);
    const double Uc = FieldNumber(*controls_.inputAmplitude);
    const double R1 = FieldNumber(*controls_.inputResistance);
    const ParsedReal Ko = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, Ko, Above(99))) return;
    if (drawing == Drawing::Characteristic) {
      ConverterCharacteristic({Up, Ko.value}, *controls_.wideCharacteristic,
                              *controls_.characteristic);
    }
    if (drawing == Drawing::Waveforms) ConverterWaveforms({Uc, R1}, *controls_.input, *controls_.output);
  });
}
