/*
 * Zooms and scrolls the current chart view to a rectangle that subclasses supply. The state before
 * the fit is read at construction. The first redo performs the fit and stores the state it
 * produces. Later redos and undos only set one of the two stored states.
 */
#include "editing/cmdfitview.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"

CmdFitView::CmdFitView(CommandShell* shell, QUndoCommand* parent)
    : CmdBase(shell, parent), view(shell ? shell->curChartView() : nullptr)
{
    if (!view)
        return;
    // Read at construction, before any redo changes the view, so that undo can return to exactly
    // this transform and center.
    oldTransform = view->transform();
    oldCenter = view->viewCenterInScene();
}

void CmdFitView::redoCommand()
{
    if (!view)
        return;
    // The fit is computed only on the first redo. Later redos replay the stored result, so a redo
    // after an undo gives the same view even if the charts have changed since.
    if (fitPending) {
        fitPending = false;
        const QRectF rect = fitRect();
        if (!rect.isEmpty())
            view->fitInView(rect, Qt::KeepAspectRatio);
        // Stored even when the rectangle was empty, in which case it equals the old state.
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
