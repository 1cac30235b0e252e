#include "editing/cmdparaoneline.h"

#include "model/gxchart.h"

CmdParaOneLine::CmdParaOneLine(MainWindow* mainWindow, GXChart* chart, QUndoCommand* parent)
    : CmdBase(mainWindow, parent),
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
