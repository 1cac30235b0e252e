#include "model/lineitem.h"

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
