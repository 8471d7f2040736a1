#include "axis_ranges.h"
#include "chart_pixels.h"
#include "page_fixture.h"

namespace {

std::vector<QPoint> UnpaintedPixels(const QImage& image) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == kUnpainted) pixels.emplace_back(x, y);
    }
  }
  return pixels;
}

class ChartLookTest : public PageTest {
 protected:
  std::vector<std::pair<QString, Chart*>> AllCharts() {
    std::vector<std::pair<QString, Chart*>> charts;
    for (ControlRegistry* registry : AllRegistries()) {
      for (const QString& name : registry->Names()) {
        if (auto* chart = dynamic_cast<Chart*>(registry->Find(name)))
          charts.emplace_back(name, chart);
      }
    }
    return charts;
  }
};

TEST_F(ChartLookTest, EveryPixelOfEveryChartIsPaintedEmptyOrFilled) {
  // Empty at start; then with curves on every page and in both waveform windows.
  const char* const sessions[] = {
      "",
      "click UpDown27 up 5\nclick UpDown32 up 10\npaste MaskEdit5 -60\ntype MaskEdit7 1\n"
      "click UpDown29 up\nclick UpDown14 up\nclick UpDown30 up\nclick UpDown5 up 3\n"
      "click UpDown8 up 10\nclick UpDown11 up\ntype MaskEdit33 7\nclick UpDown15 up 4\n"
      "click UpDown16 up 2\nclick UpDown19 up 499\ndblclick Chart17\ntype MaskEdit37 7\n"
      "click UpDown25 up 4\nclick UpDown26 up 2\nclick UpDown22 up 499\ndblclick Chart19",
  };
  for (const char* session : sessions) {
    Play(session);
    const auto charts = AllCharts();
    ASSERT_GE(charts.size(), 12u);
    for (const auto& [name, chart] : charts) {
      // On a plain screen and on screens scaled by 1.5 and 2.
      for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const std::vector<QPoint> unpainted = UnpaintedPixels(PaintedOverUnpainted(*chart, ratio));
        EXPECT_TRUE(unpainted.empty())
            << name.toStdString() << " at " << ratio << ": " << unpainted.size()
            << " pixels, the first at (" << unpainted.front().x() << ", " << unpainted.front().y()
            << ") of " << chart->width() << " x " << chart->height();
      }
    }
  }
}

TEST_F(ChartLookTest, ExtremumOutputLevelsShowAlongTheWholeWidthInsideTheFrame) {
  // Start values: the output flips between +600 and -600 mV four times in two periods, and those
  // two levels are the ends of the data on the automatic left axis.
  Play("click UpDown28 up\nclick UpDown28 down");
  auto& chart = *Main().Registry().Get<Chart>("Chart15");
  const QImage image = PaintedOverUnpainted(chart);
  const FrameLines frame = FrameOf(chart);
  const int top = static_cast<int>(chart.yAxis->coordToPixel(600));
  const int bottom = static_cast<int>(chart.yAxis->coordToPixel(-600));
  EXPECT_NEAR(top, frame.top + kCurveInsetPixels, 1);
  EXPECT_NEAR(bottom, frame.bottom - kCurveInsetPixels, 1);
  // From 0 to 2 ms the output is at +600 for about 1 ms in all and at -600 for the other 1 ms;
  // either level must be red over that share of the width, and nothing red on the frame.
  const int width = frame.right - frame.left + 1;
  const QColor red(Qt::red);
  EXPECT_GT(PixelsInRow(image, top, frame.left, frame.right, red), width * 45 / 100);
  EXPECT_GT(PixelsInRow(image, bottom, frame.left, frame.right, red), width * 45 / 100);
  EXPECT_EQ(PixelsInRow(image, frame.top, frame.left, frame.right, red), 0);
  EXPECT_EQ(PixelsInRow(image, frame.bottom, frame.left, frame.right, red), 0);
}

