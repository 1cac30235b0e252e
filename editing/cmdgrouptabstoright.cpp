/*
 * Forwards redo and undo of moving the current repository's tab group to the right to the main
 * window's callbacks, which do all the tab work. Without a main window, both steps do nothing.
 */
#include "editing/cmdgrouptabstoright.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"

CmdGroupTabsToRight::CmdGroupTabsToRight(CommandShell* shell, int oldStart, int newStart,
                                         ChartView* curView, QUndoCommand* parent)
    : CmdBase(shell, parent), _idxOldStart(oldStart),
      _idxNewStart(newStart), _curView(curView)
{
}

void CmdGroupTabsToRight::redoCommand()
{
    CommandShell* window = mainWindow();
    if (!window)
        return;
    // Redo and undo receive the same three values, so the window can reverse from these inputs
    // what it did. If the view has been destroyed, the guarded pointer passes null.
    window->cmd_rightGroupTabs_cmdRedo(_idxOldStart, _idxNewStart, _curView);
}

void CmdGroupTabsToRight::undoCommand()
{
    CommandShell* window = mainWindow();
    if (!window)
        return;
    window->cmd_rightGroupTabs_cmdUndo(_idxOldStart, _idxNewStart, _curView);
}
