/*
 * Takes a parallel collector out from between its neighbours and puts it below the target, on the
 * target's line. The constructor records both places, so unlink() can close the gap below the
 * target and put the collector back between its old neighbours.
 */
#include "editing/cmdlinkroutefromparacollectorrighttohorizontal.h"

#include "model/z_vline.h"

CmdLinkRouteFromParaCollectorRightToHorizontal::CmdLinkRouteFromParaCollectorRightToHorizontal(
    CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_collector = routeSource();
    m_above = m_collector ? m_collector->aboveObjV() : nullptr;
    m_below = m_collector ? m_collector->belowObjV() : nullptr;
    m_target = routeTarget();
    m_targetBelow = m_target ? m_target->belowObjV() : nullptr;
}

bool CmdLinkRouteFromParaCollectorRightToHorizontal::ready() const
{
    // Only the line above the collector is needed to restore it, so m_below is not tested.
    return m_collector && m_above && m_above->vLine() && m_target && m_target->vLine();
}

void CmdLinkRouteFromParaCollectorRightToHorizontal::link()
{
    join(m_above, m_below);
    insertBelow(m_collector, m_target);
    putOnLine(m_collector, m_target->vLine());
}

void CmdLinkRouteFromParaCollectorRightToHorizontal::unlink()
{
    if (!ready())
        return;
    // Joining the target to its old successor lifts the collector out from below the target.
    join(m_target, m_targetBelow);
    linkBetween(m_collector, m_above, m_below, m_above->vLine());
}
