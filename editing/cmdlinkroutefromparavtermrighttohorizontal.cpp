#include "editing/cmdlinkroutefromparavtermrighttohorizontal.h"

CmdLinkRouteFromParaVTermRightToHorizontal::CmdLinkRouteFromParaVTermRightToHorizontal(MainWindow* mainWindow,
                                                                                       const TRouteLink& route,
                                                                                       QUndoCommand* parent)
    : CmdLinkRouteFromVTermRightToVertNormal(mainWindow, route, true, parent)
{
}
