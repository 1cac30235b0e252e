/*
 * Adds a process line to a fork of parallel processes and takes it out again. The constructor
 * fills a ProcessLineLinks with the fork, its collector and the line's four neighbours, two in the
 * top chain and two in the bottom one. Redo and undo both hand that same place to ChainOps, so
 * undo reverses exactly what redo linked.
 */
#include "editing/cmdinsertblockvlineparaproccess.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

CmdInsertBlockVLineParaProccess::CmdInsertBlockVLineParaProccess(CommandShell* shell, ZDot* dot, TBlock block,
                                                                 QUndoCommand* parent)
    : CmdBase(shell, parent),
      line(qobject_cast<Z_VLine*>(block.first)),
      block(block)
{
    auto* master = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    // At the fork's dot there is no left neighbour at the top; the old leftmost line is the right
    // neighbour at the top and the down-right neighbour at the bottom.
    if (master && master->id() == Defs::idParaEmitter) {
        auto* leftmost = qobject_cast<Z_VLine*>(master->rightline.data());
        if (!leftmost)
            return;
        links.emitter = master;
        links.right = leftmost;
        links.collector = leftmost->belowObjV();
        links.downLeft = leftmost->downLeftVLine();
        links.downRight = leftmost;
    } else if (Z_VLine* own = master ? master->vLine() : nullptr) {
        Z_ObjectVertical* hang = own->aboveObjV();
        // The dot of a line that hangs from no fork leaves the links empty, so redo and undo only
        // report.
        if (!hang || hang->id() != Defs::idParaEmitter)
            return;
        links.emitter = hang;
        links.left = own;
        links.right = own->rightVLine();
        links.collector = own->belowObjV();
        links.downLeft = own;
        links.downRight = own->downRightVLine();
    }
}

CmdInsertBlockVLineParaProccess::~CmdInsertBlockVLineParaProccess()
{
    releaseOwned();
}

// Only while undone does the command hold the line.
QList<ZPrimaObject*> CmdInsertBlockVLineParaProccess::ownedElements() const
{
    if (undone && line)
        return {line.data()};
    return {};
}

void CmdInsertBlockVLineParaProccess::redoCommand()
{
    if (!links.emitter || !line) {
        report(QStringLiteral("CmdInsertBlockVLineParaProccess::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = links.emitter->masterChart();
    undone = false;
    ChainOps::linkProcessLine(line, links.place());

    hideDots(chart);
    Z_ObjectVertical* head = line->firstObjV();
    if (Grabber* grabber = grabberOf(chart)) {
        // The push leaves the selection to its caller, as every insertion does.
        if (firstRedo)
            grabber->detachZObject(false);
        else
            grabber->attachZObject(head, true);
        grabber->setPrevZObject(head);
    }
    firstRedo = false;
    refresh(chart);
}

void CmdInsertBlockVLineParaProccess::undoCommand()
{
    if (!links.emitter || !line) {
        report(QStringLiteral("CmdInsertBlockVLineParaProccess::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = links.emitter->masterChart();
    undone = true;
    // After unlinking, the free line drops its own six links so that it points at nothing left in
    // the chart.
    ChainOps::unlinkProcessLine(line, links.place());
    line->setAboveObjV(nullptr);
    line->setBelowObjV(nullptr);
    line->setLeftVLine(nullptr);
    line->setRightVLine(nullptr);
    line->setDownLeftVLine(nullptr);
    line->setDownRightVLine(nullptr);

    hideDots(chart);
    forgetRemoved(chart);
    select(chart, links.emitter);
    refresh(chart);
}
