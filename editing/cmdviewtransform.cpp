/*
 * Records a change of scale that the view has already made. The constructor takes the view's saved
 * transform and centre as the old state and its current ones as the new state. The first redo is
 * skipped because the view already shows the new state. When steps merge, a later step's new state
 * is copied in and the earliest old state is kept.
 */
#include "editing/cmdviewtransform.h"

#include "editing/chartview.h"

CmdViewTransform::CmdViewTransform(CommandShell* shell, ChartView* view, QUndoCommand* parent)
    : CmdBase(shell, parent), view(view)
{
    if (!view)
        return;
    oldTransform = view->savedTransform();
    oldCenter = view->savedCenter();
    newTransform = view->transform();
    newCenter = view->viewCenterInScene();
}

void CmdViewTransform::redoCommand()
{
    // Skipped once because the view changed itself before the push, so it already shows
    // newTransform and newCenter.
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    if (!view)
        return;
    view->setTransform(newTransform);
    view->centerOn(newCenter);
}

void CmdViewTransform::undoCommand()
{
    if (!view)
        return;
    view->setTransform(oldTransform);
    view->centerOn(oldCenter);
}

const QObject* CmdViewTransform::mergeTarget() const
{
    return view.data();
}

void CmdViewTransform::takeNewValues(const CmdBase* later)
{
    const auto* other = static_cast<const CmdViewTransform*>(later);
    newTransform = other->newTransform;
    newCenter = other->newCenter;
}
