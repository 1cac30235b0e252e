/*
 * link() sends the flow that reaches the source collector from above into the target, an icon on a
 * line to its right, and unlink() reverses this. When the target stands on the source's own
 * branch, only icons move and no line changes its chain place. Otherwise three lines rotate. The
 * branch takes the source line's chain place and tail. The source's line takes the target's tail
 * and the target line's chain place. The target line, now ending at the branch's end, becomes the
 * source's branch. The constructor records every neighbour and chain link first so that unlink()
 * can rebuild them.
 */
#include "editing/cmdlinkroutefromlcoluptorightnormal.h"

#include "model/z_vline.h"

CmdLinkRouteFromLColUpToRightNormal::CmdLinkRouteFromLColUpToRightNormal(CommandShell* shell,
                                                                         const TRouteLink& route,
                                                                         QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_source = routeSource();
    m_target = routeTarget();
    if (!m_source || !m_target)
        return;
    m_below = m_source->belowObjV();
    m_targetBelow = m_target->belowObjV();
    m_line = m_source->vLine();
    m_branch = qobject_cast<Z_VLine*>(m_source->rightline.data());
    m_end = m_branch ? m_branch->lastObjV() : nullptr;
    m_endAbove = m_end ? m_end->aboveObjV() : nullptr;
    m_targetLine = m_target->vLine();
    // m_onBranch picks which path link() and unlink() take.
    m_onBranch = m_targetLine && m_targetLine == m_branch;
    if (m_line) {
        m_lineNode = m_line->belowObjV();
        m_lineDownLeft = m_line->downLeftVLine();
        m_lineDownRight = m_line->downRightVLine();
    }
    if (m_targetLine) {
        m_targetNode = m_targetLine->belowObjV();
        m_targetDownLeft = m_targetLine->downLeftVLine();
        m_targetDownRight = m_targetLine->downRightVLine();
    }
}

bool CmdLinkRouteFromLColUpToRightNormal::ready() const
{
    return m_source && m_target && m_below && m_line && m_branch && m_end && m_endAbove && m_targetLine;
}

void CmdLinkRouteFromLColUpToRightNormal::link()
{
    if (m_onBranch) {
        // The target now stands right above the branch's end. The icons that followed the target
        // move below the source onto the source's line, ahead of the source's old tail.
        join(m_target, m_end);
        join(m_source, m_targetBelow);
        join(m_endAbove, m_below);
        putRunOnLine(m_targetBelow, m_line);
        return;
    }
    // The branch takes the line's place and the line the target line's; a
    // neighbour that is one of the two lines itself is taken as it becomes.
    const auto moved = [this](Z_VLine* line) -> Z_VLine* {
        if (line == m_line)
            return m_branch;
        return line == m_targetLine ? m_line.data() : line;
    };
    join(m_endAbove, m_below);
    placeInChain(m_branch, moved(m_lineDownLeft), moved(m_lineDownRight), m_lineNode);
    putRunOnLine(m_below, m_branch);
    join(m_source, m_targetBelow);
    putRunOnLine(m_targetBelow, m_line);
    join(m_target, m_end);
    putOnLine(m_end, m_targetLine);
    placeInChain(m_line, moved(m_targetDownLeft), moved(m_targetDownRight), m_targetNode);
    // The target line leaves its chain because it becomes the source's branch.
    m_targetLine->setDownLeftVLine(nullptr);
    m_targetLine->setDownRightVLine(nullptr);
    leadInto(m_targetLine, m_source);
    m_source->rightline = m_targetLine.data();
}

void CmdLinkRouteFromLColUpToRightNormal::unlink()
{
    if (!ready())
        return;
    if (m_onBranch) {
        // Each join mirrors one from link()'s on-branch path.
        join(m_endAbove, m_end);
        join(m_target, m_targetBelow);
        join(m_source, m_below);
        putRunOnLine(m_targetBelow, m_branch);
        return;
    }
    join(m_endAbove, m_end);
    putOnLine(m_end, m_branch);
    m_branch->setDownLeftVLine(nullptr);
    m_branch->setDownRightVLine(nullptr);
    leadInto(m_branch, m_source);
    m_source->rightline = m_branch.data();
    join(m_source, m_below);
    putRunOnLine(m_below, m_line);
    // Chain places are restored from separate records, the target line first and then the source's
    // line.
    placeInChain(m_targetLine, m_targetDownLeft, m_targetDownRight, m_targetNode);
    placeInChain(m_line, m_lineDownLeft, m_lineDownRight, m_lineNode);
    join(m_target, m_targetBelow);
    putRunOnLine(m_targetBelow, m_targetLine);
}
