#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// Two periods of the input sine u = Uc·sin(2π·f·t) in steps of 1 µs accumulated by addition; the
// output is −15 V while u is above the reference Eоп and +15 V otherwise, after a starting point
// (0, 15). A write of F into its field runs the routine, and so does each spinner click.
const PageCase kCases[] = {
    {.why = "start values: u = 0 is never above Eоп = 0, so the output stays at +15 V; 2001 "
            "samples from 0 to 2000 µs, the output one more for its starting point",
     .steps = {Up("UpDown9"), Down("UpDown9")},
     .counts = {{"Series14", 2001},
                {"Series16", 2001},
                {"Series15", 2002},
                {"Series35", 0},
                {"Series36", 0}},
     .points = {{"Series14", -1, 2000, 0, 1e-6},
                {"Series16", 1000, 1000, 0},
                {"Series15", 0, 0, 15},
                {"Series15", 1, 0, 15},
                {"Series15", -1, 2000, 15, 1e-6}},
     .routineRuns = {{"CalcComparator", 2}}},
    {.why = "Eоп = 0 and Uc = 1 mV: −15 V on the positive half-wave (crest at 250 µs), +15 V on "
            "the negative one (trough at 750 µs), +15 V at t = 0 where u = 0",
     .steps = {Up("UpDown8")},
     .points = {{"Series14", 250, 250, 1, 1e-9},
                {"Series15", 1, 0, 15},
                {"Series15", 251, 250, -15, 1e-6},
                {"Series15", 751, 750, 15, 1e-6},
                {"Series16", 250, 250, 0, 1e-6}}},
    {.why =
         "Uc = Eоп = 1 mV: the crest only reaches the reference, never above it: +15 V throughout",
     .steps = {Up("UpDown8"), Up("UpDown9")},
     .points = {{"Series15", 251, 250, 15, 1e-6}, {"Series16", 251, 251, 1, 1e-6}}},
    {.why = "0 < Eоп < Uc: Uc = 2, Eоп = 1 switches only where sin > 1/2, from 1/12 to 5/12 of a "
            "period: −15 V at the crest (250 µs), +15 V at 50 µs before that band",
     .steps = {Up("UpDown8"), Up("UpDown8"), Up("UpDown9")},
     .points = {{"Series15", 251, 250, -15, 1e-6},
                {"Series15", 51, 50, 15, 1e-6},
                {"Series15", 121, 120, -15, 1e-6}}},
    {.why = "F = 2 kHz: 2/f = 1000 µs but the accumulated time passes it just before, 1000 samples "
            "ending at 999 µs",
     .steps = {Type("MaskEdit25", "2")},
     .counts = {{"Series14", 1000}, {"Series16", 1000}, {"Series15", 1001}},
     .points = {{"Series14", -1, 999, 0, 1e-6}}},
    {.why = "F = 3 kHz: 666.67 µs of signal, 667 samples",
     .steps = {Type("MaskEdit25", "3")},
     .counts = {{"Series14", 667}, {"Series15", 668}}},
    {.why = "F = 4 kHz: 500 µs, the accumulated time passes the end, 500 samples",
     .steps = {Type("MaskEdit25", "4")},
     .counts = {{"Series14", 500}, {"Series15", 501}}},
    {.why = "F = 5 kHz: 400 µs, 400 samples",
     .steps = {Type("MaskEdit25", "5")},
     .counts = {{"Series14", 400}, {"Series15", 401}}},
    {.why = "F = 6 kHz: 333.3 µs, 334 samples",
     .steps = {Type("MaskEdit25", "6")},
     .counts = {{"Series14", 334}, {"Series15", 335}}},
    {.why = "F = 7 kHz: 285.7 µs, 286 samples",
     .steps = {Type("MaskEdit25", "7")},
     .counts = {{"Series14", 286}, {"Series15", 287}}},
    {.why = "F = 8 kHz: 250 µs with the end reached just under, 251 samples",
     .steps = {Type("MaskEdit25", "8")},
     .counts = {{"Series14", 251}, {"Series15", 252}}},
    {.why = "F = 9 kHz: 222.2 µs, 223 samples",
     .steps = {Type("MaskEdit25", "9")},
     .counts = {{"Series14", 223}, {"Series15", 224}}},
    {.why = "F = 10 kHz: 200 µs, 201 samples from 0 to 200 µs",
     .steps = {Type("MaskEdit25", "10")},
     .counts = {{"Series14", 201}, {"Series16", 201}, {"Series15", 202}},
     .points = {{"Series14", -1, 200, 0, 1e-6}}},
    {.why = "a fractional F = 2.5 kHz works like any other: 800 µs, 800 samples ending at 799 µs",
     .steps = {Type("MaskEdit25", "2.5")},
     .counts = {{"Series14", 800}, {"Series15", 801}},
     .points = {{"Series14", -1, 799, 0, 1e-6}}},
    {.why = "a negative F: the loop bound 2/f is below 0, no sample; the output keeps its start",
     .steps = {Type("MaskEdit25", "-1")},
     .counts = {{"Series14", 0}, {"Series16", 0}, {"Series15", 1}},
     .points = {{"Series15", 0, 0, 15}}},
    {.why = "an up click on F writes its field and reports the click: two runs, F = 2 kHz",
     .steps = {Up("UpDown10")},
     .counts = {{"Series14", 1000}},
     .texts = {{"MaskEdit25", "2"}},
     .routineRuns = {{"CalcComparator", 2}}},
    {.why = "F at its minimum 1: the down arrow changes nothing and runs nothing",
     .steps = {Down("UpDown10")},
     .counts = {{"Series14", 0}, {"Series15", 0}},
     .routineRuns = {{"CalcComparator", 0}}},
    {.why = "F at its maximum 10: the up arrow after the typed 10 changes nothing and runs nothing",
     .steps = {Type("MaskEdit25", "10"), Up("UpDown10")},
     .counts = {{"Series14", 201}},
     .texts = {{"MaskEdit25", "10"}},
     .routineRuns = {{"CalcComparator", 1}}},
    {.why = "F beyond the double range overflows when read: nothing cleared, the 1 kHz curves stay",
     .steps = {Up("UpDown8"), Type("MaskEdit25", "1e400")},
     .counts = {{"Series14", 2001}, {"Series15", 2002}},
     .faults = {"Floating point overflow"}},
};

TEST(ComparatorPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
