/*
 * Replaces a question's empty branch, whose collector is the route's source, with a jump. A new
 * right collector goes below the target on the target's line, and the question's right exit points
 * at it. m_place records the collector's branch and its neighbours at construction, so that unlink
 * can rebuild the branch. While linked, the command owns the source and the branch.
 */
#include "editing/cmdlinkroutelcolquestionrighttorightnormal.h"

#include "elements/z_joins.h"
#include "model/z_vline.h"

CmdLinkRouteLColQuestionRightToRightNormal::CmdLinkRouteLColQuestionRightToRightNormal(CommandShell* shell,
                                                                                       const TRouteLink& route,
                                                                                       QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    m_question = m_place.branch ? m_place.branch->aboveObjV() : nullptr;
    m_jump = create<Z_RCollector>();
    ownWhenLinked(s);
    ownWhenLinked(m_place.branch);
}

CmdLinkRouteLColQuestionRightToRightNormal::~CmdLinkRouteLColQuestionRightToRightNormal()
{
    releaseOwned();
}

void CmdLinkRouteLColQuestionRightToRightNormal::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    // If an element is gone or onlyBranch fails, the command turns obsolete and the chart stays as
    // it was.
    if (!s || !t || !t->vLine() || !m_place.onlyBranch() || !m_question || !m_jump) {
        setObsolete(true);
        return;
    }
    insertBelow(m_jump, t);
    reattach(m_jump, t->vLine());
    m_question->rightline = m_jump.data();
    m_jump->questionLeft = m_question;
    // The neighbours of the source collector are joined before it is detached, so that the chain
    // stays connected.
    join(m_place.above, m_place.below);
    detach(s);
    detach(m_place.branch);
}

void CmdLinkRouteLColQuestionRightToRightNormal::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete() || !m_question || !m_jump)
        return;
    // This reverses link step by step. The jump leaves the target's line, the question's right
    // exit and the branch come back, and the collector returns between its recorded neighbours.
    takeOutOfLine(m_jump);
    detach(m_jump);
    m_question->rightline = m_place.branch.data();
    hangFrom(m_place.branch, m_question);
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
}
