#pragma once

#include "editing/cmdroutelinkmovenode.h"

// Moves the jump node a question's right exit jumps to from its place to
// below the target, so that the jump arrives there.
class CmdLinkRouteFromRColLeftToVertNormal : public CmdRouteLinkMoveNode
{
public:
    // route: the question as source (right dot), the element the jump node
    // is to stand below as target.
    CmdLinkRouteFromRColLeftToVertNormal(CommandShell* shell, const TRouteLink& route,
                                         QUndoCommand* parent = nullptr);
};
