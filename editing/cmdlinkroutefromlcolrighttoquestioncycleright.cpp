/*
 * link() turns a loop question's right exit into a jump. The collector's slot closes, and a new
 * jump and jump back replace the branch's end on the branch. The question's former return line now
 * leads into the jump back, and the question's cycle flag is cleared. The constructor creates both
 * collectors once and passes the source and the branch's end to ownWhenLinked. unlink() restores
 * the end and the collector, returns the return line to the question, sets the cycle flag again
 * and detaches both created collectors.
 */
#include "editing/cmdlinkroutefromlcolrighttoquestioncycleright.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToQuestionCycleRight::CmdLinkRouteFromLColRightToQuestionCycleRight(
    CommandShell* shell, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent), m_place(route.routeSource)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    // This is null when the target is not a Z_Question, and link() then marks the command
    // obsolete.
    m_question = qobject_cast<Z_Question*>(routeTarget());
    m_jumpBack = create<Z_DownCollector>();
    m_jump = create<Z_RCollector>();
    ownWhenLinked(s);
    ownWhenLinked(m_place.end);
}

CmdLinkRouteFromLColRightToQuestionCycleRight::~CmdLinkRouteFromLColRightToQuestionCycleRight()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToQuestionCycleRight::link()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.onlyBranch() || !m_question || !m_jumpBack || !m_jump) {
        setObsolete(true);
        return;
    }
    // The return line is read before the question's rightline is overwritten with the jump below.
    auto* returnLine = qobject_cast<Z_VLine*>(m_question->rightline.data());
    join(m_place.above, m_place.below);
    // The jump, then the jump back, follow the icon above the end, and the end itself is left out.
    join(m_place.aboveEnd, m_jump);
    join(m_jump, m_jumpBack);
    reattach(m_jump, m_place.branch);
    reattach(m_jumpBack, m_place.branch);
    leadInto(m_place.branch, nullptr);

    m_jumpBack->rightline = returnLine;
    if (returnLine)
        leadInto(returnLine, m_jumpBack);
    m_question->rightline = m_jump.data();
    // The link runs both ways: the question's rightline is the jump, and the jump's questionLeft
    // is the question.
    m_jump->questionLeft = m_question.data();
    m_question->setCycle(false);

    for (Z_ObjectVertical* gone : {s, m_place.end.data()}) {
        detach(gone);
        gone->setVLine(nullptr);
    }
}

void CmdLinkRouteFromLColRightToQuestionCycleRight::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_place.complete() || !m_question || !m_jumpBack || !m_jump)
        return;
    linkBetween(m_place.end, m_place.aboveEnd, nullptr, m_place.branch);
    linkBetween(s, m_place.above, m_place.below, m_place.above->vLine());
    leadInto(m_place.branch, s);
    s->rightline = m_place.branch.data();

    // The jump back still holds the return line that link() gave it, so the question's old
    // rightline is taken from there.
    auto* returnLine = qobject_cast<Z_VLine*>(m_jumpBack->rightline.data());
    m_question->setCycle(true);
    m_question->rightline = returnLine;
    if (returnLine)
        leadInto(returnLine, m_question);

    // The casts give the initializer list one element type.
    for (Z_ObjectVertical* created : {static_cast<Z_ObjectVertical*>(m_jumpBack.data()),
                                      static_cast<Z_ObjectVertical*>(m_jump.data())}) {
        detach(created);
        created->setVLine(nullptr);
    }
}
