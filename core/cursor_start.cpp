#include "cursor_start.h"

#include <algorithm>
#include <cmath>

namespace {

// Closer than this, two cursor lines and their letter tags run into each other.
constexpr double kApart = 24;

}  // namespace

double CursorStartPixel(double wanted, std::optional<double> other, double left, double right) {
  if (!other || !std::isfinite(*other) || std::fabs(wanted - *other) >= kApart) return wanted;
  const double quarter = std::max(kApart, (right - left) / 4);
  if (*other + quarter <= right) return *other + quarter;
  if (*other - quarter >= left) return *other - quarter;
  const double roomRight = right - *other;
  const double roomLeft = *other - left;
  return roomRight >= roomLeft ? *other + roomRight / 2 : *other - roomLeft / 2;
}
