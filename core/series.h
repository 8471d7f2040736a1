#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fault_flags.h"
#include "point_budget.h"

struct SeriesPoint {
  double x;
  double y;
};

enum class SeriesKind { Line, Point };
enum class MarkerShape { Rectangle, Circle };

// How a series is drawn. Colours are 0xRRGGBB.
struct SeriesLook {
  SeriesKind kind = SeriesKind::Line;
  std::uint32_t color = 0xFF0000;
  bool lineVisible = true;
  MarkerShape marker = MarkerShape::Rectangle;
  int markerWidth = 4;
  int markerHeight = 4;
  // A filled marker with its own brush (the black-filled circles); otherwise the series' colour.
  bool markerFilledBlack = false;
  // Point series normally widen the axis ranges so markers are not cut; a few pages say otherwise.
  bool widensRangesForMarkers = true;
};

// A pinned copy of a curve is drawn in the curve's colours at this opacity, of 255.
constexpr int kPinnedCopyAlpha = 70;

// An ordered list of points kept in ascending x: a new point goes after the last point whose x is
// less than or equal to its own, so ascending adds are plain appends.
class Series {
 public:
  // A series with a curve name is a curve a student reads; one without is a helper that only
  // draws (or widens the axes) and is never measured.
  Series(std::string name, SeriesLook look, std::string curveName = {})
      : name_(std::move(name)), curveName_(std::move(curveName)), look_(look) {}

  void Clear();
  // Room for `count` points in all, for a run that knows its length: no regrowing while it fills.
  void Reserve(std::size_t count) { points_.reserve(count); }
  void AddXY(double x, double y);
  // AddXY without the fault-flag test, for a loop that cannot fault: on a million-point run the
  // test costs more than the point. A fault would still end the routine at the next test. The
  // append after the last point is inline; the first point, an insertion or a refusal are not.
  [[gnu::always_inline]] void AddXYUntested(double x, double y) {
#ifdef OPAMP_SOFTWARE_FAULT_FLAGS
    if (!std::isfinite(x) || !std::isfinite(y)) FlagPoint(x, y);
#endif
    if (points_.empty() || !(points_.back().x <= x) ||
        points_.size() >= static_cast<std::size_t>(kPointBudget)) {
      AddXYOutOfLine(x, y);
      return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
    points_.push_back({x, y});
    NoteChange();
  }

  const std::string& Name() const {
    return name_;
  }
  const std::string& CurveName() const {
    return curveName_;
  }
  bool IsCurve() const {
    return !curveName_.empty();
  }
  const SeriesLook& Look() const {
    return look_;
  }
  const std::vector<SeriesPoint>& Points() const {
    return points_;
  }
  std::size_t Count() const {
    return points_.size();
  }
  bool Empty() const {
    return points_.empty();
  }

  // Extremes of the points, kept while filling so the chart need not rescan.
  double MinX() const {
    return minX_;
  }
  double MaxX() const {
    return maxX_;
  }
  double MinY() const {
    return minY_;
  }
  double MaxY() const {
    return maxY_;
  }

  // One listener's hold on the series: told once when the series first changes after this
  // listener last marked it synchronized, so that a chart schedules one repaint however many
  // points a run adds. The listener goes when its subscription does; the series outlives it.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();
    void MarkSynchronized();

   private:
    friend class Series;
    Subscription(Series* series, std::uint64_t token) : series_(series), token_(token) {}
    Series* series_ = nullptr;
    std::uint64_t token_ = 0;
  };

  // A copy holds the same points and starts with no one listening to it.
  Series(const Series& other);
  Series(Series&& other) noexcept;
  Series& operator=(const Series&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void()> listener);

 private:
  void AddXYOutOfLine(double x, double y);
#ifdef OPAMP_SOFTWARE_FAULT_FLAGS
  static void FlagPoint(double x, double y) {
    Flagged(x);
    Flagged(y);
  }
#endif
  // The append loop pays one test while every listener has heard of the change already.
  void NoteChange() {
    if (everyListenerTold_) return;
    TellListeners();
  }
  void TellListeners();
  void Unsubscribe(std::uint64_t token);
  void MarkSynchronized(std::uint64_t token);

  struct Listener {
    std::uint64_t token;
    std::function<void()> heard;
    bool told;
  };

  std::string name_;
  std::string curveName_;
  SeriesLook look_;
  std::vector<SeriesPoint> points_;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  std::vector<Listener> listeners_;
  std::uint64_t lastToken_ = 0;
  bool everyListenerTold_ = true;
};

// A curve a student reads: a series with a curve name and points that a chart draws (a point
// series, or a line whose pen is visible). Helper series are never read out or measured.
inline bool IsShownCurve(const Series& series) {
  return series.IsCurve() && !series.Empty() &&
         (series.Look().kind == SeriesKind::Point || series.Look().lineVisible);
}
