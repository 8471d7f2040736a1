/*
 * Saves what the user has set in the controls to a file and restores it. The constructor
 * catalogues the fields and spinners by object name; Capture reads them through the registry, and
 * Apply writes them back. Curve points are not stored, only which pages show curves, and Apply
 * computes those again. Open parses the whole file before it calls Apply, so a refused file leaves
 * the controls as they were.
 */
#include "window_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>

#include "Model.h"
#include "chart.h"
#include "circuits/am_modulator_page.h"
#include "circuits/antilog_amp_page.h"
#include "circuits/balanced_modulator_page.h"
#include "circuits/comparator_page.h"
#include "circuits/conductance_page.h"
#include "circuits/current_source_page.h"
#include "circuits/extremum_page.h"
#include "circuits/log_amp_page.h"
#include "circuits/summator_page.h"
#include "circuits/voltage_converter_page.h"
#include "controls.h"
#include "file_messages.h"
#include "modulator_scales.h"

namespace {

// Field texts are at most 32767 characters of at most 4 bytes, written with escapes.
constexpr qint64 kLargestSetupFile = 16 * 1024 * 1024;

// The sheet name is compared with the names in pagesWithCurves. The lambdas capture nothing, so
// they convert to plain function pointers and the table can be constexpr.
struct PageRoutine {
  const char* sheet;
  void (*run)(TForm1&);
};

// Each page's routine as its own spinners would run it, in Mode 0.
constexpr PageRoutine kRoutines[] = {
    {"TabSheet4", [](TForm1& form) { form.currentSource->CalcCurrentSource(); }},
    {"TabSheet5", [](TForm1& form) { form.logAmp->CalcLogAmp(); }},
    {"TabSheet6", [](TForm1& form) { form.antilogAmp->CalcAntilogAmp(); }},
    {"TabSheet7", [](TForm1& form) { form.voltageConverter->CalcVoltageConverter(0); }},
    {"TabSheet9", [](TForm1& form) { form.conductance->CalcConductance(); }},
    {"TabSheet2", [](TForm1& form) { form.summator->CalcSummator(); }},
    {"TabSheet3", [](TForm1& form) { form.comparator->CalcComparator(); }},
    {"TabSheet8", [](TForm1& form) { form.extremum->CalcExtremum(); }},
    {"TabSheet10", [](TForm1& form) { form.amModulator->CalcAmModulator(0); }},
    {"TabSheet11", [](TForm1& form) { form.balancedModulator->CalcBalancedModulator(0); }},
};

// Finds controls at any depth below the page. Testing the C++ type with dynamic_cast also works
// for a control class that has no Qt meta-object of its own.
template <class Control>
std::vector<Control*> ControlsOn(QWidget* page) {
  std::vector<Control*> controls;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    if (auto* control = dynamic_cast<Control*>(widget)) controls.push_back(control);
  }
  return controls;
}

// One point in one series is enough; a page without charts gives false.
bool ShowsCurves(QWidget* page) {
  for (const Chart* chart : ControlsOn<Chart>(page)) {
    for (const auto& series : chart->AllSeries()) {
      if (!series->Empty()) return true;
    }
  }
  return false;
}

}  // namespace

// Must run once the pages have put their controls on the sheets, since a control added later would
// be neither saved nor restored. It must also run before the user changes anything, because start_
// is a snapshot of that moment.
WindowSetup::WindowSetup(TForm1& form) : form_(form) {
  for (TabSheet* page : form.PageControl1->Pages()) {
    const std::string name = page->objectName().toStdString();
    catalogue_.pages.push_back({name, page->Caption().toStdString()});
    for (const MaskEdit* field : ControlsOn<MaskEdit>(page)) {
      catalogue_.fields.push_back({field->objectName().toStdString(), name});
    }
    for (const UpDown* spinner : ControlsOn<UpDown>(page)) {
      catalogue_.spinners.push_back({spinner->objectName().toStdString(), name,
                                     spinner->Settings().min, spinner->Settings().max});
    }
  }
  // Comes last because Capture walks the catalogue filled above.
  start_ = Capture();
}

