#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class Chart;

// Charts stacked one above the other on a page with the same bottom axis: before any of them
// replots, every chart's left axis area takes the width that puts all their plotting areas on one
// left edge, so a moment on the upper chart stands straight above the same moment on the lower.
class ChartColumn : public QObject {
  Q_OBJECT

 public:
  ChartColumn(QObject* parent, std::vector<Chart*> charts);

 private:
  void Align(Chart* replotting);

  std::vector<QPointer<Chart>> charts_;
  std::vector<int> wanted_;  // each chart's own labels' width when last measured, -1 before
  bool aligning_ = false;
};
