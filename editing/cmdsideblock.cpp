/*
 * Side icons are linked by an outward link that any icon carries on each side and an inward link
 * that only side icons of that side carry. The SideChain helpers read and write those links, and
 * run() checks that a block is a proper chain. CmdInsertSideBlock splices a run between a host and
 * its old outward icon. CmdDeleteSideBlock splices a run out and links its inner neighbour
 * straight to its outer one. Both record the neighbours once, when they are made, and reuse them
 * on every redo and undo.
 */
#include "editing/cmdsideblock.h"

#include "editing/chainops.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectleft.h"
#include "model/z_objectright.h"

#include <QSet>

namespace SideChain {

Z_Object* outward(const Z_Object* icon, bool left)
{
    if (!icon)
        return nullptr;
    // Outward is read the same way on a vertical icon and on a side icon, so a host of either kind
    // works here.
    return left ? icon->leftObjL() : icon->rightObjR();
}

void setOutward(Z_Object* icon, Z_Object* next, bool left)
{
    if (!icon)
        return;
    if (left)
        icon->setLeftObjL(next);
    else
        icon->setRightObjR(next);
}

// Only a side icon of the asked side has an inward link: for a vertical icon or an icon of the
// other side the cast fails and null comes back.
Z_Object* inward(const Z_Object* sideIcon, bool left)
{
    if (left) {
        const auto* icon = qobject_cast<const Z_ObjectLeft*>(sideIcon);
        return icon ? icon->rightObj() : nullptr;
    }
    const auto* icon = qobject_cast<const Z_ObjectRight*>(sideIcon);
    return icon ? icon->leftObj() : nullptr;
}

void setInward(Z_Object* sideIcon, Z_Object* host, bool left)
{
    if (left) {
        if (auto* icon = qobject_cast<Z_ObjectLeft*>(sideIcon))
            icon->setRightObj(host);
    } else if (auto* icon = qobject_cast<Z_ObjectRight*>(sideIcon)) {
        icon->setLeftObj(host);
    }
}

bool isSideIcon(const ZPrimaObject* element, bool left)
{
    return left ? qobject_cast<const Z_ObjectLeft*>(element) != nullptr
                : qobject_cast<const Z_ObjectRight*>(element) != nullptr;
}

QList<Z_Object*> run(Z_Object* first, Z_Object* last, bool left)
{
    QList<Z_Object*> icons;
    QSet<Z_Object*> seen;
    // The seen set ends a cycle of outward links, and a cycle that never meets last returns empty.
    // Example: first A, links A to B and B back to A, last C: the walk visits A and B, finds A
    // seen, and returns {}.
    for (Z_Object* icon = first; icon && !seen.contains(icon); icon = outward(icon, left)) {
        if (!isSideIcon(icon, left))
            return {};
        seen.insert(icon);
        icons.append(icon);
        if (icon == last)
            return icons;
    }
    return {};
}

} // namespace SideChain

namespace {

// Hangs every icon of the run after the first under the icon inward of it.
void hangRun(const QList<Z_Object*>& icons)
{
    // The loop starts at 1 because the first icon is hung under the host by the caller. For {A, B,
    // C}, B goes into A and C into B.
    for (int i = 1; i < icons.size(); ++i)
        ChainOps::putInto(icons.at(i), icons.at(i - 1));
}

} // namespace

CmdInsertSideBlock::CmdInsertSideBlock(CommandShell* shell, bool left, Z_Object* host, TBlock block)
    : CmdBase(shell),
      left(left),
      host(host),
      oldOuter(SideChain::outward(host, left)),
      first(qobject_cast<Z_Object*>(block.first)),
      last(qobject_cast<Z_Object*>(block.last)),
      block(block)
{
}

CmdInsertSideBlock::~CmdInsertSideBlock()
{
    releaseOwned();
}

// While the run is in the chart the chart holds it, so the command answers for it only after an
// undo.
QList<ZPrimaObject*> CmdInsertSideBlock::ownedElements() const
{
    // The rest of the run hangs under the first icon and goes with it.
    if (undone && first)
        return {first.data()};
    return {};
}

