#pragma once

#include <functional>

#include "circuit_page.h"
#include "page_context.h"
#include "page_description.h"
#include "series.h"

// The pages of the two modulators, whose scales a setup keeps.
inline constexpr const char* kAmModulatorSheet = "TabSheet10";
inline constexpr const char* kBalancedModulatorSheet = "TabSheet11";

// The spectrum chart's look on both pages: vertical panning only.
inline constexpr ChartOptions kSpectrumChartOptions = {.panning = Panning::VerticalOnly,
                                                       .marginTopPercent = 5,
                                                       .borderWidth = 2,
                                                       .leftLabelsSize = 35,
                                                       .bottomGridVisible = false};

// What the two modulator pages share: free spinners that step the carrier and the modulating
// amplitude by 100 and 10 mV, a scale button that toggles one or two modulation periods, a cut-off
// voltage that must be a positive number, and a double-click on the waveform that fills the
// enlarged waveform window.
class ModulatorPage : public CircuitPage {
 public:
  // The controls both pages have; each page's own controls extend them.
  struct SharedControls : BoundControls {
    Field* carrierAmplitude = nullptr;
    Field* modulatingAmplitude = nullptr;
    Field* carrierFrequency = nullptr;
    Field* modulatingFrequency = nullptr;
    Field* cutoffVoltage = nullptr;
    Field* feedbackResistance = nullptr;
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

  // How far a run of the routine goes: redrawing both charts, or only reading and checking the
  // fields and keeping the values for the enlarged window.
  enum class Run { Draw, CheckOnly };

  // Gives false when the check failed or the run faulted.
  virtual bool Calculate(Run run) = 0;
  void Recompute() override { Calculate(Run::Draw); }

  // The time window of the waveforms in modulation periods, 1 or 2, toggled by the scale button.
  double Scale() const { return scale_; }
  void SetScale(double scale) { scale_ = scale; }

 protected:
  // `controls` is the page's own member, bound later.
  ModulatorPage(const PageDescription& description, PageContext& context,
                const SharedControls& controls);

  // The routine under its name: refuses a cut-off field that is not a positive number, then
  // `read` keeps the values (given what both pages read) and, in a drawing run, `draw` redraws.
  bool RunRoutine(const char* name, Run run, const std::function<void(const Readings&)>& read,
                  const std::function<void()>& draw);
  void WireSharedControls(const SharedWiring& names);
  // The output waveform over the scale's periods from the values last read.
  virtual void AddWaveform(Series& curve) const = 0;
  PageContext& context_;

 private:
  void OnCarrierAmplitudeStepped(Arrow arrow);
  void OnModulatingAmplitudeStepped(Arrow arrow);
  void OnScaleClicked();
  void OnWaveformDoubleClicked();

  const SharedControls& shared_;
  double scale_ = 1;
};
