/*
 * Draws the handles around a selected icon and turns drags on them into main window commands.
 * Control is the shared base: it follows one icon as a child item, keeps the handle rectangle in
 * m_rect, paints it green (dark green in insert mode) and finds the main window through the icon's
 * chart or the grabber's repository. The subclasses place the rectangle below, left of, right of,
 * at the top of, or over the whole icon. Each mouse move sends only its step. A move handle saves
 * the chart's start on press and reports the move on release. A body handle records old values on
 * press and, on release, either reselects a clicked icon or snaps a moved one.
 */
#include "view/control.h"

#include "elements/z_deadlines.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/grabber.h"
#include "view/propertykeys.h"
#include "view/viewshell.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace {

GXRep* repOf(const Z_Object* icon)
{
    // A null icon, or an icon with no chart, gives null; callers then fall back to the grabber's
    // repository.
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    return chart ? chart->rep() : nullptr;
}

QPointF stepOf(const QGraphicsSceneMouseEvent* event)
{
    // The delta since the previous move event, in item coordinates. Each handler applies only this
    // increment, so a drag adds up step by step.
    return event->pos() - event->lastPos();
}

bool leftButtonAlone(const QGraphicsSceneMouseEvent* event)
{
    // Exactly the left button: a drag with any other button also held is ignored.
    return event->buttons() == Qt::LeftButton;
}

void fillPolygon(QPainter* painter, const QColor& colour, const QPolygonF& polygon)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawConvexPolygon(polygon);
}

// Icons that stand where their line puts them, whatever the drag.
bool keepsManualAtZero(int id)
{
    // Checked in shiftVertical: these ids get their manual shift reset to zero, so the layout
    // keeps placing them.
    return id == Defs::idVariant || id == Defs::idVariantOne || id == Defs::idNameBranch
           || id == Defs::idAddress || id == Defs::idVTerminator;
}

bool keepsBoundX(int id)
{
    // These ids keep their horizontal bound in a vertical shift; every other id has its bound
    // moved by the horizontal step.
    return id == Defs::idVariant || id == Defs::idVariantOne || id == Defs::idNameBranch
           || id == Defs::idAddress || id == Defs::idPPDivergent || id == Defs::idPPConvergent
           || id == Defs::idLabel;
}

} // namespace

// The base starts with no parent item; setZObject then makes the icon its parent. A parent that is
// not a Z_Object leaves the control disabled with no icon, and a null parent also hides it.
Control::Control(QGraphicsItem* parent)
    : QGraphicsObject(nullptr)
{
    setZObject(dynamic_cast<Z_Object*>(parent));
    if (!parent)
        setVisible(false);
    setOpacity(0.7);
    setZValue(100);
}

Control::~Control() = default;

void Control::setZObject(Z_Object* obj)
{
    // changed guards the repaint, the reparenting and the visibility update. A repeat call with
    // the same icon only refreshes the rectangle, the position and the enabled state.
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
    if (obj) {
        updateRect();
        updatePos();
        setEnabled(true);
    } else {
        setEnabled(false);
    }
    // Visibility is set only on a change, so a side handle hidden by shiftVertical stays hidden on
    // a repeat call with the same icon.
    if (changed)
        setVisible(obj && obj->isEnabled());
}

void Control::setHandleRect(const QRectF& rect)
{
    // prepareGeometryChange must come before m_rect changes, so the scene drops the old bounding
    // rectangle from its index. The repaint happens even when the rectangle is unchanged.
    if (rect != m_rect) {
        prepareGeometryChange();
        m_rect = rect;
    }
    update();
}

void Control::updateRect()
{
    if (!zObject())
        return;
    const QRectF r = zObject()->boundingRect();
    // A strip 7 high, inset 10 on each side: for an icon 100 wide at x 0 it spans x 10 to 90.
    setHandleRect(QRectF(r.x() + 10, r.y(), r.width() - 20, 7));
}

void Control::updatePos()
{
    if (!zObject())
        return;
    // Keeps x and puts the strip 1 below the icon's bounding height, in the icon's coordinates
    // since it is the icon's child.
    setPos(x(), zObject()->boundingRect().height() + 1);
}

QRectF Control::boundingRect() const
{
    return m_rect;
}

QColor Control::handleColor() const
{
    GXRep* rep = repOf(zObject());
    // A handle whose icon has no chart takes its colour from the grabber's repository.
    if (!rep && m_grabber)
        rep = m_grabber->rep();
    return rep && rep->mode() == Defs::rmInsert ? QColor(Qt::darkGreen) : QColor(Qt::green);
}

ViewShell* Control::mainWindow() const
{
    GXRep* rep = repOf(zObject());
    if (!rep && m_grabber)
        rep = m_grabber->rep();
    return rep ? ViewShell::of(rep->mainWindow()) : nullptr;
}

