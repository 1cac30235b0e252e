// The silhouette slots: converting a chart and inserting branches, each one
// undo step.
#include "app/mainwindow.h"

#include "editing/blockbuilders.h"
#include "editing/cmdcreatesilhouette.h"
#include "editing/cmdinsertblockbranch.h"
#include "editing/cmdinsertblockbranchtoend.h"
#include "elements/z_silhouette.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QUndoStack>

void MainWindow::cmd_createSilhouette()
{
    const QString title = QStringLiteral("cmd_createSilhouette");
    // While a command runs the request is dropped without a report.
    if (CmdBase::isRunning())
        return;
    GXRep* rep = curRep();
    // The chart to convert is the chart of the icon selected in the current repository.
    Z_Object* selected = rep && rep->grabber() ? rep->grabber()->zObject() : nullptr;
    if (!selected) {
        report(title, QStringLiteral("NOT selected block"), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return;
    }
    GXChart* chart = selected->masterChart();
    Z_VLine* start = chart ? chart->startVLine() : nullptr;
    // The start line's last element must be an end, and not also its first, so a start line
    // holding only the end is refused.
    Z_ObjectVertical* last = start ? start->lastObjV() : nullptr;
    // A silhouette's start line ends with its first bottom node.
    if (!last || last->id() != Defs::idEnd || last == start->firstObjV()) {
        report(title, QStringLiteral("Can't create a silhouette."), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return;
    }
    // The head and foot parts are built from the start line before the command is made; the
    // command receives them together with the start line.
    const BlockBuilders::SilhouetteParts parts = BlockBuilders::createSilhouetteParts(start);
    auto* command = new CmdCreateSilhouette(this, start, parts.head, parts.foot, nullptr);
    command->setText(tr("Convert to silhouette"));
    CmdBase::push(undoStack, command);
    // The chart is laid out again after the push.
    chart->doRefresh(true);
}

void MainWindow::cmd_insertBranch(TBlock block, Z_SilhouetteUp* head)
{
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    // Only a branch block whose first element is a line, with a head to insert at, is accepted;
    // anything else is released.
    if (block.type != Defs::tbBranch || !qobject_cast<Z_VLine*>(block.first) || !head) {
        report(QStringLiteral("MainWindow::cmd_insertBranch"), QStringLiteral("WRONG type of block"),
               ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    // Right of the last branch a branch can only be put last.
    if (!head->sup_next) {
        // With no branch after the head, insertion goes to cmd_insertBranchToEnd, which runs its
        // own checks and releases a refused block.
        cmd_insertBranchToEnd(block, head);
        return;
    }
    auto* command = new CmdInsertBlockBranch(this, head, block, nullptr);
    command->setText(tr("Insert branch"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_insertBranchToEnd(TBlock block, Z_SilhouetteUp* head)
{
    const QString title = QStringLiteral("MainWindow::cmd_insertBranchToEnd");
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* branch = qobject_cast<Z_VLine*>(block.first);
    // The previous branch must end with a bottom node the new one can follow.
    Z_SilhouetteUp* previous = head ? head->sup_prev.data() : nullptr;
    Z_VLine* previousLine = previous ? previous->vLine() : nullptr;
    Z_ObjectVertical* previousFoot = previousLine ? previousLine->lastObjV() : nullptr;
    // The branch must fit CmdInsertBlockBranchToEnd, the head must stand on a line with something
    // above it, and the previous branch's line must end in a silhouette bottom node.
    const bool shapes = block.type == Defs::tbBranch && CmdInsertBlockBranchToEnd::fitsBranch(branch)
        && head && head->vLine() && head->vLine()->aboveObjV() && previousFoot
        && qobject_cast<Z_SilhouetteDown*>(previousFoot);
    if (!shapes) {
        report(title, QStringLiteral("WRONG type of block"), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    // A missing end below the head is reported separately as NO END, and the block is released.
    if (!CmdInsertBlockBranchToEnd::endBelow(head)) {
        report(title, QStringLiteral("NO END"), ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton,
               this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    // The command takes ownership of the block once pushed.
    auto* command = new CmdInsertBlockBranchToEnd(this, block, head, nullptr);
    command->setText(tr("Insert branch to end"));
    CmdBase::push(undoStack, command);
}
