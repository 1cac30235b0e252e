#pragma once

#include "editing/cmdsideblock.h"

// Takes a run of left side icons out of its chain.
class CmdDeleteBlockLeft : public CmdDeleteSideBlock
{
public:
    // block: the run, first nearest the host.
    CmdDeleteBlockLeft(CommandShell* shell, TBlock block) : CmdDeleteSideBlock(shell, true, block) {}
};
