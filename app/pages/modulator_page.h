#pragma once

#include <functional>

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "window_description.h"

// What the two modulator pages share: free spinners that step the carrier and the modulating
// amplitude by 100 and 10 mV, a scale button that toggles one or two modulation periods, a cut-off
// voltage that must be a positive number, and a double-click on the waveform that fills the
// enlarged waveform window.
class ModulatorPage : public CircuitPage {
 public:
  // The controls both pages have; each page's own controls extend them.
  struct SharedControls : BoundControls {
    MaskEdit* carrierAmplitude = nullptr;
    MaskEdit* modulatingAmplitude = nullptr;
    MaskEdit* cutoffVoltage = nullptr;
  };

  // Mode 0 reads, checks and redraws both charts; Mode 1 only reads and checks, and keeps the
  // values for the enlarged window. Gives false when the check failed or the run faulted.
  virtual bool Calculate(int Mode) = 0;

 protected:
  // `scale` is the page's time-window factor; `controls` is the page's own member, bound later.
  ModulatorPage(PageContext& context, const SharedControls& controls, double& scale,
                WaveformWindowKind window);

  // The routine under its name: refuses a cut-off field that is not a positive number, then
  // `read` keeps the fields' values (given the cut-off voltage) and, in Mode 0, `draw` redraws.
  bool RunRoutine(const char* name, int Mode, const std::function<void(double)>& read,
                  const std::function<void()>& draw);
  // The output waveform over the scale's periods from the values last read.
  virtual void AddWaveform(Series& curve) const = 0;
  double Scale() const { return scale_; }

  void OnCarrierAmplitudeStepped(Arrow arrow);
  void OnModulatingAmplitudeStepped(Arrow arrow);
  void OnScaleClicked();
  void OnWaveformDoubleClicked();
  void Recompute() { Calculate(0); }

  PageContext& context_;

 private:
  const SharedControls& shared_;
  double& scale_;
  WaveformWindowKind window_;
};
