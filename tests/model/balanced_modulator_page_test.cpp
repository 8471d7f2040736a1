#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The output is B·((0.5 − 1/R1k) − (Uc2/Uoff)·cos(2π·F2·t))·cos(2π·F1·t) with B = Roc·Uc1 (in V
// and kΩ): the transistor path's 0.5 mS swung by the modulating signal, less the direct path's
// 1/R1. Sampled every 1 µs over one period of F2 (two after "Масштаб"). The spectrum is the
// carrier |0.5 − 1/R1k|·B at F1 and two side lines of B·Uc2/(2·Uoff) at F1 ± F2, when F1 ≥ F2.
// R1 moves by 100 Ω up to 3900 and by 2000 Ω from 4000 to 100000; while the cut-off field is
// still empty each step of R1 is refused there.
const PageCase kCases[] = {
    {.why = "the cut-off field starts empty: a click moves Uc1 by 100 but draws nothing",
     .steps = {Up("UpDown25")},
     .counts = {{"Series28", 0}, {"Series38", 0}},
     .texts = {{"MaskEdit32", "100"}},
     .marked = {"MaskEdit37"}},
    {.why = "R1 = 100 Ω (default), Uc1 = 100 mV, Roc = 1: the carrier term 0.5 − 10 = −9.5 mS "
            "dominates, its line 9.5·0.1 = 0.95 V; with Uc2 = 0 no side lines",
     .steps = {Up("UpDown25"), Type("MaskEdit37", "100")},
     .counts = {{"Series28", 1000},
                {"Series29", 2},
                {"Series30", 2},
                {"Series38", 2},
                {"Series44", 0},
                {"Series39", 0}},
     .points = {{"Series28", 0, 0, -0.95, 1e-12},
                {"Series38", 0, 1, 0},
                {"Series38", 1, 1, 0.95, 1e-12},
                {"Series29", 1, 0, 0},
                {"Series30", 1, 2, 0}}},
    {.why = "R1 = 2000 Ω balances the paths: no carrier line; Uc2 = 10, Uoff = 100 give side lines "
            "of 0.1·10/200 = 0.005 V and the output at t = 0 is −0.1·0.1 = −0.01 V; at a quarter "
            "period of F2 (250 µs) the envelope touches zero",
     .steps = Steps(
         {{Up("UpDown25")}, {Up("UpDown26")}, Ups("UpDown23", 19), {Type("MaskEdit37", "100")}}),
     .points = {{"Series28", 0, 0, -0.01, 1e-12},
                {"Series28", 250, 250, 0, 1e-12},
                {"Series38", 1, 1, 0, 1e-12},
                {"Series29", 1, 0, 0.005, 1e-12},
                {"Series30", 1, 2, 0.005, 1e-12}},
     .texts = {{"MaskEdit40", "2000"}}},
    {.why = "R1 = 2000 Ω and Uc2 = 0: nothing passes, a flat line at 0",
     .steps = Steps({{Up("UpDown25")}, Ups("UpDown23", 19), {Type("MaskEdit37", "100")}}),
     .points = {{"Series28", 0, 0, 0, 1e-12}, {"Series28", 125, 125, 0, 1e-12}}},
    {.why = "R1 stepped up from 100 by 100 Ω: 38 clicks reach 3900",
     .steps = Ups("UpDown23", 38),
     .texts = {{"MaskEdit40", "3900"}},
     .marked = {"MaskEdit37"}},
    {.why = "up from 3900 gives 4000",
     .steps = Ups("UpDown23", 39),
     .texts = {{"MaskEdit40", "4000"}},
     .marked = {"MaskEdit37"}},
    {.why = "up from 4000 goes by 2000 to 6000",
     .steps = Ups("UpDown23", 40),
     .texts = {{"MaskEdit40", "6000"}},
     .marked = {"MaskEdit37"}},
    {.why = "down from 4000 gives 3900, not 2000",
     .steps = Steps({Ups("UpDown23", 39), {Down("UpDown23")}}),
     .texts = {{"MaskEdit40", "3900"}},
     .marked = {"MaskEdit37"}},
    {.why = "the first down click at 100 Ω still runs the handler, the field stays at 100",
     .steps = {Down("UpDown23")},
     .texts = {{"MaskEdit40", "100"}},
     .marked = {"MaskEdit37"},
     .routineRuns = {{"CalcBalancedModulator", 1}}},
    {.why = "39 clicks to 4000 and 48 steps of 2000 reach 100000; one more leaves it there",
     .steps = Ups("UpDown23", 88),
     .texts = {{"MaskEdit40", "100000"}},
     .marked = {"MaskEdit37"}},
    {.why = "F1 = 1 < F2 = 2: half a millisecond drawn (500 samples), the spectrum stays empty",
     .steps = {Type("MaskEdit37", "2"), Up("UpDown22")},
     .counts = {{"Series28", 500}, {"Series29", 0}, {"Series30", 0}, {"Series38", 0}}},
    {.why = "F1 = F2 = 2: the lower side line stands at 0 kHz, the upper at 4",
     .steps = {Type("MaskEdit37", "2"), Up("UpDown22"), Up("UpDown17")},
     .points = {{"Series29", 0, 0, 0}, {"Series38", 0, 2, 0}, {"Series30", 0, 4, 0}}},
    {.why = "\"Масштаб\" doubles the span to 2001 samples; pressed again, 1000",
     .steps = {Type("MaskEdit37", "2"), Press("BitBtn1")},
     .counts = {{"Series28", 2001}}},
    {.why = "pressed twice: one period again",
     .steps = {Type("MaskEdit37", "2"), Press("BitBtn1"), Press("BitBtn1")},
     .counts = {{"Series28", 1000}}},
    {.why = "Uoff = 0 or −5 after a good run: the curves stay and the field is marked",
     .steps = {Up("UpDown25"), Type("MaskEdit37", "100"), Type("MaskEdit37", "0"),
               Type("MaskEdit37", "-5")},
     .points = {{"Series38", 1, 1, 0.95, 1e-12}},
     .marked = {"MaskEdit37"}},
};

TEST(BalancedModulatorPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
