#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionempty.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToArrowForQuestionEmpty::CmdLinkRouteFromLColRightToArrowForQuestionEmpty(
    MainWindow* mainWindow, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    m_above = s->aboveObjV();
    m_below = s->belowObjV();
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_question = m_branch ? qobject_cast<Z_Question*>(m_branch->aboveObjV()) : nullptr;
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
    if (!s || !t || !t->vLine() || !m_above || !m_branch || !m_question || !m_loopHead)
        return;
    join(m_above, m_below);
    insertBelow(m_loopHead, t);
    hangFrom(m_branch, m_loopHead);
    m_loopHead->rightline = m_branch.data();
    leadInto(m_branch, m_question);
    m_question->setCycle(true);
    reattach(m_loopHead, t->vLine());
    detach(s);
}

void CmdLinkRouteFromLColRightToArrowForQuestionEmpty::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_branch || !m_question || !m_loopHead)
        return;
    takeOutOfLine(m_loopHead);
    linkBetween(s, m_above, m_below, m_above->vLine());
    hangFrom(m_branch, m_question);
    m_question->rightline = m_branch.data();
    m_question->setCycle(false);
    leadInto(m_branch, s);
    s->rightline = m_branch.data();
    m_loopHead->rightline = nullptr;
    detach(m_loopHead);
}
