/*
 * Records a move that the view has already made, from the centre it saved to the centre it shows
 * now. Undo and redo only recentre the view, and merging keeps the earliest old centre.
 */
#include "editing/cmdviewtranslate.h"

#include "editing/chartview.h"

CmdViewTranslate::CmdViewTranslate(CommandShell* shell, ChartView* view, QUndoCommand* parent)
    : CmdBase(shell, parent), view(view)
{
    if (!view)
        return;
    oldCenter = view->savedCenter();
    newCenter = view->viewCenterInScene();
}

void CmdViewTranslate::redoCommand()
{
    // Skipped once because the view moved itself before the push, so it already shows newCenter.
    if (firstRedo) {
        firstRedo = false;
        return;
    }
    if (view)
        view->centerOn(newCenter);
}

void CmdViewTranslate::undoCommand()
{
    if (view)
        view->centerOn(oldCenter);
}

const QObject* CmdViewTranslate::mergeTarget() const
{
    return view.data();
}

void CmdViewTranslate::takeNewValues(const CmdBase* later)
{
    newCenter = static_cast<const CmdViewTranslate*>(later)->newCenter;
}
