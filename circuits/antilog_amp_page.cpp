/*
 * Builds the antilogarithmic amplifier page and redraws its transfer curve over an input range in
 * millivolts. The constructor creates the controls before looking them up and wiring them;
 * CalcAntilogAmp then reads the range and R, and fills Series4 only if all its checks pass. A
 * refused input leaves the previous curve on the chart.
 */
#include "antilog_amp_page.h"

#include "Model.h"
#include "circuits/antilog_amp_model.h"
#include "parse_real.h"
#include "point_budget.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label8", 600, 312, "Uс от"}, {"Label9", 680, 312, "до"},   {"Label10", 736, 312, "мВ"},
    {"Label11", 624, 352, "R"},    {"Label12", 672, 352, "кОм"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit5", 640, 312, 25, 21, "0", true},
    {"MaskEdit6", 696, 312, 25, 21, "0", true},
    {"MaskEdit7", 640, 352, 25, 21, "", true},
};

constexpr SpinnerDescription kSpinners[] = {
    {"UpDown33", 665, 312, 15, 21, "MaskEdit5", 0, 999, 2, 0},
    {"UpDown34", 721, 312, 15, 21, "MaskEdit6", 0, 200, 10, 0},
};

constexpr ImageDescription kImages[] = {
    {"Image3", 576, 96, 209, 137, ":/schematics/Image3.svg"},
};

constexpr SeriesDescription kSeries[] = {
    {"Series4", {.kind = SeriesKind::Line, .color = 0xFF0000}},
    {"Series48", {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart4",
     8,
     4,
     561,
     489,
     "Uвх, мВ",
     "Uвых, В",
     kSeries,
     {.logarithmicBottom = true, .leftLabelsSize = 37}},
};

constexpr const char* kTabOrder[] = {
    "Chart4", "MaskEdit5", "MaskEdit6", "MaskEdit7", "UpDown33", "UpDown34",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet6",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

AntilogAmpPage::AntilogAmpPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  BuildPage(kPage, sheet, controls);
  MaskEdit5 = controls.Get<MaskEdit>("MaskEdit5");
  MaskEdit6 = controls.Get<MaskEdit>("MaskEdit6");
  MaskEdit7 = controls.Get<MaskEdit>("MaskEdit7");
  Series4 = controls.GetSeries("Series4");

  // The range fields have no change handler: text typed into them takes effect at the next spinner
  // click or change of R.
  static constexpr EventWiring<AntilogAmpPage> kWiring[] = {
      {"UpDown33", "UpDown33Click", &AntilogAmpPage::Recompute},
      {"UpDown34", "UpDown34Click", &AntilogAmpPage::Recompute},
      {"MaskEdit7", "MaskEdit7Change", &AntilogAmpPage::Recompute},
  };
  AttachHandlers<AntilogAmpPage>(this, controls, kWiring);
}

void AntilogAmpPage::CalcAntilogAmp() {
  form_.RunRoutine("CalcAntilogAmp", [this] {
    const double Ufrom = ParseReal(MaskEdit5->Text().toStdString()).value;
    const double Uto = ParseReal(MaskEdit6->Text().toStdString()).value;
    // Turns away empty and reversed ranges; two zero limits, the starting state, end here.
    if (!(Uto > Ufrom)) return;
    const ParsedReal R = ParseReal(MaskEdit7->Text().toStdString());
    if (R.code != 0) return;
    // Typed limits can go far beyond the spinners' 999 and 200, so the number of points is bounded
    // before any is computed: -1999998 to 0 still fits.
    if (!FitsPointBudget(Uto - Ufrom, kAntilogAmpInputStep)) return;
    AntilogAmpCurve({Ufrom, Uto, R.value}, *Series4);
  });
}
