/*
 * Selection handles drawn as child items of a selected icon. Each handle keeps a local rectangle
 * m_rect, which it returns as its bounding rectangle. It fills an outline computed from that
 * rectangle and is placed relative to the icon. setZObject reparents a handle onto an icon and
 * then calls updateRect and updatePos, which each subclass overrides to size and place itself.
 * Without an icon, those calls and paint return early. The colour follows the repository mode,
 * found through the icon's chart or else through the grabber.
 */
#include "model/control.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPolygonF>

namespace {

// Follows the icon to its chart and the chart to its repository, and yields null where either link
// is missing.
GXRep* repOf(const Z_Object* icon)
{
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    return chart ? chart->rep() : nullptr;
}

void fillPolygon(QPainter* painter, const QColor& colour, const QPolygonF& polygon)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawConvexPolygon(polygon);
}

} // namespace

// The item starts without a parent and setZObject does the reparenting. A parent that is not a
// Z_Object leaves the handle with no icon, and disabled.
Control::Control(QGraphicsItem* parent)
    : QGraphicsObject(nullptr)
{
    setZObject(dynamic_cast<Z_Object*>(parent));
    // setZObject changes visibility only when the icon changes, which a null parent does not do,
    // so the hiding happens here.
    if (!parent)
        setVisible(false);
    setOpacity(0.7);
    setZValue(100);
}

Control::~Control() = default;

void Control::setZObject(Z_Object* obj)
{
    const bool changed = obj != m_zObject.data();
    if (changed) {
        // The place it leaves is painted over by its scene rectangle: a
        // window painted at once (a tool button repaints itself right after
        // its action ran) records the new place as the last painted one
        // before the scene gets round to the old.
        if (QGraphicsScene* owner = scene(); owner && isVisible())
            owner->update(sceneBoundingRect().adjusted(-1, -1, 1, 1));
        m_zObject = obj;
        setParentItem(obj);
    }
    // The geometry is refitted even when obj is the current icon, so calling this again after the
    // icon resized realigns the handle.
    if (obj) {
        updateRect();
        updatePos();
        setEnabled(true);
    } else {
        setEnabled(false);
    }
    // Re-attaching the same icon keeps whatever visibility was set afterwards, such as a width
    // handle the grabber hid. A disabled icon gets a hidden handle.
    if (changed)
        setVisible(obj && obj->isEnabled());
}

void Control::setHandleRect(const QRectF& rect)
{
    if (rect != m_rect) {
        // boundingRect returns m_rect, so the scene must be told before m_rect changes.
        prepareGeometryChange();
        m_rect = rect;
    }
    // Repaints even when the rectangle is unchanged, since the colour can change with the
    // repository mode.
    update();
}

void Control::updateRect()
{
    if (!zObject())
        return;
    const QRectF r = zObject()->boundingRect();
    // Inset 10 at each side and 7 high: an icon rectangle (0,0,100,40) gives (10,0,80,7).
    setHandleRect(QRectF(r.x() + 10, r.y(), r.width() - 20, 7));
}

void Control::updatePos()
{
    if (!zObject())
        return;
    // Keeps x and sets y to the icon's height plus 1, so a height of 40 gives 41.
    setPos(x(), zObject()->boundingRect().height() + 1);
}

QRectF Control::boundingRect() const
{
    return m_rect;
}

QColor Control::handleColor() const
{
    GXRep* rep = repOf(zObject());
    if (!rep && m_grabber)
        rep = m_grabber->rep();
    // The Insert mode of the icon's own repository wins; the grabber's repository is used only
    // when the icon has none.
    return rep && rep->mode() == Defs::rmInsert ? QColor(Qt::darkGreen) : QColor(Qt::green);
}

Z_Object* Control::grabbedObject() const
{
    if (m_grabber && m_grabber->zObject())
        return m_grabber->zObject();
    return zObject();
}

void Control::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!zObject())
        return;
    fillPolygon(painter, handleColor(), handleShape());
}

QPolygonF Control::handleShape() const
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    // A downward arrow with a full-width top, sides 2 high and a point at the bottom centre. The
    // rectangle (10,0,80,7) gives (10,0),(90,0),(90,2),(50,7),(10,2).
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + 2),
                      QPointF(x + w / 2, y + h), QPointF(x, y + 2), QPointF(x, y)});
}

ControlDown::ControlDown(QGraphicsItem* parent)
    : Control(parent)
{
    setZValue(100);
}

ControlLeft::ControlLeft(QGraphicsItem* parent)
    : Control(parent)
{
    // The base constructor's updateRect and updatePos ran while the object was still a Control, so
    // they used the base geometry. These calls apply this class's geometry.
    updateRect();
    updatePos();
}

void ControlLeft::updateRect()
{
    if (!zObject())
        return;
    // Beside the icon, inset 5 at top and bottom: a height of 40 gives (0,5,7,30).
    setHandleRect(QRectF(0, 5, 7, zObject()->boundingRect().height() - 10));
}

void ControlLeft::updatePos()
{
    if (!zObject())
        return;
    // Puts the bar's right side 1 left of the icon's left edge: an icon x of 0 and a bar width of
    // 7 give x -8.
    setPos(zObject()->boundingRect().x() - m_rect.width() - 1, 0);
}

QPolygonF ControlLeft::handleShape() const
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    return QPolygonF({QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x + w - 2, y + h),
                      QPointF(x, y + h / 2), QPointF(x + w - 2, y), QPointF(x + w, y)});
}

ControlRight::ControlRight(QGraphicsItem* parent)
    : Control(parent)
{
    updateRect();
    updatePos();
}

void ControlRight::updateRect()
{
    if (!zObject())
        return;
    setHandleRect(QRectF(0, 5, 7, zObject()->boundingRect().height() - 10));
}

void ControlRight::updatePos()
{
    if (!zObject())
        return;
    const QRectF r = zObject()->boundingRect();
    // An icon of (0,0,100,40) puts the bar at x 101.
    setPos(r.x() + r.width() + 1, 0);
}

QPolygonF ControlRight::handleShape() const
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    return QPolygonF({QPointF(x, y + h), QPointF(x, y), QPointF(x + 2, y),
                      QPointF(x + w, y + h / 2), QPointF(x + 2, y + h), QPointF(x, y + h)});
}

ControlMove::ControlMove(QGraphicsItem* parent)
    : Control(parent)
{
    updateRect();
    updatePos();
}

void ControlMove::updateRect()
{
    if (!zObject())
        return;
    // A 10 by 10 square centred on the icon's x origin, sitting just above it.
    setHandleRect(QRectF(-5, -10, 10, 10));
}

void ControlMove::updatePos()
{
    setPos(0, 0);
}

void ControlMove::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!zObject())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(handleColor(), Qt::SolidPattern));
    // Drawn as a full square rather than a handleShape outline.
    painter->drawRect(m_rect);
}

ControlBody::ControlBody(QGraphicsItem* parent)
    : Control(parent)
{
    setAcceptHoverEvents(true);
    updateRect();
    updatePos();
}

void ControlBody::updateRect()
{
    if (!zObject())
        return;
    // The icon's own rectangle, so the frame covers it exactly.
    setHandleRect(zObject()->boundingRect());
}

void ControlBody::updatePos()
{
    setPos(0, 0);
}

void ControlBody::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!zObject())
        return;
    // Outline only, so the icon stays visible through the frame.
    painter->setPen(QPen(handleColor()));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
}

