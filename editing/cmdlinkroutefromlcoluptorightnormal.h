#pragma once

#include "editing/cmdroutelink.h"

// The flow that reaches a collector from above joins a line on its right
// directly below the target. With the target on the collector's own branch
// the branch's icons below the target come to stand below the collector.
// With the target on another line the three lines exchange tails: the
// collector's line gives its tail to the branch, takes the target line's
// tail and that line's place in its merge chain, and the target line, ending
// right after the target, merges at the collector.
class CmdLinkRouteFromLColUpToRightNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromLColUpToRightNormal(CommandShell* shell, const TRouteLink& route,
                                        QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_source;
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetBelow;
    QPointer<Z_ObjectVertical> m_end;
    QPointer<Z_ObjectVertical> m_endAbove;
    QPointer<Z_VLine> m_line;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_VLine> m_targetLine;
    // The places of the collector's line and of the target's line in their
    // merge chains.
    QPointer<Z_ObjectVertical> m_lineNode;
    QPointer<Z_VLine> m_lineDownLeft;
    QPointer<Z_VLine> m_lineDownRight;
    QPointer<Z_ObjectVertical> m_targetNode;
    QPointer<Z_VLine> m_targetDownLeft;
    QPointer<Z_VLine> m_targetDownRight;
    bool m_onBranch = false;
};
