#include "lab.h"

#include <gtest/gtest.h>

#include <string>

#include "lab_setup.h"
#include "pages/page_table.h"
#include "played_script.h"

namespace {

TEST(Lab, HoldsTheTenPagesInTabOrderEachWithItsOwnDescription) {
  Lab lab;
  // Stops the test on a mismatch, since the loop indexes both lists by the same number.
  ASSERT_EQ(lab.Pages().size(), CircuitPages().size());
  for (std::size_t i = 0; i < lab.Pages().size(); ++i)
    EXPECT_STREQ(lab.Pages()[i]->Description().sheet, CircuitPages()[i].sheet);
  EXPECT_EQ(lab.CurrentPage(), "TabSheet2");
  EXPECT_EQ(lab.SheetOf("MaskEdit17"), "TabSheet2");
  EXPECT_EQ(lab.SheetOf("Series12"), "TabSheet2");
  EXPECT_EQ(lab.SheetOf("Label30"), "TabSheet2");
  EXPECT_EQ(lab.SheetOf("NoSuchControl"), "");
}

TEST(Lab, ShowPageTellsTheViewsOnlyOfAnotherKnownPage) {
  Lab lab;
  int told = 0;
  lab.AddPageView([&told] { ++told; });
  // TabSheet2 is already shown and TabSheet99 does not exist, so neither call may reach the view.
  lab.ShowPage("TabSheet2");
  lab.ShowPage("TabSheet99");
  EXPECT_EQ(told, 0);
  lab.ShowPage("TabSheet3");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(lab.CurrentPage(), "TabSheet3");
}

TEST(Lab, ASpinnerClickRunsTheRoutineAndFillsTheSeries) {
  Lab lab;
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_EQ(lab.Controls().GetField("MaskEdit20").Text(), "1");
  // at() throws if the routine never ran, so a missing entry fails the test as well.
  EXPECT_EQ(lab.Context().RoutineCalls().at("CalcSummator"), 1);
  EXPECT_GT(lab.Controls().GetSeries("Series12").Count(), 0u);
}

TEST(Lab, ADoubleClickOpensTheWaveformWindowAndItsButtonClosesIt) {
  Lab lab;
  WaveformWindowContents& window = *lab.Context().FindWaveformWindow("Form2");
  int told = 0;
  window.AddView([&told] { ++told; });
  lab.Controls().GetField("MaskEdit33").SetText("500");
  lab.Controls().GetPlot("Chart17").DoubleClick();
  EXPECT_TRUE(window.Visible());
  EXPECT_GT(window.Curve().Count(), 0u);
  window.CloseButton().Press();
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(told, 2);
}

TEST(Lab, ARefusedFieldCarriesItsHintUntilARunPasses) {
  Lab lab;
  Field& frequency = lab.Controls().GetField("MaskEdit22");
  frequency.SetText("0");
  // The click steps another field, but its routine reads the frequency too, so the refusal lands
  // on a field that was not stepped.
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_FALSE(frequency.Refusal().empty());
  frequency.SetText("2");
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  EXPECT_TRUE(frequency.Refusal().empty());
}

TEST(LabSetup, ApplyPutsTextsBackWithoutChangeEventsAndRedrawsThePagesThatShowedCurves) {
  Lab lab;
  LabSetup setup(lab);
  lab.Controls().GetSpinner("UpDown5").Click(Arrow::Up);
  lab.ShowPage("TabSheet3");
  // The curves are on TabSheet2 while TabSheet3 is shown, so the saved state must keep the two
  // apart.
  const SetupState saved = setup.Capture();
  EXPECT_EQ(saved.pagesWithCurves.count("TabSheet2"), 1u);

  // Nothing has run in this lab, so the curves found in it below can only come from Apply.
  Lab other;
  LabSetup otherSetup(other);
  otherSetup.Apply(saved);
  EXPECT_EQ(other.Controls().GetField("MaskEdit20").Text(), "1");
  EXPECT_EQ(other.Controls().GetSpinner("UpDown5").Position(), 1);
  EXPECT_EQ(other.CurrentPage(), "TabSheet3");
  // The summator's routine ran once for the curves, not once more for a change event.
  EXPECT_EQ(other.Context().RoutineCalls().at("CalcSummator"), 1);
  // Compares the number of points, not their values.
  EXPECT_EQ(other.Controls().GetSeries("Series12").Points().size(),
            lab.Controls().GetSeries("Series12").Points().size());
}

TEST(LabSetup, ScaleTogglesLiveInTheModulatorPages) {
  Lab lab;
  LabSetup setup(lab);
  lab.Controls().GetButton("BitBtn2").Press();
  EXPECT_EQ(setup.Capture().amScale, 2);
  EXPECT_EQ(setup.Capture().bmScale, 1);
  Lab other;
  EXPECT_EQ(LabSetup(other).Capture().amScale, 1);  // another lab keeps its own
}

TEST(HeadlessPlayer, RefusesThePictureVerbsBeforeAnythingRuns) {
  const char* scripts[] = {"click UpDown5 up\nexport Chart11 a.png", "export-page a.svg"};
  for (const char* script : scripts) {
    Lab lab;
    const std::string output = Play(lab, script);
    EXPECT_EQ(output.rfind("refused: line ", 0), 0u) << script;
    EXPECT_NE(output.find("opamp-lab-script"), std::string::npos) << output;
    EXPECT_TRUE(lab.Context().RoutineCalls().empty()) << script;
  }
}

TEST(HeadlessPlayer, EscapeInAWaveformWindowClosesIt) {
  Lab lab;
  // The key is sent to the chart inside Form2, not to the window itself.
  const std::string output = Play(lab,
                                  "type MaskEdit33 500\ndblclick Chart17\nvisible Form2\n"
                                  "key Form2.Chart17 Escape\nvisible Form2\n");
  EXPECT_EQ(output, "Form2 visible\nForm2 hidden\n");
}

TEST(HeadlessPlayer, PageControlKeysStepThroughTheTabsAndWrap) {
  // Each step starts from the page the last one left, beginning at TabSheet2. Play makes a new
  // player each time, so the position lives in the lab.
  const std::pair<const char*, const char*> steps[] = {
      {"Right", "TabSheet3"}, {"End", "TabSheet11"}, {"Right", "TabSheet4"},
      {"Left", "TabSheet11"}, {"Home", "TabSheet4"}, {"Escape", "TabSheet4"},
  };
  Lab lab;
  for (const auto& [key, page] : steps) {
    Play(lab, std::string("key PageControl1 ") + key + "\n");
    EXPECT_EQ(lab.CurrentPage(), page) << key;
  }
}

TEST(Lab, StepPageTellsTheViewsOnceForEachPageItShows) {
  Lab lab;
  int told = 0;
  lab.AddPageView([&told] { ++told; });
  lab.StepPage(PageStep::Previous);
  EXPECT_EQ(lab.CurrentPage(), "TabSheet9");
  lab.StepPage(PageStep::Last);
  lab.StepPage(PageStep::Last);
  EXPECT_EQ(lab.CurrentPage(), "TabSheet11");
  // The second Last finds its page already shown and tells nobody.
  EXPECT_EQ(told, 2);
}

}  // namespace

