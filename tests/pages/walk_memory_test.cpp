#include "walk_memory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "dialog_answers.h"
#include "page_fixture.h"

// The soak's memory figures: what a person asked the program to keep is counted apart, so that a
// pinned copy of the largest curve or its copy on the clipboard is not taken for a leak, while the
// heap beside them still shows what nothing holds on purpose.
namespace {

class WalkMemoryTest : public PageTest {
 protected:
  // The voltage converter's largest run: a million points on one chart.
  void SetUp() override {
    Play("show TabSheet7\nclear MaskEdit11\ntype MaskEdit11 99.1\nclick UpDown29 up 100\n");
  }

  Chart& LargestChart() {
    Chart* largest = nullptr;
    std::size_t most = 0;
    for (Chart* chart : Main().findChildren<Chart*>()) {
      for (const auto& series : chart->AllSeries()) {
        if (series->Count() > most) {
          most = series->Count();
          largest = chart;
        }
      }
    }
    return *largest;
  }

  std::size_t LargestChartsPoints() {
    std::size_t points = 0;
    for (const auto& series : LargestChart().AllSeries()) points += series->Count();
    return points;
  }

  void ClickMenu(const char* entry) {
    Chart& chart = LargestChart();
    QTest::mouseClick(&chart, Qt::RightButton, {}, chart.axisRect()->rect().center());
    ASSERT_TRUE(ClickMenuEntry(*AttachedTo<ChartMenu>(chart)->Menu(), entry)) << entry;
    QCoreApplication::processEvents();
  }
};

constexpr std::size_t kMiB = 1024 * 1024;

TEST_F(WalkMemoryTest, PinnedCopiesAndTheClipboardAreCountedApartFromTheHeapBesideThem) {
  ASSERT_GT(LargestChartsPoints(), 1000000u);
  const std::size_t pointBytes = LargestChartsPoints() * sizeof(SeriesPoint);
  struct Step {
    const char* entry;
    std::size_t pinnedAtLeast;     // after the step
    std::size_t clipboardAtLeast;  // after the step
  };
  // Each step holds at least a copy of the points, as a curve or as text, beside the series.
  const Step steps[] = {
      {"pinCurves", pointBytes, 0},
      {"pinCurves", pointBytes, 0},
      {"copyData", pointBytes, pointBytes},
      {"unpinCurves", 0, pointBytes},
  };
  const WalkMemory before = MeasureWalkMemory(windows_);
  EXPECT_EQ(before.pinned, 0u);
  for (const Step& step : steps) {
    ClickMenu(step.entry);
    const WalkMemory after = MeasureWalkMemory(windows_);
    EXPECT_GE(after.pinned, step.pinnedAtLeast) << step.entry;
    // A second pin replaces the first copy rather than adding to it.
    EXPECT_LT(after.pinned, step.pinnedAtLeast + step.pinnedAtLeast / 2 + kMiB) << step.entry;
    EXPECT_GE(after.clipboard, step.clipboardAtLeast) << step.entry;
    EXPECT_EQ(after.series, before.series) << step.entry;
    const double besideMiB =
        (static_cast<double>(after.Beside()) - static_cast<double>(before.Beside())) / kMiB;
    EXPECT_LT(std::abs(besideMiB), 2.0) << step.entry;
  }
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(MeasureWalkMemory(windows_).clipboard, 0u);
}

}  // namespace
