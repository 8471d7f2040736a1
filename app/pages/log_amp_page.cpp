/*
 * Describes a page with a single chart as constant tables, builds it and redraws its curve over an
 * input range given by two text fields. The constructor creates and looks up the controls, then
 * wires two spinners and the upper field to one handler. CalcLogAmp checks the range inside a
 * guarded routine and passes it to LogAmpCurve.
 */
#include "log_amp_page.h"

#include "main_window.h"
#include "circuits/log_amp_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label5", 608, 312, "Uс от"},
    {"Label6", 688, 312, "до"},
    {"Label7", 744, 312, "мВ"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit3", 648, 312, 25, 21, "1", false},
    {"MaskEdit4", 704, 312, 25, 21, "0", false},
};

// The lower bound starts from 1 because the chart's bottom axis is logarithmic and cannot show
// zero. The upper one may stand at 0, since the routine rejects such a range.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown31", 673, 312, 15, 21, "MaskEdit3", 1, 999, 2, 1},
    {"UpDown32", 729, 312, 15, 21, "MaskEdit4", 0, 999, 10, 0},
};

constexpr ImageDescription kImages[] = {
    {"Image2", 568, 88, 217, 137, ":/schematics/Image2.svg"},
};

constexpr SeriesDescription kSeries[] = {
    {"Series3", {.kind = SeriesKind::Line, .color = 0xFF0000}},
    {"Series47", {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart3", 8, 0, 561, 489, "Uвх, мВ", "Uвых, мВ", kSeries, {.logarithmicBottom = true}},
};

constexpr const char* kTabOrder[] = {"Chart3", "MaskEdit3", "MaskEdit4", "UpDown31", "UpDown32"};

constexpr PageDescription kPage = {
    .sheet = "TabSheet5",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

LogAmpPage::LogAmpPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // The controls must exist before they are looked up by name below.
  BuildPage(kPage, sheet, controls);
  MaskEdit3 = controls.Get<MaskEdit>("MaskEdit3");
  MaskEdit4 = controls.Get<MaskEdit>("MaskEdit4");
  Series3 = controls.GetSeries("Series3");

  // A click on UpDown32 writes its field first, so one click runs the routine twice.
  static constexpr EventWiring<LogAmpPage> kWiring[] = {
      {"UpDown31", "UpDown31Click", &LogAmpPage::Recompute},
      {"UpDown32", "UpDown32Click", &LogAmpPage::Recompute},
      {"MaskEdit4", "MaskEdit4Change", &LogAmpPage::Recompute},
  };
  AttachHandlers<LogAmpPage>(this, controls, kWiring);
}

void LogAmpPage::CalcLogAmp() {
  form_.RunRoutine("CalcLogAmp", [this] {
    const double Ufrom = ParseReal(MaskEdit3->Text().toStdString()).value;
    const double Uto = ParseReal(MaskEdit4->Text().toStdString()).value;
    // An empty or reversed range keeps the earlier curve. The starting texts 1 and 0 stop here,
    // while 1 and 10 go on to be drawn.
    if (!(Uto > Ufrom)) return;
    LogAmpCurve({Ufrom, Uto}, *Series3);
  });
}