Z_Object* Control::grabbedObject() const
{
    // The grabber's icon comes before this handle's own, so width drags act on what is selected.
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
    // Traced for a rectangle 80 by 7 at (10, 0): the top edge runs from 10 to 90, both sides drop
    // 2, and they meet at (50, 7), giving a flat-topped arrow pointing down.
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + 2),
                      QPointF(x + w / 2, y + h), QPointF(x, y + 2), QPointF(x, y)});
}

ControlDown::ControlDown(QGraphicsItem* parent)
    : Control(parent)
{
    setZValue(100);
}

void ControlDown::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Press and release are swallowed so that only the move acts; each move sends its own step, so
    // no start state is kept.
    Q_UNUSED(event)
}

void ControlDown::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ControlDown::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!leftButtonAlone(event) || !grabber() || !grabber()->zObject())
        return;
    // Held as a QPointer so that, if the icon is destroyed while the command runs, the refresh
    // below is skipped.
    QPointer<Z_Object> icon = grabber()->zObject();
    if (ViewShell* window = mainWindow())
        window->cmd_setMinHeightObj(stepOf(event).y());
    if (icon && icon->masterChart())
        icon->masterChart()->doRefresh(true);
}

ControlLeft::ControlLeft(QGraphicsItem* parent)
    : Control(parent)
{
    // Called again here because the call from the base constructor's setZObject reaches only the
    // base versions of these virtual methods.
    updateRect();
    updatePos();
}

void ControlLeft::updateRect()
{
    if (!zObject())
        return;
    // A strip 7 wide, 5 short of the icon's top and bottom: for a 60-high icon it runs from y 5 to
    // 55.
    setHandleRect(QRectF(0, 5, 7, zObject()->boundingRect().height() - 10));
}

void ControlLeft::updatePos()
{
    if (!zObject())
        return;
    // Placed 1 left of the icon's bounding box: its right edge, at x + 7, ends 1 before the icon's
    // left edge.
    setPos(zObject()->boundingRect().x() - m_rect.width() - 1, 0);
}

QPolygonF ControlLeft::handleShape() const
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    // Traced for 7 by 50 at (0, 5): the right edge runs from x 7 down to y 55, both ends step in
    // to x 5, and they meet at (0, 30), giving an arrow pointing left.
    return QPolygonF({QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x + w - 2, y + h),
                      QPointF(x, y + h / 2), QPointF(x + w - 2, y), QPointF(x + w, y)});
}

void ControlLeft::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ControlLeft::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!leftButtonAlone(event))
        return;
    ViewShell* window = mainWindow();
    if (!window)
        return;
    const double dx = stepOf(event).x();
    Z_Object* icon = grabbedObject();
    // A left attachment grows outwards, away from its host.
    if (icon && icon->kindObject() == 2)
        window->cmd_setWidthObj(-dx, 1);
    else
        window->cmd_setWidthObj(dx, -1);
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
    // Placed 1 right of the icon's right edge; the strip's own rectangle starts at x 0.
    setPos(r.x() + r.width() + 1, 0);
}

QPolygonF ControlRight::handleShape() const
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    // Mirror of the left shape: the flat edge is at x, and the point is at (x + w, y + h / 2),
    // pointing right.
    return QPolygonF({QPointF(x, y + h), QPointF(x, y), QPointF(x + 2, y),
                      QPointF(x + w, y + h / 2), QPointF(x + 2, y + h), QPointF(x, y + h)});
}

void ControlRight::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ControlRight::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!leftButtonAlone(event))
        return;
    if (ViewShell* window = mainWindow())
        window->cmd_setWidthObj(stepOf(event).x(), 1);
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
    // A 10 by 10 square centred on x 0 that ends at y 0, just above the icon's origin.
    setHandleRect(QRectF(-5, -10, 10, 10));
}

void ControlMove::updatePos()
{
    // Fixed at the icon's origin, so unlike the strips it does not follow the icon's size.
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
    painter->drawRect(m_rect);
}

void ControlMove::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Cleared first, so a press on an icon of another kind, or one with no chart, leaves move and
    // release doing nothing.
    m_chartSaved = false;
    Z_Object* icon = zObject();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart || icon->kindObject() != 1)
        return;
    // Both are saved before the first step moves the start line.
    chart->saveStartPos();
    chart->saveViewTransform();
    m_chartSaved = true;
}

void ControlMove::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Without the start position remembered the move could not be undone.
    if (!m_chartSaved)
        return;
    Z_Object* icon = zObject();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart || !chart->startVLine())
        return;
    Z_VLine* line = chart->startVLine();
    // Each step moves the chart's start line by the mouse delta.
    line->setPos(line->pos() + stepOf(event));
}

void ControlMove::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
    if (!m_chartSaved)
        return;
    // Reset before the command is sent, so a later release without a press sends nothing.
    m_chartSaved = false;
    Z_Object* icon = zObject();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    ViewShell* window = mainWindow();
    if (chart && window)
        window->cmd_movedChart(chart);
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
    // Covers the whole icon, so a press anywhere on it reaches this handle.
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
    // Drawn as an outline only, so the icon stays visible under it.
    painter->setPen(QPen(handleColor()));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
}

