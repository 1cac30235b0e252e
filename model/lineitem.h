#pragma once

#include <QGraphicsLineItem>
#include <QLineF>
#include <QPen>
#include <QRectF>

// A line item that works its bounding rectangle out once per line and pen.
// The base class strokes the line's outline every time it is asked, and a
// view asks every item it passes over on every paint, in view or not.
class LineItem : public QGraphicsLineItem
{
public:
    explicit LineItem(QGraphicsItem* parent = nullptr) : QGraphicsLineItem(parent) {}
    LineItem(qreal x1, qreal y1, qreal x2, qreal y2, QGraphicsItem* parent = nullptr)
        : QGraphicsLineItem(x1, y1, x2, y2, parent)
    {
    }

    QRectF boundingRect() const override;

protected:
    // Shown or hidden from outside the layout, it makes every chart lay out
    // again.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The line and pen the rectangle was worked out for; a pen copied from
    // the item's own shares its data, so the comparison is mostly a pointer's.
    mutable QLineF m_boundLine;
    mutable QPen m_boundPen;
    mutable QRectF m_bound;
    mutable bool m_boundKnown = false;
};
