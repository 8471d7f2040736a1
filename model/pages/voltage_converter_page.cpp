#include "voltage_converter_page.h"

#include "circuits/voltage_converter_model.h"
#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = VoltageConverterPage::Controls;

constexpr LabelDescription kLabels[] = {
    {.name = "Label18", .left = 408, .top = 272, .caption = "Uп"},
    {.name = "Label17", .left = 480, .top = 272, .caption = "мВ"},
    {.name = "Label19", .left = 536, .top = 288, .caption = "Ко"},
    {.name = "Label50", .left = 648, .top = 288, .caption = "Uc"},
    {.name = "Label51", .left = 712, .top = 288, .caption = "мВ"},
    {.name = "Label78", .left = 408, .top = 304, .caption = "R1"},
    {.name = "Label82", .left = 472, .top = 304, .caption = "кОм"},
};

// Only the open-loop gain can be typed, and it has no spinner; its text therefore needs the number
// and range check in CalcVoltageConverter. The starting 100000 passes that check.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit10",
     .left = 432,
     .top = 272,
     .width = 33,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::sweepLimit)},
    {.name = "MaskEdit11",
     .left = 560,
     .top = 288,
     .width = 49,
     .height = 21,
     .text = "100000",
     .editable = true,
     .bind = Bind(&Controls::openLoopGain)},
    {.name = "MaskEdit27",
     .left = 672,
     .top = 288,
     .width = 25,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::inputAmplitude)},
    {.name = "MaskEdit43",
     .left = 432,
     .top = 304,
     .width = 25,
     .height = 21,
     .text = "2",
     .editable = false,
     .bind = Bind(&Controls::inputResistance)},
};

// UpDown29 is free: its hidden position moves by 100 while its handler steps MaskEdit10.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown29",
     .left = 465,
     .top = 272,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 9999,
     .increment = 100,
     .position = 0},
    {.name = "UpDown14",
     .left = 697,
     .top = 288,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit27",
     .min = 0,
     .max = 999,
     .increment = 10,
     .position = 0},
    {.name = "UpDown37",
     .left = 457,
     .top = 304,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit43",
     .min = 2,
     .max = 100,
     .increment = 1,
     .position = 2},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image5",
     .left = 392,
     .top = 312,
     .width = 393,
     .height = 193,
     .resource = ":/schematics/Image5.svg",
     .accessibleName = "Схема преобразователя напряжения"},
};

// Shared by the two characteristics, so a change here alters both charts; the waveforms spell out
// their own looks. Colours are written as 0xRRGGBB.
constexpr SeriesLook kRedLine = {.kind = SeriesKind::Line, .color = 0xFF0000};
// For the helper series of all three charts, which have no bind and so are never filled by this
// page's routine.
constexpr SeriesLook kUnusedPoints = {.kind = SeriesKind::Point, .color = 0x00FF00};

// Series6 and Series9 carry the same curve name but bind to different pointers; one run of the
// characteristic passes both.
constexpr SeriesDescription kWideSeries[] = {
    {.name = "Series6",
     .curveName = "Uвых(Uвх)",
     .look = kRedLine,
     .bind = Bind(&Controls::wideCharacteristic)},
    {.name = "Series49", .curveName = kHelperSeries, .look = kUnusedPoints},
};
constexpr SeriesDescription kCharacteristicSeries[] = {
    {.name = "Series9",
     .curveName = "Uвых(Uвх)",
     .look = kRedLine,
     .bind = Bind(&Controls::characteristic)},
    {.name = "Series50", .curveName = kHelperSeries, .look = kUnusedPoints},
};
// Input and output share one chart, so they need different colours: red for the input, blue for
// the output.
constexpr SeriesDescription kWaveformSeries[] = {
    {.name = "Series20",
     .curveName = "Uвх(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::input)},
    {.name = "Series21",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0x0000FF},
     .bind = Bind(&Controls::output)},
    {.name = "Series51", .curveName = kHelperSeries, .look = kUnusedPoints},
};

// The characteristic charts are titled in microvolts while the sweep limit is entered in
// millivolts. CalcVoltageConverter passes the limit on unconverted, so any scaling belongs in
// ConverterCharacteristic. The waveform chart is in millivolts, like the amplitude field.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart6",
     .left = 8,
     .top = 4,
     .width = 385,
     .height = 261,
     .bottomTitle = "Uвх, мкВ",
     .leftTitle = "Uвых, мкВ",
     .series = kWideSeries},
    {.name = "Chart9",
     .left = 392,
     .top = 4,
     .width = 385,
     .height = 261,
     .bottomTitle = "Uвх, мкВ",
     .leftTitle = "Uвых, мкВ",
     .series = kCharacteristicSeries},
    {.name = "Chart16",
     .left = 8,
     .top = 264,
     .width = 385,
     .height = 241,
     .bottomTitle = "t, мкс",
     .leftTitle = "U, мВ",
     .series = kWaveformSeries},
};

constexpr const char* kTabOrder[] = {
    "Chart6",     "MaskEdit10", "MaskEdit11", "Chart9",     "Chart16",
    "MaskEdit27", "UpDown14",   "UpDown29",   "MaskEdit43", "UpDown37",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet7",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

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
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<VoltageConverterPage>(this, context.Controls(), kWiring);
}

// Writing the stepped number raises the field's change, which already recomputes; the handler
// then recomputes once more on the same texts.
void VoltageConverterPage::OnSweepLimitStepped(Arrow arrow) {
  // The step of 100 mV equals the spinner's own increment, and the two should stay equal. The new
  // number is computed from the field's text, so a 0 stepped up becomes 100.
  StepFieldNumber(*controls_.sweepLimit, arrow, 100, context_.DecimalPoint());
  CalcVoltageConverter(Drawing::Characteristic);
}

void VoltageConverterPage::CalcVoltageConverter(Drawing drawing) {
  lastRun_.Start();
  context_.RunRoutine("CalcVoltageConverter", [this, drawing] {
    const double Up = FieldNumber(*controls_.sweepLimit);
    const double Uc = FieldNumber(*controls_.inputAmplitude);
    const double R1 = FieldNumber(*controls_.inputResistance);
    const ParsedReal Ko = ParseField(*controls_.openLoopGain);
    if (!AcceptsNumber(*controls_.openLoopGain, Ko, Above(99))) return;
    if (drawing == Drawing::Characteristic) {
      const CharacteristicValues values = {Up, Ko.value};
      shown_.characteristic = {values,
                               ConverterCharacteristic(values, *controls_.wideCharacteristic,
                                                       *controls_.characteristic)};
    }
    if (drawing == Drawing::Waveforms) {
      const WaveformValues values = {Uc, R1};
      shown_.waveforms = {values, ConverterWaveforms(values, *controls_.input, *controls_.output)};
    }
    lastRun_.Keep(shown_);
  });
  lastRun_.Finish(context_.LastOutcome());
}
