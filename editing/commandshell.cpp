/*
 * Defines the interface's virtual destructor out of line; implementers supply everything else.
 */
#include "editing/commandshell.h"

CommandShell::~CommandShell() = default;
