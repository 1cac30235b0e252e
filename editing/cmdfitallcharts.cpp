#include "editing/cmdfitallcharts.h"

#include "app/mainwindow.h"
#include "editing/cmdfitchart.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "view/viewer.h"

CmdFitAllCharts::CmdFitAllCharts(MainWindow* mainWindow, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), view(mainWindow ? mainWindow->curViewer() : nullptr)
{
    if (!view)
        return;
    oldTransform = view->transform();
    oldCenter = view->viewCenterInScene();
}

void CmdFitAllCharts::redoCommand()
{
    if (!view)
        return;
    if (fitPending) {
        fitPending = false;
        QRectF rect;
        if (GXRep* rep = view->rep()) {
            for (GXChart* chart : rep->charts())
                rect = rect.united(CmdFitChart::chartBoundary(chart));
        }
        if (!rect.isEmpty())
            view->fitInView(rect, Qt::KeepAspectRatio);
        newTransform = view->transform();
        newCenter = view->viewCenterInScene();
        return;
    }
    view->setTransform(newTransform);
    view->centerOn(newCenter);
}

void CmdFitAllCharts::undoCommand()
{
    if (!view)
        return;
    view->setTransform(oldTransform);
    view->centerOn(oldCenter);
}
