/*
 * Removes the first branch of a silhouette, the run first..last that stands between the head above
 * it (mainHead) and the foot below it (firstFoot) on the start line. The constructor picks one of
 * two modes and stores every neighbour it needs. In the pulling mode, the next branch's
 * name..address run moves onto the start line, and that branch's head, foot and column are
 * unlinked from the sup_next/sdn_next chains. In the emptying mode, a new name above a new address
 * fills the gap. Undo reverses whichever mode was chosen. ownedElements reports whatever the
 * current state leaves outside the chart.
 */
#include "editing/cmddeleteblockbranchmain.h"

#include "editing/chainops.h"
#include "elements/z_connectors.h"
#include "elements/z_silhouette.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_vline.h"

#include <QSet>

namespace {

// The side exits of a branch's content, first..last, end in the foot: every
// line of an address inside it that does not stand on the branch's own line
// leads into the foot, and the first of the merge chain is its right line.
void reaimSideExits(Z_ObjectVertical* first, Z_ObjectVertical* last, Z_SilhouetteDown* foot, Z_VLine* line)
{
    // With no foot, or a foot outside any chart, nothing is re-aimed.
    GXChart* chart = foot ? foot->masterChart() : nullptr;
    if (!chart)
        return;
    const QList<ZPrimaObject*> items = GXChart::collectItems(first, last).items;
    // The right line is cleared first, so the foot keeps none when no address qualifies; if
    // several qualifying lines lack a left neighbour, the last one in the run wins.
    foot->rightline = nullptr;
    for (ZPrimaObject* item : items) {
        auto* address = qobject_cast<Z_Address*>(item);
        Z_VLine* own = address ? address->vLine() : nullptr;
        // Addresses with no line, and addresses on the branch's own line, are not side exits.
        if (!own || own == line)
            continue;
        own->setBelowObjV(foot);
        if (!own->leftVLine())
            foot->rightline = own;
    }
}

// The first icon of kind id at or below icon on its line.
Z_ObjectVertical* firstDown(Z_ObjectVertical* icon, int id)
{
    // The walk ends at a null below-link or at an icon already seen, so a cyclic chain still ends
    // and returns null.
    QSet<Z_ObjectVertical*> seen;
    for (; icon && !seen.contains(icon); icon = icon->belowObjV()) {
        seen.insert(icon);
        if (icon->id() == id)
            return icon;
    }
    return nullptr;
}

} // namespace

CmdDeleteBlockBranchMain_akaBlockDown::CmdDeleteBlockBranchMain_akaBlockDown(CommandShell* shell, TBlock block)
    : CmdBase(shell),
      first(qobject_cast<Z_ObjectVertical*>(block.first)),
      last(qobject_cast<Z_ObjectVertical*>(block.last))
{
    // mainHead is expected to be a Z_SilhouetteUp; isReady refuses to run otherwise.
    mainHead = first ? first->aboveObjV() : nullptr;
    firstFoot = last ? qobject_cast<Z_SilhouetteDown*>(last->belowObjV()) : nullptr;
    auto* head = qobject_cast<Z_SilhouetteUp*>(mainHead.data());
    Z_SilhouetteUp* next = head ? head->sup_next.data() : nullptr;
    Z_VLine* start = mainHead ? mainHead->vLine() : nullptr;
    // When the start line ends with an End, the next branch is never pulled up, even if it exists
    // and has a foot.
    const bool startEndsWithEnd = start && start->lastObjV() && start->lastObjV()->id() == Defs::idEnd;
    auto* foot = next ? qobject_cast<Z_SilhouetteDown*>(firstDown(next, Defs::idSilhouetteDown)) : nullptr;
    // A connector branch cannot take the first place; the last branch has no
    // foot to give: then the first branch is emptied instead.
    if (next && !startEndsWithEnd && next->id() != Defs::idConnectorUp && foot) {
        // These neighbours are kept so redo can bypass the next head and foot and undo can relink
        // them in the same places.
        nextHead = next;
        nextFoot = foot;
        headAfterNext = next->sup_next;
        footAfterNext = foot->sdn_next;
        nextName = next->belowObjV();
        nextAddress = foot->aboveObjV();
    } else if (start && mainHead) {
        GXChart* chart = mainHead->masterChart();
        // The fresh name and address are built on the start line and taken out at once, linked
        // only to each other, until a redo splices them in; until then ownedElements hands them to
        // releaseOwned.
        newName = new Z_NameBranch(start);
        newAddress = new Z_Address(start);
        for (Z_ObjectVertical* icon : {static_cast<Z_ObjectVertical*>(newName.data()),
                                       static_cast<Z_ObjectVertical*>(newAddress.data())}) {
            icon->setMasterChart(chart);
            ChainOps::takeOut(icon);
        }
        newName->setBelowObjV(newAddress);
        newAddress->setAboveObjV(newName);
    }
    hideDots(first ? first->masterChart() : nullptr);
}

CmdDeleteBlockBranchMain_akaBlockDown::~CmdDeleteBlockBranchMain_akaBlockDown()
{
    // releaseOwned disposes of whatever ownedElements lists for the current state.
    releaseOwned();
}

QList<ZPrimaObject*> CmdDeleteBlockBranchMain_akaBlockDown::ownedElements() const
{
    QList<ZPrimaObject*> owned;
    // Before the first redo, or after undo, only the fresh pair (if any) lies outside the chart;
    // the removed run is back in place.
    if (!inEffect) {
        if (newName)
            owned << newName.data() << newAddress.data();
        owned.removeAll(nullptr);
        return owned;
    }
    // In effect, the command holds the removed run and the next branch's column; the pulled
    // name..address run now stands on the start line and is not listed.
    for (Z_ObjectVertical* icon : ChainOps::chainFrom(first, last))
        owned.append(icon);
    if (nextHead && nextHead->vLine())
        owned.append(nextHead->vLine());
    return owned;
}

