/*
 * ZDot is a small selectable marker parented to a Z_Object, its master, so it follows that icon in
 * the scene. It is painted as a circle filled with the colour of its role, inside a dark green
 * square when marked. m_rect serves as both the painted area and the hit area. On release,
 * mouseReleaseEvent passes copyOrCut two flags: whether the release point lies inside the dot, and
 * whether Shift alone was held.
 */
#include "view/zdot.h"

#include "model/z_object.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// Movement is off so a drag over the dot only updates the cursor picture. Hover events are on so
// hoverEnterEvent and hoverLeaveEvent get called. The z value of 1000 keeps the dot above ordinary
// chart items.
ZDot::ZDot(Z_Object* master)
    : QGraphicsObject(master)
    , m_pen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_brush(Qt::white, Qt::SolidPattern)
    , m_rect(-6, -6, 12, 12)
    , m_master(master)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
    setZValue(1000);
}

Z_Object* ZDot::master() const
{
    return m_master.data();
}

void ZDot::setMaster(Z_Object* master)
{
    m_master = master;
}

int ZDot::locAtMaster() const
{
    return m_locAtMaster;
}

void ZDot::setLocAtMaster(int code)
{
    m_locAtMaster = code;
}

int ZDot::role() const
{
    return m_role;
}

// Returns the value just stored, so a caller can set the role and read it back in one expression.
int ZDot::setRole(int role)
{
    m_role = role;
    return m_role;
}

bool ZDot::isMarked() const
{
    return m_marked;
}

void ZDot::setMarked(bool marked)
{
    m_marked = marked;
    // Repaints at once, so the marked frame appears or disappears without waiting for another
    // change.
    update();
}

bool ZDot::isPressed() const
{
    return m_pressed;
}

void ZDot::setPressed(bool pressed)
{
    m_pressed = pressed;
}

void ZDot::setRect(const QRectF& rect)
{
    // Must come before m_rect changes, because boundingRect returns m_rect and the scene has to
    // learn the old geometry first.
    prepareGeometryChange();
    m_rect = rect;
}

QPen ZDot::pen() const
{
    return m_pen;
}

QBrush ZDot::brush() const
{
    return m_brush;
}

// For example, role 15 gives red and role 1 gives yellow; any role not listed, such as 0, gives
// white.
QColor ZDot::roleColor(int role)
{
    switch (role) {
    case 1:
        return QColor(255, 255, 0);
    case 7:
        return QColor(0, 0, 255);
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
        return QColor(0, 255, 0);
    case 12:
        return QColor(160, 160, 164);
    case 14:
        return QColor(255, 0, 255);
    case 15:
        return QColor(255, 0, 0);
    default:
        return QColor(255, 255, 255);
    }
}

// The pen is reset to black on every paint because the marked branch leaves it white. When marked,
// the full 12x12 square is drawn dark green, then the ellipse shrinks by 2 on each side to 8x8
// with a white outline.
void ZDot::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    m_pen.setColor(Qt::black);
    QRectF r = boundingRect();
    if (m_marked) {
        m_pen.setColor(Qt::darkGreen);
        m_brush.setColor(Qt::darkGreen);
        painter->setPen(m_pen);
        painter->setBrush(m_brush);
        painter->drawRect(r);
        r.adjust(2.0, 2.0, -2.0, -2.0);
        m_pen.setColor(Qt::white);
    }
    m_brush.setColor(roleColor(m_role));
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawEllipse(r);
}

QRectF ZDot::boundingRect() const
{
    return m_rect;
}

void ZDot::setDotVisible(bool visible)
{
    if (!visible)
        m_brush.setColor(Qt::white);
    setVisible(visible);
}

void ZDot::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Coordinates are item-local, like m_rect, so a release inside the dot asks for a copy and a
    // release outside asks for a cut. Shift combined with any other modifier does not count.
    const bool inside = m_rect.contains(event->pos());
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    copyOrCut(inside, shiftOnly);
    m_pressed = false;
}
