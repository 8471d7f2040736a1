#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The ideal load current is I0 = Uo/Ro, held as whole microamperes while the output Uo + I0·Rн
// stays within 10 V, that is up to Rmax = (10 − Uo)/I0; beyond it the finite gain K gives
// I = Uo / (Ro·(1 + (1 + Rн/Ro)/K)). Loads run from 1 to 50 kΩ in 100 Ω steps: 491 points on each
// chart. The instability δI = δR / ((Ro/Rmid)(1 + K) + 1) is a straight line through the origin.
const PageCase kCases[] = {
    {.why = "Uo = 0: I0 becomes 1 µA, Rmax = 10 MΩ, every load on the flat part, and 10⁻⁶·10⁶ "
            "just below 1 truncates to 0 µA; Rmid ≈ 5 MΩ so δI at 98 % is "
            "98 / (1000/5000500 · 11 + 1) = 97.7849 %",
     .steps = {Up("UpDown1"), Down("UpDown1")},
     .counts = {{"Series1", 491}, {"Series2", 491}, {"Series34", 0}, {"Series45", 0}},
     .points = {{"Series1", 0, 1, 0},
                {"Series1", -1, 50, 0, 1e-9},
                {"Series2", 0, 0, 0},
                {"Series2", -1, 98, 97.7849, 1e-4}},
     .routineRuns = {{"CalcCurrentSource", 2}}},
    {.why = "Uo = 1 V, Ro = 1 kΩ, K = 10: Rmax = 9 kΩ, 81 flat points at 1000 µA; at 9.1 kΩ "
            "1/(1 + 10.1/10) = 497.51 µA, at 50 kΩ 1/(1 + 51/10) = 163.93 µA; Rmid = 5 kΩ gives "
            "98 / (0.2·11 + 1) = 30.625 %",
     .steps = {Up("UpDown27")},
     .counts = {{"Series1", 491}, {"Series2", 491}},
     .points = {{"Series1", 80, 9, 1000, 1e-9},
                {"Series1", 81, 9.1, 497.5124, 1e-4},
                {"Series1", -1, 50, 163.9344, 1e-4},
                {"Series2", -1, 98, 30.625, 1e-9}}},
    {.why = "the same with K = 100000: the current barely falls, 999.90 µA at 9.1 kΩ and 999.49 µA "
            "at 50 kΩ; the instability shrinks to 98 / (0.2·100001 + 1) = 0.0049 %",
     .steps = {Up("UpDown27"), Type("MaskEdit42", "100000")},
     .points = {{"Series1", 81, 9.1, 999.899, 1e-3},
                {"Series1", -1, 50, 999.490, 1e-3},
                {"Series2", -1, 98, 0.0049, 1e-4}}},
    {.why = "Uo = 3 V, Ro = 5 kΩ: 0.0006 A held just below its value truncates to 599 µA, flat "
            "up to 11.6 kΩ (Rmax ≈ 11.67 kΩ); at 11.7 kΩ 3/(5000·(1 + 3.34/10)) = 449.775 µA",
     .steps = Steps({Ups("UpDown27", 3), Ups("UpDown1", 4)}),
     .points = {{"Series1", 0, 1, 599},
                {"Series1", 106, 11.6, 599, 1e-9},
                {"Series1", 107, 11.7, 449.7751, 1e-4}}},
    {.why = "Uo = 5 V, Ro = 1 kΩ: Rmax = 1 kΩ, only the first load is flat (5000 µA); at 1.1 kΩ "
            "5000/(1 + 2.1/10) = 4132.2 µA",
     .steps = Ups("UpDown27", 5),
     .points = {{"Series1", 0, 1, 5000}, {"Series1", 1, 1.1, 4132.2314, 1e-4}}},
    {.why = "Uo = 10 V: Rmax = 0, every load on the finite-gain curve, 10000/(1 + 2/10) at 1 kΩ",
     .steps = Ups("UpDown27", 10),
     .points = {{"Series1", 0, 1, 8333.3333, 1e-4}}},
    {.why = "K = 1, 0.5 or −3 is no gain above 1: refused, the Uo = 1 curves stay",
     .steps = {Up("UpDown27"), Type("MaskEdit42", "1"), Type("MaskEdit42", "0.5"),
               Type("MaskEdit42", "-3")},
     .counts = {{"Series1", 491}},
     .points = {{"Series1", 81, 9.1, 497.5124, 1e-4}},
     .marked = {"MaskEdit42"},
     .routineRuns = {{"CalcCurrentSource", 4}}},
    {.why = "an emptied K is no number: refused, charts stay empty",
     .steps = {Clear("MaskEdit42"), Up("UpDown27")},
     .counts = {{"Series1", 0}, {"Series2", 0}},
     .marked = {"MaskEdit42"}},
    {.why = "a lone minus in K is no number: refused",
     .steps = {Type("MaskEdit42", "-"), Up("UpDown27")},
     .counts = {{"Series1", 0}},
     .marked = {"MaskEdit42"}},
    {.why = "a refused K mended: the mark goes and the page draws",
     .steps = {Type("MaskEdit42", "1"), Type("MaskEdit42", "10")},
     .counts = {{"Series1", 491}}},
    {.why = "K beyond the double range overflows when read: nothing cleared",
     .steps = {Up("UpDown27"), Type("MaskEdit42", "1e400")},
     .counts = {{"Series1", 491}},
     .faults = {"Floating point overflow"}},
};

TEST(CurrentSourcePage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
