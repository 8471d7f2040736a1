#include "conductance_model.h"

#include <cmath>

namespace {

// First-order roll-off of the stage's gain Kdc with the op-amp's unity-gain frequency.
double GainAt(double frequencyHz, double Kdc) {
  const double unityGainHz = kConductanceGainBandwidthHz;
  const double relativeFrequency = frequencyHz * Kdc / unityGainHz;
  return Kdc / std::sqrt(1 + relativeFrequency * relativeFrequency);
}

}  // namespace

ConductanceWorking ConductanceCurves(ConductanceValues values, const ConductanceSeries& series) {
  const double Gmax = values.Gmax / 1000;  // S
  const double G = values.G / 1000;        // S
  const double R = values.R * 1000;        // Ohm
  const double Ugs = -values.Ug;           // V
  // Where the straight line through (0, Gmax) and (Ugs, G) reaches zero conductance.
  const double U0 = Ugs / (1 - G / Gmax);  // V
  // Midway between U0 and Ugs the line gives G / 2.
  const double Um = (U0 - Ugs) / 2 + Ugs;  // V

  series.characteristic.Clear();
  series.response.Clear();
  series.operatingLines.Clear();
  series.halfLines.Clear();
  series.markedPoints.Clear();
  series.cutoffLines.Clear();
  series.cutoffMarker.Clear();
  series.responseRangePoint.Clear();

  series.characteristic.AddXY(0, 1000 * Gmax);
  series.characteristic.AddXY(U0, 0);
  series.operatingLines.AddXY(U0, 1000 * G);
  series.operatingLines.AddXY(Ugs, 1000 * G);
  series.operatingLines.AddXY(Ugs, 0);
  series.markedPoints.AddXY(Ugs, 1000 * G);
  series.halfLines.AddXY(U0, 500 * G);
  series.halfLines.AddXY(Um, 500 * G);
  series.halfLines.AddXY(Um, 0);
  series.markedPoints.AddXY(Um, 500 * G);

  // The ideal gain R * Gmax, limited by the finite open-loop gain.
  const double Kdc = values.Ko / (values.Ko / (R * Gmax) + 1);
  const double Kref = 20 * std::log10(GainAt(1000, Kdc));  // dB at 1 kHz

  // fc ends as the last swept frequency within 3 dB of the response at 1 kHz, in kHz.
  double fc = 1;
  double KdB = Kref;
  for (double f = 1000; f <= 10'000'000; f += 10'000) {
    KdB = 20 * std::log10(GainAt(f, Kdc));
    if (Kref - KdB <= 3) fc = 0.001 * f;
    series.response.AddXY(f / 1000, KdB);
  }
  const double K0dB = 20 * std::log10(Kdc);

  series.cutoffLines.AddXY(1, K0dB - 3);
  series.cutoffLines.AddXY(fc, K0dB - 3);
  series.cutoffLines.AddXY(fc, KdB);
  series.cutoffMarker.AddXY(fc, K0dB - 3);
  series.responseRangePoint.AddXY(fc, K0dB + 1);
  return {.U0 = U0, .Um = Um, .Kdc = Kdc, .K0dB = K0dB, .KrefdB = Kref, .fcKHz = fc};
}