namespace {

// Each text the number rule reads as a frequency of 0 runs the comparator into the division by
// zero of its loop bound: one fault shown, the curves cleared, the output's starting point left.
TEST(Lab, AComparatorFrequencyReadAsZeroFaultsWithTheCurvesCleared) {
  const struct {
    const char* edit;
    const char* text;
  } cases[] = {
      {"clear MaskEdit25", ""},        {"paste MaskEdit25 0", "0"},
      {"paste MaskEdit25 -", "-"},     {"paste MaskEdit25 .", "."},
      {"paste MaskEdit25 abc", "abc"}, {"paste MaskEdit25 0,5", "0,5"},
      {"paste MaskEdit25 -0", "-0"},   {"paste MaskEdit25 0e7", "0e7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    Lab lab;
    Play(lab, "click UpDown8 up 5\nfaults");
    ASSERT_EQ(lab.Controls().GetSeries("Series14").Count(), 2001u);
    const std::string printed = Play(lab, std::string(c.edit) + "\nfaults");
    EXPECT_EQ(printed, "faults 1\nfault \"Floating point division by zero\"\n");
    EXPECT_EQ(lab.Controls().GetField("MaskEdit25").Text(), c.text);
    EXPECT_EQ(lab.Controls().GetSeries("Series14").Count(), 0u);
    EXPECT_EQ(lab.Controls().GetSeries("Series16").Count(), 0u);
    const auto& output = lab.Controls().GetSeries("Series15").Points();
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0].x, 0);
    EXPECT_EQ(output[0].y, 15);
    // The page goes on: a non-zero frequency draws it again (3 kHz: 667 passes).
    EXPECT_EQ(Play(lab, "paste MaskEdit25 3\nfaults\ncount Series14"), "faults 0\nSeries14 667\n");
  }
}

}  // namespace
