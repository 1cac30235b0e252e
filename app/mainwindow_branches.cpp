// Silhouette branch deletion and the End branch shown or hidden, each one
// undo step.
#include "app/mainwindow.h"

#include "editing/chainops.h"
#include "editing/cmddeleteblockbranch.h"
#include "editing/cmddeleteblockbranchend.h"
#include "editing/cmddeleteblockbranchmain.h"
#include "editing/cmdhideend.h"
#include "editing/cmdshowend.h"
#include "elements/z_begin.h"
#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QSet>
#include <QUndoStack>

namespace {

// Shared text for the three rejected-block reports below, each passed to report with
// ReportKind::Information and a single Ok button.
const QString wrongBlock = QStringLiteral("WRONG type of block");

// The first icon of kind id at or below icon on its line.
Z_ObjectVertical* firstDown(Z_ObjectVertical* icon, int id)
{
    // seen stops the walk if belowObjV ever leads back to an icon already visited. With A linked
    // down to B, B linked back to A and no match, the loop visits A, then B, meets A again and
    // returns nullptr. A null start also yields nullptr, and the start icon itself is tested
    // first.
    QSet<Z_ObjectVertical*> seen;
    for (; icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        if (icon->id() == id)
            return icon;
    }
    return nullptr;
}

// A branch line between two others: it hangs from the main top node, and
// its top and bottom nodes have neighbours on the left and a top on the right.
bool isMiddleBranch(const TBlock& block)
{
    // Each cast is null-checked before the next step, so any wrong piece makes the answer false
    // instead of dereferencing null. Only block.first is read; block.last is ignored. The scene
    // check refuses lines no longer placed in a scene.
    auto* line = qobject_cast<Z_VLine*>(block.first);
    auto* head = line ? qobject_cast<Z_SilhouetteUp*>(line->firstObjV()) : nullptr;
    auto* foot = line ? qobject_cast<Z_SilhouetteDown*>(line->lastObjV()) : nullptr;
    return block.type == Defs::tbBranch && head && foot && head->sup_prev && head->sup_next && foot->sdn_prev
           && qobject_cast<Z_SilhouetteUp*>(line->aboveObjV()) && line->scene();
}

// A name of a branch standing right below its top node.
bool isBranchName(Z_ObjectVertical* icon)
{
    // All three tests must pass, so a name that is not directly below a top node, or that is off
    // the scene, is refused.
    return qobject_cast<Z_NameBranch*>(icon) && qobject_cast<Z_SilhouetteUp*>(icon->aboveObjV()) && icon->scene();
}

} // namespace

void MainWindow::deleteBlockBranch(ZDot* dot)
{
    // A null dot, or a master that is not vertical, leaves the line null, and
    // cmd_deleteBlockBranch refuses it with a report. The chart is refreshed afterwards whether or
    // not a command was pushed.
    Z_Object* owner = dot ? dot->master() : nullptr;
    auto* vertical = qobject_cast<Z_ObjectVertical*>(owner);
    cmd_deleteBlockBranch({Defs::tbBranch, vertical ? vertical->vLine() : nullptr, nullptr});
    if (owner && owner->masterChart())
        owner->masterChart()->doRefresh(true);
}

void MainWindow::deleteBlockBranchMain(ZDot* dot)
{
    auto* owner = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    // The block runs from the dot's icon down to the nearest address. If there is none, report is
    // called in its short form and no command is made; unlike the other two entry points, this
    // path does no refresh.
    Z_ObjectVertical* address = firstDown(owner, Defs::idAddress);
    if (!address) {
        report(QStringLiteral("MainWindow::deleteBlockBranchMain"), QStringLiteral("Missing address"));
        return;
    }
    cmd_deleteBlockBranchMain_akaBlockDown({Defs::tbBlock, owner, address});
}

void MainWindow::deleteBlockBranchEnd(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    // Both ends of the block are the owner; the check in the command method finds the End by
    // walking down from it.
    cmd_deleteBlockBranchEnd_akaBlockDown({Defs::tbBlock, owner, owner});
    if (owner && owner->masterChart())
        owner->masterChart()->doRefresh(true);
}

