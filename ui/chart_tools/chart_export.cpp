#include "chart_export.h"

#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "chart.h"
#include "data_table.h"

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

// The chart is drawn on white for as long as this lives; the panel's own colour comes back after,
// and one replot puts the on-screen layout back in place.
class WhiteBackground {
 public:
  explicit WhiteBackground(Chart& chart) : chart_(chart), panel_(chart.BackgroundBrush()) {
    chart_.setBackground(Qt::white);
  }
  ~WhiteBackground() {
    chart_.setBackground(panel_);
    chart_.replot(QCustomPlot::rpQueuedRefresh);
  }
  WhiteBackground(const WhiteBackground&) = delete;
  WhiteBackground& operator=(const WhiteBackground&) = delete;

 private:
  Chart& chart_;
  QBrush panel_;
};

// Draws the chart at its own layout, scaled, onto a vector device; pens grow with the scale.
bool DrawScaled(Chart& chart, QPaintDevice& device, double scale) {
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(scale, scale);
  chart.toPainter(&painter, chart.width(), chart.height());
  return painter.end();
}

bool SaveSvg(Chart& chart, QIODevice& file, int scale) {
  const QSize size = chart.size() * scale;
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(), size));
  generator.setResolution(96);
  generator.setTitle(chart.objectName());
  return DrawScaled(chart, generator, scale);
}

bool SavePdf(Chart& chart, QIODevice& file, int scale) {
  const QSizeF pixels = QSizeF(chart.size()) * scale;
  QPdfWriter writer(&file);
  writer.setResolution(96);
  writer.setPageSize(
      QPageSize(pixels * kPointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF());
  writer.setCreator(QStringLiteral("opamp-lab"));
  writer.setTitle(chart.objectName());
  return DrawScaled(chart, writer, scale);
}

}  // namespace

std::optional<ImageFormat> ImageFormatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "png") return ImageFormat::Png;
  if (suffix == "svg") return ImageFormat::Svg;
  if (suffix == "pdf") return ImageFormat::Pdf;
  return std::nullopt;
}

QImage ChartImage(Chart& chart, int scale) {
  const WhiteBackground white(chart);
  return chart.toPixmap(chart.width(), chart.height(), scale).toImage();
}

WriteResult SaveChartImage(Chart& chart, const QString& path, ImageFormat format, int scale) {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  bool written = false;
  if (opened) {
    switch (format) {
      case ImageFormat::Png:
        written = ChartImage(chart, scale).save(&file, "PNG");
        break;
      case ImageFormat::Svg: {
        const WhiteBackground white(chart);
        written = SaveSvg(chart, file, scale);
        break;
      }
      case ImageFormat::Pdf: {
        const WhiteBackground white(chart);
        written = SavePdf(chart, file, scale);
        break;
      }
    }
  }
  return Finish(file, opened, written);
}

void PrintChart(Chart& chart, QPrinter& printer) {
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double scale = std::min(page.width() / std::max(1, chart.width()),
                                page.height() / std::max(1, chart.height()));
  const WhiteBackground white(chart);
  DrawScaled(chart, printer, scale);
}

bool HasChartData(const Chart& chart) {
  return std::any_of(chart.AllSeries().begin(), chart.AllSeries().end(),
                     [](const auto& series) { return series->IsCurve() && !series->Empty(); });
}

char UserDecimalPoint() {
  const QString point = QLocale().decimalPoint();
  return point == QStringLiteral(",") ? ',' : '.';
}

static std::string ChartDataText(const Chart& chart, char separator, char decimalPoint) {
  std::vector<const Series*> filled;
  for (const auto& series : chart.AllSeries()) {
    if (series->IsCurve() && !series->Empty()) filled.push_back(series.get());
  }
  return DataTable(filled, chart.xAxis->label().toStdString(), chart.yAxis->label().toStdString(),
                   separator, decimalPoint);
}

QByteArray ChartDataTable(const Chart& chart, char separator) {
  return QByteArray::fromStdString(ChartDataText(chart, separator, UserDecimalPoint()));
}

WriteResult SaveChartData(const Chart& chart, const QString& path) {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  bool written = false;
  if (opened) {
    const char decimalPoint = UserDecimalPoint();
    const std::string table = ChartDataText(chart, CsvSeparator(decimalPoint), decimalPoint);
    written = file.write("\xEF\xBB\xBF") == 3 &&
              file.write(table.data(), static_cast<qint64>(table.size())) >= 0;
  }
  return Finish(file, opened, written);
}
