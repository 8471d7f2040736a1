#include "chart_look.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <algorithm>
#include <span>
#include <string>

#include "axis_label_style.h"
#include "axis_ticks.h"
#include "fonts.h"

namespace {

const QColor kTitleColor(0x80, 0x00, 0x00);

// The label font as the core's tick rule measures it.
LabelMetrics MeasuredLabelFont(const QFont& font) {
  const QFontMetricsF metrics(font);
  LabelMetrics measured;
  for (std::size_t i = 0; i < kLabelAlphabet.size(); ++i)
    measured.advances[i] = metrics.horizontalAdvance(QChar(kLabelAlphabet[i]));
  measured.lineHeight = metrics.height();
  return measured;
}

// Ticks and labels as the core chooses them for the axis's current length, so that no two labels
// crowd; the chart's number formats, four minor ticks between major ones (eight in a decade).
class CoreTicker : public QCPAxisTicker {
 public:
  CoreTicker(QCPAxis* axis, TickedAxis rule) : axis_(axis), rule_(rule) {}

  void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                QVector<double>* subTicks, QVector<QString>* tickLabels) override {
    TickedAxis axis = rule_;
    axis.span = {range.lower, range.upper};
    const QRect rect = axis_->axisRect()->rect();
    axis.pixels = axis.vertical ? rect.height() : rect.width();
    const AxisTicks chosen = ChooseAxisTicks(axis, MeasuredLabelFont(axis_->tickLabelFont()));
    ticks = QVector<double>(chosen.major.begin(), chosen.major.end());
    if (subTicks) *subTicks = QVector<double>(chosen.minor.begin(), chosen.minor.end());
    if (tickLabels) {
      tickLabels->clear();
      for (const std::string& label : chosen.labels)
        tickLabels->push_back(QString::fromStdString(label));
    }
  }

 private:
  QCPAxis* axis_;
  TickedAxis rule_;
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
  const ChartAxisLabels labels = AxisLabelsOf(options);
  if (options.logarithmicBottom) {
    plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.xAxis->setRange(1, 10);
  }
  plot.xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new CoreTicker(plot.xAxis, labels.bottom)));
  plot.yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new CoreTicker(plot.yAxis, labels.left)));
}

}  // namespace

QColor ChartPanelColor() {
  return {0xC0, 0xC0, 0xC0};
}

void ApplyChartLook(QCustomPlot& plot, const ChartDescription& description) {
  plot.setBackground(ChartPanelColor());
  plot.axisRect()->setBackground(Qt::white);
  plot.setAntialiasedElements(QCP::aeNone);
  plot.setNotAntialiasedElements(QCP::aeAll);
  plot.setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
  plot.plotLayout()->setAutoMargins(QCP::msNone);

  StyleAxis(plot.xAxis, QString::fromUtf8(description.bottomTitle));
  StyleAxis(plot.yAxis, QString::fromUtf8(description.leftTitle));
  SetTickers(plot, description.options);
  plot.xAxis->grid()->setVisible(description.options.bottomGridVisible);
  for (QCPAxis* side : {plot.xAxis2, plot.yAxis2}) {
    side->setVisible(true);
    side->setTicks(false);
    side->setTickLabels(false);
  }

  plot.addLayer(kPinnedLayer, plot.layer("axes"), QCustomPlot::limAbove);
  plot.addLayer(kCurvesLayer, plot.layer(kPinnedLayer), QCustomPlot::limAbove);
}
