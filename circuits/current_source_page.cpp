/*
 * Lays out an input page from constant tables and draws two curves from the numbers typed into it.
 * The constructor builds the controls first, then fetches by name the fields and series the
 * calculation needs, and last attaches the event handlers. CalcCurrentSource parses the three
 * fields and passes their values to the curve model, which fills Series1 and Series2.
 */
#include "current_source_page.h"

#include "Model.h"
#include "circuits/current_source_model.h"
#include "parse_real.h"
#include "window_builder.h"

namespace {

constexpr LabelDescription kLabels[] = {
    {"Label1", 128, 360, "Uo"},  {"Label2", 192, 360, "В"},  {"Label3", 128, 400, "Ro"},
    {"Label4", 192, 400, "кОм"}, {"Label69", 136, 440, "К"},
};

constexpr FieldDescription kFields[] = {
    {"MaskEdit1", 152, 360, 25, 21, "0", false},
    {"MaskEdit2", 152, 400, 25, 21, "1", false},
    {"MaskEdit42", 152, 440, 49, 21, "10", true},
};

// Each spinner names the field it belongs to and sits at that field's right edge: 152 + 25 = 177.
constexpr SpinnerDescription kSpinners[] = {
    {"UpDown27", 177, 360, 15, 21, "MaskEdit1", 0, 999, 1, 0},
    {"UpDown1", 177, 400, 15, 21, "MaskEdit2", 1, 100, 1, 1},
};

constexpr ImageDescription kImages[] = {
    {"Image1", 496, 360, 225, 89, ":/schematics/Image1.svg"},
    {"Image7", 280, 368, 153, 73, ":/schematics/Image7.svg"},
};

constexpr SeriesDescription kCurrentSeries[] = {
    {"Series1", {.kind = SeriesKind::FastLine, .color = 0xFF0000}},
    {"Series34", {.kind = SeriesKind::FastLine, .color = 0x00FF00, .lineVisible = false}},
    {"Series45", {.kind = SeriesKind::Point, .color = 0xFFFF00}},
};
constexpr SeriesDescription kInstabilitySeries[] = {
    {"Series2", {.kind = SeriesKind::Line, .color = 0xFF0000}},
};

constexpr ChartDescription kCharts[] = {
    {"Chart1", 0, 8, 393, 321, "Rн, ком", "Iн, мкА", kCurrentSeries},
    {"Chart2",
     392,
     8,
     385,
     321,
     "Относительное изменение Rн, %",
     "Нестабильность Iн, %",
     kInstabilitySeries,
     {.marginTopPercent = 5, .borderWidth = 2, .leftLabelsSize = 35}},
};

constexpr const char* kTabOrder[] = {
    "UpDown1", "Chart1", "Chart2", "MaskEdit1", "MaskEdit2", "UpDown27", "MaskEdit42",
};

constexpr PageDescription kPage = {
    .sheet = "TabSheet4",
    .labels = kLabels,
    .fields = kFields,
    .spinners = kSpinners,
    .images = kImages,
    .charts = kCharts,
    .tabOrder = kTabOrder,
};

}  // namespace

CurrentSourcePage::CurrentSourcePage(TForm1& form, TabSheet* sheet) : form_(form) {
  ControlRegistry& controls = form.Registry();
  BuildPage(kPage, sheet, controls);
  // These lookups need the names BuildPage has just been given, so they cannot move above it.
  MaskEdit1 = controls.Get<MaskEdit>("MaskEdit1");
  MaskEdit2 = controls.Get<MaskEdit>("MaskEdit2");
  MaskEdit42 = controls.Get<MaskEdit>("MaskEdit42");
  Series1 = controls.GetSeries("Series1");
  Series2 = controls.GetSeries("Series2");

  // MaskEdit1 and MaskEdit2 have no entry here, only their spinners do; MaskEdit42 has no spinner
  // and reports its own changes.
  static constexpr EventWiring<CurrentSourcePage> kWiring[] = {
      {"UpDown27", "UpDown27Click", &CurrentSourcePage::Recompute},
      {"UpDown1", "UpDown1Click", &CurrentSourcePage::Recompute},
      {"MaskEdit42", "MaskEdit42Change", &CurrentSourcePage::Recompute},
  };
  AttachHandlers<CurrentSourcePage>(this, controls, kWiring);
}

void CurrentSourcePage::CalcCurrentSource() {
  form_.RunRoutine("CalcCurrentSource", [this] {
    const double Uo = ParseReal(MaskEdit1->Text().toStdString()).value;
    const double Ro = ParseReal(MaskEdit2->Text().toStdString()).value;
    const ParsedReal K = ParseReal(MaskEdit42->Text().toStdString());
    // The negated comparison also refuses a NaN, and exactly 1 is refused too. Returning here
    // leaves both series as they were. Only this field's parse code is checked; the other two
    // values are used whatever their code.
    if (K.code != 0 || !(K.value > 1)) return;
    CurrentSourceCurves({Uo, Ro, K.value}, *Series1, *Series2);
  });
}
