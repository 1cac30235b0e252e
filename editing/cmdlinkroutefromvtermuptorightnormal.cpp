/*
 * Links a line end to the line just to its right at a target. The target's line is cut short after
 * the target and merges at a new collector, which stands above the source end. Whatever followed
 * the target moves across above that end. The constructor records both lines, the merge node, the
 * right line's right neighbour and the target's successor when that successor is not a terminator.
 * For example, source line a, E and right line p, T, q, F become a, C, q, E and p, T, F, with the
 * right line merging at C.
 */
#include "editing/cmdlinkroutefromvtermuptorightnormal.h"

#include "elements/z_joins.h"
#include "model/defs.h"
#include "model/z_vline.h"

CmdLinkRouteFromVTermUpToRightNormal::CmdLinkRouteFromVTermUpToRightNormal(CommandShell* shell,
                                                                           const TRouteLink& route,
                                                                           QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_end = routeSource();
    m_endAbove = m_end ? m_end->aboveObjV() : nullptr;
    m_line = m_end ? m_end->vLine() : nullptr;
    if (m_line) {
        m_node = m_line->belowObjV();
        m_right = m_line->downRightVLine();
    }
    m_rightRight = m_right ? m_right->downRightVLine() : nullptr;
    m_collector = create<Z_LCollector>();
    m_target = routeTarget();
    Z_VLine* targetLine = m_target ? m_target->vLine() : nullptr;
    // The target must be on the line directly right of the source's line. Otherwise ready()
    // reports false.
    m_onNextLine = targetLine && targetLine == m_right;
    m_targetEnd = targetLine ? targetLine->lastObjV() : nullptr;
    Z_ObjectVertical* below = m_target ? m_target->belowObjV() : nullptr;
    // If the target already stands directly above a terminator, there is no run to move and the
    // collector goes straight above E.
    if (below && below->id() != Defs::idVTerminator) {
        m_targetBelow = below;
        m_targetEndAbove = m_targetEnd ? m_targetEnd->aboveObjV() : nullptr;
    }
}

bool CmdLinkRouteFromVTermUpToRightNormal::ready() const
{
    return m_onNextLine && m_end && m_endAbove && m_line && m_right && m_collector && m_target && m_targetEnd
           && (!m_targetBelow || m_targetEndAbove);
}

void CmdLinkRouteFromVTermUpToRightNormal::link()
{
    // Joining the target to its line's end drops q from the right line. In the terminator case it
    // changes nothing.
    join(m_target, m_targetEnd);
    // The right line leaves the merge chain and becomes the collector's only line.
    takeOutOfChain(m_right);
    leadInto(m_right, m_collector);
    m_collector->rightline = m_right.data();
    m_right->setDownLeftVLine(nullptr);
    m_right->setDownRightVLine(nullptr);
    join(m_endAbove, m_collector);
    if (m_targetBelow) {
        join(m_collector, m_targetBelow);
        join(m_targetEndAbove, m_end);
    } else {
        join(m_collector, m_end);
    }
    reattach(m_collector, m_line);
    // Moves the collector, and the run joined below it, onto the source's line.
    putRunOnLine(m_collector, m_line);
}

void CmdLinkRouteFromVTermUpToRightNormal::unlink()
{
    if (!ready())
        return;
    detach(m_collector);
    m_collector->setVLine(nullptr);
    join(m_endAbove, m_end);
    // The right line takes back its place after m_line and before m_rightRight, merging into
    // m_node.
    placeInChain(m_right, m_line, m_rightRight, m_node);
    if (m_targetBelow) {
        join(m_target, m_targetBelow);
        join(m_targetEndAbove, m_targetEnd);
        // The run from q, rejoined between the target and the right line's end, goes back onto the
        // right line.
        putRunOnLine(m_targetBelow, m_right);
    } else {
        join(m_target, m_targetEnd);
    }
}
