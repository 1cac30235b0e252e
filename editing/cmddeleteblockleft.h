#pragma once

#include "editing/cmdsideblock.h"

// Takes a run of left side icons out of its chain.
class CmdDeleteBlockLeft : public CmdDeleteSideBlock
{
public:
    // block: the run, first nearest the host.
    CmdDeleteBlockLeft(MainWindow* mainWindow, TBlock block) : CmdDeleteSideBlock(mainWindow, true, block) {}
};
