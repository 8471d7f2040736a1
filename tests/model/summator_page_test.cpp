#include <gtest/gtest.h>

#include <cmath>

#include "page_case.h"

namespace {

// The output amplitude is A = (Uc1/R1 + Uc2/R2)·R; the time curve is two periods sampled every
// 0.5 µs; the frequency curve is 2000 points from 1 kHz in steps of 5 kHz with a 15 MHz
// gain-bandwidth product: y = A / √((f·G / 15 MHz)² + 1).
const PageCase kCases[] = {
    {.why = "Uc1 already at its minimum 0: the down arrow does not move, nothing runs",
     .steps = {Down("UpDown5")},
     .counts = {{"Series12", 0}, {"Series13", 0}},
     .routineRuns = {{"CalcSummator", 0}}},
    {.why = "start values, a click on R: both amplitudes 0 give A = 0, flat lines at 0",
     .steps = {Up("UpDown2")},
     .counts = {{"Series12", 4000}, {"Series13", 2000}, {"Series40", 0}, {"Series41", 0}},
     .points = {{"Series12", 500, 250, 0}, {"Series13", -1, 9996, 0}}},
    {.why = "Uc1 = 1 mV at 1 kHz: two periods of 2000 µs in 0.5 µs steps, the accumulated time "
            "passes 2000 µs just before the last step, so 4000 points ending at 1999.5 µs, half a "
            "step "
            "before the period's end where −sin is just above 0; the "
            "response falls to 1/√(0.6664² + 1) = 0.83215 mV at 9996 kHz",
     .steps = {Up("UpDown5")},
     .counts = {{"Series12", 4000}, {"Series13", 2000}},
     .points = {{"Series12", 0, 0, 0},
                {"Series12", 500, 250, -1, 1e-9},
                {"Series12", -1, 1999.5, std::sin(6.283185307179586 * 0.0005), 1e-6},
                {"Series13", 0, 1, 1, 1e-8},
                {"Series13", -1, 9996, 0.8321527, 1e-6}},
     .routineRuns = {{"CalcSummator", 1}}},
    {.why = "F = 2 kHz: one period is 500 µs, two are 1000 µs, 2001 points with the end included",
     .steps = {Type("MaskEdit22", "2"), Up("UpDown5")},
     .counts = {{"Series12", 2001}, {"Series13", 2000}},
     .points = {{"Series12", -1, 1000, 0, 1e-6}, {"Series12", 125, 62.5, -0.70710678, 1e-8}}},
    {.why = "F = 999 kHz: two periods last about 2.002 µs, sampled at 0, 0.5, 1, 1.5 and 2 µs",
     .steps = {Type("MaskEdit22", "999"), Up("UpDown5")},
     .counts = {{"Series12", 5}},
     .points = {{"Series12", -1, 2, -std::sin(6.283185307179586 * 999000 * 2e-6), 1e-9}}},
    {.why =
         "F = 4001 kHz and above: the second sample at 0.5 µs lies beyond two periods, one point",
     .steps = {Type("MaskEdit22", "4001"), Up("UpDown5")},
     .counts = {{"Series12", 1}, {"Series13", 2000}},
     .points = {{"Series12", 0, 0, 0}}},
    {.why = "R = 10, R1 = R2 = 1, Uc1 = 10: A = 100 mV, G = 10, corner at 1.5 MHz; at 9996 kHz "
            "100/√(6.664² + 1) = 14.8399 mV",
     .steps = Steps({Ups("UpDown2", 9), Ups("UpDown5", 10)}),
     .counts = {{"Series12", 4000}, {"Series13", 2000}},
     .points = {{"Series12", 500, 250, -100, 1e-7}, {"Series13", -1, 9996, 14.8398506, 1e-6}},
     .texts = {{"MaskEdit17", "10"}}},
    {.why = "R2 = 2, Uc1 = Uc2 = 1: A = 1/1 + 1/2 = 1.5 mV, G = 1.5/2 = 0.75 below 1, corner at "
            "20 MHz; at 9996 kHz 1.5/√(0.4998² + 1) = 1.34175 mV",
     .steps = {Up("UpDown4"), Up("UpDown5"), Up("UpDown6")},
     .counts = {{"Series12", 4000}, {"Series13", 2000}},
     .points = {{"Series12", 500, 250, -1.5, 1e-9}, {"Series13", -1, 9996, 1.3417481, 1e-6}}},
    {.why = "no output limit: R = 100, Uc1 = Uc2 = 999 gives A = (999 + 999)·100 = 199 800 mV",
     .steps = Steps({Ups("UpDown2", 99), Ups("UpDown5", 999), Ups("UpDown6", 999)}),
     .points = {{"Series12", 500, 250, -199800, 1e-5}},
     .texts = {{"MaskEdit17", "100"}, {"MaskEdit20", "999"}, {"MaskEdit21", "999"}}},
    {.why = "F below 1 kHz: the run stops before clearing, the curves of Uc1 = 1 stay",
     .steps = {Up("UpDown5"), Type("MaskEdit22", "0.5"), Up("UpDown5")},
     .counts = {{"Series12", 4000}, {"Series13", 2000}},
     .points = {{"Series12", 500, 250, -1, 1e-9}},
     .marked = {"MaskEdit22"},
     .routineRuns = {{"CalcSummator", 2}}},
    {.why =
         "a comma is not the decimal point the frequency is read with: refused, charts stay empty",
     .steps = {Type("MaskEdit22", "1,5"), Up("UpDown2")},
     .counts = {{"Series12", 0}, {"Series13", 0}},
     .marked = {"MaskEdit22"}},
    {.why = "an emptied frequency is no number: refused, charts stay empty",
     .steps = {Clear("MaskEdit22"), Up("UpDown3")},
     .counts = {{"Series12", 0}, {"Series13", 0}},
     .marked = {"MaskEdit22"}},
    {.why = "typing alone redraws nothing: the field has no change handler",
     .steps = {Type("MaskEdit22", "2")},
     .counts = {{"Series12", 0}},
     .routineRuns = {{"CalcSummator", 0}}},
    {.why = "a refused frequency mended: the next click draws and the mark goes; 2.5 kHz gives two "
            "periods of 800 µs, 1601 points, with the new R = 2",
     .steps = {Type("MaskEdit22", "0.5"), Up("UpDown5"), Type("MaskEdit22", "2.5"), Up("UpDown2")},
     .counts = {{"Series12", 1601}},
     .points = {{"Series12", 100, 50, -2 * 0.70710678, 1e-8}, {"Series12", -1, 800, 0, 1e-6}},
     .texts = {{"MaskEdit17", "2"}}},
    {.why = "a typed whole frequency is the spinner's start: 50 and up gives 51",
     .steps = {Type("MaskEdit22", "50"), Up("UpDown7")},
     .texts = {{"MaskEdit22", "51"}}},
    {.why = "a typed fraction is not a position: up steps from the last position 1 to 2",
     .steps = {Type("MaskEdit22", "2.5"), Up("UpDown7")},
     .texts = {{"MaskEdit22", "2"}}},
    {.why = "a frequency beyond the double range overflows when read: the curves of Uc1 = 1 stay",
     .steps = {Up("UpDown5"), Type("MaskEdit22", "1e400"), Up("UpDown6")},
     .counts = {{"Series12", 4000}, {"Series13", 2000}},
     .points = {{"Series12", 500, 250, -1, 1e-9}},
     .faults = {"Floating point overflow"}},
};

TEST(SummatorPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
