/*
 * Implements the insertion and selection dot: a 12 by 12 item with shared default pen and brush, a
 * role that picks its fill colour, and a marked state. Any change that takes a dot off its rest (a
 * nonzero role, a mark, being shown) calls track, which lists it with its icon's chart, or, when
 * the icon has no chart yet, in a static list of unplaced dots. restUnplaced later puts to rest
 * those of that list whose icon now belongs to the given chart. Geometry changes bump LayoutStamp
 * so charts lay out again.
 */
#include "model/zdot.h"

#include "model/gxchart.h"
#include "model/layoutstamp.h"
#include "model/z_object.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

// Every dot starts with the same pen and brush: copies share them, where a
// pen and a brush of each dot's own would weigh on every icon of a chart.
const QPen& dotPen()
{
    static const QPen pen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

const QBrush& dotBrush()
{
    static const QBrush brush(Qt::white, Qt::SolidPattern);
    return brush;
}

} // namespace

// The rectangle is centred on the dot's position: -6 to 6 on both axes.
ZDot::ZDot(Z_Object* master)
    : QGraphicsObject(master)
    , m_pen(dotPen())
    , m_brush(dotBrush())
    , m_rect(-6, -6, 12, 12)
    , m_master(master)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
    setZValue(1000);
    setFlag(ItemSendsGeometryChanges, true);
}

QVariant ZDot::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (changesLayout(change))
        LayoutStamp::bump();
    return QGraphicsObject::itemChange(change, value);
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

int ZDot::setRole(int role)
{
    m_role = role;
    // Any role but 0 takes the dot off its rest, so the chart must list it.
    if (role != 0)
        track();
    return m_role;
}

bool ZDot::isMarked() const
{
    return m_marked;
}

void ZDot::setMarked(bool marked)
{
    // Returning on no change skips a needless track and repaint.
    if (marked == m_marked)
        return;
    m_marked = marked;
    if (marked)
        track();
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
    prepareGeometryChange();
    m_rect = rect;
    LayoutStamp::bump();
}

QPen ZDot::pen() const
{
    return m_pen;
}

QBrush ZDot::brush() const
{
    return m_brush;
}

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
        // Inset by 2 on each side: the default rect -6,-6,12,12 becomes -4,-4,8,8, leaving a dark
        // green frame around a white-edged circle.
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
    else
        track();
    setVisible(visible);
}

namespace {

// Dots that left their rest while their icon belonged to no chart.
QList<QPointer<ZDot>>& unplacedDots()
{
    static QList<QPointer<ZDot>> dots;
    return dots;
}

} // namespace

void ZDot::putToRest()
{
    setDotVisible(false);
    setMarked(false);
    m_role = 0;
    // Cleared so that the next departure from rest lists the dot again, even with the same chart.
    m_trackedBy = nullptr;
}

GXChart* ZDot::trackedBy() const
{
    return m_trackedBy.data();
}

void ZDot::track()
{
    Z_Object* owner = master();
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    // A dot already listed by its current chart needs no second entry.
    if (chart && m_trackedBy == chart)
        return;
    m_trackedBy = chart;
    if (chart)
        chart->trackDot(this);
    else if (!unplacedDots().contains(this))
        unplacedDots().append(this);
}

void ZDot::restUnplaced(GXChart* chart)
{
    QList<QPointer<ZDot>>& dots = unplacedDots();
    // Walking backwards keeps removeAt from skipping the entry after each removal; deleted dots
    // are dropped, and dots of other charts or still chartless stay listed.
    for (int i = dots.size() - 1; i >= 0; --i) {
        ZDot* dot = dots.at(i).data();
        Z_Object* owner = dot ? dot->master() : nullptr;
        if (!dot) {
            dots.removeAt(i);
        } else if (owner && owner->masterChart() == chart) {
            dot->putToRest();
            dots.removeAt(i);
        }
    }
}

void ZDot::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool inside = m_rect.contains(event->pos());
    // Only Shift alone counts: Shift with any other modifier does not match.
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    // Whether the release fell inside the dot goes in as copyOrCut's first argument.
    copyOrCut(inside, shiftOnly);
    m_pressed = false;
}
