#pragma once

#include <QRect>

class QPainter;

// The keyboard focus mark of the custom controls: a one-pixel frame of alternating black and
// background pixels, as the desktop draws around a focused tab's caption.
void DrawFocusMark(QPainter& painter, const QRect& frame);
