/*
 * Builds the summator tab from constant tables and redraws its two charts from the six fields. The
 * tables give the controls their names, places and start values; the constructor has BuildPage
 * create them on the sheet, looks up the ones it needs by the same names and then wires the six
 * spinners to Recompute. CalcSummator reads the field texts afresh on each run, checks the
 * frequency and hands the numbers and both curves to SummatorCurves. The numbers are not kept
 * between runs, so the texts in the fields are the page's input state.
 */
#include "summator_page.h"

#include "main_window.h"
#include "circuits/summator_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label30", 464, 361, "R"},   {"Label31", 456, 401, "R1"},  {"Label32", 456, 441, "R2"},
    {"Label33", 520, 360, "кОм"}, {"Label34", 520, 400, "кОм"}, {"Label35", 520, 440, "кОм"},
    {"Label36", 584, 361, "Uc1"}, {"Label37", 584, 401, "Uc2"}, {"Label40", 600, 441, "F"},
    {"Label38", 656, 360, "мВ"},  {"Label39", 656, 400, "мВ"},  {"Label41", 656, 440, "кГц"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit17", 480, 360, 25, 21, "1", false}, {"MaskEdit18", 480, 400, 25, 21, "1", false},
    {"MaskEdit19", 480, 440, 25, 21, "1", false}, {"MaskEdit20", 616, 360, 25, 21, "0", false},
    {"MaskEdit21", 616, 400, 25, 21, "0", false}, {"MaskEdit22", 616, 440, 25, 21, "1", true},
};

// Each spinner touches the right edge of the field it steps: MaskEdit17 starts at 480 and is 25
// wide, so UpDown2 sits at 505. The last number agrees with the field's start text, so a change to
// one needs the same change in the other.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown2", 505, 360, 15, 21, "MaskEdit17", 1, 100, 1, 1},
    {"UpDown3", 505, 400, 15, 21, "MaskEdit18", 1, 100, 1, 1},
    {"UpDown4", 505, 440, 15, 21, "MaskEdit19", 1, 100, 1, 1},
    {"UpDown5", 641, 360, 15, 21, "MaskEdit20", 0, 999, 1, 0},
    {"UpDown6", 641, 400, 15, 21, "MaskEdit21", 0, 999, 1, 0},
    {"UpDown7", 641, 440, 15, 21, "MaskEdit22", 1, 999, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image8", 80, 352, 225, 121, ":/schematics/Image8.svg"},
};

constexpr SeriesDescription kTimeSeries[] = {
    {"Series12", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series40",
     {.kind = SeriesKind::Point, .color = 0x00FF00, .markerWidth = 3, .markerHeight = 3}},
};
constexpr SeriesDescription kFrequencySeries[] = {
    {"Series13", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series41", {.kind = SeriesKind::Point, .color = 0x00FF00}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart11", 0, 0, 393, 321, "t, мкс", "Uвых, мВ", kTimeSeries},
    {"Chart10",
     392,
     0,
     385,
     321,
     "F, кГц",
     "Uвых, мВ",
     kFrequencySeries,
     {.logarithmicBottom = true}},
};

constexpr const char* kTabOrder[] = {
    "Chart10", "Chart11",    "MaskEdit17", "MaskEdit18", "UpDown2", "UpDown3", "MaskEdit19",
    "UpDown4", "MaskEdit20", "MaskEdit21", "MaskEdit22", "UpDown5", "UpDown6", "UpDown7",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet2",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

SummatorPage::SummatorPage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  // This has to come first: the lookups below find controls by the names that the tables give
  // them.
  BuildPage(kPage, sheet, controls);
  MaskEdit17 = controls.Get<MaskEdit>("MaskEdit17");
  MaskEdit18 = controls.Get<MaskEdit>("MaskEdit18");
  MaskEdit19 = controls.Get<MaskEdit>("MaskEdit19");
  MaskEdit20 = controls.Get<MaskEdit>("MaskEdit20");
  MaskEdit21 = controls.Get<MaskEdit>("MaskEdit21");
  MaskEdit22 = controls.Get<MaskEdit>("MaskEdit22");
  Series12 = controls.GetSeries("Series12");
  Series13 = controls.GetSeries("Series13");

  // The handlers hang on the spinners alone; this table has no entry for a change of a field's
  // text.
  static constexpr EventWiring<SummatorPage> kWiring[] = {
      {"UpDown2", "UpDown2Click", &SummatorPage::Recompute},
      {"UpDown3", "UpDown3Click", &SummatorPage::Recompute},
      {"UpDown4", "UpDown4Click", &SummatorPage::Recompute},
      {"UpDown5", "UpDown5Click", &SummatorPage::Recompute},
      {"UpDown6", "UpDown6Click", &SummatorPage::Recompute},
      {"UpDown7", "UpDown7Click", &SummatorPage::Recompute},
  };
  AttachHandlers<SummatorPage>(this, controls, kWiring);
}

void SummatorPage::CalcSummator() {
  form_.RunRoutine("CalcSummator", [this] {
    const double R = ParseReal(MaskEdit17->Text().toStdString()).value;
    const double R1 = ParseReal(MaskEdit18->Text().toStdString()).value;
    const double R2 = ParseReal(MaskEdit19->Text().toStdString()).value;
    const double Uc1 = ParseReal(MaskEdit20->Text().toStdString()).value;
    const double Uc2 = ParseReal(MaskEdit21->Text().toStdString()).value;
    const ParsedReal F = ParseReal(MaskEdit22->Text().toStdString());
    // Written as a negation so that NaN is turned away too. A frequency of 0.5 stops here and both
    // charts keep their earlier curves, while 1 goes on. The other five numbers are used without a
    // look at their parse codes.
    if (F.code != 0 || !(F.value >= 1)) return;
    // The values go in by position, resistances first, then amplitudes, then frequency, so this
    // order must match the model's structure.
    SummatorCurves({R, R1, R2, Uc1, Uc2, F.value}, *Series12, *Series13);
  });
}
