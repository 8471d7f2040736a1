#include "window_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>

#include "chart.h"
#include "controls.h"
#include "file_messages.h"
#include "main_window.h"
#include "modulator_scales.h"
#include "pages/am_modulator_page.h"
#include "pages/antilog_amp_page.h"
#include "pages/balanced_modulator_page.h"
#include "pages/comparator_page.h"
#include "pages/conductance_page.h"
#include "pages/current_source_page.h"
#include "pages/extremum_page.h"
#include "pages/log_amp_page.h"
#include "pages/summator_page.h"
#include "pages/voltage_converter_page.h"

namespace {

// Field texts are at most 32767 characters of at most 4 bytes, written with escapes.
constexpr qint64 kLargestSetupFile = 16 * 1024 * 1024;

struct PageRoutine {
  const char* sheet;
  void (*run)(MainWindow&);
};

// Each page's routine as its own spinners would run it, in Mode 0.
constexpr PageRoutine kRoutines[] = {
    {"TabSheet4",
     [](MainWindow& form) { form.PageOfType<CurrentSourcePage>().CalcCurrentSource(); }},
    {"TabSheet5", [](MainWindow& form) { form.PageOfType<LogAmpPage>().CalcLogAmp(); }},
    {"TabSheet6", [](MainWindow& form) { form.PageOfType<AntilogAmpPage>().CalcAntilogAmp(); }},
    {"TabSheet7",
     [](MainWindow& form) { form.PageOfType<VoltageConverterPage>().CalcVoltageConverter(0); }},
    {"TabSheet9", [](MainWindow& form) { form.PageOfType<ConductancePage>().CalcConductance(); }},
    {"TabSheet2", [](MainWindow& form) { form.PageOfType<SummatorPage>().CalcSummator(); }},
    {"TabSheet3", [](MainWindow& form) { form.PageOfType<ComparatorPage>().CalcComparator(); }},
    {"TabSheet8", [](MainWindow& form) { form.PageOfType<ExtremumPage>().CalcExtremum(); }},
    {"TabSheet10", [](MainWindow& form) { form.PageOfType<AmModulatorPage>().Calculate(0); }},
    {"TabSheet11", [](MainWindow& form) { form.PageOfType<BalancedModulatorPage>().Calculate(0); }},
};

template <class Control>
std::vector<Control*> ControlsOn(QWidget* page) {
  std::vector<Control*> controls;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    if (auto* control = dynamic_cast<Control*>(widget)) controls.push_back(control);
  }
  return controls;
}

bool ShowsCurves(QWidget* page) {
  for (const Chart* chart : ControlsOn<Chart>(page)) {
    for (const auto& series : chart->AllSeries()) {
      if (!series->Empty()) return true;
    }
  }
  return false;
}

// The quantity a field's label names, as a student reads it beside the field: "Uc1" of "Uc1, мВ".
std::string LabelOf(const MaskEdit* field) {
  if (!field) return {};
  return field->accessibleName().section(QStringLiteral(", "), 0, 0).toStdString();
}

}  // namespace

WindowSetup::WindowSetup(MainWindow& form) : form_(form) {
  for (TabSheet* page : form.Tabs()->Pages()) {
    const std::string name = page->objectName().toStdString();
    catalogue_.pages.push_back({name, page->Caption().toStdString()});
    for (const MaskEdit* field : ControlsOn<MaskEdit>(page)) {
      catalogue_.fields.push_back({field->objectName().toStdString(), name, LabelOf(field)});
    }
    for (const UpDown* spinner : ControlsOn<UpDown>(page)) {
      catalogue_.spinners.push_back({spinner->objectName().toStdString(), name,
                                     spinner->Settings().min, spinner->Settings().max,
                                     LabelOf(spinner->SteppedField())});
    }
  }
  start_ = Capture();
}

SetupState WindowSetup::Capture() const {
  const ControlRegistry& controls = form_.Registry();
  SetupState setup;
  setup.page = form_.Tabs()->ActivePage()->objectName().toStdString();
  for (const auto& field : catalogue_.fields) {
    const QString name = QString::fromStdString(field.name);
    setup.fieldTexts[field.name] = controls.Get<MaskEdit>(name)->Text().toStdString();
  }
  for (const auto& spinner : catalogue_.spinners) {
    const QString name = QString::fromStdString(spinner.name);
    setup.spinnerPositions[spinner.name] = controls.Get<UpDown>(name)->Position();
  }
  setup.amScale = AmScale == 2 ? 2 : 1;
  setup.bmScale = BmScale == 2 ? 2 : 1;
  for (TabSheet* page : form_.Tabs()->Pages()) {
    if (ShowsCurves(page)) setup.pagesWithCurves.insert(page->objectName().toStdString());
  }
  return setup;
}

void WindowSetup::Apply(const SetupState& setup) {
  const ControlRegistry& controls = form_.Registry();
  AmScale = setup.amScale;
  BmScale = setup.bmScale;
  for (const auto& [name, text] : setup.fieldTexts) {
    auto* field = controls.Get<MaskEdit>(QString::fromStdString(name));
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(text));
  }
  for (const auto& [name, position] : setup.spinnerPositions) {
    controls.Get<UpDown>(QString::fromStdString(name))->SetPosition(position);
  }
  // A page whose routine refuses the saved texts stays empty rather than keep curves of before.
  for (TabSheet* page : form_.Tabs()->Pages()) {
    for (Chart* chart : ControlsOn<Chart>(page)) {
      for (const auto& series : chart->AllSeries()) series->Clear();
      if (chart->Zoomed()) chart->UndoZoom();
    }
  }
  for (const PageRoutine& routine : kRoutines) {
    if (setup.pagesWithCurves.count(routine.sheet)) routine.run(form_);
  }
  form_.Tabs()->SetActivePage(controls.Get<TabSheet>(QString::fromStdString(setup.page)));
}

std::optional<QString> WindowSetup::Save(const QString& path) const {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  const QByteArray text = QByteArray::fromStdString(WriteSetup(Capture(), catalogue_));
  const bool written = opened && file.write(text) == text.size();
  const WriteResult result = Finish(file, opened, written);
  if (result == WriteResult::Written) return std::nullopt;
  return WriteFailure(path, result);
}

std::optional<QString> WindowSetup::Open(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return ReadFailure(path);
  if (file.size() > kLargestSetupFile) {
    return NotOpened(path, QString::fromUtf8("файл слишком велик для настройки"));
  }
  const QByteArray text = file.read(kLargestSetupFile + 1);
  if (text.size() > kLargestSetupFile) {
    return NotOpened(path, QString::fromUtf8("файл слишком велик для настройки"));
  }
  const auto read = ReadSetup(std::string_view(text.constData(), text.size()), catalogue_, start_);
  if (const auto* refusal = std::get_if<SetupRefusal>(&read)) {
    return NotOpened(path, QString::fromStdString(refusal->message));
  }
  Apply(std::get<SetupState>(read));
  return std::nullopt;
}
