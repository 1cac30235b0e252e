#include "editing/cmdchangecurtab.h"

#include "app/mainwindow.h"

CmdChangeCurTab::CmdChangeCurTab(MainWindow* mainWindow, int from, int to, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), from(from), to(to)
{
}

void CmdChangeCurTab::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->setCurTab(to);
    window->lastCurTab = to;
}

void CmdChangeCurTab::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->setCurTab(from);
    window->lastCurTab = from;
}
