#pragma once

#include "editing/cmdroutelink.h"
#include "editing/collectorbranch.h"

#include <QPointer>

class Z_VLine;

// The target's line and the collector's branch exchange tails and places:
// the branch takes over everything below the target and the target line's
// place in its merge chain; the target's line ends right after the target
// with the branch's end and merges at the collector, which now stands on the
// branch, ahead of the lines that merged there after the branch.
class CmdLinkRouteFromLColRightToVLineRight : public CmdRouteLink
{
public:
    // route: the collector is its source, an icon on a side line to the
    // right its target.
    CmdLinkRouteFromLColRightToVLineRight(CommandShell* shell, const TRouteLink& route,
                                          QUndoCommand* parent = nullptr);
    ~CmdLinkRouteFromLColRightToVLineRight() override;

protected:
    void link() override;
    void unlink() override;

private:
    CollectorBranch m_place;
    QPointer<Z_ObjectVertical> m_targetBelow;
    QPointer<Z_VLine> m_targetLine;
    QPointer<Z_VLine> m_targetDownLeft;
    QPointer<Z_VLine> m_targetDownRight;
    QPointer<Z_ObjectVertical> m_targetNode;
    // False when the route has no branch to exchange (a source without a
    // side line of its own) or the target stands where no exchange makes
    // sense: then the command changes nothing and leaves no undo step.
    bool m_applies = false;
};
