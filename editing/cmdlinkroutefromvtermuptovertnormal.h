#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;

// The side line of the end leaves the merge chain of its node and merges at
// a new collector below the target instead.
class CmdLinkRouteFromVTermUpToVertNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromVTermUpToVertNormal(CommandShell* shell, const TRouteLink& route,
                                        QUndoCommand* parent = nullptr);

protected:
    void link() override;
    void unlink() override;

private:
    bool ready() const override;

    QPointer<Z_VLine> m_line;
    QPointer<Z_VLine> m_downLeft;
    QPointer<Z_VLine> m_downRight;
    QPointer<Z_ObjectVertical> m_node;
    QPointer<Z_LCollector> m_collector;
    QPointer<Z_ObjectVertical> m_target;
    QPointer<Z_ObjectVertical> m_targetBelow;
};
