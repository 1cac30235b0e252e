/*
 * Takes a process line out of its parallel fork and puts it back. The constructor records the
 * fork's emitter, the collector and the line's four neighbours. Redo and undo rebuild the same
 * place from those links.
 */
#include "editing/cmddeleteblocklinepp.h"

#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

CmdDeleteBlockLinePP::CmdDeleteBlockLinePP(CommandShell* shell, TBlock block, QUndoCommand* parent)
    : CmdBase(shell, parent),
      block(block),
      line(qobject_cast<Z_VLine*>(block.first))
{
    if (!line)
        return;
    Z_ObjectVertical* hang = line->aboveObjV();
    // A line that does not hang from a fork emitter leaves links.emitter null, so redo and undo
    // only report.
    if (!hang || hang->id() != Defs::idParaEmitter)
        return;
    links.emitter = hang;
    links.collector = line->belowObjV();
    links.left = line->leftVLine();
    links.right = line->rightVLine();
    links.downLeft = line->downLeftVLine();
    links.downRight = line->downRightVLine();
}

CmdDeleteBlockLinePP::~CmdDeleteBlockLinePP()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteBlockLinePP::ownedElements() const
{
    // The line is claimed for deletion only while undone from neither side, meaning it is detached
    // from any scene and any parent item.
    if (!restored && line && !line->scene() && !line->parentItem())
        return {line.data()};
    return {};
}

void CmdDeleteBlockLinePP::redoCommand()
{
    if (!links.emitter || !line) {
        report(QStringLiteral("CmdDeleteBlockLinePP::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = links.emitter->masterChart();
    restored = false;
    // The place is rebuilt from the stored links on every call, not from the line's current state.
    ChainOps::unlinkProcessLine(line, links.place());
    hideDots(chart);
    forgetRemoved(chart);
    select(chart, links.emitter);
    refresh(chart);
}

void CmdDeleteBlockLinePP::undoCommand()
{
    if (!links.emitter || !line) {
        report(QStringLiteral("CmdDeleteBlockLinePP::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = links.emitter->masterChart();
    restored = true;
    ChainOps::linkProcessLine(line, links.place());
    hideDots(chart);
    // After undo the line's first icon is selected.
    select(chart, line->firstObjV());
    refresh(chart);
}
