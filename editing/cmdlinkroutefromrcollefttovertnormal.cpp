/*
 * Passes the jump node reached through the source question to CmdRouteLinkMoveNode, which does
 * both linking and undoing. This command keeps no state of its own.
 */
#include "editing/cmdlinkroutefromrcollefttovertnormal.h"

#include "elements/z_joins.h"

CmdLinkRouteFromRColLeftToVertNormal::CmdLinkRouteFromRColLeftToVertNormal(CommandShell* shell,
                                                                           const TRouteLink& route,
                                                                           QUndoCommand* parent)
    : CmdRouteLinkMoveNode(shell, route, jumpOf(route.routeSource), parent)
{
}
