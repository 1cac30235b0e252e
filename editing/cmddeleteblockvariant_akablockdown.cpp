#include "editing/cmddeleteblockvariant_akablockdown.h"

#include "editing/chainops.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

namespace {

bool hasSideNeighbour(Z_VLine* line)
{
    return line->leftVLine() || line->rightVLine();
}

bool hasDownNeighbour(Z_VLine* line)
{
    return line->downLeftVLine() || line->downRightVLine();
}

// The emitter of the switch whose case hangs below top: top itself for the
// first case, else the emitter the case's column hangs from.
Z_ObjectVertical* emitterBelow(Z_ObjectVertical* top)
{
    if (top->id() == Defs::idChoiceEmitter)
        return top;
    Z_VLine* line = top->vLine();
    return line ? line->aboveObjV() : nullptr;
}

} // namespace

Z_VLine* CmdDeleteBlockVariant_akaBlockDown::columnThatGoes(Z_ObjectVertical* first, Z_ObjectVertical* last)
{
    Z_ObjectVertical* top = first ? first->aboveObjV() : nullptr;
    Z_ObjectVertical* bottom = last ? last->belowObjV() : nullptr;
    Z_ObjectVertical* emitter = top ? emitterBelow(top) : nullptr;
    if (!bottom || !emitter || emitter->id() != Defs::idChoiceEmitter)
        return nullptr;
    // Only a column of this switch goes: one that hangs from its emitter.
    // A line the case stands on may be a column of another switch or a
    // process line, with neighbours of its own.
    auto ownColumn = [emitter](Z_VLine* line) { return line && line->aboveObjV() == emitter; };
    if (bottom->id() == Defs::idLCollector) {
        // The case ends at the collector of the column to its right, whose
        // case takes its place: that column leads into the collector and
        // ends at its foot.
        auto* pulled = qobject_cast<Z_VLine*>(bottom->rightline.data());
        if (!ownColumn(pulled) || pulled->belowObjV() != bottom)
            return nullptr;
        Z_ObjectVertical* foot = pulled->lastObjV();
        if (!foot || foot->id() != Defs::idVTerminator || !pulled->firstObjV()
            || pulled->firstObjV()->belowObjV() == foot)
            return nullptr;
        return hasSideNeighbour(pulled) || hasDownNeighbour(pulled) ? pulled : nullptr;
    }
    // A side case that runs to its column's foot takes the column with it.
    // The first case runs to the foot of the line the switch stands on only
    // when no column of the switch leads back into that line: there is no
    // column to pull into its place, and the case stays.
    Z_VLine* own = bottom->vLine();
    if (!ownColumn(own) || top->vLine() != own)
        return nullptr;
    return hasDownNeighbour(own) || hasSideNeighbour(own) ? own : nullptr;
}

CmdDeleteBlockVariant_akaBlockDown::CmdDeleteBlockVariant_akaBlockDown(CommandShell* shell, TBlock block,
                                                                       QUndoCommand* parent)
    : CmdBase(shell, parent),
      first(qobject_cast<Z_ObjectVertical*>(block.first)),
      last(qobject_cast<Z_ObjectVertical*>(block.last)),
      block(block)
{
    caseLine = columnThatGoes(first, last);
    if (!caseLine)
        return;
    top = first->aboveObjV();
    bottom = last->belowObjV();
    emitter = emitterBelow(top);
    pull = bottom->id() == Defs::idLCollector;

    caseLeft = caseLine->leftVLine();
    caseRight = caseLine->rightVLine();
    caseDownLeft = caseLine->downLeftVLine();
    caseDownRight = caseLine->downRightVLine();
    if (!hasDownNeighbour(caseLine) && hasSideNeighbour(caseLine)) {
        collector = caseLine->belowObjV();
        collectorLine = collector ? collector->vLine() : nullptr;
        if (collector && pull) {
            bottom = collector->belowObjV();
        } else if (collector) {
            collectorAbove = collector->aboveObjV();
            collectorBelow = collector->belowObjV();
        }
    }
    if (pull) {
        pulledHead = caseLine->firstObjV();
        pulledFoot = caseLine->lastObjV();
        pulledFirst = pulledHead ? pulledHead->belowObjV() : nullptr;
        pulledLast = pulledFoot ? pulledFoot->aboveObjV() : nullptr;
    }
}

CmdDeleteBlockVariant_akaBlockDown::~CmdDeleteBlockVariant_akaBlockDown()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteBlockVariant_akaBlockDown::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    if (restored || !everDone)
        return owned;
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(first, last))
        owned.append(icon);
    // The column and its collector left the chart with the case.
    if (caseLine)
        owned.append(caseLine.data());
    if (collector)
        owned.append(collector.data());
    return owned;
}

