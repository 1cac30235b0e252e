#include "editing/cmdfitchart.h"

#include "app/mainwindow.h"
#include "model/gxchart.h"
#include "model/z_object.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/viewer.h"

CmdFitChart::CmdFitChart(MainWindow* mainWindow, Z_Object* obj, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), obj(obj), view(mainWindow ? mainWindow->curViewer() : nullptr)
{
    if (!view)
        return;
    oldTransform = view->transform();
    oldCenter = view->viewCenterInScene();
}

QRectF CmdFitChart::chartBoundary(GXChart* chart)
{
    Z_VLine* line = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* begin = line ? line->firstObjV() : nullptr;
    if (!begin)
        return QRectF();
    return chart->calcBoundarySchema(begin);
}

void CmdFitChart::redoCommand()
{
    if (!view)
        return;
    if (fitPending) {
        fitPending = false;
        const QRectF rect = chartBoundary(obj ? obj->masterChart() : nullptr);
        if (!rect.isEmpty())
            view->fitInView(rect, Qt::KeepAspectRatio);
        newTransform = view->transform();
        newCenter = view->viewCenterInScene();
        return;
    }
    view->setTransform(newTransform);
    view->centerOn(newCenter);
}

void CmdFitChart::undoCommand()
{
    if (!view)
        return;
    view->setTransform(oldTransform);
    view->centerOn(oldCenter);
}
