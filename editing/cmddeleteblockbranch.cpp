/*
 * Takes a middle silhouette branch out and puts it back. The constructor records the branch's
 * neighbours: the main head above it, its top and bottom nodes with the previous and next ones in
 * their chains, and the branch lines left and right of it. Redo joins those neighbours over the
 * branch and takes it out; undo points them back at it and hangs it under the main head again.
 */
#include "editing/cmddeleteblockbranch.h"

#include "editing/chainops.h"
#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

CmdDeleteBlockBranch::CmdDeleteBlockBranch(CommandShell* shell, TBlock block)
    : CmdBase(shell), branch(qobject_cast<Z_VLine*>(block.first))
{
    // A block whose first end is no line leaves every pointer null, so redo and undo only report.
    if (!branch)
        return;
    mainHead = branch->aboveObjV();
    head = qobject_cast<Z_SilhouetteUp*>(branch->firstObjV());
    foot = qobject_cast<Z_SilhouetteDown*>(branch->lastObjV());
    if (head) {
        prevHead = head->sup_prev;
        nextHead = head->sup_next;
    }
    if (foot) {
        prevFoot = foot->sdn_prev;
        nextFoot = foot->sdn_next;
    }
    leftLine = branch->leftVLine();
    rightLine = branch->rightVLine();
    hideDots(branch->masterChart());
}

CmdDeleteBlockBranch::~CmdDeleteBlockBranch()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteBlockBranch::ownedElements() const
{
    // The branch is owned only while it is out of the chart: not restored and with no parent item.
    if (restored || !branch || branch->parentItem())
        return {};
    return {branch.data()};
}

void CmdDeleteBlockBranch::redoCommand()
{
    if (!branch || !mainHead || !head || !prevHead || !nextHead || !foot || !prevFoot) {
        report(QStringLiteral("CmdDeleteBlockBranch::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = mainHead->masterChart();
    restored = false;
    prevHead->sup_next = nextHead;
    nextHead->sup_prev = prevHead;
    prevFoot->sdn_next = nextFoot;
    // The next bottom node may be missing, unlike the next top node, which redo requires.
    if (nextFoot)
        nextFoot->sdn_prev = prevFoot;
    // With no line on its left the branch is the first one, so the main head's right line skips to
    // the next branch.
    if (leftLine)
        leftLine->setRightVLine(rightLine);
    else
        mainHead->rightline = rightLine;
    if (rightLine)
        rightLine->setLeftVLine(leftLine);

    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);
    ChainOps::takeOut(branch);
    forgetRemoved(chart);
    refresh(chart);
    hideDots(chart);
    select(chart, prevHead->belowObjV());
}

void CmdDeleteBlockBranch::undoCommand()
{
    if (!branch || !mainHead || !head || !prevHead || !nextHead || !foot || !prevFoot) {
        report(QStringLiteral("CmdDeleteBlockBranch::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = mainHead->masterChart();
    restored = true;
    prevHead->sup_next = head;
    nextHead->sup_prev = head;
    prevFoot->sdn_next = foot;
    if (nextFoot)
        nextFoot->sdn_prev = foot;
    branch->setLeftVLine(leftLine);
    if (leftLine)
        leftLine->setRightVLine(branch);
    else
        mainHead->rightline = branch;
    branch->setRightVLine(rightLine);
    if (rightLine)
        rightLine->setLeftVLine(branch);
    ChainOps::putInto(branch, mainHead);
    branch->setAboveObjV(mainHead);

    hideDots(chart);
    select(chart, head->belowObjV());
    refresh(chart);
}
