/*
 * Moves a pasted branch into the last place of a silhouette by exchanging contents. The pasted
 * name and body end up above the End on the last branch's line, and the last branch's former name
 * and body move onto the pasted line, which is inserted just left of it. The constructor reshapes
 * the pasted line once: it gives the End's texts to a new address, turns the pasted trailing End
 * or address into a comment, closes any side lines with a collector, and cuts the pasted name and
 * body off as a detached run from runFirst to runLast. Redo and undo then relink the top and
 * bottom chains, the row of lines and both line contents. Each first checks that every icon it
 * needs is still there.
 */
#include "editing/cmdinsertblockbranchtoend.h"

#include "editing/chainops.h"
#include "elements/z_begin.h"
#include "elements/z_comments.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QSet>

namespace {

// Sets both directions of a vertical link. A null side is skipped, so link(x, nullptr) does not
// clear x's below pointer.
void link(Z_ObjectVertical* above, Z_ObjectVertical* below)
{
    if (above)
        above->setBelowObjV(below);
    if (below)
        below->setAboveObjV(above);
}

// A new comment in the place of the icon, with its texts and side icons;
// the icon leaves and goes.
Z_Comment* commentInPlaceOf(Z_ObjectVertical* icon, Z_VLine* line, GXChart* chart)
{
    // The comment is placed on the icon's line and in its chart before taking over the icon's
    // place in the chain.
    auto* comment = new Z_Comment(line);
    comment->setMasterChart(chart);
    comment->setVLine(line);
    if (auto* address = qobject_cast<Z_Address*>(icon))
        address->copyInto(comment);
    else if (auto* end = qobject_cast<Z_End*>(icon))
        end->copyInto(comment);
    link(icon->aboveObjV(), comment);
    link(comment, icon->belowObjV());
    icon->setAboveObjV(nullptr);
    icon->setBelowObjV(nullptr);
    ChainOps::takeOut(icon);
    icon->deleteLater();
    return comment;
}

} // namespace

bool CmdInsertBlockBranchToEnd::fitsBranch(const Z_VLine* branch)
{
    Z_ObjectVertical* head = branch ? branch->firstObjV() : nullptr;
    Z_ObjectVertical* name = head ? head->belowObjV() : nullptr;
    Z_ObjectVertical* last = branch ? branch->lastObjV() : nullptr;
    // The line must start with a top node directly followed by a branch name.
    if (!head || head->id() != Defs::idSilhouetteUp || !name || name->id() != Defs::idNameBranch || !last)
        return false;
    // When the line ends with an End, that End must not follow the name directly, so the body
    // holds at least one icon.
    if (last->id() == Defs::idEnd)
        return last != name;
    Z_ObjectVertical* aboveFoot = last->aboveObjV();
    // The other accepted shape: a bottom node with an address above it, where that address is not
    // the name itself.
    return last->id() == Defs::idSilhouetteDown && aboveFoot && aboveFoot != name
        && aboveFoot->id() == Defs::idAddress;
}

Z_End* CmdInsertBlockBranchToEnd::endBelow(const Z_SilhouetteUp* lastHead)
{
    // Walks down from the name of the last branch and returns the first End found, or null if
    // there is none.
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(lastHead ? lastHead->belowObjV() : nullptr)) {
        if (auto* end = qobject_cast<Z_End*>(icon))
            return end;
    }
    return nullptr;
}