// Each catalogued name must also be in the registry under the same control type, as the values are
// read through it and not through the widget tree.
SetupState WindowSetup::Capture() const {
  const ControlRegistry& controls = form_.Registry();
  SetupState setup;
  setup.page = form_.PageControl1->ActivePage()->objectName().toStdString();
  for (const auto& field : catalogue_.fields) {
    const QString name = QString::fromStdString(field.name);
    setup.fieldTexts[field.name] = controls.Get<MaskEdit>(name)->Text().toStdString();
  }
  for (const auto& spinner : catalogue_.spinners) {
    const QString name = QString::fromStdString(spinner.name);
    setup.spinnerPositions[spinner.name] = controls.Get<UpDown>(name)->Position();
  }
  // Any value other than exactly 2 is stored as 1, so a setup holds one of just two scales.
  setup.amScale = AmScale == 2 ? 2 : 1;
  setup.bmScale = BmScale == 2 ? 2 : 1;
  for (TabSheet* page : form_.PageControl1->Pages()) {
    if (ShowsCurves(page)) setup.pagesWithCurves.insert(page->objectName().toStdString());
  }
  return setup;
}

// The order matters: scales, texts and positions are all in place before any routine runs, and old
// curves are cleared before new ones are drawn.
void WindowSetup::Apply(const SetupState& setup) {
  const ControlRegistry& controls = form_.Registry();
  AmScale = setup.amScale;
  BmScale = setup.bmScale;
  for (const auto& [name, text] : setup.fieldTexts) {
    auto* field = controls.Get<MaskEdit>(QString::fromStdString(name));
    // Keeps the field's change signals from reaching handlers while other controls still hold
    // their former values. The block ends with each pass of the loop.
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(text));
  }
  for (const auto& [name, position] : setup.spinnerPositions) {
    // Done before the clearing below, so anything a position change might draw is wiped again.
    controls.Get<UpDown>(QString::fromStdString(name))->SetPosition(position);
  }
  // A page whose routine refuses the saved texts stays empty rather than keep curves of before.
  for (TabSheet* page : form_.PageControl1->Pages()) {
    for (Chart* chart : ControlsOn<Chart>(page)) {
      for (const auto& series : chart->AllSeries()) series->Clear();
      // Without this a chart zoomed by the user would show the restored curves through the old
      // zoom.
      if (chart->Zoomed()) chart->UndoZoom();
    }
  }
  // Pages without saved curves are skipped and stay cleared: a setup naming only TabSheet5 runs
  // CalcLogAmp and nothing else.
  for (const PageRoutine& routine : kRoutines) {
    if (setup.pagesWithCurves.count(routine.sheet)) routine.run(form_);
  }
  form_.PageControl1->SetActivePage(form_.Sheet(QString::fromStdString(setup.page)));
}

// Returns nothing on success, otherwise the message to show. QSaveFile writes to a temporary file
// and replaces the target only on commit, so a failed save leaves the earlier file intact.
std::optional<QString> WindowSetup::Save(const QString& path) const {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  const QByteArray text = QByteArray::fromStdString(WriteSetup(Capture(), catalogue_));
  // A short write counts as a failure, and nothing is written if the file did not open.
  const bool written = opened && file.write(text) == text.size();
  const WriteResult result = Finish(file, opened, written);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

std::optional<QString> WindowSetup::Open(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return ReadFailure(path);
  // Refuses an oversized file by its reported size, before any of it is loaded.
  if (file.size() > kLargestSetupFile) {
    return NotOpened(path, QString::fromUtf8("файл слишком велик для настройки"));
  }
  // The reported size may be 0 for special files, and a file can grow after the check. Asking for
  // one byte over the limit, 16777217 in all, shows an excess without reading the rest.
  const QByteArray text = file.read(kLargestSetupFile + 1);
  if (text.size() > kLargestSetupFile) {
    return NotOpened(path, QString::fromUtf8("файл слишком велик для настройки"));
  }
  // The view points into the byte array, which therefore has to outlive the parse.
  const auto read = ReadSetup(std::string_view(text.constData(), text.size()), catalogue_, start_);
  if (const auto* refusal = std::get_if<SetupRefusal>(&read)) {
    return NotOpened(path, QString::fromStdString(refusal->message));
  }
  Apply(std::get<SetupState>(read));
  return std::nullopt;
}
