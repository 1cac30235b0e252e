#pragma once

#include "editing/cmdroutelinkmovenode.h"

// Moves a loop head from its place to below the target, so that the loop
// begins there.
class CmdLinkRouteFromArrowToArrow : public CmdRouteLinkMoveNode
{
public:
    // route: the loop head as source (right dot), the element it is to
    // stand below as target.
    CmdLinkRouteFromArrowToArrow(CommandShell* shell, const TRouteLink& route, QUndoCommand* parent = nullptr);
};
