#pragma once

class QPainter;
class UpDown;

// A spinner as lines and fills for a vector page picture: the platform style draws its arrow
// buttons through cached pixmaps, which would land in an SVG or PDF as bitmaps. Each button is a
// raised panel with a solid arrow, at the painter's origin in window pixels.
void DrawSpinnerVectors(QPainter& painter, const UpDown& spinner);