CmdInsertBlockBranchToEnd::CmdInsertBlockBranchToEnd(CommandShell* shell, TBlock block,
                                                     Z_SilhouetteUp* lastHead, QUndoCommand* parent)
    : CmdBase(shell, parent),
      lastHead(lastHead),
      prevHead(lastHead ? lastHead->sup_prev.data() : nullptr),
      branch(qobject_cast<Z_VLine*>(block.first)),
      end(endBelow(lastHead))
{
    Z_VLine* prevLine = prevHead ? prevHead->vLine() : nullptr;
    // Read at construction: the bottom node of the previous branch, which redo links to the pasted
    // line's bottom node.
    prevFoot = qobject_cast<Z_SilhouetteDown*>(prevLine ? prevLine->lastObjV() : nullptr);
    GXChart* chart = lastHead ? lastHead->masterChart() : nullptr;
    // On a wrong shape, address and the run stay null, so redo and undo report a lost element and
    // change nothing.
    if (!end || !fitsBranch(branch) || !chart)
        return;
    hideDots(chart);
    branch->setMasterChart(chart);

    address = new Z_Address(nullptr);
    address->setMasterChart(chart);
    end->copyIntoAddress(address);

    Z_ObjectVertical* head = branch->firstObjV();
    Z_ObjectVertical* pastedLast = branch->lastObjV();
    Z_ObjectVertical* newFoot = nullptr;
    // A pasted End becomes a comment closing the run, and a new bottom node is made for the line.
    if (pastedLast->id() == Defs::idEnd) {
        runLast = commentInPlaceOf(pastedLast, branch, chart);
        newFoot = new Z_SilhouetteDown(branch);
    } else {
        newFoot = pastedLast;
        Z_ObjectVertical* pastedAddress = newFoot->aboveObjV();
        // Side lines that ended with their own addresses now end with
        // comments and lead into a collector closing the moved body.
        Z_VLine* lastSide = newFoot->lastDownRightVLine();
        // A collector is made only when the bottom node has side lines. It gathers them below the
        // moved body.
        Z_LCollector* collector = lastSide ? new Z_LCollector(nullptr) : nullptr;
        runLast = commentInPlaceOf(pastedAddress, branch, chart);
        newFoot->rightline = nullptr;
        QSet<Z_VLine*> seen;
        // Walks from the last side line leftward. The seen set stops the walk if a side line
        // repeats.
        for (Z_VLine* side = lastSide; side && !seen.contains(side); side = side->downLeftVLine()) {
            seen.insert(side);
            Z_ObjectVertical* sideEnd = side->lastObjV();
            Z_ObjectVertical* sideAddress = sideEnd ? sideEnd->aboveObjV() : nullptr;
            if (sideAddress && sideAddress->id() == Defs::idAddress)
                commentInPlaceOf(sideAddress, side, chart);
            // The leftmost side line, which has no left neighbour, becomes the collector's
            // rightline.
            if (!side->downLeftVLine())
                collector->rightline = side;
            side->setBelowObjV(collector);
        }
        if (collector) {
            collector->setMasterChart(chart);
            link(runLast, collector);
            runLast = collector;
        }
    }
    // The run starts at the pasted name and ends with the last comment or the collector. It is cut
    // below so that it ends there.
    runFirst = head->belowObjV();
    runLast->setBelowObjV(nullptr);
    // The run leaves the pasted line and stays detached until redo puts it on the last branch's
    // line.
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(runFirst, runLast)) {
        ChainOps::takeOut(icon);
        icon->setVLine(nullptr);
        icon->setMasterChart(chart);
    }
    // The pasted line now holds only its top node, the new address and its bottom node, ready to
    // receive the former content.
    link(head, address);
    link(address, newFoot);
    newFoot->setBelowObjV(nullptr);
    // Puts every icon now on the pasted line, from its top node down, on that line and in the
    // chart.
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(head)) {
        ChainOps::putOnLine(icon, branch);
        icon->setMasterChart(chart);
    }
}

CmdInsertBlockBranchToEnd::~CmdInsertBlockBranchToEnd()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdInsertBlockBranchToEnd::ownedElements() const
{
    // While in force, every element belongs to the chart. Once undone, the pasted line and the
    // detached run belong to the command.
    if (!undone)
        return {};
    QList<ZPrimaObject*> owned;
    if (branch)
        owned.append(branch.data());
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(runFirst, runLast))
        owned.append(icon);
    return owned;
}

