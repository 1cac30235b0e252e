/*
 * Turns a side line that ended at an address into one that merges at a new collector below the
 * target. The constructor keeps the line's place in its merge chain, which is its down-left and
 * down-right neighbours and its node, along with the address's neighbours. Link uses these to
 * splice, and unlink uses them to put every piece back.
 */
#include "editing/cmdlinkroutefromaddressuptovertnormal.h"

#include "elements/z_joins.h"
#include "model/gxchart.h"
#include "model/z_vline.h"

CmdLinkRouteFromAddressUpToVertNormal::CmdLinkRouteFromAddressUpToVertNormal(CommandShell* shell,
                                                                             const TRouteLink& route,
                                                                             QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_address = routeSource();
    m_line = m_address ? m_address->vLine() : nullptr;
    if (m_line) {
        m_downLeft = m_line->downLeftVLine();
        m_downRight = m_line->downRightVLine();
        m_node = m_line->belowObjV();
    }
    // Made once here and kept for every link.
    m_collector = create<Z_LCollector>();
    m_target = routeTarget();
    m_targetBelow = m_target ? m_target->belowObjV() : nullptr;
    m_addressAbove = m_address ? m_address->aboveObjV() : nullptr;
    m_addressBelow = m_address ? m_address->belowObjV() : nullptr;
    if (GXChart* c = chart())
        c->hideDots();
}

bool CmdLinkRouteFromAddressUpToVertNormal::ready() const
{
    return m_line && m_collector && m_target && m_target->vLine() && m_address && m_addressAbove
           && m_addressBelow;
}

void CmdLinkRouteFromAddressUpToVertNormal::link()
{
    insertBelow(m_collector, m_target);
    reattach(m_collector, m_target->vLine());
    join(m_addressAbove, m_addressBelow);
    // Out of its old chain before the line forgets its neighbours there.
    takeOutOfChain(m_line);
    leadInto(m_line, m_collector);
    m_collector->rightline = m_line.data();
    // The line no longer sits in a merge chain, so its chain neighbours are cleared.
    m_line->setDownLeftVLine(nullptr);
    m_line->setDownRightVLine(nullptr);
    detach(m_address);
    ownWhenLinked(m_address);
}

void CmdLinkRouteFromAddressUpToVertNormal::unlink()
{
    if (!ready())
        return;
    // Steps run opposite to link: the target and its old below are rejoined, the collector goes
    // out, the address goes back between its neighbours, then the line goes back into its chain at
    // its node.
    join(m_target, m_targetBelow);
    detach(m_collector);
    linkBetween(m_address, m_addressAbove, m_addressBelow, m_addressAbove->vLine());
    placeInChain(m_line, m_downLeft, m_downRight, m_node);
}
