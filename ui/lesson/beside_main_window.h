#pragma once

#include <QPoint>
#include <QRect>

// Where a window `outerWidth` wide stands beside the main window, which keeps its place: to its
// left where the screen's room allows, else to its right; where neither side has room, on the
// side with more, kept on the screen. Its top is the main window's, within the room.
QPoint BesideMainWindow(const QRect& main, int outerWidth, const QRect& room);