void CmdDeleteBlockVariant_akaBlockDown::putRunOn(const QList<Z_ObjectVertical*>& run, Z_VLine* line)
{
    for (Z_ObjectVertical* icon : run) {
        ChainOps::putOnLine(icon, line);
        icon->setMasterChart(line->masterChart());
    }
}

void CmdDeleteBlockVariant_akaBlockDown::link(Z_ObjectVertical* above, Z_ObjectVertical* below)
{
    if (above)
        above->setBelowObjV(below);
    if (below)
        below->setAboveObjV(above);
}

void CmdDeleteBlockVariant_akaBlockDown::redoCommand()
{
    if (!caseLine || !emitter || !top || !first || !last
        || (pull && (!pulledHead || !pulledFoot || !pulledFirst || !pulledLast))) {
        report(QStringLiteral("CmdDeleteBlockVariant_akaBlockDown::redo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = emitter->masterChart();
    hideDots(chart);
    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);
    restored = false;
    everDone = true;

    const QList<Z_ObjectVertical*> removed = ChainOps::chainFrom(first, last);
    for (Z_ObjectVertical* icon : removed)
        ChainOps::takeOut(icon);

    if (pull) {
        const QList<Z_ObjectVertical*> pulled = ChainOps::chainFrom(pulledFirst, pulledLast);
        link(top, pulledFirst);
        link(pulledLast, bottom);
        link(pulledHead, pulledFoot);
        putRunOn(pulled, top->vLine());
    }

    if (caseLeft)
        caseLeft->setRightVLine(caseRight);
    else
        emitter->rightline = caseRight.data();
    if (caseRight)
        caseRight->setLeftVLine(caseLeft);
    if (caseDownLeft)
        caseDownLeft->setDownRightVLine(caseDownRight);
    else if (Z_ObjectVertical* into = caseLine->belowObjV())
        into->rightline = caseDownRight.data();
    if (caseDownRight)
        caseDownRight->setDownLeftVLine(caseDownLeft);

    ChainOps::takeOut(caseLine);
    if (collector) {
        ChainOps::takeOut(collector);
        if (!pull)
            link(collectorAbove, collectorBelow);
    }

    forgetRemoved(chart);
    refresh(chart);
    if (Grabber* grabber = grabberOf(chart)) {
        Z_ObjectVertical* header = emitter->aboveObjV();
        grabber->attachZObject(header, true);
        grabber->setPrevZObject(header);
    }
}

void CmdDeleteBlockVariant_akaBlockDown::undoCommand()
{
    if (!caseLine || !emitter || !top || !first || !last
        || (pull && (!pulledHead || !pulledFoot || !pulledFirst || !pulledLast))) {
        report(QStringLiteral("CmdDeleteBlockVariant_akaBlockDown::undo"), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = emitter->masterChart();
    restored = true;
    hideDots(chart);
    if (Grabber* grabber = grabberOf(chart))
        grabber->detachZObject(false);

    // The pulled case's run is read before its first icon is linked back.
    const QList<Z_ObjectVertical*> pulled =
        pull ? ChainOps::chainFrom(pulledFirst, pulledLast) : QList<Z_ObjectVertical*>();
    putRunOn(ChainOps::chainFrom(first, last), top->vLine());
    link(top, first);

    if (collector) {
        if (pull) {
            link(last, collector);
            link(collector, bottom);
        } else {
            link(collectorAbove, collector);
            link(collector, collectorBelow);
        }
        ChainOps::putOnLine(collector, collectorLine);
        collector->setMasterChart(chart);
    } else {
        link(last, bottom);
    }

    if (caseLeft)
        caseLeft->setRightVLine(caseLine);
    else
        emitter->rightline = caseLine.data();
    caseLine->setLeftVLine(caseLeft);
    if (caseRight)
        caseRight->setLeftVLine(caseLine);
    caseLine->setRightVLine(caseRight);
    if (caseDownLeft)
        caseDownLeft->setDownRightVLine(caseLine);
    else if (Z_ObjectVertical* into = caseLine->belowObjV())
        into->rightline = caseLine.data();
    caseLine->setDownLeftVLine(caseDownLeft);
    if (caseDownRight)
        caseDownRight->setDownLeftVLine(caseLine);
    caseLine->setDownRightVLine(caseDownRight);

    if (pull) {
        link(pulledHead, pulledFirst);
        link(pulledLast, pulledFoot);
        putRunOn(pulled, caseLine);
    }
    ChainOps::putInto(caseLine, emitter);

    if (Grabber* grabber = grabberOf(chart)) {
        grabber->attachZObject(first, true);
        grabber->setPrevZObject(first);
    }
    refresh(chart);
}
