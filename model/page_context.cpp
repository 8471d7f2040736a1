/*
 * Runs page code through RunGuarded and hands the message of a fault to the reporter.
 */
#include "page_context.h"

#include "arithmetic_fault.h"

// The do-nothing reporter lets a fault be reported before SetFaultReporter is called; an empty
// std::function would throw there.
PageContext::PageContext() : faultReporter_([](const std::string&) {}) {}

bool PageContext::RunRoutine(const char* name, const std::function<void()>& routine) {
  // Counted first, so a run that ends by a fault counts too.
  ++routineCalls_[name];
  const FieldRefusals::Run checks(refusals_, name);
  return RunHandler(routine);
}

bool PageContext::RunHandler(const std::function<void()>& handler) {
  const auto fault = RunGuarded(handler);
  if (fault) Report(*fault);
  return !fault;
}

void PageContext::OpenWaveformWindow(WaveformWindowKind kind,
                                     const std::function<void(Series&)>& fill) {
  WaveformWindowContents& window = WaveformWindow(kind);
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
