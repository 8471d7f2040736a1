#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The channel's straight-line model runs from (0, Gmax) through the operating point (−Ug, G) to
// the cut-off U0 = −Ug / (1 − G/Gmax); the half-conductance point lies midway between U0 and −Ug.
// The stage's gain Kdc = Ko / (Ko/(R·Gmax) + 1) rolls off with a 15 MHz gain-bandwidth product,
// swept from 1 kHz in 10 kHz steps (1000 points, the last at 9991 kHz); fc is the last swept
// frequency within 3 dB of the response at 1 kHz. Points with a smaller x come first.
const PageCase kCases[] = {
    {.why = "start values: Gmax = G = 1 mS is not above G, nothing is drawn; the R spinner writes "
            "its field, which runs the routine, and then runs it again",
     .steps = {Up("UpDown13")},
     .counts = {{"Series7", 0}, {"Series8", 0}, {"Series37", 0}},
     .marked = {"MaskEdit12"},
     .routineRuns = {{"CalcConductance", 2}}},
    {.why = "Gmax = 2, Ug = 1, G = 1, R = 1, Ko = 100000: U0 = −1/(1 − 1/2) = −2 V, Um = −1.5 V; "
            "Kdc = 1.99996 (6.0204 dB), the corner near 7.5 MHz puts fc at 7481 kHz and the "
            "response at 9991 kHz at 1.5886 dB",
     .steps = {Up("UpDown30")},
     .counts = {{"Series7", 2},
                {"Series10", 3},
                {"Series11", 3},
                {"Series37", 2},
                {"Series8", 1000},
                {"Series32", 3},
                {"Series33", 1},
                {"Series46", 1}},
     .points = {{"Series7", 0, -2, 0},
                {"Series7", 1, 0, 2},
                {"Series10", 0, -2, 1},
                {"Series10", 1, -1, 1},
                {"Series10", 2, -1, 0},
                {"Series11", 0, -2, 0.5},
                {"Series11", 1, -1.5, 0.5},
                {"Series11", 2, -1.5, 0},
                {"Series37", 0, -1.5, 0.5},
                {"Series37", 1, -1, 1},
                {"Series8", 0, 1, 6.0204261, 1e-6},
                {"Series8", -1, 9991, 1.5885660, 1e-6},
                {"Series32", 0, 1, 3.0204262, 1e-6},
                {"Series32", 1, 7481, 3.0204262, 1e-6},
                {"Series32", 2, 7481, 1.5885660, 1e-6},
                {"Series33", 0, 7481, 3.0204262, 1e-6},
                {"Series46", 0, 7481, 7.0204262, 1e-6}}},
    {.why = "Gmax = 10, Ug = 5, G = 3, R = 100: U0 = −5/0.7 = −7.1429 V, Um = −6.0714 V; "
            "Kdc = 10⁵/(100 + 1) = 990.1 (59.91 dB), corner at 15.15 kHz, so fc = 11 kHz",
     .steps =
         Steps({Ups("UpDown30", 9), Ups("UpDown35", 4), Ups("UpDown36", 2), Ups("UpDown13", 99)}),
     .points = {{"Series7", 0, -7.1428571, 0, 1e-6},
                {"Series37", 0, -6.0714286, 1.5, 1e-6},
                {"Series37", 1, -5, 3, 1e-12},
                {"Series33", 0, 11, 56.9135725, 1e-6}},
     .texts = {{"MaskEdit16", "100"}}},
    {.why = "Gmax = 999, R = 999, Ko = 100000: Kdc ≈ 90 893 (99.17 dB), corner near 165 Hz, so "
            "the response at 1 kHz is already at 83.4 dB and fc stays at 1 kHz",
     .steps = Steps({Ups("UpDown30", 998), Ups("UpDown13", 998)}),
     .points = {{"Series8", 0, 1, 83.4051, 1e-4}, {"Series33", 0, 1, 96.1705648, 1e-6}}},
    {.why = "changing Ug moves the operating point only; the response is the same as for Ug = 1",
     .steps = {Up("UpDown30"), Up("UpDown35")},
     .points = {{"Series37", 1, -2, 1}, {"Series8", -1, 9991, 1.5885660, 1e-6}}},
    {.why = "Ko = 1: Kdc = 1/(1/2 + 1) = 2/3, below 1 (−3.5218 dB), the corner beyond the sweep",
     .steps = {Up("UpDown30"), Type("MaskEdit15", "1")},
     .points = {{"Series33", 0, 9991, -6.5218252, 1e-6}}},
    {.why = "Ko = 0 is no gain: the curves of Ko = 100000 stay and Ko is marked",
     .steps = {Up("UpDown30"), Type("MaskEdit15", "0")},
     .points = {{"Series33", 0, 7481, 3.0204262, 1e-6}},
     .marked = {"MaskEdit15"}},
    {.why = "an emptied Ko is no number: refused",
     .steps = {Up("UpDown30"), Clear("MaskEdit15")},
     .counts = {{"Series8", 1000}},
     .marked = {"MaskEdit15"}},
    {.why = "a lone minus in Ko is no number: refused",
     .steps = {Up("UpDown30"), Type("MaskEdit15", "-")},
     .marked = {"MaskEdit15"}},
    {.why = "Ko beyond the double range overflows when read: the curves stay",
     .steps = {Up("UpDown30"), Type("MaskEdit15", "1e400")},
     .counts = {{"Series8", 1000}, {"Series7", 2}},
     .faults = {"Floating point overflow"}},
};

TEST(ConductancePage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
