#include "editing/cmdinsertblockdown.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdInsertBlockDown::CmdInsertBlockDown(CommandShell* shell, Z_ObjectVertical* above,
                                       Z_ObjectVertical* below, TBlock block, QUndoCommand* parent)
    : CmdBase(shell, parent),
      above(above),
      below(below),
      first(qobject_cast<Z_ObjectVertical*>(block.first)),
      last(qobject_cast<Z_ObjectVertical*>(block.last)),
      block(block),
      selectAfter(above)
{
    // A line made right of a loop question holds only its head and its jump
    // back: the first run put into it opens the loop with the line, and is
    // undone with it. The line is in the chart already when an undone
    // deletion of the line's last run gave it back.
    Z_VLine* line = above ? above->vLine() : nullptr;
    auto* host = qobject_cast<Z_Question*>(line ? line->aboveObjV() : nullptr);
    const bool open = host && host->id() == Defs::idQuestion && host->rightline.data() == line;
    const bool made = host && host->id() == Defs::idQuestionCycle && host->rightline.data() != line;
    if (above && above->id() == Defs::idVPrimary && below && below->id() == Defs::idDownCollector
        && (open || made)) {
        question = host;
        sideLine = line;
    }
    hideDots(above ? above->masterChart() : nullptr);
}

CmdInsertBlockDown::~CmdInsertBlockDown()
{
    releaseOwned();
}

Z_Question* CmdInsertBlockDown::loopQuestion() const
{
    return question.data();
}

Z_VLine* CmdInsertBlockDown::openedLine() const
{
    return sideLine.data();
}

QList<ZPrimaObject*> CmdInsertBlockDown::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    if (!undone)
        return owned;
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(first, last))
        owned.append(icon);
    if (sideLine)
        owned.append(sideLine.data());
    return owned;
}

void CmdInsertBlockDown::redoCommand()
{
    if (!above || !first || !last) {
        report(QStringLiteral("CmdInsertBlockDown::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = above->masterChart();
    Z_VLine* line = above->vLine();
    undone = false;
    if (sideLine && question && below && question->id() == Defs::idQuestionCycle)
        ChainOps::reopenLoopLine(question, sideLine, below);

    ChainOps::spliceIn(above, first, last, below, line);

    hideDots(chart);
    // The dot pressed may belong to an icon the chart has not listed yet
    // (the head of a line just opened): it is hidden here all the same.
    above->hideDots();
    selectAfter = first.data();
    Grabber* grabber = grabberOf(chart);
    if (grabber) {
        // The push's own redo leaves the selection to its caller, which
        // resumes from the previous icon.
        if (firstRedo)
            grabber->detachZObject(false);
        else
            grabber->attachZObject(first, true);
        grabber->setPrevZObject(selectAfter);
    }
    firstRedo = false;
    refresh(chart);
}

void CmdInsertBlockDown::undoCommand()
{
    if (!above || !first || !last) {
        report(QStringLiteral("CmdInsertBlockDown::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = above->masterChart();
    hideDots(chart);
    undone = true;
    ChainOps::spliceOut(above, first, last, below);

    if (sideLine && question && below) {
        ChainOps::closeLoopLine(question, sideLine, below);
        selectAfter = question.data();
    } else {
        selectAfter = above.data();
    }

    hideDots(chart);
    forgetRemoved(chart);
    if (Grabber* grabber = grabberOf(chart)) {
        grabber->attachZObject(selectAfter, true);
        grabber->setPrevZObject(selectAfter);
    }
    refresh(chart);
}
