/*
 * Toggles a chart's one-line flag for its parallel processes. Redo and undo share the toggle,
 * since flipping twice restores the flag.
 */
#include "editing/cmdparaoneline.h"

#include "model/gxchart.h"

CmdParaOneLine::CmdParaOneLine(CommandShell* shell, GXChart* chart, QUndoCommand* parent)
    : CmdBase(shell, parent),
      chart(chart)
{
}

CmdParaOneLine::~CmdParaOneLine() = default;

void CmdParaOneLine::redoCommand()
{
    flip();
}

void CmdParaOneLine::undoCommand()
{
    flip();
}

void CmdParaOneLine::flip()
{
    if (!chart)
        return;
    chart->paraOneLine = !chart->paraOneLine;
    chart->doRefresh(false);
}
