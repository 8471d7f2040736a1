#include "hidden_value_cases.h"

#include <algorithm>
#include <cmath>

#include "chart_narration.h"
#include "data_table.h"
#include "field_names.h"
#include "formula_latex.h"
#include "formula_mathml.h"
#include "formula_text.h"
#include "lab_formulas.h"
#include "lab_setup.h"
#include "parse_real.h"
#include "plot.h"
#include "spinner.h"
#include "waveform_window_contents.h"

namespace {

const PageDescription& DescriptionOf(const Lab& lab, const std::string& sheet) {
  return lab.PageOn(sheet)->Description();
}

// Fields whose start text leaves their page uncomputed, given a text the page computes with: the
// antilogarithmic amplifier's R and the modulators' cutoff voltage start empty, the ranges of the
// two logarithmic pages start no wider than nothing, the conductance converter's Gмакс no higher
// than its G, and the modulators' spectra want F1 above F2.
const std::map<std::string, std::string> kComputableStart = {
    {"MaskEdit4", "100"}, {"MaskEdit6", "100"}, {"MaskEdit7", "1"},  {"MaskEdit12", "5"},
    {"MaskEdit30", "5"},  {"MaskEdit33", "2"},  {"MaskEdit37", "2"}, {"MaskEdit38", "5"},
};

// Pairs of values near the start one, in the order they are tried: an associated spinner's
// next two positions up, then down; a typed number a tenth and a fifth above its start, then
// below.
std::vector<HiddenValueCase> CandidatesFor(const PageDescription& page,
                                           const FieldDescription& field) {
  HiddenValueCase hidden;
  hidden.sheet = page.sheet;
  hidden.field = field.name;
  std::vector<HiddenValueCase> candidates;
  for (const SpinnerDescription& spinner : page.spinners) {
    if (SteppedField(page, spinner) != &field) continue;
    hidden.spinner = spinner.name;
    if (!spinner.associate) break;
    hidden.associated = true;
    for (const int step : {spinner.increment, -spinner.increment}) {
      for (int i = 0; i < 2; ++i) {
        hidden.positions[i] = spinner.position + (i + 1) * step;
        hidden.texts[i] = std::to_string(hidden.positions[i]);
      }
      if (std::min(hidden.positions[0], hidden.positions[1]) >= spinner.min &&
          std::max(hidden.positions[0], hidden.positions[1]) <= spinner.max)
        candidates.push_back(hidden);
    }
    return candidates;
  }
  const auto start = kComputableStart.find(field.name);
  const double value =
      ParseReal(start == kComputableStart.end() ? field.text : start->second.c_str()).value;
  for (const double step : {0.1, -0.1}) {
    for (int i = 0; i < 2; ++i) {
      const double shifted = value == 0 ? (i + 1) * step * 10 : value * (1 + (i + 1) * step);
      hidden.texts[i] = RealToText(shifted, ".");
    }
    candidates.push_back(hidden);
  }
  return candidates;
}

bool Computes(const HiddenValueCase& hidden) {
  for (int which = 0; which < 2; ++which) {
    Lab lab;
    OpenCase(lab, hidden, which, false);
    if (!CurrentPageFormulas(lab).note.empty()) return false;
  }
  return true;
}

void Add(std::map<std::string, std::string>& readings, const std::string& key,
         const FormulaPanel& panel) {
  readings[key + " note"] = panel.note;
  for (const FormulaLine& line : panel.lines) {
    const std::string symbol = FormulaPlainText(line.quantity, FormulaForm::Symbols);
    readings[key + " plain " + symbol] = FormulaLinePlainText(line);
    readings[key + " mathml " + symbol] = FormulaLineMathML(line);
    readings[key + " latex " + symbol] = FormulaLineLatex(line);
  }
}

}  // namespace

