/*
 * link() dissolves the source collector into the target collector, and unlink() reverses each
 * step. It closes the collector's slot and makes every line of the source's merge chain, from the
 * branch to m_sourceLast, lead into the target. It then splices that chain ahead of the target's
 * old first merging line. The constructor records both chain ends before any change, because after
 * link() the target's rightline no longer names its old first line.
 */
#include "editing/cmdlinkroutefromlcolrighttohorizontallcol.h"

#include "model/z_vline.h"

CmdLinkRouteFromLColRightToHorizontalLCol::CmdLinkRouteFromLColRightToHorizontalLCol(CommandShell* shell,
                                                                                     const TRouteLink& route,
                                                                                     QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t)
        return;
    // This is null when the target's rightline is not a Z_VLine; the moved chain then simply ends
    // at m_sourceLast.
    m_targetFirst = qobject_cast<Z_VLine*>(t->rightline.data());
    m_sourceLast = s->lastDownRightVLine();
    ownWhenLinked(s);
}

CmdLinkRouteFromLColRightToHorizontalLCol::~CmdLinkRouteFromLColRightToHorizontalLCol()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToHorizontalLCol::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    // Without m_sourceLast there is no chain to move, so the command turns obsolete.
    if (!s || !t || !m_place.complete() || !m_sourceLast) {
        setObsolete(true);
        return;
    }
    join(m_place.above, m_place.below);
    chainLeadsInto(m_place.branch, t, m_sourceLast);
    t->rightline = m_place.branch.data();
    // The branch now heads the target's chain, so nothing stands to its left.
    m_place.branch->setDownLeftVLine(nullptr);
    // The two chains are linked in both directions, joining the source's last line to the target's
    // old first line.
    m_sourceLast->setDownRightVLine(m_targetFirst);
    if (m_targetFirst)
        m_targetFirst->setDownLeftVLine(m_sourceLast);
    detach(s);
}

void CmdLinkRouteFromLColRightToHorizontalLCol::unlink()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !m_place.complete() || !m_sourceLast)
        return;
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    chainLeadsInto(m_place.branch, s, m_sourceLast);
    s->rightline = m_place.branch.data();
    m_place.branch->setDownLeftVLine(nullptr);
    // Cutting the link in both directions separates the two chains again.
    m_sourceLast->setDownRightVLine(nullptr);
    t->rightline = m_targetFirst.data();
    if (m_targetFirst)
        m_targetFirst->setDownLeftVLine(nullptr);
}
