#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of that outer size stands beside the main window, which keeps its place: to its
// left where the screen's room allows, else to its right; where neither side has room, on the
// side with more, kept on the screen. Its top is the main window's, raised as far as its height
// needs to stay on the screen.
QPoint BesideMainWindow(const QRect& main, QSize outer, const QRect& room);
