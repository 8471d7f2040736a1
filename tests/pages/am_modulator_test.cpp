/*
 * Plays short scripts of clicks and typed text into the AM modulator page, then reads back the
 * edit fields, the number of CalcAmModulator runs and the points of four series. The calculation
 * also runs while the cut-off Uoff in MaskEdit33 is empty or refused, so runs and drawn points are
 * checked apart. Within a test the scripts build on the state left by the earlier ones, so their
 * order matters. Both frequencies start at 1 kHz and both amplitudes at 0.
 */
#include "axis_ranges.h"
#include "chart_pixels.h"
#include "page_fixture.h"
#include "pages/modulator_page.h"

namespace {

using AmModulatorPageTest = PageTest;

// Series22 is the waveform over time; the other three are the spectrum lines at F1 - F2, F1 and F1
// + F2.
constexpr const char* kAllSeries[] = {"Series22", "Series23", "Series24", "Series25"};

TEST_F(AmModulatorPageTest, NothingDrawsUntilAPositiveCutOffIsTyped) {
  Play(
      "click UpDown15 up 2\nclick UpDown16 up\nclick UpDown18 up\nclick UpDown19 up\n"
      "click UpDown20 up\nclick UpDown21 up\npress BitBtn2");
  const std::pair<const char*, const char*> texts[] = {
      {"MaskEdit28", "200"}, {"MaskEdit29", "10"}, {"MaskEdit30", "2"}, {"MaskEdit31", "2"},
      {"MaskEdit33", ""},    {"MaskEdit34", "2"},  {"MaskEdit35", "2"},
  };
  for (const auto& [field, text] : texts) EXPECT_EQ(Text(field), text) << field;
  // Two clicks on UpDown15, one on each of five other spinners and one button press: 2 + 5 + 1 = 8
  // runs, none of which draws.
  EXPECT_EQ(Calls("CalcAmModulator"), 8);
  for (const char* name : kAllSeries) EXPECT_TRUE(SeriesNamed(name).Empty()) << name;
}

TEST_F(AmModulatorPageTest, TypingTheCutOffDrawsAtOnce) {
  // Start values with Uoff = 2: a flat waveform over one 1 ms period, three zero-height lines.
  Play("type MaskEdit33 2");
  EXPECT_EQ(Calls("CalcAmModulator"), 1);
  EXPECT_EQ(SeriesNamed("Series22").Count(), 1000u);
  EXPECT_EQ(SeriesNamed("Series22").MaxY(), 0);
  EXPECT_EQ(SeriesNamed("Series22").MinY(), 0);
  // With F1 = F2 = 1 kHz the lines stand at 1 - 1 = 0, 1 and 1 + 1 = 2 kHz. Point 1 of a line
  // carries its height.
  const std::pair<const char*, double> lines[] = {
      {"Series23", 0}, {"Series24", 1}, {"Series25", 2}};
  for (const auto& [name, frequency] : lines) {
    const Series& line = SeriesNamed(name);
    ASSERT_EQ(line.Count(), 2u) << name;
    EXPECT_EQ(line.Points()[1].x, frequency) << name;
    EXPECT_EQ(line.Points()[1].y, 0) << name;
  }
}

TEST_F(AmModulatorPageTest, RefusedCutOffsKeepTheCurves) {
  Play("type MaskEdit33 5\nclick UpDown15 up 10\nclick UpDown18 up 19\nclick UpDown19 up 9");
  const std::size_t drawn = SeriesNamed("Series22").Count();
  ASSERT_EQ(drawn, 101u);
  const int calls = Calls("CalcAmModulator");
  const char* refused[] = {"0", "-5", "abc", "-", "5 ", "1,5"};
  for (const char* text : refused) {
    // Both commands run the calculation, hence two runs for each text in the final count. The
    // click also changes another input, so a redraw in spite of the refused text could show as a
    // new height.
    Play(QString("paste MaskEdit33 ") + text + "\nclick UpDown20 up");
    EXPECT_EQ(SeriesNamed("Series22").Count(), drawn) << text;
    EXPECT_EQ(SeriesNamed("Series24").Points()[1].y, 0.5) << text;  // A = 1 * 1 * 1 V / 2
  }
  EXPECT_EQ(Calls("CalcAmModulator"), calls + 2 * static_cast<int>(std::size(refused)));
}

TEST_F(AmModulatorPageTest, FreeSpinnersStepTheirAmplitudeFields) {
  // Down at the hidden position's Min does nothing; each move is one step of the handler.
  Play("click UpDown15 down\nclick UpDown16 down");
  EXPECT_EQ(Calls("CalcAmModulator"), 0);
  Play("click UpDown15 up 3\nclick UpDown15 down\nclick UpDown16 up 4");
  EXPECT_EQ(Text("MaskEdit28"), "200");
  EXPECT_EQ(Text("MaskEdit29"), "40");
  Play("click UpDown15 down 5");
  EXPECT_EQ(Text("MaskEdit28"), "0");
  // 3 + 1 + 4 = 8 runs so far. Of the five down clicks two lead from 200 to 0 and run; the other
  // three meet Min and add nothing.
  EXPECT_EQ(Calls("CalcAmModulator"), 10);
}

TEST_F(AmModulatorPageTest, ScaleButtonTogglesOneAndTwoModulationPeriods) {
  Play("type MaskEdit33 100\nclick UpDown19 up 9");
  // F2 = 10 kHz has a period of 100 us; points 1 us apart with both ends included make 101.
  EXPECT_EQ(SeriesNamed("Series22").Count(), 101u);
  Play("press BitBtn2");
  EXPECT_EQ(dynamic_cast<ModulatorPage&>(*Main().Model().PageOn("TabSheet10")).Scale(), 2);
  EXPECT_EQ(SeriesNamed("Series22").Count(), 201u);
  EXPECT_NEAR(SeriesNamed("Series22").MaxX(), 200, 1e-9);
  Play("press BitBtn2");
  EXPECT_EQ(dynamic_cast<ModulatorPage&>(*Main().Model().PageOn("TabSheet10")).Scale(), 1);
  EXPECT_EQ(SeriesNamed("Series22").Count(), 101u);
}

TEST_F(AmModulatorPageTest, CarrierBelowTheModulationEmptiesOnlyTheSpectrum) {
  // F1 stays at 1 kHz, so the lower line would fall at 1 - 5 = -4 kHz.
  Play("type MaskEdit33 100\nclick UpDown15 up\nclick UpDown19 up 4");
  EXPECT_EQ(SeriesNamed("Series22").Count(), 201u);  // F2 = 5 kHz: 0 ... 200 us
  for (const char* name : {"Series23", "Series24", "Series25"})
    EXPECT_TRUE(SeriesNamed(name).Empty()) << name;
  Play("click UpDown18 up 4");  // F1 = F2 = 5 kHz: the lower line at 0 kHz
  EXPECT_EQ(SeriesNamed("Series23").Points()[0].x, 0);
  EXPECT_EQ(SeriesNamed("Series24").Points()[1].y, 0.05);
}

TEST_F(AmModulatorPageTest, SpectrumChartPansOnlyVerticallyAndShowsItsEdgeLines) {
  const auto& options = Main().Registry().Get<Chart>("Chart18")->Options();
  EXPECT_EQ(options.panning, Panning::VerticalOnly);
  EXPECT_FALSE(options.bottomGridVisible);
  EXPECT_EQ(options.leftLabelsSize, 35);
  EXPECT_EQ(Main().Registry().Get<Chart>("Chart17")->Options().panning, Panning::Both);

  // The side lines at 10 and 30 kHz are the ends of the data; they stand a few pixels inside the
  // frame lines (see the chart look tests).
  Play("type MaskEdit33 100\nclick UpDown15 up\nclick UpDown18 up 19\nclick UpDown19 up 9");
  const DataInset inset = InsetOf(Main().Registry().Get<Chart>("Chart18")->xAxis, 10, 30);
  EXPECT_NEAR(inset.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(inset.atUpper, kCurveInsetPixels, 1);
}

}  // namespace
