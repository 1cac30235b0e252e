/*
 * Gives the slanted parallelogram outline and the two inner strokes that draw a function inside
 * it.
 */
#include "elements/shapes.h"

#include <QPainter>

namespace Shapes {

namespace {

const double strokeInside = 8.0;

} // namespace

QPolygonF leaningRight(const QRectF& r, double iw)
{
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    return QPolygonF({QPointF(x + iw, y), QPointF(x + w, y), QPointF(x + w - iw, y + h),
                      QPointF(x, y + h), QPointF(x + iw, y)});
}

void drawFunctionStrokes(QPainter* painter, const QRectF& r, double iw)
{
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    // Each stroke keeps the slope of its side; for the left one that is the line from (x+iw, y) to
    // (x, y+h), shifted 8 right.
    painter->drawLine(QPointF(x + iw + strokeInside, y), QPointF(x + strokeInside, y + h));
    painter->drawLine(QPointF(x + w - strokeInside, y), QPointF(x + w - iw - strokeInside, y + h));
}

} // namespace Shapes
