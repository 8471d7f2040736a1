#include "balanced_modulator_page.h"

#include "field_number.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = BalancedModulatorPage::Controls;

// R1 is labelled in ohms and Rос in kOhm, and Calculate relies on that split: only R1 is
// multiplied by 0.001. The minus sign of the cutoff voltage is part of its caption, so 500 in the
// field stands for -500 mV.
constexpr LabelDescription kLabels[] = {
    {.name = "Label62", .left = 488, .top = 337, .caption = "Uc1"},
    {.name = "Label76", .left = 576, .top = 337, .caption = "мВ"},
    {.name = "Label63", .left = 488, .top = 377, .caption = "Uc2"},
    {.name = "Label70", .left = 576, .top = 377, .caption = "мВ"},
    {.name = "Label72", .left = 640, .top = 337, .caption = "F1"},
    {.name = "Label74", .left = 704, .top = 337, .caption = "кГц"},
    {.name = "Label73", .left = 640, .top = 377, .caption = "F2"},
    {.name = "Label77", .left = 704, .top = 377, .caption = "кГц"},
    {.name = "Label68", .left = 456, .top = 417, .caption = "-Uзи.отс"},
    {.name = "Label71", .left = 560, .top = 417, .caption = "мВ"},
    {.name = "Label75", .left = 640, .top = 417, .caption = "R1"},
    {.name = "Label79", .left = 728, .top = 417, .caption = "Ом"},
    {.name = "Label80", .left = 632, .top = 457, .caption = "Rос"},
    {.name = "Label81", .left = 704, .top = 457, .caption = "кОм"},
};

// The cutoff voltage is the one field open to typing, and it starts empty, so a run can meet an
// entry there that is not yet a number. The others take their values from spinners.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit32",
     .left = 520,
     .top = 336,
     .width = 41,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::carrierAmplitude)},
    {.name = "MaskEdit36",
     .left = 520,
     .top = 376,
     .width = 41,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::modulatingAmplitude)},
    {.name = "MaskEdit38",
     .left = 664,
     .top = 336,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::carrierFrequency)},
    {.name = "MaskEdit39",
     .left = 664,
     .top = 376,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::modulatingFrequency)},
    {.name = "MaskEdit37",
     .left = 520,
     .top = 416,
     .width = 33,
     .height = 21,
     .text = "",
     .editable = true,
     .bind = Bind(&Controls::cutoffVoltage)},
    {.name = "MaskEdit40",
     .left = 664,
     .top = 416,
     .width = 49,
     .height = 21,
     .text = "100",
     .editable = false,
     .bind = Bind(&Controls::carrierPathResistance)},
    {.name = "MaskEdit41",
     .left = 664,
     .top = 456,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::feedbackResistance)},
};

// UpDown25, UpDown26 and UpDown23 are free: their handlers step the amplitude fields by 100 and
// 10 mV and R1 on its own grid. UpDown23 starts one above Min, so its first down click still runs.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown25",
     .left = 561,
     .top = 336,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 9999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown26",
     .left = 561,
     .top = 376,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 9999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown17",
     .left = 689,
     .top = 336,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit38",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown22",
     .left = 689,
     .top = 376,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit39",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown23",
     .left = 713,
     .top = 416,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 10000,
     .increment = 1,
     .position = 1},
    {.name = "UpDown24",
     .left = 689,
     .top = 456,
     .width = 16,
     .height = 21,
     .associate = "MaskEdit41",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image11",
     .left = 32,
     .top = 320,
     .width = 393,
     .height = 185,
     .resource = ":/schematics/Image11.svg",
     .accessibleName = "Схема балансного модулятора"},
};

// The button gets its action by name in WireSharedControls, so a new name here needs the same
// change there and in kTabOrder.
constexpr ButtonDescription kButtons[] = {
    {.name = "BitBtn1",
     .left = 504,
     .top = 456,
     .width = 73,
     .height = 33,
     .caption = "Масштаб",
     .fontPixels = 13},
};

