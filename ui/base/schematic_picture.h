#pragma once

#include <QImage>
#include <QSvgRenderer>

class QPainter;

// A schematic is a black line drawing with its labels, as on a monochrome bitmap: in its SVG the
// lines, bars and dots stand in the group "drawing" and the texts in the group "labels".

// The drawing at a device pixel ratio in solid black pixels: black where it covers at least half
// of a pixel, transparent elsewhere, so its lines stay crisp at any scale.
QImage MonochromeDrawing(QSvgRenderer& renderer, qreal devicePixelRatio);

// The picture as a page shows it: the monochrome drawing with the labels antialiased over it.
QImage SchematicPicture(QSvgRenderer& renderer, qreal devicePixelRatio);

// The picture as lines and text for a vector page picture (SVG, PDF, print): the drawing, then the
// labels over it, at the painter's origin in picture pixels.
void DrawSchematicVectors(QSvgRenderer& renderer, QPainter& painter);
