#include <gtest/gtest.h>

#include <cmath>

#include "page_case.h"

namespace {

// The output is 60 mV per decade of input, zero at 1 V: y = 60·log10(U / 1000 mV), sampled from
// Ufrom every 9 mV up to Uto, so there are ⌊(Uto − Ufrom)/9⌋ + 1 points. A click of the upper
// limit's spinner writes its field, which runs the routine, and then runs it again.
const PageCase kCases[] = {
    {.why = "Uto already at its minimum 0: the down arrow runs nothing",
     .steps = {Down("UpDown32")},
     .counts = {{"Series3", 0}},
     .routineRuns = {{"CalcLogAmp", 0}}},
    {.why = "start values 1 and 0, Ufrom stepped to 3: Uto is not above it, nothing is drawn",
     .steps = {Up("UpDown31")},
     .counts = {{"Series3", 0}},
     .texts = {{"MaskEdit3", "3"}},
     .marked = {"MaskEdit4"},
     .routineRuns = {{"CalcLogAmp", 1}}},
    {.why = "Ufrom = 1, Uto = 10: 1 mV gives −180 mV and 10 mV gives −120 mV, two points",
     .steps = {Up("UpDown32")},
     .counts = {{"Series3", 2}, {"Series47", 0}},
     .points = {{"Series3", 0, 1, -180, 1e-9}, {"Series3", 1, 10, -120, 1e-9}},
     .routineRuns = {{"CalcLogAmp", 2}}},
    {.why = "Ufrom = 1, Uto = 100: ⌊99/9⌋ + 1 = 12 points ending at 100 mV, −60 mV",
     .steps = Ups("UpDown32", 10),
     .counts = {{"Series3", 12}},
     .points = {{"Series3", 0, 1, -180, 1e-9}, {"Series3", -1, 100, -60, 1e-9}}},
    {.why = "Ufrom = 1, Uto = 990: ⌊989/9⌋ + 1 = 110 points, the last at 1 + 9·109 = 982 mV",
     .steps = Ups("UpDown32", 99),
     .counts = {{"Series3", 110}},
     .points = {{"Series3", -1, 982, 60 * std::log10(0.982), 1e-9}}},
    {.why = "one more up click from 990 stops at the maximum 999: 111 points, the last at 991 mV "
            "with 60·log10(0.991) = −0.2356 mV, none at 999 mV",
     .steps = Ups("UpDown32", 100),
     .counts = {{"Series3", 111}},
     .points = {{"Series3", -1, 991, -0.2356, 1e-4}},
     .texts = {{"MaskEdit4", "999"}}},
    {.why = "Ufrom stepped 3, 5, 7, 9 below Uto = 10 leaves one point each time, the last at 9 mV; "
            "raised to 11 above Uto, the chart keeps that point and Uto is marked",
     .steps = Steps({{Up("UpDown32")}, Ups("UpDown31", 5)}),
     .counts = {{"Series3", 1}},
     .points = {{"Series3", 0, 9, 60 * std::log10(0.009), 1e-9}},
     .texts = {{"MaskEdit3", "11"}},
     .marked = {"MaskEdit4"}},
};

TEST(LogAmpPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
