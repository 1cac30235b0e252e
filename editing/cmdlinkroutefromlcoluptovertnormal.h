#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;

// The flow that reaches a collector from above joins further down its line:
// the icons from the one below the collector down to the target move into
// the collector's branch, before the branch's end, and the collector stands
// directly above what followed the target. Lines that merged at the
// collector right of its branch go on merging at a new collector at the top
// of the moved run.
class CmdLinkRouteFromLColUpToVertNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromLColUpToVertNormal(CommandShell* shell, const TRouteLink& route,
                                       QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_ObjectVertical> m_source;
    QPointer<Z_VLine> m_line;
    QPointer<Z_VLine> m_branch;
    QPointer<Z_VLine> m_branchDownRight;
    QPointer<Z_LCollector> m_collector;
    QPointer<Z_ObjectVertical> m_below;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetBelow;
    QPointer<Z_ObjectVertical> m_end;
    QPointer<Z_ObjectVertical> m_endAbove;
    // The target stood below the collector on its line; else there is no
    // link to make.
    bool m_onLine = false;
};
