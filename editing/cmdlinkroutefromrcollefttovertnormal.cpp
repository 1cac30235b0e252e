#include "editing/cmdlinkroutefromrcollefttovertnormal.h"

#include "elements/z_joins.h"

CmdLinkRouteFromRColLeftToVertNormal::CmdLinkRouteFromRColLeftToVertNormal(MainWindow* mainWindow,
                                                                           const TRouteLink& route,
                                                                           QUndoCommand* parent)
    : CmdRouteLinkMoveNode(mainWindow, route, jumpOf(route.routeSource), parent)
{
}
