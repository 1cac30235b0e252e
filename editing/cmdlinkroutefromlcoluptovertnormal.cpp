/*
 * Moves the stretch of a collector's line that runs from just below the collector down to the
 * target into the collector's right branch. The constructor records every neighbour involved: the
 * source, the object below it, the object after the target, and the branch's end with the object
 * above that end. link() rewires those neighbours and unlink() puts them back from the same
 * record, so nothing is looked up again when undoing. A new collector is made only when lines
 * merge to the right of the branch.
 */
#include "editing/cmdlinkroutefromlcoluptovertnormal.h"

#include "elements/z_joins.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColUpToVertNormal::CmdLinkRouteFromLColUpToVertNormal(CommandShell* shell,
                                                                       const TRouteLink& route,
                                                                       QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_source = routeSource();
    m_target = routeTarget();
    if (!m_source || !m_target)
        return;
    m_line = m_source->vLine();
    // The target must be a different object on the collector's own line. Otherwise ready() reports
    // false.
    m_onLine = m_line && m_target->vLine() == m_line && m_target != m_source;
    m_branch = qobject_cast<Z_VLine*>(m_source->rightline.data());
    m_branchDownRight = m_branch ? m_branch->downRightVLine() : nullptr;
    // The new collector is needed only when lines merge to the right of the branch; without such
    // lines it is never created.
    if (m_branchDownRight)
        m_collector = create<Z_LCollector>();
    m_below = m_source->belowObjV();
    m_targetBelow = m_target->belowObjV();
    m_end = m_branch ? m_branch->lastObjV() : nullptr;
    m_endAbove = m_end ? m_end->aboveObjV() : nullptr;
}

bool CmdLinkRouteFromLColUpToVertNormal::ready() const
{
    return m_onLine && m_source && m_target && m_line && m_branch && m_below && m_end && m_endAbove
           && (!m_branchDownRight || m_collector);
}

void CmdLinkRouteFromLColUpToVertNormal::link()
{
    // Joining the source straight to what followed the target cuts out the run from m_below down
    // to the target. For example, with line S, x, y, T, z and branch p, E, this leaves S, z.
    join(m_source, m_targetBelow);
    // The cut run goes in above the branch's end, with the new collector at its top if there is
    // one, giving p, C, x, y, T, E, or p, x, y, T, E without one.
    if (m_branchDownRight) {
        join(m_endAbove, m_collector);
        join(m_collector, m_below);
    } else {
        join(m_endAbove, m_below);
    }
    join(m_target, m_end);
    if (m_branchDownRight) {
        // The collector has to be on the branch before putRunOnLine moves the run that starts
        // below it.
        reattach(m_collector, m_branch);
        putRunOnLine(m_below, m_branch);
        // Every line of the chain right of the branch merges at the new
        // collector, not only the first one.
        m_collector->rightline = m_branchDownRight.data();
        chainLeadsInto(m_branchDownRight, m_collector);
        m_branchDownRight->setDownLeftVLine(nullptr);
        m_branch->setDownRightVLine(nullptr);
    } else {
        putRunOnLine(m_below, m_branch);
    }
}

// Undoes link() from the recorded neighbours. ready() guards it so that the old joins are never
// rebuilt when a recorded object has gone.
void CmdLinkRouteFromLColUpToVertNormal::unlink()
{
    if (!ready())
        return;
    // The three joins restore S, x, y, T, z on the line and p, E on the branch.
    join(m_source, m_below);
    join(m_target, m_targetBelow);
    join(m_endAbove, m_end);
    if (m_branchDownRight) {
        detach(m_collector);
        m_collector->setVLine(nullptr);
        m_collector->rightline = nullptr;
        // The right chain hangs from the branch again and merges at the source collector, as it
        // did before the new collector took it over.
        m_branch->setDownRightVLine(m_branchDownRight);
        m_branchDownRight->setDownLeftVLine(m_branch);
        chainLeadsInto(m_branchDownRight, m_source);
    }
    // The run from m_below, moved back to the collector's own line.
    putRunOnLine(m_below, m_line);
}
