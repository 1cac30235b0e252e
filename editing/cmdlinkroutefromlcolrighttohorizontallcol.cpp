#include "editing/cmdlinkroutefromlcolrighttohorizontallcol.h"

#include "model/z_vline.h"

CmdLinkRouteFromLColRightToHorizontalLCol::CmdLinkRouteFromLColRightToHorizontalLCol(MainWindow* mainWindow,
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
    m_targetFirst = qobject_cast<Z_VLine*>(t->rightline.data());
    m_sourceFirst = qobject_cast<Z_VLine*>(s->rightline.data());
    m_sourceLast = s->lastDownRightVLine();
    ownWhenLinked(s);
}

CmdLinkRouteFromLColRightToHorizontalLCol::~CmdLinkRouteFromLColRightToHorizontalLCol()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToHorizontalLCol::link()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !m_above || !m_sourceFirst || !m_sourceLast)
        return;
    join(m_above, m_below);
    chainLeadsInto(m_sourceFirst, t, m_sourceLast);
    t->rightline = m_sourceFirst.data();
    m_sourceFirst->setDownLeftVLine(nullptr);
    m_sourceLast->setDownRightVLine(m_targetFirst);
    if (m_targetFirst)
        m_targetFirst->setDownLeftVLine(m_sourceLast);
    detach(s);
}

void CmdLinkRouteFromLColRightToHorizontalLCol::unlink()
{
    Z_ObjectVertical* s = routeSource();
    Z_ObjectVertical* t = routeTarget();
    if (!s || !t || !m_above || !m_sourceFirst || !m_sourceLast)
        return;
    linkBetween(s, m_above, m_below, m_above->vLine());
    chainLeadsInto(m_sourceFirst, s, m_sourceLast);
    s->rightline = m_sourceFirst.data();
    m_sourceFirst->setDownLeftVLine(nullptr);
    m_sourceLast->setDownRightVLine(nullptr);
    t->rightline = m_targetFirst.data();
    if (m_targetFirst)
        m_targetFirst->setDownLeftVLine(nullptr);
}
