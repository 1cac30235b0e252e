/*
 * The constructor records the target's follower, its line, and that line's chain neighbours and
 * node. It sets m_applies only when the branch ends at the source collector, the target line
 * differs from the branch and from the source's line, and the target line does not merge at the
 * source. link() exchanges the tails: the source moves below the branch's last icon, the target's
 * old follower and everything after it move with the source onto the branch, and the branch's end
 * follows the target. The two lines also swap chain places. unlink() undoes each join in reverse.
 */
#include "editing/cmdlinkroutefromlcolrighttovlineright.h"

#include "model/z_vline.h"

CmdLinkRouteFromLColRightToVLineRight::CmdLinkRouteFromLColRightToVLineRight(CommandShell* shell,
                                                                             const TRouteLink& route,
                                                                             QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t)
        return;
    m_targetBelow = t->belowObjV();
    m_targetLine = t->vLine();
    if (m_targetLine) {
        m_targetDownLeft = m_targetLine->downLeftVLine();
        m_targetDownRight = m_targetLine->downRightVLine();
        m_targetNode = m_targetLine->belowObjV();
    }
    Z_VLine* sourceLine = s->vLine();
    // For example, a target on the branch itself fails here, because m_targetLine then equals
    // m_place.branch.
    m_applies = m_place.complete() && m_place.branch->belowObjV() == s && m_targetBelow && m_targetLine
                && sourceLine && m_targetLine != m_place.branch && m_targetLine != sourceLine && m_targetNode != s;
}

CmdLinkRouteFromLColRightToVLineRight::~CmdLinkRouteFromLColRightToVLineRight()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToVLineRight::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    // m_applies is computed once; the other checks catch objects that have been deleted since.
    if (!m_applies || !s || !t || !m_place.complete() || !m_targetBelow || !m_targetLine) {
        setObsolete(true);
        return;
    }
    join(m_place.above, m_place.below);
    // The source sits between the branch's last-but-one icon and the target's old follower, so the
    // run from the source down becomes the branch's tail.
    join(m_place.aboveEnd, s);
    join(s, m_targetBelow);
    join(t, m_place.end);
    putOnLine(m_place.end, m_targetLine);
    putRunOnLine(s, m_place.branch);
    placeInChain(m_place.branch, m_targetDownLeft, m_targetDownRight, m_targetNode);
    // The target line now heads the source's chain, ahead of the lines that merged after the
    // branch.
    placeInChain(m_targetLine, nullptr, m_place.branchNext, s);
}

void CmdLinkRouteFromLColRightToVLineRight::unlink()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!m_applies || !s || !t || !m_place.complete() || !m_targetBelow || !m_targetLine)
        return;
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    join(m_place.aboveEnd, m_place.end);
    putOnLine(m_place.end, m_place.branch);
    join(t, m_targetBelow);
    // Everything from the target's old follower down goes back onto the target line.
    putRunOnLine(m_targetBelow, m_targetLine);
    placeInChain(m_targetLine, m_targetDownLeft, m_targetDownRight, m_targetNode);
    placeInChain(m_place.branch, nullptr, m_place.branchNext, s);
}