void CmdInsertSideBlock::redoCommand()
{
    const QList<Z_Object*> icons = SideChain::run(first, last, left);
    // The run is checked again on every redo; a lost icon or a broken chain reports and changes
    // nothing, and undone keeps its value.
    if (!host || icons.isEmpty()) {
        report(QStringLiteral("CmdInsertSideBlock::redo"), QStringLiteral("LOST element"));
        return;
    }
    undone = false;
    SideChain::setOutward(host, first, left);
    SideChain::setInward(first, host, left);
    SideChain::setOutward(last, oldOuter, left);
    if (oldOuter)
        SideChain::setInward(oldOuter, last, left);
    // The run goes under the host first and the old outer chain goes under last afterwards, so
    // icons further out now hang below the block.
    ChainOps::putInto(first, host);
    hangRun(icons);
    if (oldOuter)
        ChainOps::putInto(oldOuter, last);

    GXChart* chart = host->masterChart();
    hideDots(chart);
    Grabber* grabber = grabberOf(chart);
    if (grabber) {
        // The push's own redo leaves the selection to its caller.
        if (firstRedo)
            grabber->detachZObject(false);
        else
            grabber->attachZObject(first, true);
        grabber->setPrevZObject(first);
    }
    firstRedo = false;
    refresh(chart);
}

void CmdInsertSideBlock::undoCommand()
{
    if (!host || !first) {
        report(QStringLiteral("CmdInsertSideBlock::undo"), QStringLiteral("LOST element"));
        return;
    }
    undone = true;
    // The host is relinked straight to the recorded outer icon, which moves back under the host
    // before the run leaves the chart.
    SideChain::setOutward(host, oldOuter, left);
    if (oldOuter) {
        SideChain::setInward(oldOuter, host, left);
        ChainOps::putInto(oldOuter, host);
    }
    // The run keeps its own links; the next redo sets them again.
    ChainOps::takeOut(first);

    GXChart* chart = host->masterChart();
    hideDots(chart);
    forgetRemoved(chart);
    select(chart, host);
    refresh(chart);
}

CmdDeleteSideBlock::CmdDeleteSideBlock(CommandShell* shell, bool left, TBlock block)
    : CmdBase(shell),
      left(left),
      first(qobject_cast<Z_Object*>(block.first)),
      last(qobject_cast<Z_Object*>(block.last)),
      block(block)
{
    // For a first that is not a side icon of this side, inner stays null, and every redo and undo
    // only reports.
    inner = SideChain::inward(first, left);
    // Whatever hangs beyond the run stays in the chart.
    outer = SideChain::outward(last, left);
    hideDots(first ? first->masterChart() : nullptr);
}

CmdDeleteSideBlock::~CmdDeleteSideBlock()
{
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteSideBlock::ownedElements() const
{
    // Before the first redo, and after an undo, first still has a parent item, so nothing is
    // owned.
    if (!restored && first && !first->parentItem())
        return {first.data()};
    return {};
}

void CmdDeleteSideBlock::redoCommand()
{
    if (!inner || !first || !last) {
        report(QStringLiteral("CmdDeleteSideBlock::redo"), QStringLiteral("LOST element"));
        return;
    }
    restored = false;
    SideChain::setOutward(inner, outer, left);
    if (outer) {
        SideChain::setInward(outer, inner, left);
        ChainOps::putInto(outer, inner);
    }
    // The rest of the run hangs under the first icon and goes with it.
    ChainOps::takeOut(first);

    GXChart* chart = inner->masterChart();
    hideDots(chart);
    forgetRemoved(chart);
    Grabber* grabber = grabberOf(chart);
    // The selection is dropped before the refresh and moved to inner only after it.
    if (grabber)
        grabber->detachZObject(false);
    refresh(chart);
    if (grabber) {
        grabber->setPrevZObject(inner);
        grabber->attachZObject(inner, true);
    }
}

void CmdDeleteSideBlock::undoCommand()
{
    if (!inner || !first || !last) {
        report(QStringLiteral("CmdDeleteSideBlock::undo"), QStringLiteral("LOST element"));
        return;
    }
    restored = true;
    GXChart* chart = inner->masterChart();
    hideDots(chart);
    Grabber* grabber = grabberOf(chart);
    if (grabber)
        grabber->detachZObject(false);
    // Undo rebuilds the links in the order insertion uses: first under inner, then the outer icons
    // under last.
    SideChain::setInward(first, inner, left);
    SideChain::setOutward(inner, first, left);
    ChainOps::putInto(first, inner);
    SideChain::setOutward(last, outer, left);
    if (outer) {
        SideChain::setInward(outer, last, left);
        ChainOps::putInto(outer, last);
    }
    refresh(chart);
    if (grabber) {
        grabber->setPrevZObject(first);
        grabber->attachZObject(first, true);
    }
}
