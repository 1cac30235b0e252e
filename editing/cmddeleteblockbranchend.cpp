/*
 * Replaces everything between a branch's top node and its End with one new branch name, and back.
 * The constructor finds the End by walking down from the first icon and creates the name out of
 * the chart. Redo splices the old icons out and the name in; undo does the reverse. Ownership
 * follows the state: the name while it is out, and the old chain while the step is in effect.
 */
#include "editing/cmddeleteblockbranchend.h"

#include "editing/chainops.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QSet>

CmdDeleteBlockBranchEnd_akaBlockDown::CmdDeleteBlockBranchEnd_akaBlockDown(CommandShell* shell, TBlock block)
    : CmdBase(shell), first(qobject_cast<Z_ObjectVertical*>(block.first))
{
    lastHead = first ? first->aboveObjV() : nullptr;
    QSet<Z_ObjectVertical*> seen;
    // The seen set stops the walk if the below links loop back, leaving end null.
    for (Z_ObjectVertical* icon = first; icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        if (icon->id() == Defs::idEnd) {
            end = icon;
            break;
        }
    }
    last = end ? end->aboveObjV() : nullptr;
    Z_VLine* line = lastHead ? lastHead->vLine() : nullptr;
    // Example: top node, X, Y, End gives first X and last Y; when the first icon is itself the
    // End, last is the top node and no name is made, so redo only reports.
    if (line && end && last && last != lastHead) {
        newName = new Z_NameBranch(line);
        newName->setMasterChart(lastHead->masterChart());
        newName->setVLine(line);
        ChainOps::takeOut(newName);
    }
    hideDots(first ? first->masterChart() : nullptr);
}

CmdDeleteBlockBranchEnd_akaBlockDown::~CmdDeleteBlockBranchEnd_akaBlockDown()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteBlockBranchEnd_akaBlockDown::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    // Before its first redo and after an undo the command holds only the
    // new name.
    if (!inEffect) {
        if (newName)
            owned.append(newName.data());
        return owned;
    }
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(first, last))
        owned.append(icon);
    return owned;
}

void CmdDeleteBlockBranchEnd_akaBlockDown::redoCommand()
{
    Z_VLine* line = lastHead ? lastHead->vLine() : nullptr;
    if (!line || !end || !first || !last || !newName) {
        report(QStringLiteral("CmdDeleteBlockBranchEnd_akaBlockDown::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = lastHead->masterChart();
    restored = false;
    inEffect = true;
    ChainOps::spliceOut(lastHead, first, last, end);
    // After the step the line reads top node, new name, End.
    ChainOps::spliceIn(lastHead, newName, newName, end, line);
    newName->setMasterChart(chart);
    forgetRemoved(chart);
    hideDots(chart);
    select(chart, newName);
    refresh(chart);
}

void CmdDeleteBlockBranchEnd_akaBlockDown::undoCommand()
{
    Z_VLine* line = lastHead ? lastHead->vLine() : nullptr;
    if (!line || !end || !first || !last || !newName) {
        report(QStringLiteral("CmdDeleteBlockBranchEnd_akaBlockDown::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = lastHead->masterChart();
    restored = true;
    inEffect = false;
    ChainOps::spliceOut(lastHead, newName, newName, end);
    ChainOps::spliceIn(lastHead, first, last, end, line);
    forgetRemoved(chart);
    hideDots(chart);
    // The old first icon is selected, as the name was on redo.
    select(chart, first);
    refresh(chart);
}
