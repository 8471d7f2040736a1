#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "control_registry.h"
#include "field_refusal.h"
#include "series.h"

class WaveformWindow;

enum class WaveformWindowKind { AmModulator, BalancedModulator };

// What a circuit page reaches of the program around it: the controls by name, its recompute
// routine run under the arithmetic guard, and the enlarged waveform window it may open.
class PageContext {
 public:
  PageContext();

  ControlRegistry& Controls() { return controls_; }
  const ControlRegistry& Controls() const { return controls_; }

  // Runs one recompute routine inside the arithmetic guard and counts the call. A fault ends the
  // routine; its message is shown (or recorded in a scripted session) and the program goes on.
  // Gives false when the routine ended by a fault.
  bool RunRoutine(const char* name, const std::function<void()>& routine);
  // Runs a handler's own steps under the same guard and report, not counted as a routine call.
  // Gives false when it ended by a fault.
  bool RunHandler(const std::function<void()>& handler);
  const std::map<std::string, int>& RoutineCalls() const { return routineCalls_; }
  void SetFaultReporter(std::function<void(const QString&)> reporter) {
    faultReporter_ = std::move(reporter);
  }

  void SetWaveformWindows(WaveformWindow* amModulator, WaveformWindow* balancedModulator);
  // Stretches the window over the work area and brings it up, then refills its curve under the
  // same guard and report as a routine (not counted as a routine call).
  void OpenWaveformWindow(WaveformWindowKind kind, const std::function<void(Series&)>& fill);

 private:
  void Report(const std::string& fault);

  ControlRegistry controls_;
  FieldRefusals refusals_;
  std::map<std::string, int> routineCalls_;
  std::function<void(const QString&)> faultReporter_;
  WaveformWindow* amWaveformWindow_ = nullptr;
  WaveformWindow* balancedWaveformWindow_ = nullptr;
};
