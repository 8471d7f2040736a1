#include "balanced_modulator_page.h"

#include "field_number.h"
#include "page_controls.h"

namespace {

using Controls = BalancedModulatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label62", 488, 337, "Uc1"}, {"Label76", 576, 337, "мВ"},  {"Label63", 488, 377, "Uc2"},
    {"Label70", 576, 377, "мВ"},  {"Label72", 640, 337, "F1"},  {"Label74", 704, 337, "кГц"},
    {"Label73", 640, 377, "F2"},  {"Label77", 704, 377, "кГц"}, {"Label68", 456, 417, "-Uзи.отс"},
    {"Label71", 560, 417, "мВ"},  {"Label75", 640, 417, "R1"},  {"Label79", 728, 417, "Ом"},
    {"Label80", 632, 457, "Rос"}, {"Label81", 704, 457, "кОм"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit32", 520, 336, 41, 21, "0", false, Bind(&Controls::carrierAmplitude)},
    {"MaskEdit36", 520, 376, 41, 21, "0", false, Bind(&Controls::modulatingAmplitude)},
    {"MaskEdit38", 664, 336, 25, 21, "1", false, Bind(&Controls::carrierFrequency)},
    {"MaskEdit39", 664, 376, 25, 21, "1", false, Bind(&Controls::modulatingFrequency)},
    {"MaskEdit37", 520, 416, 33, 21, "", true, Bind(&Controls::cutoffVoltage)},
    {"MaskEdit40", 664, 416, 49, 21, "100", false, Bind(&Controls::carrierPathResistance)},
    {"MaskEdit41", 664, 456, 25, 21, "1", false, Bind(&Controls::feedbackResistance)},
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

constexpr SeriesDescription kTimeSeries[] = {
    {"Series28",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::waveform)},
    {"Series44",
     kHelperSeries,
     {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 5, .markerHeight = 5}},
};
constexpr SeriesDescription kSpectrumSeries[] = {
    {"Series29",
     "боковая нижняя",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::lowerSideLine)},
    {"Series30",
     "боковая верхняя",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::upperSideLine)},
    {"Series38",
     "несущая",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::carrierLine)},
    {"Series39", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart19", 0, 0, 465, 321, "t, мкс", "Uвых, В", kTimeSeries},
    {"Chart20", 464, 0, 313, 321, "F, кГц", "U, В", kSpectrumSeries, kSpectrumChartOptions},
};

constexpr const char* kTabOrder[] = {
    "Chart19",    "Chart20",    "MaskEdit32", "MaskEdit36", "MaskEdit38", "MaskEdit39",
    "MaskEdit41", "MaskEdit40", "MaskEdit37", "UpDown25",   "UpDown26",   "UpDown17",
    "UpDown22",   "UpDown23",   "UpDown24",   "BitBtn1",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet11", kLabels,  kFields, kSpinners,
                                   kImages,      kButtons, kCharts, kTabOrder};

}  // namespace

BalancedModulatorPage::BalancedModulatorPage(PageContext& context)
    : ModulatorPage(kPage, context, controls_, WaveformWindowKind::BalancedModulator) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<BalancedModulatorPage> kWiring[] = {
      {"UpDown23", &BalancedModulatorPage::OnCarrierPathResistanceStepped},
      {"UpDown17", &BalancedModulatorPage::Recompute},
      {"UpDown22", &BalancedModulatorPage::Recompute},
      {"UpDown24", &BalancedModulatorPage::Recompute},
  };
  AttachHandlers<BalancedModulatorPage>(this, context.Controls(), kWiring);
  WireSharedControls({"UpDown25", "UpDown26", "MaskEdit37", "BitBtn1", "Chart19"});
}

// R1 keeps to its own grid whatever the spinner's hidden position; at either end of the grid the
// handler writes the same text and still recomputes.
void BalancedModulatorPage::OnCarrierPathResistanceStepped(Arrow arrow) {
  const double R1 = SteppedR1(FieldNumber(*controls_.carrierPathResistance), arrow);
  controls_.carrierPathResistance->SetText(RealToText(R1, context_.DecimalPoint()));
  Recompute();
}

bool BalancedModulatorPage::Calculate(Run run) {
  const auto keep = [this](const Readings& read) {
    const double R1 = FieldNumber(*controls_.carrierPathResistance);
    const double Roc = FieldNumber(*controls_.feedbackResistance);
    const double R1k = R1 * 0.001;
    values_ = {read.Uc1, read.Uc2, read.F1, read.F2, R1k, Roc, read.Uoff};
  };
  const auto draw = [this] {
    BalancedModulatorCurves(values_, Scale(), *controls_.waveform, *controls_.lowerSideLine,
                            *controls_.upperSideLine, *controls_.carrierLine);
  };
  return RunRoutine("CalcBalancedModulator", run, keep, draw);
}

void BalancedModulatorPage::AddWaveform(Series& curve) const {
  AddBalancedModulatorWaveform(values_, Scale(), curve);
}
