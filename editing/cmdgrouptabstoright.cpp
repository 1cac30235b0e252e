#include "editing/cmdgrouptabstoright.h"

#include "app/mainwindow.h"
#include "view/viewer.h"

CmdGroupTabsToRight::CmdGroupTabsToRight(MainWindow* mainWindow, int oldStart, int newStart,
                                         Viewer* curView, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), _idxOldStart(oldStart),
      _idxNewStart(newStart), _curView(curView)
{
}

void CmdGroupTabsToRight::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_rightGroupTabs_cmdRedo(_idxOldStart, _idxNewStart, _curView);
}

void CmdGroupTabsToRight::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_rightGroupTabs_cmdUndo(_idxOldStart, _idxNewStart, _curView);
}
