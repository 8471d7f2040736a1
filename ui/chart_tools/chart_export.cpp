#include "chart_export.h"

#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>

#include "chart.h"
#include "data_table.h"
#include "decimal_point.h"
#include "export_file_name.h"
#include "page_control.h"
#include "vector_export.h"

namespace {

// The chart is all lines and text, so its PDF needs no finer grid than the screen's.
constexpr int kChartDotsPerInch = 96;

// The chart is drawn on white for as long as this lives; the panel's own colour comes back after,
// and one replot puts the on-screen layout back in place.
class WhiteBackground {
 public:
  // The old brush is copied before the body replaces it; the destructor needs it to restore the
  // panel.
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

// The chart at its own layout, for the vector files and the printer.
WidgetDrawing DrawingOf(Chart& chart) {
  return {chart.size(), ChartTitle(chart), [&chart](QCPPainter& painter, double) {
            chart.toPainter(&painter, chart.width(), chart.height());
          }};
}

}  // namespace

QString PageCaptionOf(const QWidget& widget) {
  for (const QWidget* part = &widget; part; part = part->parentWidget()) {
    if (const auto* page = qobject_cast<const TabSheet*>(part)) return page->Caption();
  }
  return {};
}

QString ChartTitle(const Chart& chart) {
  return QString::fromStdString(ChartExportTitle(PageCaptionOf(chart).toStdString(),
                                                 chart.xAxis->label().toStdString(),
                                                 chart.yAxis->label().toStdString()));
}

std::optional<ImageFormat> ImageFormatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "png") return ImageFormat::Png;
  if (suffix == "svg") return ImageFormat::Svg;
  if (suffix == "pdf") return ImageFormat::Pdf;
  return std::nullopt;
}

QImage ChartImage(Chart& chart, int scale) {
  // Needs a name: an unnamed object would end on this line and restore the grey before the
  // drawing. As it is, the image is finished before the destructor runs.
  const WhiteBackground white(chart);
  // A chart of 600 by 400 at scale 2 gives 1200 by 800 pixels.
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
        written = WriteSvg(DrawingOf(chart), file, scale);
        break;
      }
      case ImageFormat::Pdf: {
        const WhiteBackground white(chart);
        written = WritePdf(DrawingOf(chart), file, scale, kChartDotsPerInch);
        break;
      }
    }
  }
  return Finish(file, opened, written);
}

void PrintChart(Chart& chart, QPrinter& printer) {
  const WhiteBackground white(chart);
  PrintFitted(DrawingOf(chart), printer);
}

bool HasChartData(const Chart& chart) {
  return std::any_of(chart.AllSeries().begin(), chart.AllSeries().end(),
                     [](const auto& series) { return series->IsCurve() && !series->Empty(); });
}

char UserDecimalPoint() {
  return DecimalPointOfLanguage(QLocale().name().toStdString()).front();
}

static std::string ChartDataText(const Chart& chart, char separator, char decimalPoint) {
  std::vector<const Series*> filled;
  for (const auto& series : chart.AllSeries()) {
    // The same test as in HasChartData, so when that returns true the table has at least one
    // curve.
    if (series->IsCurve() && !series->Empty()) filled.push_back(series.get());
  }
  return DataTable(filled, chart.xAxis->label().toStdString(), chart.yAxis->label().toStdString(),
                   separator, decimalPoint);
}

QByteArray ChartDataTable(const Chart& chart, char separator) {
  // No byte-order mark here; only the saved file gets one.
  return QByteArray::fromStdString(ChartDataText(chart, separator, UserDecimalPoint()));
}

WriteResult SaveChartData(const Chart& chart, const QString& path) {
  QSaveFile file(path);
  const bool opened = file.open(QIODevice::WriteOnly);
  bool written = false;
  if (opened) {
    const char decimalPoint = UserDecimalPoint();
    const std::string table = ChartDataText(chart, CsvSeparator(decimalPoint), decimalPoint);
    // The mark has to come first. A write returns -1 on failure, and a failed mark skips the
    // table.
    written = file.write("\xEF\xBB\xBF") == 3 &&
              file.write(table.data(), static_cast<qint64>(table.size())) >= 0;
  }
  return Finish(file, opened, written);
}
