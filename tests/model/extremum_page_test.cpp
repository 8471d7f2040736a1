#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The detector's output starts at +600 mV, flips to −600 mV at the first sample above 99 % of the
// amplitude and back at the first below −99 %, sampling every 0.7 µs over two periods, and closes
// 0.5 µs before the first time beyond them. The error of detecting the extremum n (0 to 4.5 in
// halves) within S of the peak A falls as 1/(4n + 1) and depends on S/A alone.
const PageCase kCases[] = {
    {.why = "S stepped up and back to 0 at A = 1 V, F = 1 kHz: no error at any extremum; 2000 µs "
            "in 0.7 µs steps gives 2858 samples; each flip about 22 µs before the extrema at 250, "
            "750, 1250 and 1750 µs, two points per flip, closing at 2000.1 µs",
     .steps = {Up("UpDown28"), Down("UpDown28")},
     .counts = {{"Series5", 10},
                {"Series17", 2858},
                {"Series19", 2858},
                {"Series18", 10},
                {"Series31", 0},
                {"Series42", 0},
                {"Series27", 0}},
     .points = {{"Series5", 0, 0, 0, 1e-9},
                {"Series5", -1, 4.5, 0, 1e-9},
                {"Series18", 0, 0, 600},
                {"Series18", 1, 227.5, 600, 1e-6},
                {"Series18", 2, 227.5, -600, 1e-6},
                {"Series18", 3, 728.0, -600, 1e-6},
                {"Series18", 4, 728.0, 600, 1e-6},
                {"Series18", 5, 1227.8, 600, 1e-6},
                {"Series18", 7, 1727.6, -600, 1e-6},
                {"Series18", -1, 2000.1, 600, 1e-6},
                {"Series17", -1, 1999.9, -0.000628318, 1e-8}},
     .routineRuns = {{"CalcExtremum", 2}}},
    {.why = "A = 1 V, S = 100 mV: 29.1232 % at the first maximum, a third of it at the first "
            "minimum, down to 1.5328 % at n = 4.5",
     .steps = Ups("UpDown28", 100),
     .points = {{"Series5", 0, 0, 29.1232, 1e-4},
                {"Series5", 1, 0.5, 9.7077, 1e-4},
                {"Series5", 2, 1, 5.8246, 1e-4},
                {"Series5", -1, 4.5, 1.5328, 1e-4}}},
    {.why = "A = 1 V, S = 999 mV: within a thousandth of the zero line, 153.5112 % at n = 0 and "
            "8.0795 % at n = 4.5",
     .steps = Ups("UpDown28", 999),
     .points = {{"Series5", 0, 0, 153.5112, 1e-4}, {"Series5", -1, 4.5, 8.0795, 1e-4}}},
    {.why = "A = 10 V, S = 100 mV: the ratio of a hundredth gives 9.0229 % at n = 0; the input "
            "crest at 250 µs is near 10 V",
     .steps = Steps({Ups("UpDown11", 9), Ups("UpDown28", 100)}),
     .points = {{"Series5", 0, 0, 9.0229, 1e-4}, {"Series17", 357, 249.9, 9.99998, 1e-4}}},
    {.why = "F = 100 kHz: no sample above 99 % before the first minimum, so the first flip is at "
            "the minimum (7.7 µs), then 12.6 and 17.5 µs, closing at 19.8 µs",
     .steps = Ups("UpDown12", 99),
     .counts = {{"Series18", 8}, {"Series17", 29}},
     .points = {{"Series18", 1, 7.7, -600, 1e-9},
                {"Series18", 2, 7.7, 600, 1e-9},
                {"Series18", 3, 12.6, 600, 1e-9},
                {"Series18", 5, 17.5, -600, 1e-9},
                {"Series18", -1, 19.8, 600, 1e-9}}},
    {.why = "F = 200 kHz: one flip, at the maximum sample 6.3 µs, then straight to the closing "
            "point at 10.0 µs",
     .steps = Ups("UpDown12", 199),
     .counts = {{"Series18", 4}},
     .points = {{"Series18", 1, 6.3, 600, 1e-9},
                {"Series18", 2, 6.3, -600, 1e-9},
                {"Series18", 3, 10.0, 600, 1e-9}}},
    {.why = "F = 999 kHz: samples at 0, 0.7 and 1.4 µs only, none beyond ±99 %: a flat output "
            "from (0, 600) to (1.6, 600)",
     .steps = Ups("UpDown12", 998),
     .counts = {{"Series17", 3}, {"Series18", 2}},
     .points = {{"Series18", 0, 0, 600}, {"Series18", 1, 1.6, 600, 1e-9}}},
    {.why = "A already at its minimum 1: the down arrow runs nothing",
     .steps = {Down("UpDown11")},
     .counts = {{"Series17", 0}},
     .routineRuns = {{"CalcExtremum", 0}}},
};

TEST(ExtremumPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
