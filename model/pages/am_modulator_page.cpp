#include "am_modulator_page.h"

#include "field_number.h"
#include "page_controls.h"
#include "page_names.h"

namespace {

using Controls = AmModulatorPage::Controls;

// Label54 and Label56 stand on either side of MaskEdit28 and UpDown15, and the spinner starts
// where the field ends: 488 + 41 = 529. Moving a field means moving its spinner and both labels as
// well.
constexpr LabelDescription kLabels[] = {
    {.name = "Label54", .left = 456, .top = 337, .caption = "Uc1"},
    {.name = "Label56", .left = 544, .top = 337, .caption = "мВ"},
    {.name = "Label53", .left = 456, .top = 377, .caption = "Uc2"},
    {.name = "Label59", .left = 544, .top = 377, .caption = "мВ"},
    {.name = "Label60", .left = 616, .top = 337, .caption = "F1"},
    {.name = "Label52", .left = 680, .top = 337, .caption = "кГц"},
    {.name = "Label61", .left = 616, .top = 377, .caption = "F2"},
    {.name = "Label55", .left = 680, .top = 377, .caption = "кГц"},
    {.name = "Label58", .left = 424, .top = 417, .caption = "-Uзи.отс"},
    {.name = "Label57", .left = 528, .top = 417, .caption = "мВ"},
    {.name = "Label64", .left = 592, .top = 417, .caption = "Gмакс"},
    {.name = "Label65", .left = 680, .top = 417, .caption = "мСм"},
    {.name = "Label66", .left = 624, .top = 457, .caption = "R"},
    {.name = "Label67", .left = 680, .top = 457, .caption = "кОм"},
};

// Only MaskEdit33 takes typing, and it starts empty; the user changes the others through spinners.
// Where a field has an associated spinner, its start text equals the spinner's start position, 1
// in all four cases, so the two must be changed together.
constexpr FieldDescription kFields[] = {
    {.name = "MaskEdit28",
     .left = 488,
     .top = 336,
     .width = 41,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::carrierAmplitude)},
    {.name = "MaskEdit29",
     .left = 488,
     .top = 376,
     .width = 41,
     .height = 21,
     .text = "0",
     .editable = false,
     .bind = Bind(&Controls::modulatingAmplitude)},
    {.name = "MaskEdit30",
     .left = 640,
     .top = 336,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::carrierFrequency)},
    {.name = "MaskEdit31",
     .left = 640,
     .top = 376,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::modulatingFrequency)},
    {.name = "MaskEdit33",
     .left = 488,
     .top = 416,
     .width = 33,
     .height = 21,
     .text = "",
     .editable = true,
     .bind = Bind(&Controls::cutoffVoltage)},
    {.name = "MaskEdit34",
     .left = 640,
     .top = 416,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::maximumConductance)},
    {.name = "MaskEdit35",
     .left = 640,
     .top = 456,
     .width = 25,
     .height = 21,
     .text = "1",
     .editable = false,
     .bind = Bind(&Controls::feedbackResistance)},
};

// UpDown15 and UpDown16 are free: their handlers step the amplitude fields by 100 and 10 mV.
constexpr SpinnerDescription kSpinners[] = {
    {.name = "UpDown15",
     .left = 529,
     .top = 336,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 9999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown16",
     .left = 529,
     .top = 376,
     .width = 16,
     .height = 21,
     .associate = nullptr,
     .min = 0,
     .max = 9999,
     .increment = 1,
     .position = 0},
    {.name = "UpDown18",
     .left = 665,
     .top = 336,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit30",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown19",
     .left = 665,
     .top = 376,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit31",
     .min = 1,
     .max = 999,
     .increment = 1,
     .position = 1},
    {.name = "UpDown20",
     .left = 665,
     .top = 416,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit34",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
    {.name = "UpDown21",
     .left = 665,
     .top = 456,
     .width = 15,
     .height = 21,
     .associate = "MaskEdit35",
     .min = 1,
     .max = 100,
     .increment = 1,
     .position = 1},
};

constexpr ImageDescription kImages[] = {
    {.name = "Image10",
     .left = 96,
     .top = 320,
     .width = 273,
     .height = 185,
     .resource = ":/schematics/Image10.svg",
     .accessibleName = "Схема амплитудного модулятора"},
};

// The name is used again in kTabOrder and in the WireSharedControls call, so a rename has to reach
// all three places.
constexpr ButtonDescription kButtons[] = {
    {.name = "BitBtn2",
     .left = 472,
     .top = 456,
     .width = 73,
     .height = 33,
     .caption = "Масштаб",
     .fontPixels = 13},
};

// Series43 has no bind, so no member of controls_ points to it and the drawing step below does not
// pass it on.
constexpr SeriesDescription kTimeSeries[] = {
    {.name = "Series22",
     .curveName = "Uвых(t)",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::waveform)},
    {.name = "Series43",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00}},
};
constexpr SeriesDescription kSpectrumSeries[] = {
    {.name = "Series23",
     .curveName = "боковая нижняя",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::lowerSideLine)},
    {.name = "Series24",
     .curveName = "несущая",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::carrierLine)},
    {.name = "Series25",
     .curveName = "боковая верхняя",
     .look = {.kind = SeriesKind::Line, .color = 0xFF0000},
     .bind = Bind(&Controls::upperSideLine)},
    {.name = "Series26",
     .curveName = kHelperSeries,
     .look = {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 10}},
};