TEST_F(ChartLookTest, CurvesAtEveryEdgeOfTheirRangeStayOffTheFrame) {
  enum class Edge { Top, Bottom, Left, Right };
  struct Case {
    const char* session;
    const char* chart;
    Edge edge;
    int percent;  // the least share of the line a few pixels inside that the curve must cover; 0
                  // for a peak, which needs a pixel
  };
  const char* const kSideLines =
      "type MaskEdit33 100\nclick UpDown15 up\nclick UpDown16 up 2\nclick UpDown18 up 19\n"
      "click UpDown19 up 9";
  // The balanced modulator at balance: Uc1 1000, Uc2 100 mV, F1 20 kHz, -Uзи.отс 400 mV,
  // R1 2000 Ohm. The carrier is gone and the two side lines are the ends of the frequency axis.
  const char* const kBalance =
      "type MaskEdit37 400\nclick UpDown25 up 10\nclick UpDown26 up 10\nclick UpDown17 up 19\n"
      "click UpDown23 up 19";
  const Case cases[] = {
      // One click on Uc1: the flat part of the frequency response is the top of its range and
      // reaches from the lowest frequency to about 600 kHz.
      {"click UpDown5 up", "Chart10", Edge::Top, 40},
      // The saturated output: +15 V and -15 V, the ends of its range, for long stretches.
      {"click UpDown8 up 10", "Chart13", Edge::Top, 20},
      {"click UpDown8 up 10", "Chart13", Edge::Bottom, 20},
      // The spectrum's side lines stand at the ends of the frequency axis, from 0 up to a fifth
      // of the carrier's line (Uc2 / Uзи.отс = 20 / 100).
      {kSideLines, "Chart18", Edge::Left, 15},
      {kSideLines, "Chart18", Edge::Right, 15},
      // The modulated wave's peaks are the ends of its range.
      {kSideLines, "Chart17", Edge::Top, 0},
      {kSideLines, "Chart17", Edge::Bottom, 0},
      {kBalance, "Chart20", Edge::Left, 15},
      {kBalance, "Chart20", Edge::Right, 15},
      // The extremum detector's output at +600 and -600 mV.
      {"click UpDown28 up\nclick UpDown28 down", "Chart15", Edge::Top, 40},
  };
  for (const Case& c : cases) {
    PageSession session;
    session.Play(c.session);
    auto& chart = *session.Main().Registry().Get<Chart>(c.chart);
    const QImage image = PaintedOverUnpainted(chart);
    const FrameLines frame = FrameOf(chart);
    const QColor red(Qt::red);
    int onFrame = 0, inside = 0, length = 0;
    if (c.edge == Edge::Top || c.edge == Edge::Bottom) {
      const int row = c.edge == Edge::Top ? frame.top : frame.bottom;
      const int step = c.edge == Edge::Top ? 1 : -1;
      onFrame = PixelsInRow(image, row, frame.left, frame.right, red);
      for (int d = 1; d <= kCurveInsetPixels + 1; ++d) {
        inside = std::max(inside, PixelsInRow(image, row + step * d, frame.left, frame.right, red));
      }
      length = frame.right - frame.left + 1;
    } else {
      const int column = c.edge == Edge::Left ? frame.left : frame.right;
      const int step = c.edge == Edge::Left ? 1 : -1;
      onFrame = PixelsInColumn(image, column, frame.top, frame.bottom, red);
      for (int d = 1; d <= kCurveInsetPixels + 1; ++d) {
        inside = std::max(inside,
                          PixelsInColumn(image, column + step * d, frame.top, frame.bottom, red));
      }
      length = frame.bottom - frame.top + 1;
    }
    const int edge = static_cast<int>(c.edge);
    EXPECT_EQ(onFrame, 0) << c.chart << ' ' << edge;
    EXPECT_GE(inside * 100, std::max(1, length * c.percent))
        << c.chart << ' ' << edge << ": " << inside << " of " << length;
  }
}

}  // namespace
