#include "readout_step.h"

#include <algorithm>
#include <cmath>

std::size_t SteppedPointIndex(const std::vector<SeriesPoint>& points, const AxisPixels& keys,
                              const AxisPixels& values, std::optional<std::size_t> from,
                              ReadoutStep step) {
  const std::size_t last = points.size() - 1;
  if (!from) return step == ReadoutStep::Last ? last : 0;
  const std::size_t index = std::min(*from, last);
  const std::size_t page = std::max<std::size_t>(1, points.size() / kReadoutPageParts);
  auto nextPixel = [&](bool forward) {
    const double startX = keys.toPixel(points[index].x);
    const double startY = values.toPixel(points[index].y);
    std::size_t i = index;
    while (forward ? i < last : i > 0) {
      i = forward ? i + 1 : i - 1;
      const double movedX = keys.toPixel(points[i].x) - startX;
      const double movedY = values.toPixel(points[i].y) - startY;
      if (std::fabs(movedX) >= 1 || std::fabs(movedY) >= 1) break;
    }
    return i;
  };
  switch (step) {
    case ReadoutStep::Next:
      return nextPixel(true);
    case ReadoutStep::Previous:
      return nextPixel(false);
    case ReadoutStep::First:
      return 0;
    case ReadoutStep::Last:
      return last;
    case ReadoutStep::PageForward:
      return std::min(last, index + page);
    case ReadoutStep::PageBack:
      return index > page ? index - page : 0;
  }
  return index;
}
