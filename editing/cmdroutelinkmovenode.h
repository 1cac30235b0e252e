#pragma once

#include "editing/cmdroutelink.h"

// A route link that only moves one node: redo takes it from between its
// neighbours and inserts it below the target, on the target's line; undo
// puts it back between the same neighbours on its old line.
class CmdRouteLinkMoveNode : public CmdRouteLink
{
public:
    // node: the element that moves (the source itself or the node it
    // leads to); the target is the route's.
    CmdRouteLinkMoveNode(CommandShell* shell, const TRouteLink& route, Z_ObjectVertical* node,
                         QUndoCommand* parent = nullptr);

protected:
    bool ready() const override;
    void link() override;
    void unlink() override;

private:
    Place m_node;
    Place m_target;
};
