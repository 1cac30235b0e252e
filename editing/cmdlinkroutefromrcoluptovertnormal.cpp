/*
 * Reroutes the flow that comes down a jump node's line. The line is cut above the jump node, ends
 * at a new terminator, and merges at a new collector below the target. What followed the jump node
 * becomes the question's right branch. The constructor records the line's place in its merge chain
 * and decides which of two cases applies. If a down collector stood right below the jump, it is
 * used and the question becomes a loop condition; otherwise a new branch with a primary head is
 * built. The undo path restores the record in reverse.
 */
#include "editing/cmdlinkroutefromrcoluptovertnormal.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromRColUpToVertNormal::CmdLinkRouteFromRColUpToVertNormal(CommandShell* shell,
                                                                       const TRouteLink& route,
                                                                       QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent),
      m_jump(qobject_cast<Z_RCollector*>(route.routeSource.data())),
      m_jumpPlace(m_jump),
      m_target(route.routeTarget)
{
    // The question is found through the jump node's back link, not through the route.
    if (m_jump)
        m_question = qobject_cast<Z_Question*>(m_jump->questionLeft.data());
    // The object the line merges into and its left and right neighbours in the chain. They let the
    // new branch take over this place, and let the line get it back on undo.
    if (Z_VLine* line = m_jumpPlace.line) {
        m_lineInto = line->belowObjV();
        m_lineDownLeft = line->downLeftVLine();
        m_lineDownRight = line->downRightVLine();
    }
    m_end = create<Z_VTerminator>();
    m_collector = create<Z_LCollector>();
    // The case is chosen once, here. A down collector below the jump is reused; otherwise a fresh
    // branch with its own head is built.
    m_jumpBack = qobject_cast<Z_DownCollector*>(m_jumpPlace.below.data());
    if (!m_jumpBack) {
        m_branch = create<Z_VLine>();
        m_branchHead = create<Z_VPrimary>();
        reattach(m_branchHead, m_branch);
        m_branch->setFirstObjV(m_branchHead);
    }
    ownWhenLinked(m_jump);
    // Kept owned because link() detaches it in the loop case.
    ownWhenLinked(m_jumpBack);
}

bool CmdLinkRouteFromRColUpToVertNormal::ready() const
{
    return m_jump && m_jumpPlace.above && m_jumpPlace.line && m_target.element && m_target.line && m_question
           && m_end && m_collector && (m_jumpBack || (m_branch && m_branchHead));
}

void CmdLinkRouteFromRColUpToVertNormal::link()
{
    Z_VLine* line = m_jumpPlace.line;
    // The new branch takes the line's place in the merge chain before the
    // line leaves it.
    if (m_branch)
        placeInChain(m_branch, m_lineDownLeft, m_lineDownRight, m_lineInto);
    // The line now merges at the new collector below the target and leaves its old chain. For
    // example, line a, J, b, c becomes a, End merging at C, while b, c move onto the new branch.
    insertBelow(m_collector, m_target.element);
    reattach(m_collector, m_target.line);
    m_collector->rightline = line;
    leadInto(line, m_collector);
    line->setDownLeftVLine(nullptr);
    line->setDownRightVLine(nullptr);
    // The terminator goes directly below the object that stood above the jump node, which cuts the
    // line there.
    join(m_jumpPlace.above, m_end);
    reattach(m_end, line);
    if (m_branch) {
        // The branch head is joined to the old successor of the jump, so the whole tail moves onto
        // the branch.
        join(m_branchHead, m_jumpPlace.below);
        putRunOnLine(m_branchHead, m_branch);
        hangFrom(m_branch, m_question);
        m_question->rightline = m_branch.data();
    } else {
        detach(m_jumpBack);
        m_question->setCycle(true);
        // In the loop case the down collector's return line now leads into the question.
        auto* returnLine = qobject_cast<Z_VLine*>(m_jumpBack->rightline.data());
        m_question->rightline = returnLine;
        if (returnLine)
            leadInto(returnLine, m_question);
    }
    detach(m_jump);
}

void CmdLinkRouteFromRColUpToVertNormal::unlink()
{
    if (!ready())
        return;
    Z_VLine* line = m_jumpPlace.line;
    // Joining the target to its old successor takes the new collector out.
    join(m_target.element, m_target.below);
    detach(m_collector);
    detach(m_end);
    // The jump node is put back at its old place and onto the line. Everything below it is moved
    // with it.
    putBack(m_jumpPlace);
    putRunOnLine(m_jump, line);
    m_question->setCycle(false);
    m_question->rightline = m_jump.data();
    m_jump->questionLeft = m_question.data();
    // The line takes back its recorded place in the merge chain from the branch.
    placeInChain(line, m_lineDownLeft, m_lineDownRight, m_lineInto);
    if (m_branch) {
        detach(m_branch);
    } else {
        reattach(m_jumpBack, line);
        // The down collector returns to the line and takes back its return line.
        if (auto* returnLine = qobject_cast<Z_VLine*>(m_jumpBack->rightline.data()))
            leadInto(returnLine, m_jumpBack);
    }
}