void MainWindow::cmd_deleteBlockBranch(TBlock block)
{
    // A request that arrives while a command is running is dropped without a report; the same
    // guard opens each cmd_ method here.
    if (CmdBase::isRunning())
        return;
    if (!isMiddleBranch(block)) {
        report(QStringLiteral("MainWindow::cmd_deleteBlockBranch"), wrongBlock, ReportKind::Information,
               QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    // The command gets its text before the push, so the undo action shows it as soon as the
    // command is on the stack.
    auto* command = new CmdDeleteBlockBranch(this, block);
    command->setText(tr("Delete branch"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockBranchMain_akaBlockDown(TBlock block)
{
    if (CmdBase::isRunning())
        return;
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
    GXChart* chart = first ? first->masterChart() : nullptr;
    // The first branch stands on the start line, its address above its foot.
    const bool fits = block.type == Defs::tbBlock && isBranchName(first) && last && last->id() == Defs::idAddress
                      && firstDown(first, Defs::idAddress) == last
                      && qobject_cast<Z_SilhouetteDown*>(last->belowObjV()) && chart
                      && first->vLine() == chart->startVLine();
    // Example: if another address lies between the name and the intended one, firstDown returns
    // the nearer address, the equality fails and the request is refused.
    if (!fits) {
        report(QStringLiteral("MainWindow::cmd_deleteBlockBranchMain_akaBlockDown"), wrongBlock,
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockBranchMain_akaBlockDown(this, block);
    command->setText(tr("Delete branch main"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockBranchEnd_akaBlockDown(TBlock block)
{
    if (CmdBase::isRunning())
        return;
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    // The last branch: its line ends with the End, below something to take.
    Z_ObjectVertical* end = firstDown(first, Defs::idEnd);
    // Because firstDown tests first itself, end == first covers a first icon that is itself of End
    // kind.
    if (block.type != Defs::tbBlock || !isBranchName(first) || !end || end == first) {
        report(QStringLiteral("MainWindow::cmd_deleteBlockBranchEnd_akaBlockDown"), wrongBlock,
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockBranchEnd_akaBlockDown(this, block);
    command->setText(tr("Delete branch end"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_hideEnd(ZDot* dot)
{
    auto* head = qobject_cast<Z_SilhouetteUp*>(dot ? dot->master() : nullptr);
    Z_VLine* line = head ? head->vLine() : nullptr;
    // The End is the last object on the branch's line. The check below tests end first, so head is
    // known to be non-null before sup_prev is read. A dot not on a top node, an End already
    // hidden, or the first branch (no sup_prev) each make this a silent no-op.
    auto* end = line ? qobject_cast<Z_End*>(line->lastObjV()) : nullptr;
    // Only the End branch of a silhouette is hidden, and never the first.
    if (!end || end->isHidden() || !head->sup_prev || CmdBase::isRunning())
        return;
    auto* command = new CmdHideEnd(this, head);
    command->setText(tr("Hide end"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_showEnd(ZDot* dot)
{
    auto* owner = qobject_cast<Z_SilhouetteUp*>(dot ? dot->master() : nullptr);
    // The dot sits on the top node to the left of the hidden branch; sup_next gives the top node
    // whose End is shown again, or null if there is none.
    Z_SilhouetteUp* head = owner ? owner->sup_next.data() : nullptr;
    Z_VLine* line = head ? head->vLine() : nullptr;
    auto* end = line ? qobject_cast<Z_End*>(line->lastObjV()) : nullptr;
    // Nothing happens, and nothing is reported, if that End is already visible or a command is
    // running.
    if (!end || !end->isHidden() || CmdBase::isRunning())
        return;
    auto* command = new CmdShowEnd(this, head);
    command->setText(tr("Show end"));
    CmdBase::push(undoStack, command);
}
