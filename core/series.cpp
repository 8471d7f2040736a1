#include "series.h"

#include <algorithm>
#include <utility>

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

Series::Series(const Series& other)
    : name_(other.name_),
      curveName_(other.curveName_),
      look_(other.look_),
      points_(other.points_),
      minX_(other.minX_),
      maxX_(other.maxX_),
      minY_(other.minY_),
      maxY_(other.maxY_) {}

Series::Series(Series&& other) noexcept
    : name_(std::move(other.name_)),
      curveName_(std::move(other.curveName_)),
      look_(other.look_),
      points_(std::move(other.points_)),
      minX_(other.minX_),
      maxX_(other.maxX_),
      minY_(other.minY_),
      maxY_(other.maxY_) {}

Series::Subscription Series::Subscribe(std::function<void()> listener) {
  listeners_.push_back({++lastToken_, std::move(listener), false});
  everyListenerTold_ = false;
  return {this, lastToken_};
}

void Series::TellListeners() {
  everyListenerTold_ = true;
  // A listener may subscribe another while it is told, which moves the list.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i].told) continue;
    listeners_[i].told = true;
    std::function<void()> heard = listeners_[i].heard;
    heard();
  }
}

void Series::Unsubscribe(std::uint64_t token) {
  std::erase_if(listeners_, [token](const Listener& listener) { return listener.token == token; });
  everyListenerTold_ = std::all_of(listeners_.begin(), listeners_.end(),
                                   [](const Listener& listener) { return listener.told; });
}

void Series::MarkSynchronized(std::uint64_t token) {
  for (Listener& listener : listeners_) {
    if (listener.token != token) continue;
    listener.told = false;
    everyListenerTold_ = false;
  }
}

Series::Subscription::Subscription(Subscription&& other) noexcept
    : series_(std::exchange(other.series_, nullptr)), token_(other.token_) {}

Series::Subscription& Series::Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  if (series_) series_->Unsubscribe(token_);
  series_ = std::exchange(other.series_, nullptr);
  token_ = other.token_;
  return *this;
}

Series::Subscription::~Subscription() {
  if (series_) series_->Unsubscribe(token_);
}

void Series::Subscription::MarkSynchronized() {
  if (series_) series_->MarkSynchronized(token_);
}
