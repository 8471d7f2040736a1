#include "hover_readout.h"

#include "axis_reading.h"

bool OnBox(const PixelBox& box, double x, double y, double margin) {
  return x >= box.left - margin && x < box.Right() + margin && y >= box.top - margin &&
         y < box.Bottom() + margin;
}

std::vector<ReadoutLine> HoverReadout(std::span<const std::unique_ptr<Series>> series, double x,
                                      double y, const PixelBox& plotting, const ReadoutAxes& axes,
                                      ReadoutAt at) {
  std::vector<ReadoutLine> lines;
  if (at == ReadoutAt::Mouse && !OnBox(plotting, x, y)) return lines;
  for (std::size_t index = 0; index < series.size(); ++index) {
    const Series& curve = *series[index];
    if (!IsShownCurve(curve)) continue;
    const auto nearest =
        NearestPointIndex(curve.Points(), x, y, axes.keys, axes.values, axes.logarithmicKeys);
    if (!nearest) continue;
    ReadoutLine line;
    line.series = index;
    line.point = *nearest;
    line.at = curve.Points()[*nearest];
    line.pixelX = axes.keys.toPixel(line.at.x);
    line.pixelY = axes.values.toPixel(line.at.y);
    line.ringed = OnBox(plotting, line.pixelX, line.pixelY, kReadoutRingRadius);
    line.text = PointReading(axes.bottomTitle, axes.leftTitle, line.at.x, line.at.y);
    lines.push_back(std::move(line));
  }
  return lines;
}
