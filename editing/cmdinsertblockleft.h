#pragma once

#include "editing/cmdsideblock.h"

// Inserts a block of side icons at the left dot of a host.
class CmdInsertBlockLeft : public CmdInsertSideBlock
{
public:
    // host: the icon of the pressed dot; block: the left side icons to insert.
    CmdInsertBlockLeft(CommandShell* shell, Z_Object* host, TBlock block)
        : CmdInsertSideBlock(shell, true, host, block)
    {
    }
};
