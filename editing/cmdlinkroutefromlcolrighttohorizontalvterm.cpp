/*
 * link() takes the source collector out of its column and moves its branch into another node's
 * merge chain, and unlink() puts both back. The node depends on the target. A silhouette-bottom
 * target is itself the node, and its rightline is the line that follows the branch. Any other
 * target supplies its line, the node below that line and the line's right neighbour. An address is
 * created once when the node is a silhouette bottom.
 */
#include "editing/cmdlinkroutefromlcolrighttohorizontalvterm.h"

#include "elements/z_silhouette.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToHorizontalVTerm::CmdLinkRouteFromLColRightToHorizontalVTerm(CommandShell* shell,
                                                                                       const TRouteLink& route,
                                                                                       QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t)
        return;
    if (t->id() == Defs::idSilhouetteDown) {
        m_node = t;
        m_nextLine = qobject_cast<Z_VLine*>(t->rightline.data());
    } else {
        m_targetLine = t->vLine();
        m_node = m_targetLine ? m_targetLine->belowObjV() : nullptr;
        m_nextLine = m_targetLine ? m_targetLine->downRightVLine() : nullptr;
    }
    // Only a silhouette-bottom node gets an address; otherwise m_address stays null and link() and
    // unlink() skip it.
    if (m_node && m_node->id() == Defs::idSilhouetteDown)
        m_address = create<Z_Address>();
    ownWhenLinked(s);
}

CmdLinkRouteFromLColRightToHorizontalVTerm::~CmdLinkRouteFromLColRightToHorizontalVTerm()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToHorizontalVTerm::link()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete() || !m_node) {
        setObsolete(true);
        return;
    }
    join(m_place.above, m_place.below);
    // With lines still merging after the branch, the collector is placed between the branch's last
    // two icons and heads the remaining chain.
    if (m_place.branchNext) {
        linkBetween(s, m_place.aboveEnd, m_place.end, m_place.branch);
        m_place.branchNext->setDownLeftVLine(nullptr);
        s->rightline = m_place.branchNext.data();
        chainLeadsInto(m_place.branchNext, s);
    } else {
        // With no other line left, the collector leaves the chart entirely.
        detach(s);
        s->setVLine(nullptr);
    }

    placeInChain(m_place.branch, m_targetLine, m_nextLine, m_node);

    // The address goes right above the branch's end, which is below the collector when the
    // collector moved there.
    if (m_address)
        linkBetween(m_address, m_place.end->aboveObjV(), m_place.end, m_place.branch);
}

void CmdLinkRouteFromLColRightToHorizontalVTerm::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete() || !m_node)
        return;
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    takeOutOfChain(m_place.branch);
    // The branch again heads the collector's chain, ahead of branchNext.
    placeInChain(m_place.branch, nullptr, m_place.branchNext, s);

    // The collector and the address leave the branch's end.
    join(m_place.aboveEnd, m_place.end);
    if (m_address) {
        detach(m_address);
        m_address->setVLine(nullptr);
    }
}
