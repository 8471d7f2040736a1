#include "beside_main_window.h"

#include <gtest/gtest.h>

namespace {

struct Placing {
  QRect main;
  QSize outer;
  QRect room;
  QPoint place;
};

TEST(BesideMainWindow, LeftWhereItFitsThenRightThenTheRoomierSideAndNeverBelowTheScreen) {
  const QRect wide(0, 0, 1600, 1000);
  const Placing cases[] = {
      {QRect(409, 229, 790, 570), {380, 600}, wide, QPoint(21, 229)},
      {QRect(200, 229, 790, 570), {380, 600}, wide, QPoint(998, 229)},
      {QRect(409, 229, 790, 570), {420, 600}, wide, QPoint(0, 229)},
      {QRect(300, 229, 790, 570), {420, 600}, wide, QPoint(1098, 229)},
      {QRect(0, 0, 790, 570), {380, 600}, QRect(0, 0, 800, 600), QPoint(420, 0)},
      {QRect(500, -20, 790, 570), {380, 600}, wide, QPoint(112, 0)},
      {QRect(409, 229, 790, 570), {380, 900}, wide, QPoint(21, 100)},
      {QRect(409, 229, 790, 570), {380, 1200}, wide, QPoint(21, 0)},
  };
  for (const Placing& placing : cases) {
    EXPECT_EQ(BesideMainWindow(placing.main, placing.outer, placing.room), placing.place)
        << placing.main.left() << ' ' << placing.outer.width() << 'x' << placing.outer.height();
  }
}

}  // namespace
