#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include "axis_ranges.h"
#include "chart.h"
#include "chart_pixels.h"
#include "dialog_answers.h"
#include "page_fixture.h"

namespace {

using ComparatorPageTest = PageTest;

TEST_F(ComparatorPageTest, StartValuesDrawTheZeroLineAndTheOutputAtPlusFifteen) {
  Play("click UpDown9 up\nclick UpDown9 down");
  const auto& input = SeriesNamed("Series14").Points();
  ASSERT_EQ(input.size(), 2001u);
  EXPECT_EQ(input.front().x, 0);
  EXPECT_NEAR(input.back().x, 2000, 1e-6);
  for (const auto& point : input) EXPECT_EQ(point.y, 0);
  const auto& output = SeriesNamed("Series15").Points();
  ASSERT_EQ(output.size(), 2002u);
  // The starting point and the first pass both sit at x = 0.
  EXPECT_EQ(output[0].x, 0);
  EXPECT_EQ(output[1].x, 0);
  for (const auto& point : output) EXPECT_EQ(point.y, 15);
}

TEST_F(ComparatorPageTest, UnfinishedFrequencyClearsTheCurvesAndFaultsAtEachEdit) {
  Play("click UpDown8 up 7\ntype MaskEdit25 5");
  ASSERT_EQ(SeriesNamed("Series15").Count(), 135u);  // "15" kHz: 2 / 15000 s, 134 passes
  const int callsBefore = Calls("CalcComparator");
  // Each edit runs the routine; an emptied field, a lone "-", "0" and "0." are all F = 0, whose
  // loop bound divides by zero.
  Play(
      "clear MaskEdit25\ntype MaskEdit25 -\nkey MaskEdit25 Backspace\ntype MaskEdit25 0\n"
      "type MaskEdit25 .\nfaults");
  EXPECT_EQ(Calls("CalcComparator"), callsBefore + 5);
  std::string faults = "faults 5\n";
  for (int edit = 0; edit < 5; ++edit) faults += "fault \"Floating point division by zero\"\n";
  EXPECT_EQ(TakeOutput(), faults);
  EXPECT_EQ(SeriesNamed("Series14").Count(), 0u);
  EXPECT_EQ(SeriesNamed("Series16").Count(), 0u);
  const auto& output = SeriesNamed("Series15").Points();
  ASSERT_EQ(output.size(), 1u);
  EXPECT_EQ(output[0].x, 0);
  EXPECT_EQ(output[0].y, 15);
  // "0.5" kHz: two periods of 4 ms drawn again.
  Play("type MaskEdit25 5\nfaults");
  EXPECT_EQ(TakeOutput(), "faults 0\n");
  EXPECT_EQ(SeriesNamed("Series14").Count(), 4000u);
  EXPECT_EQ(SeriesNamed("Series15").Count(), SeriesNamed("Series14").Count() + 1);
}

// The student empties the frequency field with the keyboard: the fault's box comes up over the
// window with the standard text, and once it is answered the next digit draws the page again.
TEST(ComparatorFault, EmptyingTheFrequencyShowsTheFaultAndTheNextDigitRedraws) {
  Application windows;
  MainWindow& main = *windows.mainWindow;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ControlRegistry& controls = main.Registry();
  main.Tabs()->SetActivePage(controls.Get<TabSheet>("TabSheet3"));
  QTest::mouseClick(controls.Get<UpDown>("UpDown8")->ArrowButton(Arrow::Up), Qt::LeftButton);
  const Series& input = *controls.GetSeries("Series14");
  const Series& output = *controls.GetSeries("Series15");
  const Series& reference = *controls.GetSeries("Series16");
  ASSERT_EQ(input.Count(), 2001u);

  auto* field = controls.Get<MaskEdit>("MaskEdit25");
  field->setFocus();
  field->selectAll();
  QStringList shownTexts;
  QWidget* over = nullptr;
  const DialogAnswer answer = AnswerNext<QMessageBox>([&](QMessageBox& box) {
    over = box.parentWidget();
    for (const QLabel* label : box.findChildren<QLabel*>())
      if (label->isVisible()) shownTexts << label->text();
    // While the box is up the routine has ended: cleared, with the starting output point.
    EXPECT_EQ(input.Count(), 0u);
    EXPECT_EQ(output.Count(), 1u);
    PressEscape(box);
  });
  QTest::keyClick(field, Qt::Key_Backspace);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.Answered(); }));
  EXPECT_TRUE(shownTexts.contains("Floating point division by zero"))
      << shownTexts.join('|').toStdString();
  EXPECT_EQ(over, &main);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(input.Count(), 0u);
  EXPECT_EQ(reference.Count(), 0u);
  ASSERT_EQ(output.Count(), 1u);
  EXPECT_EQ(output.Points()[0].x, 0);
  EXPECT_EQ(output.Points()[0].y, 15);

  QTest::keyClicks(field, "4");
  EXPECT_EQ(field->text(), "4");
  EXPECT_EQ(input.Count(), 500u);
  EXPECT_EQ(reference.Count(), 500u);
  EXPECT_EQ(output.Count(), 501u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ComparatorPageTest, SaturatedOutputSpansTheLeftAxisAFewPixelsInsideTheFrame) {
  // The levels lie just inside the frame lines, never on them (see the chart look tests).
  Play("click UpDown8 up 10");
  auto* chart = Main().Registry().Get<Chart>("Chart13");
  const DataInset inset = InsetOf(chart->yAxis, -15, 15);
  EXPECT_NEAR(inset.atLower, kCurveInsetPixels, 1);
  EXPECT_NEAR(inset.atUpper, kCurveInsetPixels, 1);
}

// Typing small frequencies one key at a time: a large run's storage serves the next large run,
// and is handed back once a spinner-sized run has filled it.
TEST_F(ComparatorPageTest, ALargeRunsStorageServesTheNextAndIsHandedBackAfterSmallRuns) {
  auto* field = Main().Registry().Get<MaskEdit>("MaskEdit25");
  const Series& input = SeriesNamed("Series14");
  Play("show TabSheet3");
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "0.0031");
  ASSERT_EQ(input.Count(), 645'162u);
  const SeriesPoint* storage = input.Points().data();
  QTest::keyClicks(field, "1");  // 0.00311 kHz
  ASSERT_EQ(input.Count(), 643'087u);
  EXPECT_EQ(input.Points().data(), storage);
  field->selectAll();
  QTest::keyClicks(field, "2");  // the run still fills the large storage
  ASSERT_EQ(input.Count(), 1000u);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "5");  // this run hands it back first
  ASSERT_EQ(input.Count(), 400u);
  for (const char* name : {"Series14", "Series15", "Series16"})
    EXPECT_LT(SeriesNamed(name).Points().capacity(), 2001u) << name;
}

}  // namespace