std::vector<HiddenValueCase> HiddenValueCases() {
  const Lab lab;
  std::vector<HiddenValueCase> cases;
  for (const auto& page : lab.Pages()) {
    const PageDescription& description = page->Description();
    for (const FieldDescription& field : description.fields) {
      const std::vector<HiddenValueCase> candidates = CandidatesFor(description, field);
      const auto computing = std::find_if(candidates.begin(), candidates.end(), Computes);
      cases.push_back(computing == candidates.end() ? candidates.front() : *computing);
    }
  }
  return cases;
}

void OpenCase(Lab& lab, const HiddenValueCase& hidden, int which, bool asLesson) {
  LabSetup setup(lab);
  SetupState state = setup.Start();
  state.page = hidden.sheet;
  state.pagesWithCurves = {hidden.sheet};
  for (const auto& [field, text] : kComputableStart)
    if (state.fieldTexts.contains(field)) state.fieldTexts[field] = text;
  state.fieldTexts[hidden.field] = hidden.texts[which];
  if (hidden.associated) state.spinnerPositions[hidden.spinner] = hidden.positions[which];
  if (asLesson) {
    Lesson lesson;
    lesson.title = "Скрытое значение";
    lesson.hidden.push_back({hidden.field, false});
    state.lesson = lesson;
  }
  setup.Apply(state);
}

void StepUnseen(Lab& lab, const HiddenValueCase& hidden, int times) {
  Spinner& spinner = lab.Controls().GetSpinner(hidden.spinner);
  const SpinnerSettings& settings = spinner.Settings();
  const bool roomAbove = settings.position + times * settings.increment <= settings.max;
  const Arrow arrow = !hidden.associated || roomAbove ? Arrow::Up : Arrow::Down;
  for (int i = 0; i < times; ++i) spinner.Click(arrow);
}

std::map<std::string, std::string> ModelReadings(Lab& lab, const HiddenValueCase& hidden) {
  std::map<std::string, std::string> readings;
  const PageDescription& page = DescriptionOf(lab, hidden.sheet);
  for (const FieldDescription& described : page.fields) {
    const Field& field = lab.Controls().GetField(described.name);
    readings[std::string("text ") + described.name] = field.ShownText();
    readings[std::string("hint ") + described.name] = field.Refusal();
    readings[std::string("name ") + described.name] = FieldAccessibleName(page, described.name);
  }
  for (const SpinnerDescription& described : page.spinners) {
    const Spinner& spinner = lab.Controls().GetSpinner(described.name);
    const std::optional<int> position = ShownPosition(spinner);
    readings[std::string("position ") + described.name] =
        position ? std::to_string(*position) : "none";
    const SpinnerNames names = SpinnerAccessibleNames(page, described);
    readings[std::string("names ") + described.name] =
        names.spinner + "|" + names.up + "|" + names.down;
  }
  for (const ChartDescription& chart : page.charts) {
    std::vector<const Series*> curves;
    for (const auto& series : lab.Controls().GetPlot(chart.name).AllSeries())
      curves.push_back(series.get());
    std::string heading;
    DataTableWriter(curves, chart.bottomTitle, chart.leftTitle, ',').AppendHeading(heading);
    readings[std::string("csv heading ") + chart.name] = heading;
    readings[std::string("chart name ") + chart.name] =
        ChartAccessibleName(chart.bottomTitle, chart.leftTitle);
  }
  Add(readings, "formulas", CurrentPageFormulas(lab));
  for (const WaveformWindowDescription& window : WaveformWindows())
    if (window.page == hidden.sheet)
      Add(readings, window.name, WaveformWindowFormulas(lab, window.name));
  LabSetup setup(lab);
  readings["setup"] = WriteSetup(setup.Capture(), setup.Catalogue());
  return readings;
}

std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
  std::string text;
  for (const auto& [key, value] : a) {
    const auto other = b.find(key);
    if (other == b.end() || other->second != value)
      text += "\n  " + key + ": «" + value + "» / «" +
              (other == b.end() ? std::string("—") : other->second) + "»";
  }
  return text;
}
