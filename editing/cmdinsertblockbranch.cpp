/*
 * Inserts a new branch line into a silhouette, right of the anchor's branch and left of the next
 * one, and takes it out again on undo. The constructor prepares the line once: it turns a trailing
 * End into an address over a new bottom node and puts each icon on the line and in the chart. Redo
 * links the line into three doubly linked structures: the row of lines, the top-node chain
 * (sup_prev/sup_next) and the bottom-node chain (sdn_prev/sdn_next). Undo unlinks it from all
 * three. While undone, the command lists the line as owned, so destruction releases it.
 */
#include "editing/cmdinsertblockbranch.h"

#include "editing/chainops.h"
#include "elements/z_begin.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

CmdInsertBlockBranch::CmdInsertBlockBranch(CommandShell* shell, Z_SilhouetteUp* anchor, TBlock block,
                                           QUndoCommand* parent)
    : CmdBase(shell, parent),
      anchor(anchor),
      nextHead(anchor ? anchor->sup_next.data() : nullptr),
      branch(qobject_cast<Z_VLine*>(block.first))
{
    GXChart* chart = anchor ? anchor->masterChart() : nullptr;
    if (!branch)
        return;
    // A pasted last branch goes in the middle: its End becomes an address
    // above a bottom node.
    auto* end = qobject_cast<Z_End*>(branch->lastObjV());
    // The End gives its texts to the new address and leaves the chain. The line then reads head,
    // body, address, bottom node, which is the shape of a middle branch.
    if (end) {
        auto* address = new Z_Address(branch);
        address->setMasterChart(chart);
        end->copyIntoAddress(address);
        auto* foot = new Z_SilhouetteDown(branch);
        Z_ObjectVertical* above = end->aboveObjV();
        if (above)
            above->setBelowObjV(address);
        address->setAboveObjV(above);
        address->setBelowObjV(foot);
        foot->setAboveObjV(address);
        // Cut off above before the End is taken out and deleted, so it points to nothing on the
        // line.
        end->setAboveObjV(nullptr);
        ChainOps::takeOut(end);
        end->deleteLater();
    }
    branch->setMasterChart(chart);
    // Puts every icon of the line's chain, including the new address and bottom node, on this line
    // and in the chart.
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(branch->firstObjV())) {
        ChainOps::putOnLine(icon, branch);
        icon->setMasterChart(chart);
    }
    hideDots(chart);
}

CmdInsertBlockBranch::~CmdInsertBlockBranch()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdInsertBlockBranch::ownedElements() const
{
    // Only while undone is the line out of the chart and the command's to release. In force, the
    // chart holds it.
    if (!undone || !branch)
        return {};
    return {branch.data()};
}

void CmdInsertBlockBranch::redoCommand()
{
    Z_VLine* atLine = anchor ? anchor->vLine() : nullptr;
    Z_VLine* nextLine = nextHead ? nextHead->vLine() : nullptr;
    auto* newHead = branch ? qobject_cast<Z_SilhouetteUp*>(branch->firstObjV()) : nullptr;
    auto* atFoot = atLine ? qobject_cast<Z_SilhouetteDown*>(atLine->lastObjV()) : nullptr;
    auto* newFoot = branch ? qobject_cast<Z_SilhouetteDown*>(branch->lastObjV()) : nullptr;
    // If any link this step needs is gone, the step is reported and the chart is left untouched.
    if (!atLine || !nextLine || !newHead || !atFoot || !newFoot) {
        report(QStringLiteral("CmdInsertBlockBranch::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = anchor->masterChart();
    undone = false;

    // Every branch line hangs from the main head.
    Z_ObjectVertical* host = atLine->aboveObjV();
    // If the anchor's line hangs from an icon, the new line joins the row to its right. Otherwise
    // the anchor itself hosts the new line as its rightline, and the new line has no left
    // neighbour.
    if (host) {
        atLine->setRightVLine(branch);
        branch->setLeftVLine(atLine);
    } else {
        host = anchor;
        anchor->rightline = branch;
        branch->setLeftVLine(nullptr);
    }
    branch->setAboveObjV(host);
    ChainOps::putInto(branch, host);
    branch->setMasterChart(chart);
    // The former right neighbour of the anchor's line now sits right of the new line.
    branch->setRightVLine(nextLine);
    nextLine->setLeftVLine(branch);

    // Inserts the new top node between anchor and nextHead in the top chain, updating both
    // directions.
    anchor->sup_next = newHead;
    newHead->sup_prev = anchor;
    nextHead->sup_prev = newHead;
    newHead->sup_next = nextHead;

    // The new bottom node follows the anchor's bottom node. If the next line ends without a bottom
    // node, the new one becomes the last in the chain.
    atFoot->sdn_next = newFoot;
    newFoot->sdn_prev = atFoot;
    auto* nextFoot = qobject_cast<Z_SilhouetteDown*>(nextLine->lastObjV());
    if (nextFoot) {
        newFoot->sdn_next = nextFoot;
        nextFoot->sdn_prev = newFoot;
    } else {
        newFoot->sdn_next = nullptr;
    }

    hideDots(chart);
    // Selects the new branch's name, the icon below its top node.
    select(chart, newHead->belowObjV());
    refresh(chart);
}

void CmdInsertBlockBranch::undoCommand()
{
    Z_VLine* atLine = anchor ? anchor->vLine() : nullptr;
    Z_VLine* nextLine = nextHead ? nextHead->vLine() : nullptr;
    auto* newHead = branch ? qobject_cast<Z_SilhouetteUp*>(branch->firstObjV()) : nullptr;
    auto* newFoot = branch ? qobject_cast<Z_SilhouetteDown*>(branch->lastObjV()) : nullptr;
    if (!atLine || !nextLine || !newHead || !newFoot) {
        report(QStringLiteral("CmdInsertBlockBranch::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = anchor->masterChart();
    hideDots(chart);
    undone = true;
    // Read before the unlinking below, which would lose the new bottom node's neighbours.
    Z_SilhouetteDown* footBefore = newFoot->sdn_prev.data();
    Z_SilhouetteDown* footAfter = newFoot->sdn_next.data();

    branch->setAboveObjV(nullptr);
    branch->setLeftVLine(nullptr);
    branch->setRightVLine(nullptr);
    // Mirrors the choice made in redo: either the anchor's line or the anchor itself gets nextLine
    // back as its right neighbour.
    if (atLine->aboveObjV()) {
        atLine->setRightVLine(nextLine);
        nextLine->setLeftVLine(atLine);
    } else {
        anchor->rightline = nextLine;
        nextLine->setLeftVLine(nullptr);
    }

    newHead->sup_prev = nullptr;
    newHead->sup_next = nullptr;
    anchor->sup_next = nextHead;
    nextHead->sup_prev = anchor;

    // The bottom chain is closed over the removed node. Either end may be null when the node was
    // first or last.
    if (footBefore)
        footBefore->sdn_next = footAfter;
    if (footAfter)
        footAfter->sdn_prev = footBefore;

    ChainOps::takeOut(branch);
    // Called after the line has left the chain, so the chart drops it from what it tracks before
    // the anchor's name is selected.
    forgetRemoved(chart);
    select(chart, anchor->belowObjV());
    refresh(chart);
}
