/*
 * Adds a case column to a switch and takes it out again. The constructor reads the pressed dot
 * once and keeps every neighbour the column and its collector will touch: the emitter, the columns
 * left and right, the anchor the collector goes below and what stood below that anchor. Redo links
 * the column between its neighbours and splices the collector under the anchor. Undo clears the
 * new pieces' links, joins the old neighbours back and takes both pieces out, after which the
 * command owns them.
 */
#include "editing/cmdinsertblockvariant.h"

#include "editing/chainops.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QSet>

namespace {

// The last icon of the case that starts at caseIcon: the icon above the
// first of the switch's own collectors or above the column's end node. A
// case that runs on to the end of its line (the first case of a switch loop)
// ends at its case icon.
Z_ObjectVertical* lastOfCase(Z_ObjectVertical* caseIcon, Z_ObjectVertical* emitter)
{
    QSet<Z_ObjectVertical*> seen;
    for (Z_ObjectVertical* at = caseIcon; at && !seen.contains(at); at = at->belowObjV()) {
        seen.insert(at);
        Z_ObjectVertical* below = at->belowObjV();
        if (!below)
            break;
        if (below->id() == Defs::idVTerminator || below->id() == Defs::idDownCollector)
            return at;
        // Only a left collector whose right line hangs from this same emitter ends the case;
        // collectors of branches inside the case are walked past. For example, with case icon A,
        // then B, then such a collector C, the walk returns B, so the new collector goes between B
        // and C.
        auto* closed = qobject_cast<Z_VLine*>(below->rightline.data());
        if (below->id() == Defs::idLCollector && closed && closed->aboveObjV() == emitter)
            return at;
    }
    return caseIcon;
}

} // namespace

CmdInsertBlockVariant::CmdInsertBlockVariant(CommandShell* shell, ZDot* dot, TBlock block,
                                             QUndoCommand* parent)
    : CmdBase(shell, parent),
      column(qobject_cast<Z_VLine*>(block.first)),
      collector(qobject_cast<Z_ObjectVertical*>(block.last)),
      block(block)
{
    // At the emitter's dot there is no left column, the old leftmost column becomes the right
    // neighbour and the anchor is the icon below the emitter. At a column's dot that column is the
    // left neighbour, its current right neighbour moves one place out, and the anchor is the icon
    // below the column's first icon.
    auto* master = qobject_cast<Z_ObjectVertical*>(dot ? dot->master() : nullptr);
    if (master && master->id() == Defs::idChoiceEmitter) {
        emitter = master;
        rightColumn = qobject_cast<Z_VLine*>(master->rightline.data());
        anchor = master->belowObjV();
    } else if (Z_VLine* line = master ? master->vLine() : nullptr) {
        leftColumn = line;
        rightColumn = line->rightVLine();
        Z_ObjectVertical* hang = line->aboveObjV();
        if (hang && hang->id() == Defs::idChoiceEmitter)
            emitter = hang;
        anchor = line->firstObjV() ? line->firstObjV()->belowObjV() : nullptr;
    }
    // The new column joins below the whole case on its left: were its
    // collector put between that case's icons, the new route would run on
    // through the rest of them.
    if (anchor && emitter)
        anchor = lastOfCase(anchor, emitter);
    // Taken once here, so every redo splices into the same gap and every undo closes it again.
    if (anchor)
        anchorOldBelow = anchor->belowObjV();
}

CmdInsertBlockVariant::~CmdInsertBlockVariant()
{
    releaseOwned();
}

// Done, both pieces are in the chart and nothing is listed; undone, the column and collector are
// out of it and listed for the destructor's releaseOwned.
QList<ZPrimaObject*> CmdInsertBlockVariant::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    if (!undone)
        return owned;
    if (column)
        owned.append(column.data());
    if (collector)
        owned.append(collector.data());
    return owned;
}

Z_ObjectVertical* CmdInsertBlockVariant::newCase() const
{
    Z_ObjectVertical* head = column ? column->firstObjV() : nullptr;
    return head ? head->belowObjV() : nullptr;
}

void CmdInsertBlockVariant::redoCommand()
{
    // A QPointer goes null when its object is deleted, so a lost piece leaves the chart untouched.
    if (!emitter || !anchor || !column || !collector) {
        report(QStringLiteral("CmdInsertBlockVariant::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = emitter->masterChart();
    undone = false;

    ChainOps::putInto(column, emitter);
    column->setAboveObjV(emitter);
    ChainOps::putOnLine(collector, anchor->vLine());

    // Without a left column, the emitter's right line is the slot that holds the leftmost column.
    if (leftColumn) {
        leftColumn->setRightVLine(column);
        column->setLeftVLine(leftColumn);
    } else {
        emitter->rightline = column.data();
        column->setLeftVLine(nullptr);
    }
    if (rightColumn) {
        rightColumn->setLeftVLine(column);
        column->setRightVLine(rightColumn);
    } else {
        column->setRightVLine(nullptr);
    }

    anchor->setBelowObjV(collector);
    collector->setAboveObjV(anchor);
    collector->setBelowObjV(anchorOldBelow);
    if (anchorOldBelow)
        anchorOldBelow->setAboveObjV(collector);

    hideDots(chart);
    if (Grabber* grabber = grabberOf(chart)) {
        // The push leaves the selection to its caller, as every insertion does.
        if (firstRedo)
            grabber->detachZObject(false);
        else
            grabber->attachZObject(newCase(), true);
        grabber->setPrevZObject(newCase());
    }
    firstRedo = false;
    refresh(chart);
}

void CmdInsertBlockVariant::undoCommand()
{
    if (!emitter || !anchor || !column || !collector) {
        report(QStringLiteral("CmdInsertBlockVariant::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = emitter->masterChart();
    undone = true;

    // The new pieces drop their links first. Then the left neighbour, or the emitter's right line,
    // points past the column to rightColumn, and rightColumn points back to leftColumn; either may
    // be null.
    column->setAboveObjV(nullptr);
    column->setLeftVLine(nullptr);
    column->setRightVLine(nullptr);
    collector->setVLine(nullptr);
    collector->setAboveObjV(nullptr);
    collector->setBelowObjV(nullptr);
    if (leftColumn)
        leftColumn->setRightVLine(rightColumn);
    else
        emitter->rightline = rightColumn.data();
    if (rightColumn)
        rightColumn->setLeftVLine(leftColumn);

    anchor->setBelowObjV(anchorOldBelow);
    if (anchorOldBelow)
        anchorOldBelow->setAboveObjV(anchor);
    ChainOps::takeOut(column);
    ChainOps::takeOut(collector);

    hideDots(chart);
    forgetRemoved(chart);
    if (Grabber* grabber = grabberOf(chart)) {
        Z_ObjectVertical* header = emitter->aboveObjV();
        grabber->attachZObject(header, true);
        grabber->setPrevZObject(header);
    }
    refresh(chart);
}
