#pragma once

#include "series.h"

// Working values of the conductance converter, in the units of its fields.
struct ConductanceValues {
  double Gmax;  // maximum channel conductance, mS (above G)
  double Ug;    // magnitude of the gate-source voltage at the operating point, V
  double G;     // channel conductance at the operating point, mS
  double R;     // feedback resistor, kOhm
  double Ko;    // open-loop gain of the op-amp (positive)
};

// The series the model fills, in the order it clears them.
struct ConductanceSeries {
  Series& characteristic;      // the straight-line conductance over Uзи, mS over V
  Series& response;            // the gain in dB over the frequency in kHz
  Series& operatingLines;      // projections of the operating point
  Series& halfLines;           // projections of the half-conductance point
  Series& markedPoints;        // the operating and the half-conductance point
  Series& cutoffLines;         // the -3 dB level and the line down at the cut-off
  Series& cutoffMarker;        // the cut-off point on the -3 dB level
  Series& responseRangePoint;  // invisible, keeps 1 dB above the low-frequency gain in view
};

// The op-amp's unity-gain frequency, which sets the response's roll-off.
inline constexpr double kConductanceGainBandwidthHz = 15'000'000;

// What the routine worked the curves out with, kept for the page's formulas.
struct ConductanceWorking {
  double U0;      // where the channel's line reaches zero conductance, V
  double Um;      // where it gives half the operating conductance, V
  double Kdc;     // the stage's gain at low frequencies
  double K0dB;    // the same in dB
  double KrefdB;  // the gain at 1 kHz in dB, from which the -3 dB frequency is found
  double fcKHz;   // the last swept frequency within 3 dB of it, kHz
};

// The channel's straight-line model through (0, Gmax) and the operating point (-Ug, G), and the
// inverting stage's response with a 15 MHz gain-bandwidth product from 1 kHz to 10 MHz.
ConductanceWorking ConductanceCurves(ConductanceValues values, const ConductanceSeries& series);
