/*
 * Takes the end's side line out of its node's merge chain and makes it merge at a new collector
 * set below the target on the target's line. The constructor records the line's chain neighbours,
 * its node and the icon below the target before anything changes, so that unlink can put every
 * link back.
 */
#include "editing/cmdlinkroutefromvtermuptovertnormal.h"

#include "elements/z_joins.h"
#include "model/z_vline.h"

CmdLinkRouteFromVTermUpToVertNormal::CmdLinkRouteFromVTermUpToVertNormal(CommandShell* shell,
                                                                         const TRouteLink& route,
                                                                         QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    Z_ObjectVertical* source = routeSource();
    m_line = source ? source->vLine() : nullptr;
    if (m_line) {
        m_downLeft = m_line->downLeftVLine();
        m_downRight = m_line->downRightVLine();
        m_node = m_line->belowObjV();
    }
    m_collector = create<Z_LCollector>();
    m_target = routeTarget();
    // Read before the collector goes in between; unlink joins the target straight back to this
    // icon.
    m_targetBelow = m_target ? m_target->belowObjV() : nullptr;
}

bool CmdLinkRouteFromVTermUpToVertNormal::ready() const
{
    // A side line that merges at a node, moved to a new collector between
    // the target and the icon below it.
    return m_line && m_node && m_collector && m_target && m_target->vLine() && m_targetBelow;
}

void CmdLinkRouteFromVTermUpToVertNormal::link()
{
    // Must come before leadInto and the two resets below, because it reads the line's old
    // neighbours and node to close its gap in the chain.
    takeOutOfChain(m_line);
    insertBelow(m_collector, m_target);
    reattach(m_collector, m_target->vLine());
    m_collector->rightline = m_line.data();
    leadInto(m_line, m_collector);
    m_line->setDownLeftVLine(nullptr);
    m_line->setDownRightVLine(nullptr);
}

void CmdLinkRouteFromVTermUpToVertNormal::unlink()
{
    if (!ready())
        return;
    join(m_target, m_targetBelow);
    detach(m_collector);
    // This also points the line's below link back from the collector to the recorded node.
    placeInChain(m_line, m_downLeft, m_downRight, m_node);
}
