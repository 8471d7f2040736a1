#include "page_context.h"

#include "arithmetic_fault.h"

PageContext::PageContext() : faultReporter_([](const std::string&) {}) {
  for (const WaveformWindowDescription& description : ::WaveformWindows())
    waveformWindows_.push_back(std::make_unique<WaveformWindowContents>(description));
}

WaveformWindowContents* PageContext::FindWaveformWindow(std::string_view name) const {
  for (const auto& window : waveformWindows_)
    if (window->Description().name == name) return window.get();
  return nullptr;
}

bool PageContext::RunRoutine(const char* name, const std::function<void()>& routine) {
  ++routineCalls_[name];
  decltype(RunGuarded(routine)) fault;
  {
    const FieldRefusals::Run checks(refusals_, name);
    fault = RunGuarded(routine);
    if (fault) Report(*fault);
    lastOutcome_ = checks.Refusal();
    lastOutcome_.fault = fault.value_or(std::string());
  }
  // After the checks have marked their fields, so a view reads the run as it ended.
  for (const auto& view : runViews_) view();
  return !fault;
}

bool PageContext::RunHandler(const std::function<void()>& handler) {
  const auto fault = RunGuarded(handler);
  if (fault) Report(*fault);
  return !fault;
}

void PageContext::OpenWaveformWindow(std::string_view sheet,
                                     const std::function<void(Series&)>& fill) {
  for (const auto& window : waveformWindows_)
    if (window->Description().page == sheet) return OpenAndFill(*window, fill);
}

void PageContext::OpenAndFill(WaveformWindowContents& window,
                              const std::function<void(Series&)>& fill) {
  window.Open();
  Series& curve = window.Curve();
  const auto fault = RunGuarded([&] {
    curve.Clear();
    fill(curve);
  });
  if (fault) Report(*fault);
}

void PageContext::Report(const std::string& fault) {
  faultReporter_(fault);
}
