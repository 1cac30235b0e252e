/*
 * Removes a run of icons first..last from between above and below on one line, and undoes that
 * removal. The constructor marks the line as a candidate when it ends in a down collector. The
 * first redo then checks whether the line is left as just its head over that collector under a
 * question; if so, it closes the loop line, otherwise the candidate is dropped. Undo splices the
 * run back and reopens a closed line.
 */
#include "editing/cmddeleteblockdown.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdDeleteBlockDown::CmdDeleteBlockDown(CommandShell* shell, TBlock block, QUndoCommand* parent)
    : CmdBase(shell, parent),
      first(qobject_cast<Z_ObjectVertical*>(block.first)),
      last(qobject_cast<Z_ObjectVertical*>(block.last)),
      block(block)
{
    // above and below are fixed here; later redo and undo calls splice against these same
    // neighbours.
    above = first ? first->aboveObjV() : nullptr;
    below = last ? last->belowObjV() : nullptr;
    // Whether the run empties a line that ends by jumping back is known only
    // once it is out: the first redo decides.
    Z_VLine* line = above ? above->vLine() : nullptr;
    Z_ObjectVertical* lineEnd = line ? line->lastObjV() : nullptr;
    // This only marks a candidate; redo confirms it or clears it.
    if (lineEnd && lineEnd->id() == Defs::idDownCollector)
        sideLine = line;
}

CmdDeleteBlockDown::~CmdDeleteBlockDown()
{
    releaseOwned();
}

Z_Question* CmdDeleteBlockDown::loopQuestion() const
{
    return question.data();
}

Z_VLine* CmdDeleteBlockDown::closedLine() const
{
    return sideLine.data();
}

QList<ZPrimaObject*> CmdDeleteBlockDown::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    // The run belongs to the chart before the first redo and after undo.
    if (restored || !everDone)
        return owned;
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(first, last))
        owned.append(icon);
    // The side line is held only when redo actually closed it under a question.
    if (sideLine && question)
        owned.append(sideLine.data());
    return owned;
}

void CmdDeleteBlockDown::redoCommand()
{
    if (!above || !first || !last) {
        report(QStringLiteral("CmdDeleteBlockDown::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = above->masterChart();
    hideDots(chart);
    // The selection is detached before the chain changes and attached again only after the
    // refresh.
    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);
    restored = false;
    everDone = true;

    ChainOps::spliceOut(above, first, last, below);

    if (sideLine) {
        auto* host = qobject_cast<Z_Question*>(sideLine->aboveObjV());
        Z_ObjectVertical* head = sideLine->firstObjV();
        Z_ObjectVertical* next = head ? head->belowObjV() : nullptr;
        // Example: after the splice, the line reads head then down collector, and a question sits
        // above it, so the loop closes; any other icon left on the line keeps it open.
        if (host && next && next->id() == Defs::idDownCollector) {
            question = host;
            ChainOps::closeLoopLine(question, sideLine, next);
        } else {
            // Clearing the candidate makes later redo and undo skip the loop handling.
            sideLine = nullptr;
        }
    }

    // When the line closed, the icon above went out with it: the question,
    // whose loop is back, takes the selection instead.
    Z_ObjectVertical* selectAfter = sideLine && question ? static_cast<Z_ObjectVertical*>(question.data())
                                                         : above.data();
    forgetRemoved(chart);
    refresh(chart);
    if (Grabber* grabber = grabberOf(chart)) {
        grabber->setPrevZObject(selectAfter);
        grabber->attachZObject(selectAfter, true);
    }
    if (GXRep* rep = chart ? chart->rep() : nullptr)
        rep->update();
}

void CmdDeleteBlockDown::undoCommand()
{
    if (!above || !first || !last) {
        report(QStringLiteral("CmdDeleteBlockDown::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = above->masterChart();
    restored = true;
    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);
    hideDots(chart);

    Z_VLine* line = above->vLine();
    // The run returns to the line that above stands on.
    ChainOps::spliceIn(above, first, last, below, line);

    if (sideLine && question)
        ChainOps::reopenLoopLine(question, sideLine, sideLine->lastObjV());

    if (Grabber* grabber = grabberOf(chart)) {
        // The restored run's first icon takes the selection.
        grabber->setPrevZObject(first);
        grabber->attachZObject(first, true);
    }
    refresh(chart);
}
