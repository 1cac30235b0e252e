/*
 * Hands the whole chain of lines that merge at a parallel collector over to the target's line. The
 * constructor records the collector's neighbours, the first and the last line of its chain, the
 * target line and its right neighbour. link() splices the chain in after the target line and then
 * takes the collector out of the chart. unlink() reverses both steps from the same record.
 */
#include "editing/cmdlinkroutefromparacollectorrighttoright.h"

#include "model/z_vline.h"

CmdLinkRouteFromParaCollectorRightToRight::CmdLinkRouteFromParaCollectorRightToRight(CommandShell* shell,
                                                                                     const TRouteLink& route,
                                                                                     QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_collector = routeSource();
    if (m_collector) {
        m_above = m_collector->aboveObjV();
        m_below = m_collector->belowObjV();
        m_first = qobject_cast<Z_VLine*>(m_collector->rightline.data());
        m_last = m_collector->lastDownRightVLine();
    }
    Z_ObjectVertical* target = routeTarget();
    m_targetLine = target ? target->vLine() : nullptr;
    m_targetRight = m_targetLine ? m_targetLine->downRightVLine() : nullptr;
}

bool CmdLinkRouteFromParaCollectorRightToRight::ready() const
{
    return m_collector && m_above && m_first && m_last && m_targetLine;
}

void CmdLinkRouteFromParaCollectorRightToRight::link()
{
    join(m_above, m_below);
    m_targetLine->setDownRightVLine(m_first);
    m_first->setDownLeftVLine(m_targetLine);
    // Each line from m_first to m_last now leads into the object below the target line, which is
    // where the target line merges.
    chainLeadsInto(m_first, m_targetLine->belowObjV(), m_last);
    // The target line's former right neighbours follow the moved lines.
    m_last->setDownRightVLine(m_targetRight);
    if (m_targetRight)
        m_targetRight->setDownLeftVLine(m_last);
    detach(m_collector);
    // The collector is out of the chart but stays owned while the link stands, so that unlink()
    // can put it back.
    ownWhenLinked(m_collector);
}

void CmdLinkRouteFromParaCollectorRightToRight::unlink()
{
    if (!ready())
        return;
    linkBetween(m_collector, m_above, m_below, m_above->vLine());
    // The collector becomes the head of its lines again, and they lead back into it.
    m_collector->rightline = m_first.data();
    m_first->setDownLeftVLine(nullptr);
    chainLeadsInto(m_first, m_collector, m_last);
    // Cutting the chain at both ends restores the target's chain to L, R.
    m_last->setDownRightVLine(nullptr);
    m_targetLine->setDownRightVLine(m_targetRight);
    if (m_targetRight)
        m_targetRight->setDownLeftVLine(m_targetLine);
}
