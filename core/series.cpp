#include "series.h"

#include <algorithm>

#include "arithmetic_fault.h"
#include "large_pages.h"
#include "point_budget.h"

void Series::Clear() {
  ThrowOnArithmeticFault();
  // The storage is kept: the next run of the same page fills about as many points again. A large
  // run's storage is handed back once a run has filled less than a quarter of it, so a large run
  // drawn once is not kept for the rest of the session.
  if (points_.capacity() * sizeof(SeriesPoint) >= kLargeStorageBytes &&
      points_.size() < points_.capacity() / 4) {
    std::vector<SeriesPoint>().swap(points_);
  } else {
    points_.clear();
  }
  NoteChange();
}

void Series::AddXY(double x, double y) {
#ifdef OPAMP_SOFTWARE_FAULT_FLAGS
  if (!std::isfinite(x) || !std::isfinite(y)) FlagPoint(x, y);
#endif
  ThrowOnArithmeticFault();
  AddXYUntested(x, y);
}

void Series::AddXYOutOfLine(double x, double y) {
  if (points_.size() >= static_cast<std::size_t>(kPointBudget)) throw PointBudgetExceeded();
  if (points_.empty()) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
  } else {
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }
  if (points_.empty() || points_.back().x <= x) {
    points_.push_back({x, y});
  } else {
    const auto place = std::upper_bound(points_.begin(), points_.end(), x,
                                        [](double key, const SeriesPoint& p) { return key < p.x; });
    points_.insert(place, {x, y});
  }
  NoteChange();
}
