#pragma once

#include <QPolygonF>
#include <QRectF>

class QPainter;

// Outlines that more than one icon family draws.
namespace Shapes {

// A parallelogram in r whose top edge starts iw right of r's left edge and
// whose bottom edge ends iw left of r's right edge.
QPolygonF leaningRight(const QRectF& r, double iw);

// The two strokes of a function's look: each parallel to a slanted side of
// leaningRight(r, iw), 8 inside it.
void drawFunctionStrokes(QPainter* painter, const QRectF& r, double iw);

} // namespace Shapes
