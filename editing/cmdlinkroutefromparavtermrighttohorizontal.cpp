/*
 * Passes parallel = true to the protected base constructor, so the new collector is a
 * Z_ParaCollector. link() and unlink() come from the base unchanged.
 */
#include "editing/cmdlinkroutefromparavtermrighttohorizontal.h"

CmdLinkRouteFromParaVTermRightToHorizontal::CmdLinkRouteFromParaVTermRightToHorizontal(CommandShell* shell,
                                                                                       const TRouteLink& route,
                                                                                       QUndoCommand* parent)
    : CmdLinkRouteFromVTermRightToVertNormal(shell, route, true, parent)
{
}
