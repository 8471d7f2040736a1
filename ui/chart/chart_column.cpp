#include "chart_column.h"

#include <algorithm>

#include "chart.h"
#include "chart_columns.h"

ChartColumn::ChartColumn(QObject* parent, std::vector<Chart*> charts) : QObject(parent) {
  for (Chart* chart : charts) {
    charts_.emplace_back(chart);
    wanted_.push_back(-1);
    connect(chart, &QCustomPlot::beforeReplot, this, [this, chart] { Align(chart); });
  }
}

// Only the replotting chart's labels can have changed, so only its wanted width is measured
// anew; each measurement and each new width costs the chart a layout pass.
void ChartColumn::Align(Chart* replotting) {
  if (aligning_) return;
  aligning_ = true;
  std::vector<LeftAxisArea> areas;
  std::vector<Chart*> measured;
  for (std::size_t index = 0; index < charts_.size(); ++index) {
    Chart* chart = charts_[index];
    if (!chart) continue;
    if (chart == replotting || wanted_[index] < 0) {
      wanted_[index] = chart->WantedLeftArea();
      measured.push_back(chart);
    }
    areas.push_back({chart->LeftAreaStart(), wanted_[index]});
  }
  const std::vector<int> aligned = AlignedLeftAreas(areas);
  std::size_t column = 0;
  for (const QPointer<Chart>& chart : charts_) {
    if (!chart) continue;
    const int pixels = aligned[column++];
    const bool wasMeasured =
        std::find(measured.begin(), measured.end(), chart.data()) != measured.end();
    if (!wasMeasured && pixels == chart->LeftArea()) continue;
    const bool changed = chart->SetLeftArea(pixels);
    if (changed && chart != replotting) chart->ScheduleReplot();
  }
  aligning_ = false;
}
