/*
 * Passes the route's source as the node CmdRouteLinkMoveNode moves, so the loop head itself is the
 * node moved.
 */
#include "editing/cmdlinkroutefromarrowtoarrow.h"

CmdLinkRouteFromArrowToArrow::CmdLinkRouteFromArrowToArrow(CommandShell* shell, const TRouteLink& route,
                                                           QUndoCommand* parent)
    : CmdRouteLinkMoveNode(shell, route, route.routeSource, parent)
{
}
