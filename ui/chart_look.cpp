/*
 * Gives a plot its standard look from a chart description: colours, fonts, ticks, grid, frame and
 * drawing layers. ApplyChartLook is the entry point; it styles both main axes and then hands them
 * tickers. The tickers send every label through FormatAxisNumber, so linear and logarithmic axes
 * write numbers by the same routine. It adds layers by name, so it needs a plot that does not have
 * them yet.
 */
#include "chart_look.h"

#include <qcustomplot.h>

#include <algorithm>

#include "axis_number_text.h"
#include "fonts.h"

namespace {

constexpr int kSubTicks = 4;
const QColor kTitleColor(0x80, 0x00, 0x00);

// Tick labels in the chart's number formats, four minor ticks between major ones, and an optional
// smallest step between labels.
class FormattedTicker : public QCPAxisTicker {
 public:
  FormattedTicker(int maxDecimals, bool groupDigits, double minimumStep)
      : maxDecimals_(maxDecimals), groupDigits_(groupDigits), minimumStep_(minimumStep) {}

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return FormatAxisNumber(tick, maxDecimals_, groupDigits_);
  }
  int getSubTickCount(double) override { return kSubTicks; }
  double getTickStep(const QCPRange& range) override {
    // The library picks a step from the visible range, and the minimum takes over only when that
    // step is finer: a range 0 to 1 suggests 0.2, but a minimum of 1 leaves labels at whole
    // numbers. A minimum of zero changes nothing.
    return std::max(QCPAxisTicker::getTickStep(range), minimumStep_);
  }

 private:
  int maxDecimals_;
  bool groupDigits_;
  double minimumStep_;
};

// The log ticker's own sub-ticks follow the decades; only the labels change.
class FormattedLogTicker : public QCPAxisTickerLog {
 public:
  FormattedLogTicker() { setLogBase(10); }

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return FormatAxisNumber(tick, 3, true);
  }
};

void StyleAxis(QCPAxis* axis, const QString& title) {
  axis->setLabel(title);
  axis->setLabelFont(AxisTitleFont());
  axis->setLabelColor(kTitleColor);
  axis->setTickLabelFont(AxisLabelFont());
  axis->setTickLengthIn(0);
  axis->setTickLengthOut(6);
  axis->setSubTickLengthIn(0);
  axis->setSubTickLengthOut(4);
  axis->grid()->setPen(QPen(Qt::gray, 0, Qt::SolidLine));
  axis->grid()->setZeroLinePen(Qt::NoPen);
  axis->grid()->setSubGridVisible(false);
}

void SetTickers(QCustomPlot& plot, const ChartOptions& options) {
  if (options.logarithmicBottom) {
    plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new FormattedLogTicker));
    // A logarithmic range has to stay on one side of zero, so the axis starts on one valid decade.
    // The label increment is not used on this axis.
    plot.xAxis->setRange(1, 10);
  } else {
    plot.xAxis->setTicker(
        QSharedPointer<QCPAxisTicker>(new FormattedTicker(3, true, options.labelIncrement)));
  }
  plot.yAxis->setTicker(
      QSharedPointer<QCPAxisTicker>(new FormattedTicker(4, false, options.labelIncrement)));
}

}  // namespace

QColor ChartPanelColor() {
  return {0xC0, 0xC0, 0xC0};
}

void ApplyChartLook(QCustomPlot& plot, const ChartDescription& description) {
  plot.setBackground(ChartPanelColor());
  plot.axisRect()->setBackground(Qt::white);
  plot.setAntialiasedElements(QCP::aeNone);
  // Overrides the antialiasing setting of the individual elements, so thin lines stay sharp.
  plot.setNotAntialiasedElements(QCP::aeAll);
  plot.setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
  plot.plotLayout()->setAutoMargins(QCP::msNone);

  StyleAxis(plot.xAxis, QString::fromUtf8(description.bottomTitle));
  StyleAxis(plot.yAxis, QString::fromUtf8(description.leftTitle));
  SetTickers(plot, description.options);
  plot.xAxis->grid()->setVisible(description.options.bottomGridVisible);
  // The top and right axes are shown bare, only to close the frame around the plotting area.
  for (QCPAxis* side : {plot.xAxis2, plot.yAxis2}) {
    side->setVisible(true);
    side->setTicks(false);
    side->setTickLabels(false);
  }

  // The order matters: the second call looks up the layer the first one creates. From bottom to
  // top the result is axes, pinned copies, live curves.
  plot.addLayer(kPinnedLayer, plot.layer("axes"), QCustomPlot::limAbove);
  plot.addLayer(kCurvesLayer, plot.layer(kPinnedLayer), QCustomPlot::limAbove);
}

QString FormatAxisNumber(double value, int maxDecimals, bool groupDigits) {
  return QString::fromStdString(AxisNumberText(value, maxDecimals, groupDigits));
}
