#include "editing/cmdlinkroutefromrcollefttovertnormal.h"

#include "elements/z_joins.h"

namespace {

Z_ObjectVertical* jumpOf(Z_ObjectVertical* question)
{
    return question ? qobject_cast<Z_RCollector*>(question->rightline.data()) : nullptr;
}

} // namespace

CmdLinkRouteFromRColLeftToVertNormal::CmdLinkRouteFromRColLeftToVertNormal(MainWindow* mainWindow,
                                                                           const TRouteLink& route,
                                                                           QUndoCommand* parent)
    : CmdRouteLinkMoveNode(mainWindow, route, jumpOf(route.routeSource), parent)
{
}
