#include "editing/cmdgrouptabstoright.h"

#include "app/mainwindow.h"

CmdGroupTabsToRight::CmdGroupTabsToRight(MainWindow* mainWindow, int oldStart, int newStart,
                                         const QString& curNameTab, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), _idxOldStart(oldStart),
      _idxNewStart(newStart), _curNameTab(curNameTab)
{
}

void CmdGroupTabsToRight::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_rightGroupTabs_cmdRedo(_idxOldStart, _idxNewStart, _curNameTab);
}

void CmdGroupTabsToRight::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_rightGroupTabs_cmdUndo(_idxOldStart, _idxNewStart, _curNameTab);
}
