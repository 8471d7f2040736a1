#include "chart_look.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <algorithm>
#include <span>
#include <string>

#include "axis_number_text.h"
#include "fonts.h"

namespace {

constexpr int kSubTicks = 4;
const QColor kTitleColor(0x80, 0x00, 0x00);

// A label longer than this many characters leaves the space an axis keeps for its labels.
constexpr std::size_t kLabelCharacters = 10;

// The labels of one axis together, so that they can turn to exponents all at once where the
// chart's format would make them read the same or overflow their space.
QVector<QString> LabelsOf(const QVector<double>& ticks, int maxDecimals, bool groupDigits,
                          std::size_t maxCharacters) {
  QVector<QString> labels;
  for (const std::string& text :
       AxisLabelTexts(std::span(ticks.constData(), static_cast<std::size_t>(ticks.size())),
                      maxDecimals, groupDigits, maxCharacters)) {
    labels.push_back(QString::fromStdString(text));
  }
  return labels;
}

// Tick labels in the chart's number formats, four minor ticks between major ones, and an optional
// smallest step between labels.
class FormattedTicker : public QCPAxisTicker {
 public:
  FormattedTicker(int maxDecimals, bool groupDigits, double minimumStep, std::size_t maxCharacters)
      : maxDecimals_(maxDecimals),
        groupDigits_(groupDigits),
        minimumStep_(minimumStep),
        maxCharacters_(maxCharacters) {}

 protected:
  QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar,
                                     int) override {
    return LabelsOf(ticks, maxDecimals_, groupDigits_, maxCharacters_);
  }
  int getSubTickCount(double) override { return kSubTicks; }
  double getTickStep(const QCPRange& range) override {
    return std::max(QCPAxisTicker::getTickStep(range), minimumStep_);
  }

 private:
  int maxDecimals_;
  bool groupDigits_;
  double minimumStep_;
  std::size_t maxCharacters_;
};

// The log ticker's own sub-ticks follow the decades; only the labels change.
class FormattedLogTicker : public QCPAxisTickerLog {
 public:
  FormattedLogTicker() { setLogBase(10); }

 protected:
  QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar,
                                     int) override {
    return LabelsOf(ticks, 3, true, kLabelCharacters);
  }
};

// How many digits fit a fixed label space; the point and the minus are narrower than a digit.
std::size_t CharactersIn(int pixels) {
  if (pixels <= 0) return kLabelCharacters;
  const QFontMetrics metrics(AxisLabelFont());
  return static_cast<std::size_t>(pixels / std::max(1, metrics.horizontalAdvance('0'))) + 1;
}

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
    plot.xAxis->setRange(1, 10);
  } else {
    plot.xAxis->setTicker(QSharedPointer<QCPAxisTicker>(
        new FormattedTicker(3, true, options.labelIncrement, kLabelCharacters)));
  }
  plot.yAxis->setTicker(QSharedPointer<QCPAxisTicker>(
      new FormattedTicker(4, false, options.labelIncrement, CharactersIn(options.leftLabelsSize))));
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

QString FormatAxisNumber(double value, int maxDecimals, bool groupDigits) {
  return QString::fromStdString(AxisNumberText(value, maxDecimals, groupDigits));
}
