// The drags on the selection handles: each changes the selected icon (its
// width, minimum height or place) or moves its chart, and goes to the main
// window as an undoable step.
#include "model/control.h"

#include "elements/z_deadlines.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/propertykeys.h"
#include "view/viewshell.h"

#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace {

GXRep* repOf(const Z_Object* icon)
{
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    return chart ? chart->rep() : nullptr;
}

// The shell of the main window of the handle's icon's repository (of the
// grabber's repository for a handle on no icon), or null.
ViewShell* mainWindowOf(const Control* handle)
{
    GXRep* rep = repOf(handle->zObject());
    if (!rep && handle->grabber())
        rep = handle->grabber()->rep();
    return rep ? ViewShell::of(rep->mainWindow()) : nullptr;
}

QPointF stepOf(const QGraphicsSceneMouseEvent* event)
{
    return event->pos() - event->lastPos();
}

bool leftButtonAlone(const QGraphicsSceneMouseEvent* event)
{
    return event->buttons() == Qt::LeftButton;
}

// Icons that stand where their line puts them, whatever the drag.
bool keepsManualAtZero(int id)
{
    return id == Defs::idVariant || id == Defs::idVariantOne || id == Defs::idNameBranch
           || id == Defs::idAddress || id == Defs::idVTerminator;
}

bool keepsBoundX(int id)
{
    return id == Defs::idVariant || id == Defs::idVariantOne || id == Defs::idNameBranch
           || id == Defs::idAddress || id == Defs::idPPDivergent || id == Defs::idPPConvergent
           || id == Defs::idLabel;
}

} // namespace

void ControlDown::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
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
    QPointer<Z_Object> icon = grabber()->zObject();
    if (ViewShell* window = mainWindowOf(this))
        window->cmd_setMinHeightObj(stepOf(event).y());
    if (icon && icon->masterChart())
        icon->masterChart()->doRefresh(true);
}

void ControlLeft::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ControlLeft::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!leftButtonAlone(event))
        return;
    ViewShell* window = mainWindowOf(this);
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

void ControlRight::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ControlRight::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!leftButtonAlone(event))
        return;
    if (ViewShell* window = mainWindowOf(this))
        window->cmd_setWidthObj(stepOf(event).x(), 1);
}

void ControlMove::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_chartSaved = false;
    Z_Object* icon = zObject();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart || icon->kindObject() != 1)
        return;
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
    line->setPos(line->pos() + stepOf(event));
}

void ControlMove::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
    if (!m_chartSaved)
        return;
    m_chartSaved = false;
    Z_Object* icon = zObject();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    ViewShell* window = mainWindowOf(this);
    if (chart && window)
        window->cmd_movedChart(chart);
}

void ControlBody::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_pressPoint = event->pos();
    m_pressScenePoint = event->scenePos();
    Z_Object* icon = zObject();
    if (!icon)
        return;
    icon->setOldBound(m_rect);
    icon->setOldGap(icon->gap());
    if (auto* vertical = qobject_cast<Z_ObjectVertical*>(icon))
        vertical->oldManual = vertical->manual;
    // A press on a strict deadline's start flips it to the other side, one
    // on a join of parallel processes switches the chart's look.
    ViewShell* window = mainWindowOf(this);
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
    ViewShell* window = mainWindowOf(this);
    if (!icon || !window)
        return;
    const QPointF step = stepOf(event);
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
    ViewShell* window = mainWindowOf(this);
    if (!icon || !window)
        return;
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
    if (qAbs(d.x()) <= 1e-12 && qAbs(d.y()) <= 1e-12) {
        if (!owner)
            return;
        QPointer<Z_Object> clicked = owner->zObject();
        owner->detachZObject(false);
        if (!clicked)
            return;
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
    if (!vertical || vertical->kindObject() != 1)
        return;
    PropertyKeys::snapToLine(mainWindowOf(this), vertical);
    if (!icon)
        return;
    if (vertical->masterChart())
        vertical->masterChart()->doRefresh(true);
    if (owner && icon)
        owner->attachZObject(icon, true);
}
