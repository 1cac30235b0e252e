/*
 * Replaces a question's jump with an empty branch that merges at a new collector below the target.
 * The constructor records where the jump node stands and builds the branch and the collector ahead
 * of time, so link() and unlink() only rewire them. A loop line is dissolved only when the jump
 * stands directly between a primary and a go-to-beginning collector and that line hangs from a
 * question.
 */
#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/z_vline.h"

CmdLinkRouteFromRColLeftToLColVertNormal::CmdLinkRouteFromRColLeftToLColVertNormal(CommandShell* shell,
                                                                                   const TRouteLink& route,
                                                                                   QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_question(qobject_cast<Z_Question*>(route.routeSource.data())),
      m_jump(jumpOf(route.routeSource)),
      m_jumpPlace(m_jump),
      m_target(route.routeTarget)
{
    Z_ObjectVertical* above = m_jumpPlace.above;
    Z_ObjectVertical* below = m_jumpPlace.below;
    // This is the case of a jump node standing alone on a line, directly below its primary and
    // directly above a down collector.
    if (above && above->id() == Defs::idVPrimary && below && below->id() == Defs::idDownCollector) {
        m_loopLine = above->vLine();
        // The object above a line is the one it hangs from. It has to be a question for the line
        // to be treated as a loop line.
        m_loopQuestion = m_loopLine ? qobject_cast<Z_Question*>(m_loopLine->aboveObjV()) : nullptr;
        // Only a question's loop line turns back into its loop.
        if (!m_loopQuestion)
            m_loopLine = nullptr;
    }

    // The new empty branch, merging at the new collector.
    m_branch = createEmptyLine();
    m_collector = create<Z_LCollector>();
    m_collector->rightline = m_branch.data();
    leadInto(m_branch, m_collector);
    // The jump node and the loop line leave the chart on link(). Keeping them owned lets unlink()
    // put them back.
    ownWhenLinked(m_jump);
    ownWhenLinked(m_loopLine);
}

bool CmdLinkRouteFromRColLeftToLColVertNormal::ready() const
{
    // The loop case also needs the down collector below the jump, because unlink() gives the
    // return line back to it.
    return m_question && m_jump && m_jumpPlace.line && m_target.element && m_target.line && m_branch
           && m_collector && (!m_loopLine || (m_loopQuestion && m_jumpPlace.below));
}

void CmdLinkRouteFromRColLeftToLColVertNormal::link()
{
    // Closes the gap left by the jump node before the node is detached.
    join(m_jumpPlace.above, m_jumpPlace.below);
    insertBelow(m_collector, m_target.element);
    reattach(m_collector, m_target.line);
    // The question's right exit now leads into the new branch in place of the jump.
    m_question->rightline = m_branch.data();
    hangFrom(m_branch, m_question);
    detach(m_jump);
    if (m_loopLine) {
        // The loop line's go-to-beginning collector hands its return line
        // back to the question.
        auto* returnLine = qobject_cast<Z_VLine*>(m_jumpPlace.below->rightline.data());
        m_loopQuestion->rightline = returnLine;
        if (returnLine)
            leadInto(returnLine, m_loopQuestion);
        m_loopQuestion->setCycle(true);
        detach(m_loopLine);
    }
}

void CmdLinkRouteFromRColLeftToLColVertNormal::unlink()
{
    if (!ready())
        return;
    // The loop line is restored first: the return line goes back to the down collector and the
    // line hangs from its question again.
    if (m_loopLine) {
        auto* returnLine = qobject_cast<Z_VLine*>(m_loopQuestion->rightline.data());
        m_jumpPlace.below->rightline = returnLine;
        if (returnLine)
            leadInto(returnLine, m_jumpPlace.below);
        m_loopQuestion->rightline = m_loopLine.data();
        hangFrom(m_loopLine, m_loopQuestion);
        m_loopQuestion->setCycle(false);
    }
    // Joining the target to its old successor removes the new collector from below it.
    join(m_target.element, m_target.below);
    putBack(m_jumpPlace);
    // The jump node is the question's right exit again, and the new branch and collector leave the
    // chart.
    m_question->rightline = m_jump.data();
    detach(m_collector);
    detach(m_branch);
}