// Series44 has no bind, so Controls holds no pointer to it and the draw step writes only to the
// waveform.
constexpr SeriesDescription kTimeSeries[] = {
    {.name = "Series28",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::waveform)},
    {.name = "Series44",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 5, .markerHeight = 5}},
};
// Each spectral line has a series of its own, so no stroke joins its points to those of its
// neighbour. With F1 = 100 kHz and F2 = 10 kHz the side lines belong at 90 and 110 kHz, on both
// sides of the carrier at 100.
constexpr SeriesDescription kSpectrumSeries[] = {
    {.name = "Series29",
     .curveName = "боковая нижняя",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::lowerSideLine)},
    {.name = "Series30",
     .curveName = "боковая верхняя",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::upperSideLine)},
    {.name = "Series38",
     .curveName = "несущая",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::carrierLine)},
    {.name = "Series39",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

// Chart20 starts at 464, one pixel inside the right edge of Chart19 at 465, so the two frames
// overlap by a pixel.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart19",
     .left = 0,
     .top = 0,
     .width = 465,
     .height = 321,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвых, В",
     .series = kTimeSeries},
    {.name = "Chart20",
     .left = 464,
     .top = 0,
     .width = 313,
     .height = 321,
     .bottomTitle = "F, кГц",
     .leftTitle = "U, В",
     .series = kSpectrumSeries,
     .options = kSpectrumChartOptions},
};

// The order here is independent of the layout: MaskEdit41 comes before MaskEdit40 and MaskEdit37,
// though it lies lowest on the sheet.
constexpr const char* kTabOrder[] = {
    "Chart19",    "Chart20",    "MaskEdit32", "MaskEdit36", "MaskEdit38", "MaskEdit39",
    "MaskEdit41", "MaskEdit40", "MaskEdit37", "UpDown25",   "UpDown26",   "UpDown17",
    "UpDown22",   "UpDown23",   "UpDown24",   "BitBtn1",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet11",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .buttons = kButtons,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

BalancedModulatorPage::BalancedModulatorPage(PageContext& context)
    : ModulatorPage(kPage, context, controls_) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<BalancedModulatorPage> kWiring[] = {
      {"UpDown23", &BalancedModulatorPage::OnCarrierPathResistanceStepped},
      {"UpDown17", &BalancedModulatorPage::Recompute},
      {"UpDown22", &BalancedModulatorPage::Recompute},
      {"UpDown24", &BalancedModulatorPage::Recompute},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<BalancedModulatorPage>(this, context.Controls(), kWiring);
  WireSharedControls({Named(kPage, "UpDown25"), Named(kPage, "UpDown26"),
                      Named(kPage, "MaskEdit37"), Named(kPage, "BitBtn1"),
                      Named(kPage, "Chart19")});
}

// R1 keeps to its own grid whatever the spinner's hidden position; at either end of the grid the
// handler writes the same text and still recomputes.
void BalancedModulatorPage::OnCarrierPathResistanceStepped(Arrow arrow) {
  const double R1 = SteppedR1(FieldNumber(*controls_.carrierPathResistance), arrow);
  // The field text is where R1 lives between clicks: it is read, stepped and written back. The
  // write must precede Recompute, since Calculate reads R1 from the field again, and MaskEdit40
  // has no handler in the wiring above, so the write alone starts no run.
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
    lastRun_.Keep({values_, BalancedModulatorCurves(
                                values_, Scale(), *controls_.waveform, *controls_.lowerSideLine,
                                *controls_.upperSideLine, *controls_.carrierLine)});
  };
  // The formulas follow the curves: a run that only checks the fields leaves them.
  if (run == Run::Draw) lastRun_.Start();
  const bool ran = RunRoutine("CalcBalancedModulator", run, keep, draw);
  if (run == Run::Draw) lastRun_.Finish(context_.LastOutcome());
  return ran;
}

// No field is read here: values_ holds the last kept run, while Scale() is asked again on each
// call.
void BalancedModulatorPage::AddWaveform(Series& curve) const {
  AddBalancedModulatorWaveform(values_, Scale(), curve);
}
