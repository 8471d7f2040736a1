#include <gtest/gtest.h>

#include "page_case.h"

namespace {

// The characteristic sweeps the input in 0.1 µV steps up to Xend = Uп/Ко: the output follows
// e^(2·Ко·x)/10 µV while that lies on or below the ideal line Uвых = Uвх (and for inputs up to
// 0.1 µV), the ideal line beyond; the wide chart keeps only the exponential part and closes at
// five times the step past the sweep. The waveforms are two periods of 1 kHz in 1 µs steps:
// the output is −(20/R1)·u for u ≥ 0 and (2 − 20/R1)·u for u < 0.
const PageCase kCases[] = {
    {.why = "Uп = 0: the sweep is the one input 0 with 0.1 µV out; the wide chart closes at "
            "5·10⁶·10⁻⁷ = 0.5 µV; the waveforms are not touched",
     .steps = {Type("MaskEdit11", "1000")},
     .counts = {{"Series9", 1},
                {"Series6", 2},
                {"Series20", 0},
                {"Series21", 0},
                {"Series49", 0},
                {"Series50", 0}},
     .points = {{"Series9", 0, 0, 0.1}, {"Series6", 0, 0, 0.1}, {"Series6", 1, 0.5, 0.5, 1e-12}}},
    {.why = "Ко = 99 is not above 99: nothing is drawn and Ко is marked",
     .steps = {Type("MaskEdit11", "99")},
     .counts = {{"Series9", 0}, {"Series6", 0}},
     .marked = {"MaskEdit11"},
     .routineRuns = {{"CalcVoltageConverter", 1}}},
    {.why = "Ко = 100 is: the characteristic is drawn and the mark goes",
     .steps = {Type("MaskEdit11", "99"), Type("MaskEdit11", "100")},
     .counts = {{"Series9", 1}, {"Series6", 2}}},
    {.why =
         "a gain typed digit by digit after an emptied field: 1 and 10 are refused, nothing drawn",
     .steps = {Clear("MaskEdit11"), Type("MaskEdit11", "1"), Type("MaskEdit11", "10")},
     .counts = {{"Series9", 0}},
     .marked = {"MaskEdit11"}},
    {.why = "an emptied Ко is no number: nothing is drawn, Ко is marked",
     .steps = {Clear("MaskEdit11")},
     .counts = {{"Series9", 0}},
     .marked = {"MaskEdit11"}},
    {.why = "Uп = 100 mV, Ко = 100000: sweep to 1 µV, eleven points all on the exponential "
            "(e^0.2/10 = 0.1221 µV at 1 µV), the wide chart closes at (5.5, 5.5); a move of the "
            "free spinner writes its field and runs the routine itself: two runs",
     .steps = {Up("UpDown29")},
     .counts = {{"Series9", 11}, {"Series6", 12}},
     .points = {{"Series9", -1, 1, 0.1221403, 1e-6},
                {"Series6", 10, 1, 0.1221403, 1e-6},
                {"Series6", -1, 5.5, 5.5, 1e-9}},
     .texts = {{"MaskEdit10", "100"}},
     .routineRuns = {{"CalcVoltageConverter", 2}}},
    {.why = "Uп = 3000 mV: the exponential crosses the ideal line between 28.2 and 28.3 µV; the "
            "characteristic has 301 points to 30 µV, the exponential part 283, closed at 150.5 µV",
     .steps = Ups("UpDown29", 30),
     .counts = {{"Series9", 301}, {"Series6", 284}},
     .points = {{"Series9", 282, 28.2, 28.14627, 1e-5},
                {"Series9", 283, 28.3, 28.3, 1e-9},
                {"Series9", -1, 30, 30, 1e-9},
                {"Series6", -2, 28.2, 28.14627, 1e-5},
                {"Series6", -1, 150.5, 150.5, 1e-9}}},
    {.why = "Uп already 0: the down arrow of the free spinner runs nothing",
     .steps = {Down("UpDown29")},
     .counts = {{"Series9", 0}},
     .texts = {{"MaskEdit10", "0"}},
     .routineRuns = {{"CalcVoltageConverter", 0}}},
    {.why = "Uc = 10 mV, R1 = 2 kΩ: 2001 samples to 2000 µs; −10·u = −100 mV at the crest, "
            "(2 − 10)·u = 80 mV at the trough; the characteristic is not touched",
     .steps = {Up("UpDown14")},
     .counts = {{"Series20", 2001}, {"Series21", 2001}, {"Series9", 0}, {"Series51", 0}},
     .points = {{"Series20", 250, 250, 10, 1e-9},
                {"Series21", 250, 250, -100, 1e-8},
                {"Series21", 750, 750, 80, 1e-8},
                {"Series20", -1, 2000, 0, 1e-6}}},
    {.why = "R1 = 20 kΩ = 2R: the output is −|u|, −10 mV at crest and trough alike",
     .steps = Steps({{Up("UpDown14")}, Ups("UpDown37", 18)}),
     .points = {{"Series21", 250, 250, -10, 1e-8}, {"Series21", 750, 750, -10, 1e-8}},
     .texts = {{"MaskEdit43", "20"}}},
    {.why = "R1 = 10 kΩ: −2u on the positive half-wave, 0 on the negative one",
     .steps = Steps({{Up("UpDown14")}, Ups("UpDown37", 8)}),
     .points = {{"Series21", 250, 250, -20, 1e-8}, {"Series21", 750, 750, 0, 1e-8}}},
    {.why = "Uc = 0: both waveforms flat at 0",
     .steps = {Up("UpDown37")},
     .counts = {{"Series20", 2001}, {"Series21", 2001}},
     .points = {{"Series20", 250, 250, 0}, {"Series21", 250, 250, 0}}},
    {.why = "a refused Ко also stops the waveforms, which do not use it",
     .steps = {Type("MaskEdit11", "50"), Up("UpDown14")},
     .counts = {{"Series20", 0}, {"Series21", 0}},
     .marked = {"MaskEdit11"}},
    {.why = "Ко beyond the double range overflows when read: the characteristic stays",
     .steps = {Up("UpDown29"), Type("MaskEdit11", "1e400")},
     .counts = {{"Series9", 11}, {"Series6", 12}},
     .faults = {"Floating point overflow"}},
};

TEST(VoltageConverterPage, ChecksCountsAndCurves) {
  CheckPageCases(kCases);
}

}  // namespace
