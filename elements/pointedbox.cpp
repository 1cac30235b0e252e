/*
 * Draws and lays out the pointed box. shape gives its outline from a rectangle, paintMarkable and
 * paintPointMark fill the outline and its tip, and layout sizes the icon to its text so that
 * painting has its bounds.
 */
#include "elements/pointedbox.h"

#include "model/z_object.h"
#include "model/z_textbox.h"

#include <QPainter>
#include <algorithm>

namespace PointedBox {

QPolygonF shape(const QRectF& r, bool pointDown, double point)
{
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    if (pointDown) {
        // Point down: the side edges stop point above the bottom and meet at the bottom centre.
        // For r = (0,0,100,60) and point 25, the shoulders are at y 35 and the tip is at (50,60).
        return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h - point),
                          QPointF(x + w / 2, y + h), QPointF(x, y + h - point), QPointF(x, y)});
    }
    // Point up mirrors this: the tip is at the top centre and the shoulders are point below the
    // top.
    return QPolygonF({QPointF(x, y + h), QPointF(x, y + point), QPointF(x + w / 2, y),
                      QPointF(x + w, y + point), QPointF(x + w, y + h), QPointF(x, y + h)});
}

void paintMarkable(QPainter* painter, const Z_Object* icon, const QPolygonF& shape)
{
    painter->setPen(icon->pen);
    if (icon->markFlag) {
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        // When marked, a white fill goes down first, so the see-through cross pattern drawn next
        // shows on white and not on what lies behind.
        painter->drawPolygon(shape);
        painter->setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
    } else {
        painter->setBrush(icon->brush);
    }
    painter->drawPolygon(shape);
    painter->setBrush(icon->brush);
    painter->setOpacity(1.0);
}

void paintPointMark(QPainter* painter, const Z_Object* icon, const QRectF& r, bool pointDown)
{
    const double x = r.x();
    const double w = r.width();
    const double tipY = pointDown ? r.y() + r.height() : r.y();
    const double baseY = pointDown ? tipY - pointHeight : tipY + pointHeight;
    const double midY = (tipY + baseY) / 2;
    const QPolygonF triangle({QPointF(x + w / 2, tipY), QPointF((x + w / 2 + x) / 2, midY),
                              QPointF((x + w + x + w / 2) / 2, midY)});
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(icon->pen.color(), Qt::SolidPattern));
    painter->drawPolygon(triangle);
    painter->restore();
}

void layout(Z_Object* icon, bool textAtFoot)
{
    icon->splitY1 = 0;
    icon->splitY2 = 0;
    const QRectF r = icon->boundingRect();
    icon->text_icon()->setWidth(r.width());
    const double t = icon->text_icon()->boundingRect().height();
    const double height = std::max(t + pointHeight + 1, icon->minHeight());
    icon->setBound(QRectF(r.x(), r.y(), r.width(), height));
    icon->text_icon()->setPos(r.x(), textAtFoot ? r.y() + height - t - 1 : 0);
}

} // namespace PointedBox
