#pragma once

#include "editing/cmdhideend.h"

// Shows the silhouette's hidden End branch again.
class CmdShowEnd : public CmdEndBranch
{
public:
    // head: the top node of the hidden branch whose line ends with the End.
    CmdShowEnd(CommandShell* shell, Z_SilhouetteUp* head) : CmdEndBranch(shell, head, false) {}
};