void CmdInsertBlockBranchToEnd::redoCommand()
{
    Z_VLine* lastLine = lastHead ? lastHead->vLine() : nullptr;
    Z_ObjectVertical* mainHead = lastLine ? lastLine->aboveObjV() : nullptr;
    Z_VLine* prevLine = prevHead ? prevHead->vLine() : nullptr;
    auto* newHead = branch ? qobject_cast<Z_SilhouetteUp*>(branch->firstObjV()) : nullptr;
    auto* newFoot = branch ? qobject_cast<Z_SilhouetteDown*>(branch->lastObjV()) : nullptr;
    Z_ObjectVertical* formerName = lastHead ? lastHead->belowObjV() : nullptr;
    Z_ObjectVertical* aboveEnd = end ? end->aboveObjV() : nullptr;
    if (!mainHead || !prevLine || !prevFoot || !newHead || !newFoot || !address || !runFirst || !runLast
        || !formerName || !aboveEnd) {
        report(QStringLiteral("CmdInsertBlockBranchToEnd::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = lastHead->masterChart();
    undone = false;

    // Inserts the new top node between prevHead and lastHead, and its bottom node after prevFoot.
    prevHead->sup_next = newHead;
    newHead->sup_prev = prevHead;
    newHead->sup_next = lastHead;
    lastHead->sup_prev = newHead;
    prevFoot->sdn_next = newFoot;
    newFoot->sdn_prev = prevFoot;

    branch->setAboveObjV(mainHead);
    Z_ObjectVertical* prevFirst = prevLine->firstObjV();
    // If the previous line starts with the Begin, the new line becomes the main head's rightline
    // instead of following the previous line in the row.
    if (prevFirst && prevFirst->id() == Defs::idBegin) {
        mainHead->rightline = branch;
        branch->setLeftVLine(nullptr);
    } else {
        prevLine->setRightVLine(branch);
        branch->setLeftVLine(prevLine);
    }
    branch->setRightVLine(lastLine);
    lastLine->setLeftVLine(branch);
    ChainOps::putInto(branch, mainHead);
    branch->setMasterChart(chart);

    // The last branch's former content moves onto the new line ...
    link(newHead, formerName);
    link(aboveEnd, address);
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(newHead))
        ChainOps::putOnLine(icon, branch);
    // ... and the pasted content takes its place above the End.
    link(lastHead, runFirst);
    link(runLast, end);
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(lastHead))
        ChainOps::putOnLine(icon, lastLine);

    hideDots(chart);
    select(chart, lastHead->belowObjV());
    refresh(chart);
}

void CmdInsertBlockBranchToEnd::undoCommand()
{
    Z_VLine* lastLine = lastHead ? lastHead->vLine() : nullptr;
    Z_ObjectVertical* mainHead = lastLine ? lastLine->aboveObjV() : nullptr;
    Z_VLine* prevLine = prevHead ? prevHead->vLine() : nullptr;
    auto* newHead = branch ? qobject_cast<Z_SilhouetteUp*>(branch->firstObjV()) : nullptr;
    Z_ObjectVertical* formerName = newHead ? newHead->belowObjV() : nullptr;
    Z_ObjectVertical* aboveAddress = address ? address->aboveObjV() : nullptr;
    if (!mainHead || !prevLine || !prevFoot || !newHead || !formerName || !aboveAddress || !runFirst
        || !runLast || !end) {
        report(QStringLiteral("CmdInsertBlockBranchToEnd::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = lastHead->masterChart();
    hideDots(chart);
    undone = true;

    // Restores the top chain and the row of lines to their state before redo, with lastHead
    // directly after prevHead.
    prevHead->sup_next = lastHead;
    lastHead->sup_prev = prevHead;
    Z_ObjectVertical* prevFirst = prevLine->firstObjV();
    if (prevFirst && prevFirst->id() == Defs::idBegin) {
        mainHead->rightline = lastLine;
        lastLine->setLeftVLine(nullptr);
    } else {
        prevLine->setRightVLine(lastLine);
        lastLine->setLeftVLine(prevLine);
    }
    // The last branch ends with the End and has no bottom node, so prevFoot becomes the end of the
    // bottom chain again.
    prevFoot->sdn_next = nullptr;

    // The run is read before its ends are cut, so that every icon in it can be taken off the line.
    const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(runFirst, runLast);
    runFirst->setAboveObjV(nullptr);
    runLast->setBelowObjV(nullptr);
    for (Z_ObjectVertical* icon : run) {
        ChainOps::takeOut(icon);
        icon->setVLine(nullptr);
    }

    // The former name and body go back under the last top node, and the End is reattached below
    // them.
    link(lastHead, formerName);
    link(aboveAddress, end);
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(lastHead))
        ChainOps::putOnLine(icon, lastLine);
    // The pasted line returns to top node, address and bottom node, the shape a new redo expects.
    link(newHead, address);

    branch->setAboveObjV(nullptr);
    branch->setLeftVLine(nullptr);
    branch->setRightVLine(nullptr);
    ChainOps::takeOut(branch);

    // Forgotten after the line and the run have left the chart, before the restored name is
    // selected.
    forgetRemoved(chart);
    select(chart, lastHead->belowObjV());
    refresh(chart);
}
