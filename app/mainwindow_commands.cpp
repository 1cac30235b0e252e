// The editing core's cmd_* slots: each checks its block, builds one undo
// command, gives it its text and pushes it.
#include "app/mainwindow.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "editing/cmddeleteblockdown.h"
#include "editing/cmddeleteblocklinepp.h"
#include "editing/cmddeleteblockvariant_akablockdown.h"
#include "editing/cmdinsertblockdown.h"
#include "editing/cmdinsertblockvariant.h"
#include "editing/cmdinsertblockvlineparaproccess.h"
#include "editing/cmdparaoneline.h"
#include "editing/wholerun.h"
#include "model/z_vline.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/zdot.h"

#include <QUndoStack>

namespace {

// The two texts reported by the checks below: one when the block itself is malformed, one when the
// dot it targets cannot take it.
const QString wrongBlock = QStringLiteral("WRONG type of block");
const QString wrongObject = QStringLiteral("WRONG kind of object");

// A run on one line from first down to last.
bool isRun(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    // The walk from first must end exactly at last; if it stops short or comes up empty, the pair
    // is not a run.
    const QList<Z_ObjectVertical*> run = ChainOps::chainFrom(first, last);
    return !run.isEmpty() && run.last() == last;
}

// The dot's icon when it stands on a line.
Z_ObjectVertical* verticalOwner(ZDot* dot)
{
    Z_Object* owner = dot ? dot->master() : nullptr;
    // Only an owner whose kindObject() is 1, that casts to Z_ObjectVertical and that stands on a
    // line counts; a null dot, a dot without master or any other owner gives nullptr.
    if (!owner || owner->kindObject() != 1)
        return nullptr;
    auto* vertical = qobject_cast<Z_ObjectVertical*>(owner);
    return vertical && vertical->vLine() ? vertical : nullptr;
}

} // namespace

void MainWindow::refreshCurRepCharts()
{
    // Without a current repository nothing is hidden.
    if (GXRep* rep = curRep())
        rep->hideChartDots();
}

