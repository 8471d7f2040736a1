#include "am_modulator_page.h"

#include "field_number.h"
#include "page_controls.h"

namespace {

using Controls = AmModulatorPage::Controls;

constexpr LabelDescription kLabels[] = {
    {"Label54", 456, 337, "Uc1"}, {"Label56", 544, 337, "мВ"},    {"Label53", 456, 377, "Uc2"},
    {"Label59", 544, 377, "мВ"},  {"Label60", 616, 337, "F1"},    {"Label52", 680, 337, "кГц"},
    {"Label61", 616, 377, "F2"},  {"Label55", 680, 377, "кГц"},   {"Label58", 424, 417, "-Uзи.отс"},
    {"Label57", 528, 417, "мВ"},  {"Label64", 592, 417, "Gмакс"}, {"Label65", 680, 417, "мСм"},
    {"Label66", 624, 457, "R"},   {"Label67", 680, 457, "кОм"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit28", 488, 336, 41, 21, "0", false, Bind(&Controls::carrierAmplitude)},
    {"MaskEdit29", 488, 376, 41, 21, "0", false, Bind(&Controls::modulatingAmplitude)},
    {"MaskEdit30", 640, 336, 25, 21, "1", false, Bind(&Controls::carrierFrequency)},
    {"MaskEdit31", 640, 376, 25, 21, "1", false, Bind(&Controls::modulatingFrequency)},
    {"MaskEdit33", 488, 416, 33, 21, "", true, Bind(&Controls::cutoffVoltage)},
    {"MaskEdit34", 640, 416, 25, 21, "1", false, Bind(&Controls::maximumConductance)},
    {"MaskEdit35", 640, 456, 25, 21, "1", false, Bind(&Controls::feedbackResistance)},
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

constexpr SeriesDescription kTimeSeries[] = {
    {"Series22",
     "Uвых(t)",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::waveform)},
    {"Series43", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
constexpr SeriesDescription kSpectrumSeries[] = {
    {"Series23",
     "боковая нижняя",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::lowerSideLine)},
    {"Series24",
     "несущая",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::carrierLine)},
    {"Series25",
     "боковая верхняя",
     {.kind = SeriesKind::Line, .color = 0xFF0000},
     Bind(&Controls::upperSideLine)},
    {"Series26", kHelperSeries, {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart17", 0, 0, 465, 321, "t, мкс", "Uвых, В", kTimeSeries},
    {"Chart18", 464, 0, 313, 321, "F, кГц", "U, В", kSpectrumSeries, kSpectrumChartOptions},
};

constexpr const char* kTabOrder[] = {
    "Chart17",    "Chart18",  "MaskEdit28", "MaskEdit29", "MaskEdit30", "MaskEdit31",
    "UpDown16",   "UpDown18", "UpDown19",   "MaskEdit33", "MaskEdit34", "UpDown20",
    "MaskEdit35", "UpDown21", "UpDown15",   "BitBtn2",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {"TabSheet10", kLabels,  kFields, kSpinners,
                                   kImages,      kButtons, kCharts, kTabOrder};

}  // namespace

AmModulatorPage::AmModulatorPage(PageContext& context)
    : ModulatorPage(kPage, context, controls_, WaveformWindowKind::AmModulator) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<AmModulatorPage> kWiring[] = {
      {"UpDown18", &AmModulatorPage::Recompute},
      {"UpDown19", &AmModulatorPage::Recompute},
      {"UpDown20", &AmModulatorPage::Recompute},
      {"UpDown21", &AmModulatorPage::Recompute},
  };
  AttachHandlers<AmModulatorPage>(this, context.Controls(), kWiring);
  WireSharedControls({"UpDown15", "UpDown16", "MaskEdit33", "BitBtn2", "Chart17"});
}

bool AmModulatorPage::Calculate(Run run) {
  const auto keep = [this](const Readings& read) {
    const double Gmax = FieldNumber(*controls_.maximumConductance);
    const double R = FieldNumber(*controls_.feedbackResistance);
    values_ = {read.Uc1, read.Uc2, read.F1, read.F2, Gmax, R, read.Uoff};
  };
  const auto draw = [this] {
    AmModulatorCurves(values_, Scale(), *controls_.waveform, *controls_.lowerSideLine,
                      *controls_.carrierLine, *controls_.upperSideLine);
  };
  return RunRoutine("CalcAmModulator", run, keep, draw);
}

void AmModulatorPage::AddWaveform(Series& curve) const {
  AddAmModulatorWaveform(values_, Scale(), curve);
}
