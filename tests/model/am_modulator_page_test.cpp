#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The carrier Uc1 at F1 passes a channel of conductance (Gmax/2)(1 + m·cos(2π·F2·t)), m =
// −2·Uc2/Uoff, into a stage of gain R: the output is −A·(1 + m·cos(2π·F2·t))·cos(2π·F1·t) with
// A = Gmax·R·Uc1/2, sampled every 1 µs over one period of F2 (two after "Масштаб"). The spectrum is
// the carrier A at F1 and two side lines of A·Uc2/Uoff at F1 ± F2, drawn only when F1 ≥ F2.
const PageCase kCases[] = {
    {.why = "the cut-off field starts empty: a click moves Uc1 by 100 but draws nothing",
     .steps = {Up("UpDown15")},
     .counts = {{"Series22", 0}, {"Series24", 0}},
     .texts = {{"MaskEdit28", "100"}},
     .marked = {"MaskEdit33"}},
    {.why = "Uoff = 2 with every default: Uc1 = 0 gives a flat line at 0 over 1000 µs (the "
            "accumulated time passes 1000 µs just before the last step: 1000 samples); three "
            "spectrum lines of zero height at 0, 1 and 2 kHz",
     .steps = {Type("MaskEdit33", "2")},
     .counts = {{"Series22", 1000},
                {"Series23", 2},
                {"Series24", 2},
                {"Series25", 2},
                {"Series43", 0},
                {"Series26", 0}},
     .points = {{"Series22", 500, 500, 0},
                {"Series22", -1, 999, 0, 1e-6},
                {"Series23", 1, 0, 0},
                {"Series24", 1, 1, 0},
                {"Series25", 1, 2, 0}}},
    {.why = "Uc1 = 100 mV, Uc2 = 0, Uoff = 100: a pure carrier of A = 1·1·0.1/2 = 0.05 V, side "
            "lines of zero height; the output at t = 0 is −A",
     .steps = {Up("UpDown15"), Type("MaskEdit33", "100")},
     .points = {{"Series22", 0, 0, -0.05, 1e-12},
                {"Series24", 0, 1, 0},
                {"Series24", 1, 1, 0.05, 1e-12},
                {"Series23", 1, 0, 0},
                {"Series25", 1, 2, 0}}},
    {.why = "Uc2 = 10 mV: m = −0.2, side lines of 0.05·10/100 = 0.005 V; at t = 0 the output is "
            "−0.05·(1 − 0.2) = −0.04 V",
     .steps = {Up("UpDown15"), Up("UpDown16"), Type("MaskEdit33", "100")},
     .points = {{"Series22", 0, 0, -0.04, 1e-12},
                {"Series23", 1, 0, 0.005, 1e-12},
                {"Series25", 1, 2, 0.005, 1e-12}},
     .texts = {{"MaskEdit29", "10"}}},
    {.why = "Uc2 = 60 mV above Uoff/2 = 50: the envelope 1 − 1.2 crosses zero, the output at t = 0 "
            "turns positive (+0.01 V) and the side lines (0.03 V) pass A/2",
     .steps = Steps({{Up("UpDown15")}, Ups("UpDown16", 6), {Type("MaskEdit33", "100")}}),
     .points = {{"Series22", 0, 0, 0.01, 1e-12}, {"Series23", 1, 0, 0.03, 1e-12}}},
    {.why = "Gmax = 2, R = 3: A = 2·3·0.1/2 = 0.3 V",
     .steps = {Up("UpDown15"), Up("UpDown20"), Up("UpDown21"), Up("UpDown21"),
               Type("MaskEdit33", "100")},
     .points = {{"Series24", 1, 1, 0.3, 1e-12}}},
    {.why = "F1 = 1 < F2 = 2: the time chart spans half a millisecond (500 samples), the spectrum "
            "is cleared and stays empty",
     .steps = {Type("MaskEdit33", "2"), Up("UpDown19")},
     .counts = {{"Series22", 500}, {"Series23", 0}, {"Series24", 0}, {"Series25", 0}}},
    {.why = "F1 = 10, F2 = 10 kHz: 100 µs, 101 samples; the lower side line at 0 kHz",
     .steps = Steps({Ups("UpDown18", 9), Ups("UpDown19", 9), {Type("MaskEdit33", "2")}}),
     .counts = {{"Series22", 101}},
     .points = {{"Series22", -1, 100, 0, 1e-6}, {"Series23", 0, 0, 0}, {"Series25", 0, 20, 0}}},
    {.why = "F2 = 999 kHz with F1 = 1: the span of 1.001 µs holds the samples at 0 and 1 µs",
     .steps = Steps({{Type("MaskEdit33", "2")}, Ups("UpDown19", 998)}),
     .counts = {{"Series22", 2}, {"Series24", 0}},
     .points = {{"Series22", 1, 1, 0}}},
    {.why = "\"Масштаб\" doubles the span: 2000 µs, 2001 samples; a second press returns to 1000",
     .steps = {Type("MaskEdit33", "2"), Press("BitBtn2")},
     .counts = {{"Series22", 2001}},
     .points = {{"Series22", -1, 2000, 0, 1e-6}}},
    {.why = "pressed twice: one period again, 1000 samples; each press redraws",
     .steps = {Type("MaskEdit33", "2"), Press("BitBtn2"), Press("BitBtn2")},
     .counts = {{"Series22", 1000}},
     .routineRuns = {{"CalcAmModulator", 3}}},
    {.why = "Uoff = 0, −5 or not a number: the curves of Uoff = 2 stay and the field is marked",
     .steps = {Type("MaskEdit33", "2"), Type("MaskEdit33", "0"), Type("MaskEdit33", "-5"),
               Type("MaskEdit33", "x")},
     .counts = {{"Series22", 1000}, {"Series24", 2}},
     .marked = {"MaskEdit33"}},
    {.why = "Uc1 and Uc2 at 0: their down arrows change nothing and run nothing",
     .steps = {Down("UpDown15"), Down("UpDown16")},
     .texts = {{"MaskEdit28", "0"}, {"MaskEdit29", "0"}},
     .routineRuns = {{"CalcAmModulator", 0}}},
};

TEST(AmModulatorPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
