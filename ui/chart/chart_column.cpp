#include "chart_column.h"

#include "chart.h"
#include "chart_columns.h"

ChartColumn::ChartColumn(QObject* parent, std::vector<Chart*> charts) : QObject(parent) {
  for (Chart* chart : charts) {
    charts_.emplace_back(chart);
    connect(chart, &QCustomPlot::beforeReplot, this, [this, chart] { Align(chart); });
  }
}

void ChartColumn::Align(Chart* replotting) {
  if (aligning_) return;
  aligning_ = true;
  std::vector<LeftAxisArea> areas;
  for (const QPointer<Chart>& chart : charts_) {
    if (chart) areas.push_back({chart->LeftAreaStart(), chart->WantedLeftArea()});
  }
  const std::vector<int> aligned = AlignedLeftAreas(areas);
  std::size_t index = 0;
  for (const QPointer<Chart>& chart : charts_) {
    if (!chart) continue;
    const bool changed = chart->SetLeftArea(aligned[index++]);
    if (changed && chart != replotting) chart->ScheduleReplot();
  }
  aligning_ = false;
}
