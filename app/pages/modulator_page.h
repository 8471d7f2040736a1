#pragma once

#include <functional>

#include "circuit_page.h"
#include "controls.h"
#include "page_context.h"
#include "series.h"
#include "window_description.h"

// The spectrum chart's look on both pages: vertical panning only.
inline constexpr ChartOptions kSpectrumChartOptions = {.panning = Panning::VerticalOnly,
                                                       .marginTopPercent = 5,
                                                       .borderWidth = 2,
                                                       .leftLabelsSize = 35,
                                                       .titleFrameVisible = true,
                                                       .bottomGridVisible = false};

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
    MaskEdit* carrierFrequency = nullptr;
    MaskEdit* modulatingFrequency = nullptr;
    MaskEdit* cutoffVoltage = nullptr;
    MaskEdit* feedbackResistance = nullptr;
    Series* waveform = nullptr;
    Series* lowerSideLine = nullptr;
    Series* carrierLine = nullptr;
    Series* upperSideLine = nullptr;
  };

  // The names of the controls whose handlers the base holds.
  struct SharedWiring {
    const char* carrierAmplitudeSpinner;
    const char* modulatingAmplitudeSpinner;
    const char* cutoffField;
    const char* scaleButton;
    const char* waveformChart;
  };

  // What both routines read, in the units of the fields.
  struct Readings {
    double Uc1;   // carrier amplitude, mV
    double Uc2;   // modulating amplitude, mV
    double F1;    // carrier frequency, kHz
    double F2;    // modulating frequency, kHz
    double Uoff;  // cut-off voltage, mV (positive)
  };

  // Mode 0 reads, checks and redraws both charts; Mode 1 only reads and checks, and keeps the
  // values for the enlarged window. Gives false when the check failed or the run faulted.
  virtual bool Calculate(int Mode) = 0;

 protected:
  // `scale` is the page's time-window factor; `controls` is the page's own member, bound later.
  ModulatorPage(PageContext& context, const SharedControls& controls, double& scale,
                WaveformWindowKind window);

  // The routine under its name: refuses a cut-off field that is not a positive number, then
  // `read` keeps the values (given what both pages read) and, in Mode 0, `draw` redraws.
  bool RunRoutine(const char* name, int Mode, const std::function<void(const Readings&)>& read,
                  const std::function<void()>& draw);
  void WireSharedControls(const SharedWiring& names);
  // The output waveform over the scale's periods from the values last read.
  virtual void AddWaveform(Series& curve) const = 0;
  double Scale() const { return scale_; }

  void Recompute() { Calculate(0); }

  PageContext& context_;

 private:
  void OnCarrierAmplitudeStepped(Arrow arrow);
  void OnModulatingAmplitudeStepped(Arrow arrow);
  void OnScaleClicked();
  void OnWaveformDoubleClicked();

  const SharedControls& shared_;
  double& scale_;
  WaveformWindowKind window_;
};
