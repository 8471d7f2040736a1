/*
 * Turns the lab's state into a SetupState and back. The constructor walks the page table once to
 * build a catalogue of fields and spinners, and Capture reads the controls listed there. Apply
 * writes scales, texts and positions first, then empties the charts and only then recomputes, so
 * each routine works from the complete restored state.
 */
#include "lab_setup.h"

#include "field_names.h"
#include "pages/modulator_page.h"
#include "pages/page_table.h"

namespace {

// The quantity a field's label names, as a student reads it beside the field: "Uc1" of "Uc1, мВ".
std::string LabelOf(const PageDescription& page, const FieldDescription* field) {
  // A spinner without a stepped field comes here as null and gets an empty label.
  if (!field) return {};
  const std::string name = FieldAccessibleName(page, field->name);
  // Without a ", " in the name, find gives npos and substr keeps the whole name.
  return name.substr(0, name.find(", "));
}

bool ShowsCurves(const Lab& lab, const PageDescription& page) {
  for (const ChartDescription& chart : page.charts) {
    for (const auto& series : lab.Controls().GetPlot(chart.name).AllSeries()) {
      if (!series->Empty()) return true;
    }
  }
  return false;
}

// The callers dereference the result, so the two sheet constants must name modulator pages in the
// page table.
ModulatorPage* ModulatorOn(const Lab& lab, const char* sheet) {
  return dynamic_cast<ModulatorPage*>(lab.PageOn(sheet));
}

}  // namespace

LabSetup::LabSetup(Lab& lab) : lab_(lab) {
  for (const PageEntry& entry : CircuitPages()) {
    const PageDescription& page = lab.PageOn(entry.sheet)->Description();
    catalogue_.pages.push_back({entry.sheet, entry.caption});
    for (const FieldDescription& field : page.fields)
      catalogue_.fields.push_back({field.name, entry.sheet, LabelOf(page, &field)});
    for (const SpinnerDescription& spinner : page.spinners) {
      catalogue_.spinners.push_back({spinner.name, entry.sheet, spinner.min, spinner.max,
                                     LabelOf(page, SteppedField(page, spinner))});
    }
  }
  // Capture walks the catalogue, so this has to follow the loop that fills it.
  start_ = Capture();
}

SetupState LabSetup::Capture() const {
  const ControlSet& controls = lab_.Controls();
  SetupState setup;
  setup.page = lab_.CurrentPage();
  for (const auto& field : catalogue_.fields)
    setup.fieldTexts[field.name] = controls.GetField(field.name).Text();
  for (const auto& spinner : catalogue_.spinners)
    setup.spinnerPositions[spinner.name] = controls.GetSpinner(spinner.name).Position();
  // Any scale other than 2 is saved as 1.
  setup.amScale = ModulatorOn(lab_, kAmModulatorSheet)->Scale() == 2 ? 2 : 1;
  setup.bmScale = ModulatorOn(lab_, kBalancedModulatorSheet)->Scale() == 2 ? 2 : 1;
  for (const auto& page : lab_.Pages()) {
    if (ShowsCurves(lab_, page->Description()))
      setup.pagesWithCurves.insert(page->Description().sheet);
  }
  return setup;
}

void LabSetup::Apply(const SetupState& setup) {
  const ControlSet& controls = lab_.Controls();
  ModulatorOn(lab_, kAmModulatorSheet)->SetScale(setup.amScale);
  ModulatorOn(lab_, kBalancedModulatorSheet)->SetScale(setup.bmScale);
  for (const auto& [name, text] : setup.fieldTexts) controls.GetField(name).RestoreText(text);
  for (const auto& [name, position] : setup.spinnerPositions)
    controls.GetSpinner(name).SetPosition(position);
  // A page whose routine refuses the saved texts stays empty rather than keep curves of before.
  for (const auto& page : lab_.Pages()) {
    for (const ChartDescription& chart : page->Description().charts) {
      for (const auto& series : controls.GetPlot(chart.name).AllSeries()) series->Clear();
    }
  }
  // A page outside the set is not run, so its charts stay as the loop above left them.
  for (const auto& page : lab_.Pages()) {
    if (setup.pagesWithCurves.count(page->Description().sheet)) page->Recompute();
  }
  lab_.ShowPage(setup.page);
}
