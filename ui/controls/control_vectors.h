#pragma once

class BitBtn;
class QPainter;
class UpDown;

// Spinners and buttons as lines, fills and text for a vector page picture: the platform style
// draws them through cached pixmaps, which would land in an SVG or PDF as bitmaps. Each is a
// raised panel, at the painter's origin in window pixels.

// Both arrow buttons, each with a solid arrow.
void DrawSpinnerVectors(QPainter& painter, const UpDown& spinner);

// The button with its caption centred.
void DrawButtonVectors(QPainter& painter, const BitBtn& button);
