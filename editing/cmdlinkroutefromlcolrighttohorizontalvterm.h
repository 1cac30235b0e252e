#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_Address;
class Z_VLine;

// A branch leaves its collector and joins the lines that merge at another
// node: right after the target's line when the target ends a side line, as
// the first line when the target is the bottom of a silhouette branch. Lines
// that merged at the collector after the branch keep merging at it, and it
// moves onto the branch's end; a branch that now ends at a silhouette bottom
// gets an address.
class CmdLinkRouteFromLColRightToHorizontalVTerm : public CmdRouteLink
{
public:
    // route: the collector is its source, the end of a side line or the
    // bottom of a silhouette branch its target.
    CmdLinkRouteFromLColRightToHorizontalVTerm(CommandShell* shell, const TRouteLink& route,
                                               QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToHorizontalVTerm() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    // The node the branch is to merge at, the line it is to follow (none
    // when it becomes the node's first) and the line that is to follow it.
    QPointer<Z_ObjectVertical> m_node;
    QPointer<Z_VLine> m_targetLine;
    QPointer<Z_VLine> m_nextLine;
    QPointer<Z_Address> m_address;
};
