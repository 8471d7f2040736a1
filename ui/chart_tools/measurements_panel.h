#pragma once

#include <QDialog>
#include <string>
#include <tuple>
#include <vector>

#include "measurements_words.h"

class Chart;
class QLabel;
class QTableWidget;

// The measurements of each curve drawn on a chart, as the panel and "Копировать" give them.
std::vector<std::vector<std::string>> ChartMeasurementTable(const Chart& chart);

// A small window with the measurements of a chart's curves ("Измерения" in its context menu),
// kept up to date while the curves change; "Копировать" puts the table on the clipboard as
// tab-separated text.
class MeasurementsPanel : public QDialog {
 public:
  explicit MeasurementsPanel(Chart* chart);

  QTableWidget* Table() const { return table_; }
  void Refresh();
  void Copy() const;
  // Escape or "Закрыть": the panel hides and the window it belongs to has the keyboard again.
  void reject() override;

 private:
  // What changes when the curves change, cheaper to compare than the points.
  using Fingerprint = std::vector<std::tuple<std::size_t, double, double, double, double>>;
  Fingerprint CurrentFingerprint() const;
  // The panel's words for the chart's axes as they are titled now.
  MeasurementsWords Words() const;

  Chart* chart_;
  QLabel* caption_;
  QTableWidget* table_;
  Fingerprint shown_;
};
