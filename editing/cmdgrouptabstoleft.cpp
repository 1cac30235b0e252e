#include "editing/cmdgrouptabstoleft.h"

#include "app/mainwindow.h"

CmdGroupTabsToLeft::CmdGroupTabsToLeft(MainWindow* mainWindow, int oldStart, int newStart,
                                         const QString& curNameTab, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), _idxOldStart(oldStart),
      _idxNewStart(newStart), _curNameTab(curNameTab)
{
}

void CmdGroupTabsToLeft::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_leftGroupTabs_cmdRedo(_idxOldStart, _idxNewStart, _curNameTab);
}

void CmdGroupTabsToLeft::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_leftGroupTabs_cmdUndo(_idxOldStart, _idxNewStart, _curNameTab);
}
