#pragma once

#include "editing/cmdsideblock.h"

// Takes a run of right side icons out of its chain.
class CmdDeleteBlockRight : public CmdDeleteSideBlock
{
public:
    // block: the run, first nearest the host.
    CmdDeleteBlockRight(CommandShell* shell, TBlock block) : CmdDeleteSideBlock(shell, false, block) {}
};
