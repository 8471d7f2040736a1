#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The output is R·5 µA·10^(U / 60 mV): 5 mV at 0 mV for R = 1 kΩ, ten times more every 60 mV,
// sampled every 1 mV from Ufrom to Uto. An R below 0.1 kΩ counts as 0.1 kΩ. Only the R field and
// the two spinners run the routine; typed range limits wait for one of them.
const PageCase kCases[] = {
    {.why = "start values: Ufrom stepped to 2 is above Uto = 0, nothing is drawn",
     .steps = {Up("UpDown33")},
     .counts = {{"Series4", 0}},
     .texts = {{"MaskEdit5", "2"}},
     .marked = {"MaskEdit6"}},
    {.why = "Uto = 10 above Ufrom = 0, but the empty R field holds no number: nothing is drawn",
     .steps = {Up("UpDown34")},
     .counts = {{"Series4", 0}},
     .marked = {"MaskEdit7"}},
    {.why = "Ufrom = 0, Uto = 200, R = 1 kΩ: 201 points, 5 mV at 0 and 0.005·10^(200/60) = "
            "10.7722 V at 200 mV",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "1")},
     .counts = {{"Series4", 201}, {"Series48", 0}},
     .points = {{"Series4", 0, 0, 0.005, 1e-12}, {"Series4", -1, 200, 10.7722, 1e-4}}},
    {.why = "R = 0 counts as 0.1 kΩ: a tenth of the R = 1 curve",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "0")},
     .points = {{"Series4", 0, 0, 0.0005, 1e-12}, {"Series4", -1, 200, 1.07722, 1e-5}}},
    {.why = "R = −5 counts as 0.1 kΩ",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "-5")},
     .points = {{"Series4", 0, 0, 0.0005, 1e-12}, {"Series4", -1, 200, 1.07722, 1e-5}}},
    {.why = "R = 0.05 counts as 0.1 kΩ",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "0.05")},
     .points = {{"Series4", -1, 200, 1.07722, 1e-5}}},
    {.why = "R = 0.1 is not below the limit and stays: the same tenth",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "0.1")},
     .points = {{"Series4", 0, 0, 0.0005, 1e-12}}},
    {.why = "Ufrom = 100, Uto = 200, R = 10 kΩ: 101 points, 0.05·10^(100/60) = 2.3208 V up to "
            "0.05·10^(200/60) = 107.7217 V",
     .steps = {Type("MaskEdit5", "100"), Type("MaskEdit6", "200"), Type("MaskEdit7", "10")},
     .counts = {{"Series4", 101}},
     .points = {{"Series4", 0, 100, 2.3208, 1e-4}, {"Series4", -1, 200, 107.7217, 1e-4}}},
    {.why = "Ufrom = −60, Uto = 0, R = 1: 61 points from a tenth of 5 mV up to 5 mV",
     .steps = {Type("MaskEdit5", "-60"), Type("MaskEdit7", "1")},
     .counts = {{"Series4", 61}},
     .points = {{"Series4", 0, -60, 0.0005, 1e-12}, {"Series4", -1, 0, 0.005, 1e-12}}},
    {.why = "R not a number (a lone minus) after a good curve: the curve stays, R is marked",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "1"), Type("MaskEdit7", "-")},
     .counts = {{"Series4", 201}},
     .marked = {"MaskEdit7"}},
    {.why = "with R = 1 kΩ the first input whose output leaves the double range is 18634 mV "
            "(0.005·10^310.57); 18633 mV still gives 1.77407e308 V: 18630 to 18633 are drawn, then "
            "the overflow ends the run",
     .steps = {Type("MaskEdit5", "18630"), Type("MaskEdit6", "18640"), Type("MaskEdit7", "1")},
     .counts = {{"Series4", 4}},
     .points = {{"Series4", -1, 18633, 1.77407e308, 1e303}},
     .faults = {"Floating point overflow"}},
    {.why = "R beyond the double range overflows when read: the curve of R = 1 stays",
     .steps = {Type("MaskEdit6", "200"), Type("MaskEdit7", "1"), Type("MaskEdit7", "1e400")},
     .counts = {{"Series4", 201}},
     .faults = {"Floating point overflow"}},
};

TEST(AntilogAmpPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
