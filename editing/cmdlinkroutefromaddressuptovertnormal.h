#pragma once

#include "editing/cmdroutelink.h"

class Z_LCollector;

// A side line that ended by naming a branch to go to merges at a new
// collector below the target instead: the address leaves the chart and the
// line leaves the merge chain of its node.
class CmdLinkRouteFromAddressUpToVertNormal : public CmdRouteLink
{
public:
    CmdLinkRouteFromAddressUpToVertNormal(CommandShell* shell, const TRouteLink& route,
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
    QPointer<Z_ObjectVertical> m_address;
    QPointer<Z_ObjectVertical> m_addressAbove;
    QPointer<Z_ObjectVertical> m_addressBelow;
};
