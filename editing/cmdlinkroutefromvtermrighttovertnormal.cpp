/*
 * Takes the lines right of the source's line out of its merge chain and lets them merge at a new
 * collector below the target. The public constructor passes parallel = false. The protected one
 * picks a plain or a parallel collector, builds it and records the target's successor, the source
 * line, its merge node and the first line to the right. link() and unlink() both work from that
 * record.
 */
#include "editing/cmdlinkroutefromvtermrighttovertnormal.h"

#include "elements/z_joins.h"
#include "elements/z_parallel.h"
#include "model/z_vline.h"

CmdLinkRouteFromVTermRightToVertNormal::CmdLinkRouteFromVTermRightToVertNormal(CommandShell* shell,
                                                                               const TRouteLink& route,
                                                                               QUndoCommand* parent)
    : CmdLinkRouteFromVTermRightToVertNormal(shell, route, false, parent)
{
}

CmdLinkRouteFromVTermRightToVertNormal::CmdLinkRouteFromVTermRightToVertNormal(CommandShell* shell,
                                                                               const TRouteLink& route,
                                                                               bool parallel,
                                                                               QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_target = routeTarget();
    m_targetBelow = m_target ? m_target->belowObjV() : nullptr;
    // The parallel collector is stored in the same field, so both kinds go through the same link()
    // and unlink().
    if (parallel)
        m_collector = create<Z_ParaCollector>();
    else
        m_collector = create<Z_LCollector>();
    Z_ObjectVertical* source = routeSource();
    m_line = source ? source->vLine() : nullptr;
    if (m_line) {
        // The source line's merge node, which the lines lead back into on unlink().
        m_node = m_line->belowObjV();
        m_first = m_line->downRightVLine();
    }
}

bool CmdLinkRouteFromVTermRightToVertNormal::ready() const
{
    return m_collector && m_target && m_target->vLine() && m_line && m_first;
}

void CmdLinkRouteFromVTermRightToVertNormal::link()
{
    // Cutting the chain at the source line leaves m_first as the head of the lines that move.
    m_line->setDownRightVLine(nullptr);
    insertBelow(m_collector, m_target);
    reattach(m_collector, m_target->vLine());
    m_collector->rightline = m_first.data();
    // The first moved line has no left neighbour, so the chain now hangs only from the collector.
    m_first->setDownLeftVLine(nullptr);
    chainLeadsInto(m_first, m_collector);
}

void CmdLinkRouteFromVTermRightToVertNormal::unlink()
{
    if (!ready())
        return;
    // The first line is hooked back to the right of the source line, and the whole chain leads
    // into the old merge node.
    m_line->setDownRightVLine(m_first);
    m_first->setDownLeftVLine(m_line);
    chainLeadsInto(m_first, m_node);
    join(m_target, m_targetBelow);
    // The collector is taken off the chart and out of its line, ready to be put back by a redo.
    detach(m_collector);
    m_collector->setVLine(nullptr);
}
