/*
 * Carries out the property keys on the selected icon, and hands each change to the window's
 * commands. The handling depends on the icon's kind. Kind 1 changes through a vertical icon's
 * bound or manual place. Kinds 2 and 3 change through their gap. The old bound, gap or place is
 * recorded before each shift. A horizontal shift of a vertical icon may then push a second step
 * from snapToLine.
 */
#include "view/propertykeys.h"

#include "model/control.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/viewshell.h"

#include <cmath>

namespace {

// Null when the icon has no chart or the chart has no repository; callers then treat the handles
// as hidden.
Grabber* grabberOf(const Z_Object* icon)
{
    GXChart* chart = icon->masterChart();
    GXRep* rep = chart ? chart->rep() : nullptr;
    return rep ? rep->grabber() : nullptr;
}

// Icons that keep their place across their line, whatever the key.
bool keepsBoundX(int id)
{
    return id == Defs::idVariant || id == Defs::idVariantOne || id == Defs::idNameBranch
           || id == Defs::idAddress || id == Defs::idPPDivergent || id == Defs::idPPConvergent
           || id == Defs::idLabel;
}

} // namespace

void PropertyKeys::changeWidth(ViewShell* window, Z_Object* icon, bool right)
{
    if (!window || !icon)
        return;
    const double step = right ? 10 : -10;
    switch (icon->kindObject()) {
    case 1: {
        // The icon grows or shrinks on the side its width handle shows.
        Grabber* grabber = grabberOf(icon);
        const bool rightShown = grabber && grabber->controlRight()->isVisible();
        window->cmd_setWidthObj(step, rightShown ? 1 : -1);
        break;
    }
    case 3:
        window->cmd_setWidthObj(step, 1);
        break;
    // Kind 2 takes the opposite sign to kind 3, so Shift+Alt+Right passes -10 for it.
    case 2:
        window->cmd_setWidthObj(-step, 1);
        break;
    default:
        break;
    }
}

void PropertyKeys::changeMinHeight(ViewShell* window, Z_Object* icon, bool down)
{
    if (!window || !icon)
        return;
    window->cmd_setMinHeightObj(down ? 10 : -10);
}

void PropertyKeys::shiftHorizontally(ViewShell* window, Z_Object* icon, bool right)
{
    if (!window || !icon)
        return;
    icon->setOldBound(icon->boundingRect());
    icon->setOldGap(icon->gap());
    const int kind = icon->kindObject();
    if (kind == 2 || kind == 3) {
        // The step brings the attachment's origin onto the grid of 10.
        const double x = icon->scenePos().x();
        // d always lies in [10, 20). For x = 23, floor(13 / 10) = 1 and d = 13. For x = 20, d =
        // 10.
        const double d = x - 10.0 * double(std::floor(float(x - 10.0) / 10.0f));
        // For kind 3 the right key widens the gap; for kind 2 the left key does.
        const bool away = (kind == 3) == right;
        double gap = icon->gap();
        if (away) {
            // A gap below the minimum is first raised to it, so growth starts from the minimum.
            if (gap < icon->minGap())
                gap = icon->minGap();
            gap += d;
        } else {
            // At or below the minimum the gap cannot shrink, and no step is pushed.
            if (gap <= icon->minGap())
                return;
            gap -= d;
        }
        icon->setGap(gap);
        window->cmd_setCmdObjectHorizontalShift(icon);
        return;
    }
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    if (kind != 1 || !vertical)
        return;
    vertical->oldManual = vertical->manual;
    Grabber* grabber = grabberOf(icon);
    const bool bothShown = grabber && grabber->controlLeft()->isVisible()
                           && grabber->controlRight()->isVisible();
    // The step is 22 when both side handles are shown and 10 otherwise; the left key negates it.
    double step = bothShown ? 22 : 10;
    if (!right)
        step = -step;
    QRectF bound = vertical->boundingRect();
    // Icons listed in keepsBoundX still go through setBound and keepMargins, only with an unmoved
    // bound.
    if (!keepsBoundX(vertical->id()))
        bound.translate(step, 0);
    vertical->setBound(bound);
    vertical->keepMargins();
    if (grabber) {
        // The handles follow the new offset side: side 1 hides the right handle, side 2 the left,
        // and any other value shows both.
        const int side = vertical->offsetSide();
        grabber->controlLeft()->setVisible(side != 2);
        grabber->controlRight()->setVisible(side != 1);
    }
    vertical->update();
    // The guarded pointer lets the snap and the refresh be skipped when the icon is gone after the
    // command.
    QPointer<Z_ObjectVertical> shifted = vertical;
    window->cmd_setCmdObjectVerticalShift(vertical);
    if (!shifted)
        return;
    snapToLine(window, shifted);
    if (shifted && shifted->masterChart())
        shifted->masterChart()->doRefresh(true);
}

void PropertyKeys::snapToLine(ViewShell* window, Z_ObjectVertical* icon)
{
    // A null window still snaps the icon but pushes nothing.
    const QRectF before = icon->boundingRect();
    icon->snapToCentre();
    // Pushed again, the step merges with the shift just pushed.
    if (window && icon->boundingRect() != before)
        window->cmd_setCmdObjectVerticalShift(icon);
}

void PropertyKeys::shiftVertically(ViewShell* window, Z_Object* icon, bool down)
{
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    // Only kind 1 vertical icons that sit on a line move.
    if (!window || !vertical || vertical->kindObject() != 1 || !vertical->vLine())
        return;
    vertical->setOldBound(vertical->boundingRect());
    vertical->oldManual = vertical->manual;
    const QPointF reference = vertical->natural;
    // The shift starts from whichever of natural and manual lies lower (the greater y); on a tie
    // natural is used.
    QPointF p = reference.y() >= vertical->manual.y() ? reference : vertical->manual;
    p.ry() += down ? 10 : -10;
    // The new place lies on the scene's grid of 10.
    Z_VLine* line = vertical->vLine();
    QPointF scene = line->mapToScene(p);
    // The y value floors to the grid. A scene y of 37 gives 30, and -3 gives -10.
    scene.setY(double(std::floor(float(scene.y()) / 10.0f)) * 10.0);
    vertical->manual = line->mapFromScene(scene);
    window->cmd_setCmdObjectVerticalShift(vertical);
}

void PropertyKeys::moveChart(ViewShell* window, Z_Object* icon, const QPointF& step)
{
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!window || !chart || !chart->startVLine())
        return;
    // The start position is saved before the start line moves by the step. The view then scrolls
    // so that the icon stays in sight.
    chart->saveStartPos();
    Z_VLine* line = chart->startVLine();
    line->setPos(line->pos() + step);
    window->cmd_movedChart(chart);
    window->scrollToObject(icon);
}