bool CmdDeleteBlockBranchMain_akaBlockDown::isReady() const
{
    Z_VLine* nextLine = nextHead ? nextHead->vLine() : nullptr;
    // Common parts must exist in both modes; emptying additionally needs the fresh pair, pulling
    // needs the next column, the run to move and the next foot.
    return qobject_cast<Z_SilhouetteUp*>(mainHead.data()) && mainHead->vLine() && first && last && firstFoot
           && (emptying() ? newName && newAddress : nextLine && nextName && nextAddress && nextFoot);
}

void CmdDeleteBlockBranchMain_akaBlockDown::redoCommand()
{
    // These are read before the readiness check, which only guards their use below.
    Z_VLine* start = mainHead ? mainHead->vLine() : nullptr;
    auto* head = qobject_cast<Z_SilhouetteUp*>(mainHead.data());
    Z_VLine* nextLine = nextHead ? nextHead->vLine() : nullptr;
    if (!isReady()) {
        report(QStringLiteral("CmdDeleteBlockBranchMain_akaBlockDown::%1").arg(QStringLiteral("redo")), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = mainHead->masterChart();
    restored = false;
    inEffect = true;
    // The old branch leaves first, so that mainHead and firstFoot are adjacent before the
    // replacement is spliced between them.
    ChainOps::spliceOut(mainHead, first, last, firstFoot);
    if (emptying()) {
        ChainOps::spliceIn(mainHead, newName, newAddress, firstFoot, start);
        // An empty branch has no side exits, so the foot keeps no right line.
        firstFoot->rightline = nullptr;
    } else {
        ChainOps::spliceIn(mainHead, nextName, nextAddress, firstFoot, start);
        // The moved run's addresses on other lines now lead into firstFoot instead of the next
        // branch's foot.
        reaimSideExits(nextName, nextAddress, firstFoot, start);
        Z_VLine* afterLine = headAfterNext ? headAfterNext->vLine() : nullptr;
        // The head's right line skips the departing column; the column after it loses its left
        // neighbour, which was that departing column.
        head->rightline = afterLine;
        if (afterLine)
            afterLine->setLeftVLine(nullptr);
        // Both silhouette chains bypass nextHead and nextFoot; for example head→next→after becomes
        // head→after, and the same holds for the feet.
        head->sup_next = headAfterNext;
        if (headAfterNext)
            headAfterNext->sup_prev = head;
        firstFoot->sdn_next = footAfterNext;
        if (footAfterNext)
            footAfterNext->sdn_prev = firstFoot;
        // The next column leaves last, taking its now empty head and foot with it.
        ChainOps::takeOut(nextLine);
    }
    forgetRemoved(chart);
    hideDots(chart);
    // The icon now below mainHead is the fresh name or the pulled name.
    select(chart, mainHead->belowObjV());
    refresh(chart);
}

void CmdDeleteBlockBranchMain_akaBlockDown::undoCommand()
{
    Z_VLine* start = mainHead ? mainHead->vLine() : nullptr;
    auto* head = qobject_cast<Z_SilhouetteUp*>(mainHead.data());
    Z_VLine* nextLine = nextHead ? nextHead->vLine() : nullptr;
    if (!isReady()) {
        report(QStringLiteral("CmdDeleteBlockBranchMain_akaBlockDown::%1").arg(QStringLiteral("undo")), QStringLiteral("LOST element"));
        return;
    }
    GXChart* chart = mainHead->masterChart();
    // Both flags flip before any relinking, so ownedElements reflects the undone state even if the
    // chart is refreshed midway.
    restored = true;
    inEffect = false;
    if (emptying()) {
        // The fresh pair comes out again and returns to the command's ownership.
        ChainOps::spliceOut(mainHead, newName, newAddress, firstFoot);
    } else {
        // The next column is rebuilt under mainHead, mirroring redo: column links, then head and
        // foot chains, each with null checks for the last branch.
        ChainOps::putInto(nextLine, mainHead);
        nextLine->setAboveObjV(mainHead);
        nextLine->setLeftVLine(nullptr);
        head->rightline = nextLine;
        Z_VLine* afterLine = headAfterNext ? headAfterNext->vLine() : nullptr;
        nextLine->setRightVLine(afterLine);
        if (afterLine)
            afterLine->setLeftVLine(nextLine);
        head->sup_next = nextHead;
        nextHead->sup_prev = head;
        nextHead->sup_next = headAfterNext;
        if (headAfterNext)
            headAfterNext->sup_prev = nextHead;
        firstFoot->sdn_next = nextFoot;
        nextFoot->sdn_prev = firstFoot;
        nextFoot->sdn_next = footAfterNext;
        if (footAfterNext)
            footAfterNext->sdn_prev = nextFoot;
        // The pulled run goes back between nextHead and nextFoot before the original run returns
        // between mainHead and firstFoot.
        ChainOps::spliceIn(nextHead, nextName, nextAddress, nextFoot, nextLine);
        reaimSideExits(nextName, nextAddress, nextFoot, nextLine);
    }
    ChainOps::spliceIn(mainHead, first, last, firstFoot, start);
    // The restored branch's side exits are aimed at firstFoot again, which also resets its right
    // line.
    reaimSideExits(first, last, firstFoot, start);
    forgetRemoved(chart);
    hideDots(chart);
    // The restored branch's first icon is selected.
    select(chart, first);
    refresh(chart);
}
