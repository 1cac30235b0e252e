#include "editing/cmdgrouptabstoleft.h"

#include "app/mainwindow.h"
#include "view/viewer.h"

CmdGroupTabsToLeft::CmdGroupTabsToLeft(MainWindow* mainWindow, int oldStart, int newStart,
                                         Viewer* curView, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), _idxOldStart(oldStart),
      _idxNewStart(newStart), _curView(curView)
{
}

void CmdGroupTabsToLeft::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_leftGroupTabs_cmdRedo(_idxOldStart, _idxNewStart, _curView);
}

void CmdGroupTabsToLeft::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_leftGroupTabs_cmdUndo(_idxOldStart, _idxNewStart, _curView);
}
