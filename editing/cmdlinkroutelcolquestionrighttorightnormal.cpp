#include "editing/cmdlinkroutelcolquestionrighttorightnormal.h"

#include "elements/z_joins.h"
#include "model/z_vline.h"

CmdLinkRouteLColQuestionRightToRightNormal::CmdLinkRouteLColQuestionRightToRightNormal(MainWindow* mainWindow,
                                                                                       const TRouteLink& route,
                                                                                       QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    m_above = s->aboveObjV();
    m_below = s->belowObjV();
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_question = m_branch ? m_branch->aboveObjV() : nullptr;
    m_jump = create<Z_RCollector>();
    ownWhenLinked(s);
    ownWhenLinked(m_branch);
}

CmdLinkRouteLColQuestionRightToRightNormal::~CmdLinkRouteLColQuestionRightToRightNormal()
{
    releaseOwned();
}

void CmdLinkRouteLColQuestionRightToRightNormal::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !t->vLine() || !m_above || !m_branch || !m_question || !m_jump)
        return;
    insertBelow(m_jump, t);
    reattach(m_jump, t->vLine());
    m_question->rightline = m_jump.data();
    m_jump->questionLeft = m_question;
    join(m_above, m_below);
    detach(s);
    detach(m_branch);
}

void CmdLinkRouteLColQuestionRightToRightNormal::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_branch || !m_question || !m_jump)
        return;
    takeOutOfLine(m_jump);
    detach(m_jump);
    m_question->rightline = m_branch.data();
    hangFrom(m_branch, m_question);
    linkBetween(s, m_above, m_below, m_above->vLine());
}
