/*
 * Keeps the base class's bounding rectangle until the line or pen differs from the pair it was
 * worked out for, and moves the layout count on at each item change the layout reads.
 */
#include "model/lineitem.h"

#include "model/layoutstamp.h"

QRectF LineItem::boundingRect() const
{
    const QLineF current = line();
    const QPen currentPen = pen();
    if (!m_boundKnown || current != m_boundLine || currentPen != m_boundPen) {
        m_bound = QGraphicsLineItem::boundingRect();
        m_boundLine = current;
        m_boundPen = currentPen;
        m_boundKnown = true;
    }
    return m_bound;
}

QVariant LineItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsLineItem::itemChange(change, value);
}
