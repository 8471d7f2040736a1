#include "lab_setup.h"

#include "field_names.h"
#include "pages/modulator_page.h"
#include "pages/page_table.h"

namespace {

// A field as a student reads it beside the field, "Uc1, мВ": the quantity and its unit.
struct FieldWords {
  std::string label;
  std::string unit;
};

FieldWords WordsOf(const PageDescription& page, const FieldDescription* field) {
  if (!field) return {};
  const std::string name = FieldAccessibleName(page, field->name);
  const auto comma = name.find(", ");
  if (comma == std::string::npos) return {name, {}};
  return {name.substr(0, comma), name.substr(comma + 2)};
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
    for (const FieldDescription& field : page.fields) {
      FieldWords words = WordsOf(page, &field);
      catalogue_.fields.push_back(
          {field.name, entry.sheet, std::move(words.label), std::move(words.unit)});
    }
    for (const SpinnerDescription& spinner : page.spinners) {
      FieldWords words = WordsOf(page, SteppedField(page, spinner));
      catalogue_.spinners.push_back({spinner.name, entry.sheet, spinner.min, spinner.max,
                                     std::move(words.label), std::move(words.unit)});
    }
  }
  for (const PageEntry& entry : CircuitPages()) {
    for (std::string& symbol : lab.QuantitiesOn(entry.sheet))
      catalogue_.quantities.emplace_back(entry.sheet, std::move(symbol));
  }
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
  setup.amScale = ModulatorOn(lab_, kAmModulatorSheet)->Scale() == 2 ? 2 : 1;
  setup.bmScale = ModulatorOn(lab_, kBalancedModulatorSheet)->Scale() == 2 ? 2 : 1;
  for (const auto& page : lab_.Pages()) {
    if (ShowsCurves(lab_, page->Description()))
      setup.pagesWithCurves.insert(page->Description().sheet);
  }
  if (const LessonSession* lesson = lab_.CurrentLesson()) {
    setup.lesson = lesson->Progress().Of();
    for (const auto& [name, text] : lesson->OpenedTexts()) setup.fieldTexts[name] = text;
    for (const auto& [name, position] : lesson->OpenedPositions())
      setup.spinnerPositions[name] = position;
  }
  return setup;
}

void LabSetup::Apply(const SetupState& setup) {
  // The fields a lesson hid take their texts shown again, before the new setup's come.
  lab_.CloseLesson();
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
  // The lesson hides its fields before the pages run, so that no hint or note of the run tells
  // a hidden value.
  if (setup.lesson) lab_.OpenLesson(*setup.lesson);
  for (const auto& page : lab_.Pages()) {
    if (setup.pagesWithCurves.count(page->Description().sheet)) page->Recompute();
  }
  lab_.ShowPage(setup.page);
}
