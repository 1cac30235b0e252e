#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionfull.h"

#include "editing/chainops.h"
#include "elements/z_joins.h"
#include "elements/z_simpleloop.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToArrowForQuestionFull::CmdLinkRouteFromLColRightToArrowForQuestionFull(
    MainWindow* mainWindow, const TRouteLink& route, QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent)
{
    Z_ObjectVertical* s = routeSource();
    if (!s)
        return;
    m_above = s->aboveObjV();
    m_below = s->belowObjV();
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_branchEnd = m_branch ? m_branch->lastObjV() : nullptr;
    m_aboveEnd = m_branchEnd ? m_branchEnd->aboveObjV() : nullptr;
    ownWhenLinked(s);
    ownWhenLinked(m_branchEnd);

    // The loop head with its return line, which leads into the jump back.
    m_loopHead = create<Z_UpCollector>();
    Z_VLine* returnLine = createEmptyLine();
    hangFrom(returnLine, m_loopHead);
    m_loopHead->rightline = returnLine;
    m_jumpBack = create<Z_DownCollector>();
    leadInto(returnLine, m_jumpBack);
    m_jumpBack->rightline = returnLine;
}

CmdLinkRouteFromLColRightToArrowForQuestionFull::~CmdLinkRouteFromLColRightToArrowForQuestionFull()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToArrowForQuestionFull::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !t->vLine() || !m_above || !m_branch || !m_branchEnd || !m_aboveEnd)
        return;
    join(m_above, m_below);
    insertBelow(m_loopHead, t);
    reattach(m_loopHead, t->vLine());
    join(m_aboveEnd, m_jumpBack);
    reattach(m_jumpBack, m_branch);
    detach(s);
    detach(m_branchEnd);
    leadInto(m_branch, nullptr);
}

void CmdLinkRouteFromLColRightToArrowForQuestionFull::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_branch || !m_branchEnd || !m_aboveEnd)
        return;
    takeOutOfLine(m_loopHead);
    linkBetween(s, m_above, m_below, m_above->vLine());
    leadInto(m_branch, s);
    linkBetween(m_branchEnd, m_aboveEnd, nullptr, m_branch);
    for (Z_ObjectVertical* created : {static_cast<Z_ObjectVertical*>(m_loopHead.data()),
                                      static_cast<Z_ObjectVertical*>(m_jumpBack.data())}) {
        if (!created)
            continue;
        detach(created);
        created->setVLine(nullptr);
        created->setAboveObjV(nullptr);
        created->setBelowObjV(nullptr);
    }
}
