#include "modulator_page.h"

#include "field_number.h"
#include "field_refusal.h"
#include "page_controls.h"

ModulatorPage::ModulatorPage(const PageDescription& description, PageContext& context,
                             const SharedControls& controls)
    : CircuitPage(description), context_(context), shared_(controls) {}

bool ModulatorPage::RunRoutine(const char* name, Run run,
                               const std::function<void(const Readings&)>& read,
                               const std::function<void()>& draw) {
  bool checked = false;
  const bool clean = context_.RunRoutine(name, [&] {
    const ParsedReal cutoff = ParseField(*shared_.cutoffVoltage);
    if (!AcceptsNumber(*shared_.cutoffVoltage, cutoff, Above(0))) return;
    const double Uc1 = FieldNumber(*shared_.carrierAmplitude);
    const double Uc2 = FieldNumber(*shared_.modulatingAmplitude);
    const double F1 = FieldNumber(*shared_.carrierFrequency);
    const double F2 = FieldNumber(*shared_.modulatingFrequency);
    read({Uc1, Uc2, F1, F2, cutoff.value});
    checked = true;
    if (run == Run::CheckOnly) return;
    draw();
  });
  return checked && clean;
}

void ModulatorPage::WireSharedControls(const SharedWiring& names) {
  const ControlSet& controls = context_.Controls();
  AttachHandler(controls, names.carrierAmplitudeSpinner,
                [this](Arrow arrow) { OnCarrierAmplitudeStepped(arrow); });
  AttachHandler(controls, names.modulatingAmplitudeSpinner,
                [this](Arrow arrow) { OnModulatingAmplitudeStepped(arrow); });
  AttachHandler(controls, names.cutoffField, [this](Arrow) { Recompute(); });
  AttachHandler(controls, names.scaleButton, [this](Arrow) { OnScaleClicked(); });
  AttachHandler(controls, names.waveformChart, [this](Arrow) { OnWaveformDoubleClicked(); });
}

void ModulatorPage::OnCarrierAmplitudeStepped(Arrow arrow) {
  StepFieldNumber(*shared_.carrierAmplitude, arrow, 100, context_.DecimalPoint());
  Recompute();
}

void ModulatorPage::OnModulatingAmplitudeStepped(Arrow arrow) {
  StepFieldNumber(*shared_.modulatingAmplitude, arrow, 10, context_.DecimalPoint());
  Recompute();
}

void ModulatorPage::OnScaleClicked() {
  scale_ = scale_ == 1 ? 2 : 1;
  Recompute();
}

// Refills the enlarged window with the waveform for the fields of this moment and brings it up. A
// cut-off field the routine would refuse opens nothing, and one beyond the double range ends the
// handler with the overflow fault of its conversion; later changes on the page leave the window as
// it is until the next double-click.
void ModulatorPage::OnWaveformDoubleClicked() {
  bool cutoffAccepted = false;
  const bool clean = context_.RunHandler([&] {
    const ParsedReal cutoff = ParseField(*shared_.cutoffVoltage);
    cutoffAccepted = cutoff.code == 0 && cutoff.value > 0;
  });
  if (!clean || !cutoffAccepted) return;
  if (!Calculate(Run::CheckOnly)) return;
  context_.OpenWaveformWindow(Description().sheet, [this](Series& curve) { AddWaveform(curve); });
}