// Chart18 starts at 464, one pixel inside the right edge of Chart17 (0 + 465), so the two overlap
// rather than leave a gap.
constexpr ChartDescription kCharts[] = {
    {.name = "Chart17",
     .left = 0,
     .top = 0,
     .width = 465,
     .height = 321,
     .bottomTitle = "t, мкс",
     .leftTitle = "Uвых, В",
     .series = kTimeSeries},
    {.name = "Chart18",
     .left = 464,
     .top = 0,
     .width = 313,
     .height = 321,
     .bottomTitle = "F, кГц",
     .leftTitle = "U, В",
     .series = kSpectrumSeries,
     .options = kSpectrumChartOptions},
};

// Holds each chart, field, spinner and button of the page once, 2 + 7 + 6 + 1 = 16 names; labels
// and images are left out.
constexpr const char* kTabOrder[] = {
    "Chart17",    "Chart18",  "MaskEdit28", "MaskEdit29", "MaskEdit30", "MaskEdit31",
    "UpDown16",   "UpDown18", "UpDown19",   "MaskEdit33", "MaskEdit34", "UpDown20",
    "MaskEdit35", "UpDown21", "UpDown15",   "BitBtn2",
};

// Sheet, labels, fields, spinners, images, buttons, charts, tab order.
constexpr PageDescription kPage = {.sheet = "TabSheet10",
                                   .labels = kLabels,
                                   .fields = kFields,
                                   .spinners = kSpinners,
                                   .images = kImages,
                                   .buttons = kButtons,
                                   .charts = kCharts,
                                   .tabOrder = kTabOrder};
static_assert(NamesKnown(kPage));

}  // namespace

AmModulatorPage::AmModulatorPage(PageContext& context) : ModulatorPage(kPage, context, controls_) {
  AddPageControls(kPage, context.Controls(), &controls_);
  static constexpr EventWiring<AmModulatorPage> kWiring[] = {
      {"UpDown18", &AmModulatorPage::Recompute},
      {"UpDown19", &AmModulatorPage::Recompute},
      {"UpDown20", &AmModulatorPage::Recompute},
      {"UpDown21", &AmModulatorPage::Recompute},
  };
  static_assert(Wired(kPage, kWiring));
  AttachHandlers<AmModulatorPage>(this, context.Controls(), kWiring);
  WireSharedControls({Named(kPage, "UpDown15"), Named(kPage, "UpDown16"),
                      Named(kPage, "MaskEdit33"), Named(kPage, "BitBtn2"),
                      Named(kPage, "Chart17")});
}

bool AmModulatorPage::Calculate(Run run) {
  const auto keep = [this](const Readings& read) {
    const double Gmax = FieldNumber(*controls_.maximumConductance);
    const double R = FieldNumber(*controls_.feedbackResistance);
    values_ = {read.Uc1, read.Uc2, read.F1, read.F2, Gmax, R, read.Uoff};
  };
  const auto draw = [this] {
    lastRun_.Keep(
        {values_, AmModulatorCurves(values_, Scale(), *controls_.waveform, *controls_.lowerSideLine,
                                    *controls_.carrierLine, *controls_.upperSideLine)});
  };
  // The formulas follow the curves: a run that only checks the fields leaves them.
  if (run == Run::Draw) lastRun_.Start();
  const bool ran = RunRoutine("CalcAmModulator", run, keep, draw);
  if (run == Run::Draw) lastRun_.Finish(context_.LastOutcome());
  return ran;
}

// Reads no field itself, so the curve follows the last kept calculation even if a field has
// changed since; only the scale is taken as it is now.
void AmModulatorPage::AddWaveform(Series& curve) const {
  AddAmModulatorWaveform(values_, Scale(), curve);
}
