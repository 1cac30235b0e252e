#include "editing/cmdlinkroutefromlcolrighttoquestioncycleright.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToQuestionCycleRight::CmdLinkRouteFromLColRightToQuestionCycleRight(
    MainWindow* mainWindow, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    m_above = s->aboveObjV();
    m_below = s->belowObjV();
    m_question = qobject_cast<Z_Question*>(routeTarget());
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_branchEnd = m_branch ? m_branch->lastObjV() : nullptr;
    m_aboveEnd = m_branchEnd ? m_branchEnd->aboveObjV() : nullptr;
    m_jumpBack = create<Z_DownCollector>();
    m_jump = create<Z_RCollector>();
    ownWhenLinked(s);
    ownWhenLinked(m_branchEnd);
}

CmdLinkRouteFromLColRightToQuestionCycleRight::~CmdLinkRouteFromLColRightToQuestionCycleRight()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToQuestionCycleRight::link()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_question || !m_branch || !m_branchEnd || !m_aboveEnd || !m_jumpBack || !m_jump)
        return;
    auto* returnLine = qobject_cast<Z_VLine*>(m_question->rightline.data());
    join(m_above, m_below);
    join(m_aboveEnd, m_jump);
    join(m_jump, m_jumpBack);
    reattach(m_jump, m_branch);
    reattach(m_jumpBack, m_branch);
    leadInto(m_branch, nullptr);

    m_jumpBack->rightline = returnLine;
    if (returnLine)
        leadInto(returnLine, m_jumpBack);
    m_question->rightline = m_jump.data();
    m_jump->questionLeft = m_question.data();
    m_question->setCycle(false);

    for (Z_ObjectVertical* gone : {s, m_branchEnd.data()}) {
        detach(gone);
        gone->setVLine(nullptr);
    }
}

void CmdLinkRouteFromLColRightToQuestionCycleRight::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_question || !m_branch || !m_branchEnd || !m_aboveEnd || !m_jumpBack || !m_jump)
        return;
    linkBetween(m_branchEnd, m_aboveEnd, nullptr, m_branch);
    linkBetween(s, m_above, m_below, m_above->vLine());
    leadInto(m_branch, s);
    s->rightline = m_branch.data();

    auto* returnLine = qobject_cast<Z_VLine*>(m_jumpBack->rightline.data());
    m_question->setCycle(true);
    m_question->rightline = returnLine;
    if (returnLine)
        leadInto(returnLine, m_question);

    for (Z_ObjectVertical* created : {static_cast<Z_ObjectVertical*>(m_jumpBack.data()),
                                      static_cast<Z_ObjectVertical*>(m_jump.data())}) {
        detach(created);
        created->setVLine(nullptr);
    }
}
