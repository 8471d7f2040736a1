/*
 * Drives the balanced modulator page by script and checks its fields, the runs of
 * CalcBalancedModulator, the waveform in Series28 and the spectrum in Series29, Series38 and
 * Series30 (lower side line, carrier, upper side line). As long as the cut-off in MaskEdit37 is
 * not positive the calculation runs without drawing. R1 in MaskEdit40 decides whether the carrier
 * line shows.
 */
#include "page_fixture.h"
#include "pages/modulator_page.h"

namespace {

using BalancedModulatorPageTest = PageTest;

TEST_F(BalancedModulatorPageTest, NothingDrawsUntilAPositiveCutOffIsTyped) {
  Play(
      "click UpDown25 up\nclick UpDown26 up 2\nclick UpDown17 up\nclick UpDown22 up\n"
      "click UpDown23 up\nclick UpDown24 up\npress BitBtn1\npaste MaskEdit37 0");
  const std::pair<const char*, const char*> texts[] = {
      {"MaskEdit32", "100"}, {"MaskEdit36", "20"}, {"MaskEdit38", "2"}, {"MaskEdit39", "2"},
      {"MaskEdit40", "200"}, {"MaskEdit41", "2"},  {"MaskEdit37", "0"},
  };
  for (const auto& [field, text] : texts) EXPECT_EQ(Text(field), text) << field;
  // Seven spinner clicks, the button and the pasted 0 each run once: 7 + 1 + 1 = 9.
  EXPECT_EQ(Calls("CalcBalancedModulator"), 9);
  for (const char* name : {"Series28", "Series29", "Series30", "Series38"})
    EXPECT_TRUE(SeriesNamed(name).Empty()) << name;
}

TEST_F(BalancedModulatorPageTest, R1SpinnerWalksTheGridAndStillRunsAtItsEnds) {
  // The hidden position starts one above Min: the first down click runs and keeps 100.
  Play("click UpDown23 down");
  EXPECT_EQ(Text("MaskEdit40"), "100");
  EXPECT_EQ(Calls("CalcBalancedModulator"), 1);
  Play("click UpDown23 down");
  EXPECT_EQ(Calls("CalcBalancedModulator"), 1);

  struct Step {
    int clicks;
    const char* arrow;
    const char* text;
  };
  // The rows continue from one another. A click is worth 100 up to 4000 and 2000 above it: 100 +
  // 38 * 100 = 3900, and 6000 + 47 * 2000 = 100000. The three clicks past the top keep the text
  // but still count as runs.
  const Step steps[] = {
      {38, "up", "3900"},   {1, "up", "4000"},   {1, "down", "3900"},  {2, "up", "6000"},
      {47, "up", "100000"}, {3, "up", "100000"}, {1, "down", "98000"},
  };
  for (const Step& step : steps) {
    Play(QString("click UpDown23 %1 %2").arg(step.arrow).arg(step.clicks));
    EXPECT_EQ(Text("MaskEdit40"), step.text) << step.clicks << ' ' << step.arrow;
  }
  EXPECT_EQ(Calls("CalcBalancedModulator"), 1 + 38 + 1 + 1 + 2 + 47 + 3 + 1);
}

TEST_F(BalancedModulatorPageTest, CarrierLineIsNineAndAHalfBAtStartAndVanishesAtBalance) {
  // Uc1 = 1000 mV, Roc = 1 kOhm: B = 1 V. F1 = 20 kHz, F2 = 10 kHz.
  Play(
      "type MaskEdit37 100\nclick UpDown25 up 10\nclick UpDown26 up 5\nclick UpDown17 up 19\n"
      "click UpDown22 up 9");
  EXPECT_NEAR(SeriesNamed("Series38").Points()[1].y, 9.5, 1e-12);
  // Side lines B * Uc2 / (2 Uoff) = 50 / 200.
  EXPECT_DOUBLE_EQ(SeriesNamed("Series29").Points()[1].y, 0.25);
  EXPECT_EQ(SeriesNamed("Series29").Points()[1].x, 10);
  EXPECT_EQ(SeriesNamed("Series30").Points()[1].x, 30);
  EXPECT_EQ(SeriesNamed("Series28").Count(), 101u);

  Play("click UpDown23 up 19");
  ASSERT_EQ(Text("MaskEdit40"), "2000");
  // R1 is now 100 + 19 * 100 = 2000. The carrier must cancel to exactly 0, while the side lines
  // keep their height because R1 has no part in it.
  EXPECT_EQ(SeriesNamed("Series38").Points()[1].y, 0);
  EXPECT_DOUBLE_EQ(SeriesNamed("Series30").Points()[1].y, 0.25);
}

TEST_F(BalancedModulatorPageTest, ScaleButtonTogglesOneAndTwoModulationPeriods) {
  Play("type MaskEdit37 100\nclick UpDown22 up 9\npress BitBtn1");
  EXPECT_EQ(dynamic_cast<ModulatorPage&>(*Main().Model().PageOn("TabSheet11")).Scale(), 2);
  // Two periods of F2 = 10 kHz last 200 us, which gives 201 points 1 us apart.
  EXPECT_EQ(SeriesNamed("Series28").Count(), 201u);
  Play("press BitBtn1");
  EXPECT_EQ(dynamic_cast<ModulatorPage&>(*Main().Model().PageOn("TabSheet11")).Scale(), 1);
  EXPECT_EQ(SeriesNamed("Series28").Count(), 101u);
  EXPECT_TRUE(SeriesNamed("Series38").Empty());  // F1 = 1 kHz lies below F2 = 10 kHz
}

}  // namespace
