#include "editing/cmddeleteblockvariant_akablockdown.h"

#include "editing/chainops.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "view/grabber.h"

CmdDeleteBlockVariant_akaBlockDown::CmdDeleteBlockVariant_akaBlockDown(MainWindow* mainWindow, TBlock block,
                                                                       QUndoCommand* parent)
    : CmdBase(mainWindow, parent),
      first(qobject_cast<Z_ObjectVertical*>(block.first)),
      last(qobject_cast<Z_ObjectVertical*>(block.last)),
      block(block)
{
    top = first ? first->aboveObjV() : nullptr;
    bottom = last ? last->belowObjV() : nullptr;
    if (!top || !bottom)
        return;
    if (top->id() == Defs::idChoiceEmitter)
        emitter = top;
    else if (Z_VLine* line = top->vLine())
        emitter = line->aboveObjV();

    auto hasSideNeighbour = [](Z_VLine* line) { return line->leftVLine() || line->rightVLine(); };
    auto hasDownNeighbour = [](Z_VLine* line) { return line->downLeftVLine() || line->downRightVLine(); };
    if (bottom->id() == Defs::idLCollector) {
        // The case ends at the collector of the column to its right, whose
        // case takes its place.
        pull = true;
        auto* pulled = qobject_cast<Z_VLine*>(bottom->rightline.data());
        if (pulled && (hasSideNeighbour(pulled) || hasDownNeighbour(pulled)))
            caseLine = pulled;
    } else {
        Z_VLine* own = bottom->vLine();
        Z_VLine* topLine = top->vLine();
        if (own && (hasDownNeighbour(own) || own->leftVLine() || (topLine && topLine->rightVLine())))
            caseLine = own;
    }
    if (!caseLine)
        return;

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
