#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;

// The lines right of the source's line in its merge chain leave that chain
// and merge, in their order, at a new collector below the target.
class CmdLinkRouteFromVTermRightToVertNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromVTermRightToVertNormal(CommandShell* shell, const TRouteLink& route,
                                           QUndoCommand* parent = nullptr);

protected:
    // For the lines of parallel processes: the new collector is a parallel
    // one.
    CmdLinkRouteFromVTermRightToVertNormal(CommandShell* shell, const TRouteLink& route, bool parallel,
                                           QUndoCommand* parent);

    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_LCollector> m_collector;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetBelow;
    QPointer<Z_VLine> m_line;
    QPointer<Z_ObjectVertical> m_node;
    QPointer<Z_VLine> m_first;
};
