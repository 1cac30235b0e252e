#include "editing/cmdlinkroutefromlcolrighttovlineright.h"

#include "model/z_vline.h"

CmdLinkRouteFromLColRightToVLineRight::CmdLinkRouteFromLColRightToVLineRight(MainWindow* mainWindow,
                                                                             const TRouteLink& route,
                                                                             QUndoCommand* parent)
    : CmdRouteLink(mainWindow, route, parent)
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t)
        return;
    m_above = s->aboveObjV();
    m_below = s->belowObjV();
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_branchNext = m_branch ? m_branch->downRightVLine() : nullptr;
    m_branchEnd = m_branch ? m_branch->lastObjV() : nullptr;
    m_aboveEnd = m_branchEnd ? m_branchEnd->aboveObjV() : nullptr;
    m_targetBelow = t->belowObjV();
    m_targetLine = t->vLine();
    if (m_targetLine) {
        m_targetDownLeft = m_targetLine->downLeftVLine();
        m_targetDownRight = m_targetLine->downRightVLine();
        m_targetNode = m_targetLine->belowObjV();
    }
    Z_VLine* sourceLine = s->vLine();
    m_applies = m_above && m_branch && m_branch->belowObjV() == s && m_aboveEnd && m_targetBelow
                && m_targetLine && sourceLine && m_targetLine != m_branch && m_targetLine != sourceLine
                && m_targetNode != s;
}

CmdLinkRouteFromLColRightToVLineRight::~CmdLinkRouteFromLColRightToVLineRight()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToVLineRight::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!m_applies || !s || !t || !m_above || !m_branch || !m_branchEnd || !m_aboveEnd || !m_targetBelow
        || !m_targetLine) {
        setObsolete(true);
        return;
    }
    join(m_above, m_below);
    join(m_aboveEnd, s);
    join(s, m_targetBelow);
    join(t, m_branchEnd);
    putOnLine(m_branchEnd, m_targetLine);
    putRunOnLine(s, m_branch);
    placeInChain(m_branch, m_targetDownLeft, m_targetDownRight, m_targetNode);
    placeInChain(m_targetLine, nullptr, m_branchNext, s);
}

void CmdLinkRouteFromLColRightToVLineRight::unlink()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!m_applies || !s || !t || !m_above || !m_branch || !m_branchEnd || !m_aboveEnd || !m_targetBelow
        || !m_targetLine)
        return;
    linkBetween(s, m_above, m_below, m_above->vLine());
    join(m_aboveEnd, m_branchEnd);
    putOnLine(m_branchEnd, m_branch);
    join(t, m_targetBelow);
    putRunOnLine(m_targetBelow, m_targetLine);
    placeInChain(m_targetLine, m_targetDownLeft, m_targetDownRight, m_targetNode);
    placeInChain(m_branch, nullptr, m_branchNext, s);
}
