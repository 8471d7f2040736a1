#include "measurements_panel.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart.h"
#include "chart_export.h"
#include "chart_readout.h"
#include "measurement_table.h"
#include "measurements_words.h"

// Takes the shown curves in the order of AllSeries. Refresh walks the series with the same filter
// to place the colour swatches, so the two loops must change together.
std::vector<std::vector<std::string>> ChartMeasurementTable(const Chart& chart) {
  std::vector<NamedCurve> curves;
  for (const auto& series : chart.AllSeries()) {
    if (IsShownCurve(*series)) curves.push_back({series->CurveName(), series->Points()});
  }
  return MeasurementTable(curves, chart.xAxis->label().toStdString(),
                          chart.yAxis->label().toStdString(),
                          chart.xAxis->scaleType() == QCPAxis::stLogarithmic);
}

MeasurementsPanel::MeasurementsPanel(Chart* chart)
    : QDialog(chart->window(), Qt::Tool),
      chart_(chart),
      caption_(new QLabel(this)),
      table_(new QTableWidget(this)) {
  setObjectName("measurements");
  const MeasurementsWords words = Words();
  setWindowTitle(QString::fromStdString(words.title));
  caption_->setObjectName("measurementAxes");
  table_->setObjectName("measurementTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* copy =
      buttons->addButton(QString::fromStdString(words.copy), QDialogButtonBox::ActionRole);
  copy->setObjectName("copyMeasurements");
  QPushButton* close =
      buttons->addButton(QString::fromStdString(words.close), QDialogButtonBox::RejectRole);
  close->setObjectName("close");
  connect(copy, &QPushButton::clicked, this, &MeasurementsPanel::Copy);
  connect(close, &QPushButton::clicked, this, &MeasurementsPanel::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption_);
  layout->addWidget(table_);
  layout->addWidget(buttons);

  connect(chart, &QCustomPlot::afterReplot, this, [this] {
    if (isVisible() && CurrentFingerprint() != shown_) Refresh();
  });
}

MeasurementsWords MeasurementsPanel::Words() const {
  return MeasurementsWordsFor(chart_->xAxis->label().toStdString(),
                              chart_->yAxis->label().toStdString());
}

// Covers all series, drawn or not, by point count and extremes, in chart order.
MeasurementsPanel::Fingerprint MeasurementsPanel::CurrentFingerprint() const {
  Fingerprint fingerprint;
  for (const auto& series : chart_->AllSeries()) {
    fingerprint.emplace_back(series->Count(), series->MinX(), series->MaxX(), series->MinY(),
                             series->MaxY());
  }
  return fingerprint;
}

void MeasurementsPanel::Refresh() {
  shown_ = CurrentFingerprint();
  const MeasurementsWords words = Words();
  caption_->setText(QString::fromStdString(words.axes));
  const auto table = ChartMeasurementTable(*chart_);
  const auto& heading = table.front();
  table_->clear();
  table_->setColumnCount(static_cast<int>(heading.size()));
  table_->setRowCount(static_cast<int>(table.size()) - 1);
  QStringList labels;
  for (const std::string& cell : heading) labels << QString::fromStdString(cell);
  table_->setHorizontalHeaderLabels(labels);
  for (std::size_t row = 1; row < table.size(); ++row) {
    for (std::size_t column = 0; column < table[row].size(); ++column) {
      const QString text = QString::fromStdString(table[row][column]);
      auto* item =
          new QTableWidgetItem(text.isEmpty() ? QString::fromStdString(words.emptyCell) : text);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(row) - 1, static_cast<int>(column), item);
    }
  }
  // The curve's colour beside its name.
  int row = 0;
  for (const auto& series : chart_->AllSeries()) {
    if (!IsShownCurve(*series)) continue;
    QPixmap swatch(10, 10);
    swatch.fill(QColor::fromRgb(series->Look().color));
    table_->item(row++, 0)->setIcon(QIcon(swatch));
  }
  table_->resizeColumnsToContents();
  const int width = table_->verticalHeader()->width() + table_->horizontalHeader()->length() +
                    2 * table_->frameWidth() + 2;
  const int height = table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                     2 * table_->frameWidth() + 2;
  table_->setMinimumSize(width, height);
  table_->setMaximumHeight(height);
  adjustSize();
}

void MeasurementsPanel::reject() {
  QDialog::reject();
  if (QWidget* owner = parentWidget()) owner->activateWindow();
}

void MeasurementsPanel::Copy() const {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(TabSeparated(ChartMeasurementTable(*chart_), UserDecimalPoint())));
}
