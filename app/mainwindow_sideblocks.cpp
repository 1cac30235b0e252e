// Side blocks: the palette's side icons inserted at a left or right dot, and
// the cut of a run of side icons, each one undo step.
#include "app/mainwindow.h"

#include "editing/blockbuilders.h"
#include "editing/cmddeleteblockleft.h"
#include "editing/cmddeleteblockright.h"
#include "editing/cmdinsertblockleft.h"
#include "editing/cmdinsertblockright.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/zdot.h"

#include <QUndoStack>

namespace {

// An icon a side block may hang from: an icon on a line, or a side icon of
// that side standing in a chart.
bool isSideHost(Z_Object* icon, bool left)
{
    // An icon outside a chart or a scene can take no side block.
    if (!icon || !icon->masterChart() || !icon->scene())
        return false;
    // A side icon qualifies only while it has an inward neighbour on that side, so an unlinked
    // side icon is refused.
    if (SideChain::isSideIcon(icon, left))
        return SideChain::inward(icon, left) != nullptr;
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    // Otherwise only a vertical icon of kindObject 1 that stands on a line can host.
    return vertical && vertical->kindObject() == 1 && vertical->vLine();
}

// A run of side icons not linked to any host yet.
bool isNewSideRun(const TBlock& block, bool left)
{
    auto* first = qobject_cast<Z_Object*>(block.first);
    auto* last = qobject_cast<Z_Object*>(block.last);
    // The run must not be linked inward yet, and SideChain::run must find at least one icon from
    // first to last.
    return first && last && !SideChain::inward(first, left)
           && !SideChain::run(first, last, left).isEmpty();
}

// A run of side icons standing in its chain.
bool isLinkedSideRun(const TBlock& block, bool left)
{
    auto* first = qobject_cast<Z_Object*>(block.first);
    auto* last = qobject_cast<Z_Object*>(block.last);
    Z_Object* inner = SideChain::inward(first, left);
    // Both links are checked, inward from first and outward back to first, so a run whose
    // neighbour no longer points at it is refused.
    return inner && SideChain::outward(inner, left) == first && first->scene()
           && !SideChain::run(first, last, left).isEmpty();
}

} // namespace

void MainWindow::insertBlockLeft(ZDot* dot)
{
    // The dot's icon is the host; a null dot hands a null host to the builder.
    Z_Object* host = dot ? dot->master() : nullptr;
    TBlock block;
    // The palette button picks the builder; any other button leaves block at tbNone.
    switch (curIdButton()) {
    case Defs::ibPause: block = createBlockSynchro(host); break;
    case Defs::ibComment: block = createBlockCommentLeft(host); break;
    case Defs::ibAction: block = createBlockImpact(host); break;
    default: break;
    }
    // A tbNone block means nothing was built, so no command is made.
    if (block.type != Defs::tbNone)
        cmd_insertBlockLeft(block, dot);
    // Whatever was built, the selected icon's chart is laid out again.
    GXRep* rep = curRep();
    Grabber* grabber = rep ? rep->grabber() : nullptr;
    Z_Object* selected = grabber ? grabber->zObject() : nullptr;
    if (selected && selected->masterChart())
        selected->masterChart()->doRefresh(true);
}

void MainWindow::insertBlockRight(ZDot* dot)
{
    Z_Object* host = dot ? dot->master() : nullptr;
    TBlock block;
    switch (curIdButton()) {
    case Defs::ibPause: block = createBlockWait(host); break;
    case Defs::ibComment: block = createBlockCommentRight(host); break;
    case Defs::ibParametrs: block = createBlockParam(host); break;
    // Unlike the left side, any other button returns at once and no chart is laid out again.
    default: return;
    }
    // The built block goes on unchecked; cmd_insertBlockRight checks it and releases it if it is
    // refused.
    cmd_insertBlockRight(block, dot);
}

namespace {

// The cut of a side run: from the dot's icon out to the selected icon.
TBlock sideCut(ZDot* dot, Defs::TypeBlock type)
{
    // The run starts at the dot's icon and ends at the icon selected in that icon's own
    // repository, which may differ from the current one.
    Z_Object* owner = dot ? dot->master() : nullptr;
    GXChart* chart = owner ? owner->masterChart() : nullptr;
    GXRep* rep = chart ? chart->rep() : nullptr;
    Z_Object* selected = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    return {type, owner, selected};
}

} // namespace

void MainWindow::deleteBlockLeft(ZDot* dot)
{
    cmd_deleteBlockLeft(sideCut(dot, Defs::tbLeft));
}

void MainWindow::deleteBlockRight(ZDot* dot)
{
    cmd_deleteBlockRight(sideCut(dot, Defs::tbRight));
}

void MainWindow::cmd_insertBlockLeft(TBlock block, ZDot* dot)
{
    // While a command runs, the built block is handed to BlockBuilders::releaseBlock because no
    // command takes it.
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    Z_Object* host = dot ? dot->master() : nullptr;
    // The block must be a left block, a new unlinked run, and the dot's icon must be able to host
    // it; a refused block is released too.
    if (block.type != Defs::tbLeft || !isNewSideRun(block, true) || !isSideHost(host, true)) {
        report(QStringLiteral("MainWindow::cmd_insertBlockLeft"), QStringLiteral("WRONG type of block"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* command = new CmdInsertBlockLeft(this, host, block);
    command->setText(tr("Insert block left"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_insertBlockRight(TBlock block, ZDot* dot)
{
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    Z_Object* host = dot ? dot->master() : nullptr;
    // Same checks as the left side, for the right.
    if (block.type != Defs::tbRight || !isNewSideRun(block, false) || !isSideHost(host, false)) {
        report(QStringLiteral("MainWindow::cmd_insertBlockRight"), QStringLiteral("WRONG type of right"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* command = new CmdInsertBlockRight(this, host, block);
    command->setText(tr("Insert block right"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockLeft(TBlock block)
{
    // Nothing was built for a cut, so there is nothing to release when a command is running.
    if (CmdBase::isRunning())
        return;
    // Only a left run still linked into its chain can be cut.
    if (block.type != Defs::tbLeft || !isLinkedSideRun(block, true)) {
        report(QStringLiteral("MainWindow::cmd_deleteBlockLeft"), QStringLiteral("WRONG type of block"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockLeft(this, block);
    command->setText(tr("Delete block left"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockRight(TBlock block)
{
    if (CmdBase::isRunning())
        return;
    // Only a right run still linked into its chain can be cut.
    if (block.type != Defs::tbRight || !isLinkedSideRun(block, false)) {
        report(QStringLiteral("MainWindow::cmd_deleteBlockRight"), QStringLiteral("WRONG type of block"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockRight(this, block);
    command->setText(tr("Delete block right"));
    CmdBase::push(undoStack, command);
}
