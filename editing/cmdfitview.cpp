#include "editing/cmdfitview.h"

#include "app/mainwindow.h"
#include "view/viewer.h"

CmdFitView::CmdFitView(MainWindow* mainWindow, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), view(mainWindow ? mainWindow->curViewer() : nullptr)
{
    if (!view)
        return;
    oldTransform = view->transform();
    oldCenter = view->viewCenterInScene();
}

void CmdFitView::redoCommand()
{
    if (!view)
        return;
    if (fitPending) {
        fitPending = false;
        const QRectF rect = fitRect();
        if (!rect.isEmpty())
            view->fitInView(rect, Qt::KeepAspectRatio);
        newTransform = view->transform();
        newCenter = view->viewCenterInScene();
        return;
    }
    view->setTransform(newTransform);
    view->centerOn(newCenter);
}

void CmdFitView::undoCommand()
{
    if (!view)
        return;
    view->setTransform(oldTransform);
    view->centerOn(oldCenter);
}
