#include "editing/cmdlinkroutefromlcolrighttohorizontalvterm.h"

#include "elements/z_silhouette.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColRightToHorizontalVTerm::CmdLinkRouteFromLColRightToHorizontalVTerm(MainWindow* mainWindow,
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
    if (t->id() == Defs::idSilhouetteDown) {
        m_node = t;
        m_nextLine = qobject_cast<Z_VLine*>(t->rightline.data());
    } else {
        m_targetLine = t->vLine();
        m_node = m_targetLine ? m_targetLine->belowObjV() : nullptr;
        m_nextLine = m_targetLine ? m_targetLine->downRightVLine() : nullptr;
    }
    if (m_node && m_node->id() == Defs::idSilhouetteDown)
        m_address = create<Z_Address>();
    m_branch = qobject_cast<Z_VLine*>(s->rightline.data());
    m_branchNext = m_branch ? m_branch->downRightVLine() : nullptr;
    m_branchEnd = m_branch ? m_branch->lastObjV() : nullptr;
    m_aboveEnd = m_branchEnd ? m_branchEnd->aboveObjV() : nullptr;
    ownWhenLinked(s);
}

CmdLinkRouteFromLColRightToHorizontalVTerm::~CmdLinkRouteFromLColRightToHorizontalVTerm()
{
    releaseOwned();
}

void CmdLinkRouteFromLColRightToHorizontalVTerm::link()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_node || !m_branch || !m_branchEnd || !m_aboveEnd)
        return;
    join(m_above, m_below);
    if (m_branchNext) {
        linkBetween(s, m_aboveEnd, m_branchEnd, m_branch);
        m_branchNext->setDownLeftVLine(nullptr);
        s->rightline = m_branchNext.data();
        chainLeadsInto(m_branchNext, s);
    } else {
        detach(s);
        s->setVLine(nullptr);
    }

    placeInChain(m_branch, m_targetLine, m_nextLine, m_node);

    if (m_address)
        linkBetween(m_address, m_branchEnd->aboveObjV(), m_branchEnd, m_branch);
}

void CmdLinkRouteFromLColRightToHorizontalVTerm::unlink()
{
    Z_ObjectVertical* s = routeSource();
    if (!s || !m_above || !m_node || !m_branch || !m_branchEnd || !m_aboveEnd)
        return;
    linkBetween(s, m_above, m_below, m_above->vLine());
    takeOutOfChain(m_branch);
    placeInChain(m_branch, nullptr, m_branchNext, s);

    // The collector and the address leave the branch's end.
    join(m_aboveEnd, m_branchEnd);
    if (m_address) {
        detach(m_address);
        m_address->setVLine(nullptr);
    }
}
