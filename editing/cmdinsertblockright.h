#pragma once

#include "editing/cmdsideblock.h"

// Inserts a block of side icons at the right dot of a host.
class CmdInsertBlockRight : public CmdInsertSideBlock
{
public:
    // host: the icon of the pressed dot; block: the right side icons to insert.
    CmdInsertBlockRight(CommandShell* shell, Z_Object* host, TBlock block)
        : CmdInsertSideBlock(shell, false, host, block)
    {
    }
};
