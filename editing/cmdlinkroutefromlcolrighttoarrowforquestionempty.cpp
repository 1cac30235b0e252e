/*
 * Turns a question's empty branch that merges at a collector into the return line of a simple
 * loop. The branch moves from the question to a new loop head below the target and leads back into
 * the question, which turns into a loop condition. The collector leaves the chart, and unlink puts
 * each link back.
 */
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionempty.h"

#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToArrowForQuestionEmpty::CmdLinkRouteFromLColRightToArrowForQuestionEmpty(
    CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    // The branch hangs from the question, so the icon above it is the question.
    m_question = m_place.branch ? qobject_cast<Z_Question*>(m_place.branch->aboveObjV()) : nullptr;
    // Out of the chart until the first redo puts it below the target.
    m_loopHead = create<Z_UpCollector>();
    ownWhenLinked(s);
}

CmdLinkRouteFromLColRightToArrowForQuestionEmpty::~CmdLinkRouteFromLColRightToArrowForQuestionEmpty()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToArrowForQuestionEmpty::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    // When the branch is not the collector's only one, or any piece is gone, the command is marked
    // obsolete and nothing is linked.
    if (!s || !t || !t->vLine() || !m_place.onlyBranch() || !m_question || !m_loopHead) {
        setObsolete(true);
        return;
    }
    join(m_place.above, m_place.below);
    insertBelow(m_loopHead, t);
    hangFrom(m_place.branch, m_loopHead);
    m_loopHead->rightline = m_place.branch.data();
    leadInto(m_place.branch, m_question);
    m_question->setCycle(true);
    reattach(m_loopHead, t->vLine());
    detach(s);
}

void CmdLinkRouteFromLColRightToArrowForQuestionEmpty::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete() || !m_question || !m_loopHead)
        return;
    // The loop head leaves its line before the collector goes back, and its right line is cleared
    // before it is detached.
    takeOutOfLine(m_loopHead);
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    hangFrom(m_place.branch, m_question);
    m_question->rightline = m_place.branch.data();
    m_question->setCycle(false);
    leadInto(m_place.branch, s);
    s->rightline = m_place.branch.data();
    m_loopHead->rightline = nullptr;
    detach(m_loopHead);
}
