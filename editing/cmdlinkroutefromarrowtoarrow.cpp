#include "editing/cmdlinkroutefromarrowtoarrow.h"

CmdLinkRouteFromArrowToArrow::CmdLinkRouteFromArrowToArrow(MainWindow* mainWindow, const TRouteLink& route,
                                                           QUndoCommand* parent)
    : CmdRouteLinkMoveNode(mainWindow, route, route.routeSource, parent)
{
}
