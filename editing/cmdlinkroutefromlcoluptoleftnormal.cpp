/*
 * link() moves the source collector below the target on the target's line. It ends the source's
 * line at the branch's end and makes that line the source's new branch. The run below the source
 * moves onto the old branch, which takes over the line's chain place. When the source's line ended
 * in a down collector, link() then checks whether the old branch is a bare loop line under a
 * question. If so, it closes the branch with ChainOps::closeLoopLine and sets m_dissolved.
 * unlink() reopens such a line first, then restores every join from the constructor's records.
 */
#include "editing/cmdlinkroutefromlcoluptoleftnormal.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "model/defs.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColUpToLeftNormal::CmdLinkRouteFromLColUpToLeftNormal(CommandShell* shell,
                                                                       const TRouteLink& route,
                                                                       QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_source = routeSource();
    m_target = routeTarget();
    if (!m_source || !m_target)
        return;
    m_above = m_source->aboveObjV();
    m_below = m_source->belowObjV();
    m_line = m_source->vLine();
    if (m_line) {
        m_lineNode = m_line->belowObjV();
        m_lineDownLeft = m_line->downLeftVLine();
        m_lineDownRight = m_line->downRightVLine();
    }
    m_branch = qobject_cast<Z_VLine*>(m_source->rightline.data());
    m_end = m_branch ? m_branch->lastObjV() : nullptr;
    m_endAbove = m_end ? m_end->aboveObjV() : nullptr;
    m_targetBelow = m_target->belowObjV();
    Z_ObjectVertical* last = m_line ? m_line->lastObjV() : nullptr;
    // The old branch is kept as a loop candidate only when the source's line ends in a down
    // collector; link() runs the actual check after the move.
    if (last && last->id() == Defs::idDownCollector)
        m_loopLine = m_branch;
}

bool CmdLinkRouteFromLColUpToLeftNormal::ready() const
{
    return m_source && m_target && m_target->vLine() && m_above && m_below && m_line && m_branch && m_end
           && m_endAbove;
}

void CmdLinkRouteFromLColUpToLeftNormal::link()
{
    insertBelow(m_source, m_target);
    putOnLine(m_source, m_target->vLine());
    join(m_above, m_end);
    putOnLine(m_end, m_line);
    // The line leaves its merge chain to become the source's branch, so both neighbours are
    // cleared.
    m_line->setDownLeftVLine(nullptr);
    m_line->setDownRightVLine(nullptr);
    leadInto(m_line, m_source);
    m_source->rightline = m_line.data();
    join(m_endAbove, m_below);
    putRunOnLine(m_below, m_branch);
    // The old branch takes over the line's recorded neighbours and node.
    placeInChain(m_branch, m_lineDownLeft, m_lineDownRight, m_lineNode);

    if (!m_loopLine)
        return;
    Z_ObjectVertical* head = m_loopLine->firstObjV();
    Z_ObjectVertical* next = head ? head->belowObjV() : nullptr;
    auto* question = qobject_cast<Z_Question*>(m_loopLine->aboveObjV());
    // Anything other than a down collector right below the head, or no question above the line,
    // rules out a loop; clearing m_loopLine makes later redos skip this check.
    if (!next || next->id() != Defs::idDownCollector || !question) {
        m_loopLine = nullptr;
        return;
    }
    m_loopQuestion = question;
    m_jumpBack = next;
    ChainOps::closeLoopLine(question, m_loopLine, next);
    ownWhenLinked(m_loopLine);
    m_dissolved = true;
}

void CmdLinkRouteFromLColUpToLeftNormal::unlink()
{
    if (!ready())
        return;
    // The loop line is reopened first, so it is whole again before the branch and the line are
    // rebuilt.
    if (m_dissolved && m_loopLine && m_loopQuestion) {
        ChainOps::reopenLoopLine(m_loopQuestion, m_loopLine, m_jumpBack);
        m_dissolved = false;
    }
    // The target gets its old follower back, which drops the source from below it.
    join(m_target, m_targetBelow);
    join(m_endAbove, m_end);
    putOnLine(m_end, m_branch);
    m_branch->setDownLeftVLine(nullptr);
    m_branch->setDownRightVLine(nullptr);
    leadInto(m_branch, m_source);
    m_source->rightline = m_branch.data();
    join(m_above, m_source);
    join(m_source, m_below);
    putRunOnLine(m_source, m_line);
    placeInChain(m_line, m_lineDownLeft, m_lineDownRight, m_lineNode);
}
