#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <vector>

#include "lab.h"
#include "page_fixture.h"
#include "pages/circuit_page.h"

namespace {

using ChartAxesTest = PageTest;

struct PlacedLabel {
  double from, to;  // along the axis, in pixels
  QString text;
};

// The labels as the chart draws them: each centred on its tick, as wide (bottom axis) or as tall
// (left axis) as the label font makes its text.
std::vector<PlacedLabel> PlacedLabels(QCPAxis* axis) {
  const QFontMetrics metrics(axis->tickLabelFont());
  const QVector<double> ticks = axis->tickVector();
  const QVector<QString> labels = axis->tickVectorLabels();
  std::vector<PlacedLabel> placed;
  for (qsizetype i = 0; i < ticks.size() && i < labels.size(); ++i) {
    const QRect box = metrics.boundingRect(labels[i]);
    const double size = axis->orientation() == Qt::Horizontal ? box.width() : metrics.height();
    const double centre = axis->coordToPixel(ticks[i]);
    placed.push_back({centre - size / 2, centre + size / 2, labels[i]});
  }
  std::sort(placed.begin(), placed.end(),
            [](const PlacedLabel& a, const PlacedLabel& b) { return a.from < b.from; });
  return placed;
}

// Every chart of the current page, drawn as it stands: neighbouring labels keep a pixel between
// them on both axes.
void ExpectLabelsApart(MainWindow& main, const std::string& where) {
  QWidget* sheet = main.Tabs()->ActivePage();
  for (Chart* chart : sheet->findChildren<Chart*>(Qt::FindDirectChildrenOnly)) {
    chart->replot(QCustomPlot::rpImmediateRefresh);
    for (QCPAxis* axis : {chart->xAxis, chart->yAxis}) {
      const std::vector<PlacedLabel> labels = PlacedLabels(axis);
      for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_GE(labels[i].from - labels[i - 1].to, 1.0)
            << where << ": " << chart->objectName().toStdString() << " "
            << (axis == chart->xAxis ? "bottom" : "left") << " \""
            << labels[i - 1].text.toStdString() << "\" | \"" << labels[i].text.toStdString()
            << "\"";
      }
    }
  }
}

// Typed values at the ends of what a student may try in an editable field.
constexpr const char* kTypedExtremes[] = {"0.0011", "1e-9", "7.25", "12345.678",
                                          "1e9",    "-1e9", "1e300"};

// Each spinner walked from its start up to its highest position and down to its lowest, the
// charts looked at every quarter of the way; then each editable field typed with the extremes.
TEST_F(ChartAxesTest, NoTwoTickLabelsTouchAtAnySpanOfAnyPage) {
  for (const auto& page : Main().Model().Pages()) {
    const PageDescription& description = page->Description();
    const std::string sheet = description.sheet;
    Play(QString("show %1").arg(sheet.c_str()));
    ExpectLabelsApart(Main(), sheet);
    for (const SpinnerDescription& spinner : description.spinners) {
      const int positions = (spinner.max - spinner.min) / std::max(spinner.increment, 1) + 1;
      const int quarter = std::max(positions / 4, 1);
      for (const char* direction : {"up", "down"}) {
        for (int walked = 0; walked < positions + quarter; walked += quarter) {
          Play(QString("click %1 %2 %3").arg(spinner.name, direction).arg(quarter));
          ExpectLabelsApart(Main(), sheet + " " + spinner.name + " " + direction);
        }
      }
    }
    for (const FieldDescription& field : description.fields) {
      if (!field.editable) continue;
      for (const char* typed : kTypedExtremes) {
        Play(QString("paste %1 %2").arg(field.name, typed));
        ExpectLabelsApart(Main(), sheet + " " + field.name + " = " + typed);
      }
      Play(QString("paste %1 %2").arg(field.name, field.text));
    }
    TakeOutput();
  }
}

// Where a chart's plotting area begins and ends, and where a moment stands, on its page.
struct PlotEdges {
  int left, right, zero;
};

PlotEdges EdgesOf(Chart& chart) {
  chart.replot(QCustomPlot::rpImmediateRefresh);
  const QRect area = chart.axisRect()->rect();
  const int zero = static_cast<int>(chart.xAxis->coordToPixel(0));
  return {chart.mapToParent(area.topLeft()).x(), chart.mapToParent(area.topRight()).x(),
          chart.mapToParent(QPoint(zero, 0)).x()};
}

TEST_F(ChartAxesTest, StackedChartsShareTheirLeftEdgeAndTheirMoments) {
  struct Case {
    const char* session;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"show TabSheet3", "Chart12", "Chart13"},
      // Input labels "-1000" against output labels "-15": the wider side decides.
      {"click UpDown8 up 999\nclick UpDown9 up 400", "Chart12", "Chart13"},
      {"click UpDown8 up 5\npaste MaskEdit25 0.0011", "Chart12", "Chart13"},
      {"click UpDown8 up 5\npaste MaskEdit25 10", "Chart12", "Chart13"},
      {"click UpDown28 up", "Chart14", "Chart15"},
      {"click UpDown28 up 9", "Chart14", "Chart15"},
  };
  for (const Case& c : cases) {
    PageSession session;
    session.Play(c.session);
    auto& upper = *session.Main().Registry().Get<Chart>(c.upper);
    auto& lower = *session.Main().Registry().Get<Chart>(c.lower);
    const PlotEdges top = EdgesOf(upper);
    const PlotEdges bottom = EdgesOf(lower);
    EXPECT_EQ(top.left, bottom.left) << c.session;
    EXPECT_EQ(top.right, bottom.right) << c.session;
    EXPECT_EQ(top.zero, bottom.zero) << c.session;
  }
}

}  // namespace
