#pragma once

#include <qcustomplot.h>

#include <vector>

#include "series.h"

// Draws a Series straight from its own storage: no copy into the chart library's containers.
// Dense lines are reduced to the first, lowest, highest and last point of each pixel column,
// which draws the same picture as the full polyline at a fraction of the cost.
class SeriesPlottable : public QCPAbstractPlottable {
 public:
  SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const Series* series);

  const Series* Source() const { return series_; }
  // A faded copy drawn behind the live curves keeps the colour but at low opacity.
  void SetFaded(bool faded) { faded_ = faded; }

  double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                         const QCPRange& inKeyRange) const override;

  // Half the marker size in pixels, by which the axes widen so markers are not cut.

 protected:
  // The plotting area with all four frame lines, over which a curve along them is drawn.
  QRect clipRect() const override;
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

 private:
  void DrawLine(QCPPainter* painter, std::size_t first, std::size_t last);
  void DrawMarkers(QCPPainter* painter, std::size_t first, std::size_t last);

  const Series* series_;
  bool faded_ = false;
  std::vector<QPointF> polyline_;  // reused between repaints
};
