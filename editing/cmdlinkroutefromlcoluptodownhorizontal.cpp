/*
 * The constructor records, once, every link that link() and unlink() rewire. These are the source
 * collector's line with its node, right neighbour and last icon, the icons around the source, and
 * its branch with its right neighbour, last icon and the icon above that. link() joins the icon
 * above the source to the line's last icon and moves the branch after the line in the merge chain.
 * It then puts the run that stood below the source onto the branch, just above the branch's end.
 * unlink() checks ready() and rebuilds each old link from these records.
 */
#include "editing/cmdlinkroutefromlcoluptodownhorizontal.h"

#include "model/defs.h"
#include "model/z_vline.h"

CmdLinkRouteFromLColUpToDownHorizontal::CmdLinkRouteFromLColUpToDownHorizontal(CommandShell* shell,
                                                                               const TRouteLink& route,
                                                                               QUndoCommand* parent)
    : CmdRouteLink(shell, route, parent)
{
    m_source = routeSource();
    if (!m_source)
        return;
    m_line = m_source->vLine();
    if (m_line) {
        m_lineNode = m_line->belowObjV();
        m_lineDownRight = m_line->downRightVLine();
        m_lineEnd = m_line->lastObjV();
    }
    m_above = m_source->aboveObjV();
    Z_ObjectVertical* below = m_source->belowObjV();
    // A terminator right below the source means nothing stands between it and the line's end, so
    // m_below and m_lineEndAbove stay null.
    if (below && below->id() != Defs::idVTerminator) {
        m_below = below;
        m_lineEndAbove = m_lineEnd ? m_lineEnd->aboveObjV() : nullptr;
    }
    m_branch = qobject_cast<Z_VLine*>(m_source->rightline.data());
    m_branchDownRight = m_branch ? m_branch->downRightVLine() : nullptr;
    m_end = m_branch ? m_branch->lastObjV() : nullptr;
    m_endAbove = m_end ? m_end->aboveObjV() : nullptr;
}

bool CmdLinkRouteFromLColUpToDownHorizontal::ready() const
{
    // m_lineEndAbove is required only when something stands below the source.
    return m_source && m_line && m_above && m_lineEnd && (!m_below || m_lineEndAbove) && m_branch && m_end
           && m_endAbove;
}

void CmdLinkRouteFromLColUpToDownHorizontal::link()
{
    join(m_above, m_lineEnd);
    // The branch follows the side line in its merge chain.
    placeInChain(m_branch, m_line, m_lineDownRight, m_lineNode);

    Z_ObjectVertical* run = nullptr;
    // When lines still merge after the branch, the source stays and heads their chain, at the top
    // of the moved run.
    if (m_branchDownRight) {
        m_source->rightline = m_branchDownRight.data();
        m_branchDownRight->setDownLeftVLine(nullptr);
        join(m_endAbove, m_source);
        join(m_source, m_below ? m_below.data() : m_end.data());
        // The icon that stood above the line's end now closes the moved run, with the branch's end
        // below it.
        if (m_below)
            join(m_lineEndAbove, m_end);
        run = m_source;
    } else {
        detach(m_source);
        m_source->setVLine(nullptr);
        // With no lines left to keep, the detached source is owned while linked.
        ownWhenLinked(m_source);
        // With no run, this rejoins the branch's last two icons unchanged.
        join(m_endAbove, m_below ? m_below.data() : m_end.data());
        if (m_below)
            join(m_lineEndAbove, m_end);
        run = m_below;
    }
    // run is null only when nothing stood below the source and no line merged after the branch.
    if (run)
        putRunOnLine(run, m_branch);
}

void CmdLinkRouteFromLColUpToDownHorizontal::unlink()
{
    if (!ready())
        return;
    // The chain links are restored in both directions from the recorded neighbours.
    m_line->setDownRightVLine(m_lineDownRight);
    if (m_lineDownRight)
        m_lineDownRight->setDownLeftVLine(m_line);
    m_branch->setDownRightVLine(m_branchDownRight);
    if (m_branchDownRight) {
        m_branchDownRight->setDownLeftVLine(m_branch);
        // The lines after the branch lead into the source again.
        chainLeadsInto(m_branchDownRight, m_source);
    }
    leadInto(m_branch, m_source);
    m_source->rightline = m_branch.data();
    m_branch->setDownLeftVLine(nullptr);
    join(m_endAbove, m_end);
    join(m_above, m_source);
    join(m_source, m_below ? m_below.data() : m_lineEnd.data());
    if (m_below)
        join(m_lineEndAbove, m_lineEnd);
    reattach(m_source, m_line);
    putRunOnLine(m_source, m_line);
}
