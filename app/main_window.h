#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "control_registry.h"
#include "page_control.h"

class TForm2;
class TForm3;
class CurrentSourcePage;
class LogAmpPage;
class AntilogAmpPage;
class VoltageConverterPage;
class ConductancePage;
class SummatorPage;
class ComparatorPage;
class ExtremumPage;
class AmModulatorPage;
class BalancedModulatorPage;

// The main window: the page control with the ten circuit pages. Each page module owns its typed
// controls, handlers and recompute routine; the window runs the routines and reports their faults.
class TForm1 : public QWidget {
 public:
  TForm1();
  ~TForm1() override;

  PageControl* PageControl1;
  TabSheet* Sheet(const QString& name) const;
  ControlRegistry& Registry() { return registry_; }
  const ControlRegistry& Registry() const { return registry_; }

  // Runs one recompute routine inside the arithmetic guard and counts the call. A fault ends the
  // routine; its message is shown (or recorded in a scripted session) and the program goes on.
  // Gives false when the routine ended by a fault.
  bool RunRoutine(const char* name, const std::function<void()>& routine);
  // The same guard and report for a handler's own arithmetic outside its page's routine (the
  // enlarged waveform windows' points); not counted as a routine call.
  void RunGuardedHandler(const std::function<void()>& body);
  const std::map<std::string, int>& RoutineCalls() const { return routineCalls_; }
  void SetFaultReporter(std::function<void(const QString&)> reporter) {
    faultReporter_ = std::move(reporter);
  }

  // The enlarged waveform windows the modulator pages' double-clicks fill.
  void SetWaveformWindows(TForm2* form2, TForm3* form3);
  TForm2* WaveformWindow2() const { return form2_; }
  TForm3* WaveformWindow3() const { return form3_; }

  std::unique_ptr<CurrentSourcePage> currentSource;
  std::unique_ptr<LogAmpPage> logAmp;
  std::unique_ptr<AntilogAmpPage> antilogAmp;
  std::unique_ptr<VoltageConverterPage> voltageConverter;
  std::unique_ptr<ConductancePage> conductance;
  std::unique_ptr<SummatorPage> summator;
  std::unique_ptr<ComparatorPage> comparator;
  std::unique_ptr<ExtremumPage> extremum;
  std::unique_ptr<AmModulatorPage> amModulator;
  std::unique_ptr<BalancedModulatorPage> balancedModulator;

 protected:
  // Closing the main window ends the program, also while a waveform window is shown.
  void closeEvent(QCloseEvent* event) override;

 private:
  ControlRegistry registry_;
  std::map<std::string, int> routineCalls_;
  std::function<void(const QString&)> faultReporter_;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
};

// The window's title; the page control and its pages overhang the client area slightly so the
// pages reach the window's edges.
inline constexpr const char* kMainCaption = "УСТРОЙСТВА НА ОСНОВЕ ОПЕРАЦИОННЫХ УСИЛИТЕЛЕЙ";
inline constexpr int kClientWidth = 782;
inline constexpr int kClientHeight = 542;
