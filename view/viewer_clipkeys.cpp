// The clipboard keys that copy or cut the fragment from the selected icon
// to the chart's current dot, the one the Shift+arrow keys step through.
#include "view/viewer.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_object.h"
#include "view/zdot.h"

#include <QCursor>
#include <QPointer>

void Viewer::copyOrCutAtCurrentDot(bool copy)
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    QPointer<ZDot> dot = chart ? chart->currentDot() : nullptr;
    if (!dot)
        return;
    // Taken before the copy or cut, which may take the dot away.
    QPoint global = mapToGlobal(mapFromScene(dot->mapToScene(QPointF(0, 0))));
    global += dot->locAtMaster() == ZDot::SideBelow ? QPoint(20, 0) : QPoint(0, 20);
    dot->copyOrCut(copy, true);
    QCursor::setPos(global);
}

void Viewer::doKey_Ctrl_C()
{
    copyOrCutAtCurrentDot(true);
}

void Viewer::doKey_Ctrl_X()
{
    copyOrCutAtCurrentDot(false);
}

void Viewer::doKey_Shift_Delete()
{
    copyOrCutAtCurrentDot(false);
}

void Viewer::doKey_Delete()
{
    if (inTrace())
        return;
    Z_Object* icon = selectedIcon();
    GXChart* chart = icon ? icon->masterChart() : nullptr;
    if (!chart)
        return;
    ZDot* dot = chart->currentDot();
    if (!dot) {
        report(tr("Tarvix"), tr("Need selected block."), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return;
    }
    dot->copyOrCut(false, true);
    doKey_Escape();
}
