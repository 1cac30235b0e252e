#pragma once

#include "editing/cmdlinkroutefromvtermrighttovertnormal.h"

// The process lines right of the source's line leave its group and merge, in
// their order, at a new parallel collector below the target.
class CmdLinkRouteFromParaVTermRightToHorizontal : public CmdLinkRouteFromVTermRightToVertNormal
{
public:
    CmdLinkRouteFromParaVTermRightToHorizontal(CommandShell* shell, const TRouteLink& route,
                                               QUndoCommand* parent = nullptr);
};
