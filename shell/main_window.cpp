/*
 * Builds the main window: one tab control, a sheet for each circuit and a page object working on
 * each sheet. The sheets enter the registry under their object names first, because the page
 * objects are then given their sheets by looking those names up. Work passed to the two runners
 * goes through RunGuarded, and the text of a fault reaches the user through one shared reporter.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

#include "Model.h"
#include "arithmetic_fault.h"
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
#include "fonts.h"
#include "main_window_files.h"

namespace {

// The sheet name serves both as the widget's object name and as its registry key; the caption is
// UTF-8 and is decoded when the page is added.
struct PageTab {
  const char* sheet;
  const char* caption;
};

// In tab order; the page names differ from the tab positions.
constexpr PageTab kTabs[] = {
    {"TabSheet4", " Генератор стабильного тока"},
    {"TabSheet5", "Логарифматор"},
    {"TabSheet6", "Антилогарифматор"},
    {"TabSheet7", "Преобразователь напряжения"},
    {"TabSheet9", "Преобразователь проводимости"},
    {"TabSheet2", "Инвертирующий сумматор"},
    {"TabSheet3", "Компаратор"},
    {"TabSheet8", "Экстрематор"},
    {"TabSheet10", "Амплитудный модулятор"},
    {"TabSheet11", "Балансный модулятор"},
};

}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::Window) {
  setObjectName("Form1");
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DefaultFont());
  // Set before the pages are built, since calling an empty std::function would itself throw if a
  // routine faulted during their construction.
  faultReporter_ = [this](const QString& text) {
    QMessageBox::critical(this, QString::fromUtf8("Ошибка"), text);
  };

  PageControl1 = new PageControl(this);
  PageControl1->setObjectName("PageControl1");
  // The negative origin pushes the control's left 7 and top 2 pixels outside the client area,
  // where they are clipped.
  PageControl1->setGeometry(-7, -2, 793, 547);
  registry_.Add("PageControl1", PageControl1);
  for (const PageTab& tab : kTabs) {
    TabSheet* sheet = PageControl1->AddPage(tab.sheet, QString::fromUtf8(tab.caption));
    registry_.Add(tab.sheet, sheet);
  }

  // Each lookup needs the sheet registered by the loop above, so a new page also needs its entry
  // in kTabs.
  currentSource = std::make_unique<CurrentSourcePage>(*this, Sheet("TabSheet4"));
  logAmp = std::make_unique<LogAmpPage>(*this, Sheet("TabSheet5"));
  antilogAmp = std::make_unique<AntilogAmpPage>(*this, Sheet("TabSheet6"));
  voltageConverter = std::make_unique<VoltageConverterPage>(*this, Sheet("TabSheet7"));
  conductance = std::make_unique<ConductancePage>(*this, Sheet("TabSheet9"));
  summator = std::make_unique<SummatorPage>(*this, Sheet("TabSheet2"));
  comparator = std::make_unique<ComparatorPage>(*this, Sheet("TabSheet3"));
  extremum = std::make_unique<ExtremumPage>(*this, Sheet("TabSheet8"));
  amModulator = std::make_unique<AmModulatorPage>(*this, Sheet("TabSheet10"));
  balancedModulator = std::make_unique<BalancedModulatorPage>(*this, Sheet("TabSheet11"));

  PageControl1->SetActivePage(Sheet("TabSheet2"));
  new MainWindowFiles(*this);
}

// Defaulted here, where the page headers are included, because destroying a unique_ptr needs the
// complete type it points to.
TForm1::~TForm1() = default;

TabSheet* TForm1::Sheet(const QString& name) const {
  return registry_.Get<TabSheet>(name);
}

// The call is counted before the routine runs, so one that faults counts too. Returns true only if
// no fault was reported.
bool TForm1::RunRoutine(const char* name, const std::function<void()>& routine) {
  ++routineCalls_[name];
  const auto fault = RunGuarded(routine);
  if (fault) faultReporter_(QString::fromStdString(*fault));
  return !fault;
}

void TForm1::RunGuardedHandler(const std::function<void()>& body) {
  if (const auto fault = RunGuarded(body)) faultReporter_(QString::fromStdString(*fault));
}

// The pointers are borrowed. Application destroys its members in reverse order, so both waveform
// windows are gone before this window's destructor runs.
void TForm1::SetWaveformWindows(TForm2* form2, TForm3* form3) {
  form2_ = form2;
  form3_ = form3;
}

// Quits explicitly, because a waveform window still open would keep Qt from ending the program by
// itself.
void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}