void MainWindow::cmd_insertBlockDown(TBlock block, ZDot* dot)
{
    const QString title = QStringLiteral("MainWindow::cmd_insertBlockDown");
    // A push now would destroy the command whose redo or undo is running.
    if (CmdBase::isRunning()) {
        // The builders made this block before the call, and no command will take it, so every path
        // that does not push hands it back to BlockBuilders::releaseBlock.
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
    // A new run hangs from nothing yet and ends with nothing below.
    if (block.type != Defs::tbBlock || !first || !last || first->aboveObjV() || last->belowObjV()
        || !isRun(first, last)) {
        report(title, wrongBlock, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    // The dot must belong to a vertical icon on a line; that icon becomes the one directly above
    // the new run.
    Z_ObjectVertical* above = verticalOwner(dot);
    if (!above) {
        report(title, wrongObject, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    // The command receives the icon above and whatever follows it now, so the run is placed
    // between the two.
    auto* command = new CmdInsertBlockDown(this, above, above->belowObjV(),
                                           {Defs::tbBlock, first, last}, nullptr);
    command->setText(tr("Insert block down"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockDown(TBlock block, ZDot* dot)
{
    const QString title = QStringLiteral("MainWindow::cmd_deleteBlockDown");
    // Deletions get an existing block, not a freshly built one, so a refusal here has nothing to
    // release.
    if (CmdBase::isRunning())
        return;
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
    // Only a whole construct below some icon of its line can go: a part of
    // one would leave links to what went.
    if (block.type != Defs::tbBlock || !isWholeRun(first, last)) {
        report(title, wrongBlock, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    // The dot is checked only for standing below a vertical icon on a line; it is not passed to
    // the command.
    if (!verticalOwner(dot)) {
        report(title, wrongObject, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockDown(this, {Defs::tbBlock, first, last}, nullptr);
    command->setText(tr("Delete block down"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_insertVariant(TBlock block, ZDot* dot)
{
    const QString title = QStringLiteral("MainWindow::cmd_insertVariant");
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    // A new column hangs from nothing yet and leads into its own collector.
    auto* column = qobject_cast<Z_VLine*>(block.first);
    auto* collector = qobject_cast<Z_ObjectVertical*>(block.last);
    // A variant block pairs a column line, taken from first, with the collector that must follow
    // it directly and must not sit on any line yet.
    if (block.type != Defs::tbVariant || !column || column->aboveObjV() || !collector
        || column->belowObjV() != collector || collector->vLine()) {
        report(title, wrongBlock, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* command = new CmdInsertBlockVariant(this, dot, {Defs::tbVariant, column, collector}, nullptr);
    // A null emitterOf() means the dot offers no icon for the column to hang from; the command is
    // then deleted unpushed and the block released.
    if (!command->emitterOf()) {
        delete command;
        report(title, wrongObject, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    command->setText(tr("Insert vertical variant"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockVariant_akaBlockDown(TBlock block, ZDot* dot)
{
    // The case is given by the block alone; the dot plays no part.
    Q_UNUSED(dot)
    const QString title = QStringLiteral("MainWindow::cmd_deleteBlockVariant_akaBlockDown");
    if (CmdBase::isRunning())
        return;
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
    // A case holding part of a construct that starts or ends outside it
    // would leave links to what went.
    if (block.type != Defs::tbBlock || !isWholeCase(first, last)) {
        report(title, wrongBlock, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    auto* command = new CmdDeleteBlockVariant_akaBlockDown(this, {Defs::tbBlock, first, last}, nullptr);
    // A case without a column beside it is never cut; nothing is pushed.
    if (!command->caseColumn()) {
        delete command;
        return;
    }
    command->setText(tr("Delete block variant"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_insertVLineParaProccess(TBlock block, ZDot* dot)
{
    const QString title = QStringLiteral("MainWindow::cmd_insertVLineParaProccess");
    if (CmdBase::isRunning()) {
        BlockBuilders::releaseBlock(block);
        return;
    }
    // A new process line hangs from nothing yet.
    auto* line = qobject_cast<Z_VLine*>(block.first);
    // Besides hanging from nothing, the line must have no graphics parent yet, so it is not
    // already part of a chart.
    if (block.type != Defs::tbLinePP || !line || line->aboveObjV() || line->parentItem()) {
        report(title, wrongBlock, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    auto* command = new CmdInsertBlockVLineParaProccess(this, dot, {Defs::tbLinePP, line, nullptr}, nullptr);
    if (!command->emitterOf()) {
        delete command;
        report(title, wrongObject, ReportKind::Information, QMessageBox::Ok, QMessageBox::NoButton, this);
        BlockBuilders::releaseBlock(block);
        return;
    }
    command->setText(tr("Insert vertical parallel proccess"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteBlockLinePP(TBlock block)
{
    const QString title = QStringLiteral("MainWindow::cmd_deleteBlockLinePP");
    if (CmdBase::isRunning())
        return;
    auto* line = qobject_cast<Z_VLine*>(block.first);
    if (block.type != Defs::tbLinePP || !line) {
        report(title, QStringLiteral("WRONG type of block linePP"), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, this);
        return;
    }
    // A line goes only when it has a neighbour on its own level, left or right, and one below,
    // down-left or down-right. Example: a line with a left neighbour but no down neighbour is
    // refused without a report.
    const bool hasNeighbours = (line->leftVLine() || line->rightVLine())
        && (line->downLeftVLine() || line->downRightVLine());
    // The command is built before the check so that emitterOf() can be asked; either failure
    // deletes it unpushed and silently.
    auto* command = new CmdDeleteBlockLinePP(this, {Defs::tbLinePP, line, nullptr}, nullptr);
    if (!hasNeighbours || !command->emitterOf()) {
        delete command;
        return;
    }
    command->setText(tr("Delete line PP"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_ParaOneLine(GXChart* chart)
{
    if (!chart)
        return;
    // A non-null chart is the only check: the command is always pushed for it.
    auto* command = new CmdParaOneLine(this, chart, nullptr);
    command->setText(tr("Change image ParaCollector"));
    CmdBase::push(undoStack, command);
}
