#include "beside_main_window.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;

}  // namespace

QPoint BesideMainWindow(const QRect& main, QSize outer, const QRect& room) {
  const int outerWidth = outer.width();
  const int left = main.left() - kGap - outerWidth;
  const int right = main.right() + 1 + kGap;
  int x = left;
  if (left < room.left()) {
    const bool rightFits = right + outerWidth <= room.right() + 1;
    const bool rightRoomier = room.right() - main.right() > main.left() - room.left();
    x = rightFits || rightRoomier ? right : left;
  }
  x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - outerWidth));
  const int y = std::min(main.top(), room.bottom() + 1 - outer.height());
  return {x, std::max(room.top(), y)};
}
