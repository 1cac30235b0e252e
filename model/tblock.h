#pragma once

#include "model/defs.h"

class ZPrimaObject;

// The elements of one block edit, passed by value: a run of icons on one
// line, a side icon, or the line of a branch, switch column or process line.
struct TBlock {
    Defs::TypeBlock type = Defs::tbNone;
    // The top icon of a run, a side icon, or the line of a line block.
    ZPrimaObject* first = nullptr;
    // The bottom icon of a run, a side icon, the collector that closes a
    // switch column, or null.
    ZPrimaObject* last = nullptr;
};
