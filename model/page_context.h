#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control_set.h"
#include "field_refusal.h"
#include "routine_record.h"
#include "series.h"
#include "waveform_window_contents.h"

// What a circuit page reaches of the program around it: the controls by name, its recompute
// routine run under the arithmetic guard, the decimal point fields are written with, and the
// enlarged waveform windows it may open.
class PageContext {
 public:
  PageContext();

  ControlSet& Controls() { return controls_; }
  const ControlSet& Controls() const { return controls_; }

  // Runs one recompute routine inside the arithmetic guard and counts the call. A fault ends the
  // routine; its message goes to the fault reporter and the program goes on. Gives false when the
  // routine ended by a fault.
  bool RunRoutine(const char* name, const std::function<void()>& routine);
  // Runs a handler's own steps under the same guard and report, not counted as a routine call.
  // Gives false when it ended by a fault.
  bool RunHandler(const std::function<void()>& handler);
  const std::map<std::string, int>& RoutineCalls() const { return routineCalls_; }
  // Each view is told after every routine run, whether it ended normally, refused or faulted,
  // before its page has kept the outcome: what needs the page's note reads it once the event that
  // ran the routine is over.
  void AddRunView(std::function<void()> view) { runViews_.push_back(std::move(view)); }
  // How the last routine run ended: the check that refused it, or the fault that ended it.
  const RoutineOutcome& LastOutcome() const { return lastOutcome_; }
  void SetFaultReporter(std::function<void(const std::string&)> reporter) {
    faultReporter_ = std::move(reporter);
  }

  // The decimal point of the user's locale, with which a page writes numbers into its fields.
  const std::string& DecimalPoint() const { return decimalPoint_; }
  void SetDecimalPoint(std::string point) { decimalPoint_ = std::move(point); }

  // One window for each entry of WaveformWindows(), in its order.
  const std::vector<std::unique_ptr<WaveformWindowContents>>& WaveformWindows() const {
    return waveformWindows_;
  }
  // The window by its name ("Form2"), or null.
  WaveformWindowContents* FindWaveformWindow(std::string_view name) const;
  // Opens the window the sheet's waveform chart opens, then refills its curve under the same
  // guard and report as a routine (not counted as a routine call).
  void OpenWaveformWindow(std::string_view sheet, const std::function<void(Series&)>& fill);

 private:
  void OpenAndFill(WaveformWindowContents& window, const std::function<void(Series&)>& fill);
  void Report(const std::string& fault);

  ControlSet controls_;
  FieldRefusals refusals_;
  std::map<std::string, int> routineCalls_;
  std::vector<std::function<void()>> runViews_;
  RoutineOutcome lastOutcome_;
  std::function<void(const std::string&)> faultReporter_;
  std::string decimalPoint_ = ".";
  std::vector<std::unique_ptr<WaveformWindowContents>> waveformWindows_;
};