void ControlBody::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // The item point is stored, but the release compares the scene point.
    m_pressPoint = event->pos();
    m_pressScenePoint = event->scenePos();
    Z_Object* icon = zObject();
    if (!icon)
        return;
    // The old bound, gap and manual shift are recorded before any move changes them.
    icon->setOldBound(m_rect);
    icon->setOldGap(icon->gap());
    if (auto* vertical = qobject_cast<Z_ObjectVertical*>(icon))
        vertical->oldManual = vertical->manual;
    // A press on a strict deadline's start flips it to the other side, one
    // on a join of parallel processes switches the chart's look.
    ViewShell* window = mainWindow();
    if (!window)
        return;
    if (auto* upper = qobject_cast<Z_LeftUpper*>(icon))
        window->cmd_UpperLeftRight(upper);
    else if (icon->id() == Defs::idParaCollector)
        window->cmd_ParaOneLine(icon->masterChart());
}

void ControlBody::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Z_Object* icon = zObject();
    ViewShell* window = mainWindow();
    if (!icon || !window)
        return;
    const QPointF step = stepOf(event);
    // Kinds 2 and 3 change only their gap, clamped at 0. With a gap of 10, a step of 4 to the
    // right gives 6 for kind 2 and 14 for kind 3.
    switch (icon->kindObject()) {
    case 2:
        icon->setGap(std::max(0.0, icon->gap() - step.x()));
        window->cmd_setCmdObjectHorizontalShift(icon);
        break;
    case 3:
        icon->setGap(std::max(0.0, icon->gap() + step.x()));
        window->cmd_setCmdObjectHorizontalShift(icon);
        break;
    case 1:
        shiftVertical(step.x(), step.y());
        break;
    default:
        break;
    }
}

void ControlBody::shiftVertical(double dx, double dy)
{
    auto* icon = qobject_cast<Z_ObjectVertical*>(zObject());
    ViewShell* window = mainWindow();
    if (!icon || !window)
        return;
    // Example: an icon at y 50 with natural y 60, moved by a step of 5, reaches 55. That is still
    // above 60, so manual goes back to zero.
    const QPointF p = icon->pos();
    // Above the place the layout gives it the icon goes back to that place.
    if (icon->natural.y() > p.y() + dy || keepsManualAtZero(icon->id()))
        icon->manual = QPointF(0, 0);
    else
        icon->manual = QPointF(p.x(), p.y() + dy);
    icon->setGap(0);
    QRectF bound = icon->boundingRect();
    if (!keepsBoundX(icon->id()))
        bound.translate(dx, 0);
    icon->setBound(bound);
    icon->keepMargins();
    // The width handles show on the side the icon may be widened to.
    if (Grabber* owner = grabber()) {
        const int side = icon->offsetSide();
        // offsetSide 2 hides the left handle, 1 hides the right handle, and any other value shows
        // both.
        owner->controlLeft()->setVisible(side != 2);
        owner->controlRight()->setVisible(side != 1);
    }
    icon->update();
    window->cmd_setCmdObjectVerticalShift(icon);
}

void ControlBody::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Compared in the scene: the handle moves with the icon it drags, so in
    // its own coordinates a drag can end where it began.
    const QPointF d = m_pressScenePoint - event->scenePos();
    Grabber* owner = grabber();
    // A release within 1e-12 of the press point on both axes counts as a click.
    if (qAbs(d.x()) <= 1e-12 && qAbs(d.y()) <= 1e-12) {
        if (!owner)
            return;
        QPointer<Z_Object> clicked = owner->zObject();
        // Detached before the text-edit check and attached again after it.
        owner->detachZObject(false);
        if (!clicked)
            return;
        // The pointer is checked after editTextAt, so an icon destroyed there is never reattached.
        if (clicked->editTextAt(event->scenePos()) || !clicked)
            return;
        // An address that starts choosing its branch stays selected without
        // a release first, which would end Find branch mode.
        GXRep* rep = repOf(clicked);
        owner->attachZObject(clicked, !(rep && rep->mode() == Defs::rmFindBranch));
        return;
    }
    QPointer<Z_Object> icon = zObject();
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon.data());
    // Only a dragged kind 1 icon gets a release step; other kinds end their drag here.
    if (!vertical || vertical->kindObject() != 1)
        return;
    // The QPointer checks after this call stop the refresh and the reattach if the icon was
    // destroyed during the snap.
    PropertyKeys::snapToLine(mainWindow(), vertical);
    if (!icon)
        return;
    if (vertical->masterChart())
        vertical->masterChart()->doRefresh(true);
    if (owner && icon)
        owner->attachZObject(icon, true);
}
