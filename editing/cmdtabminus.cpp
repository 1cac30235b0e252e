/*
 * Removes and restores a tab through the shell's delete-tab redo and undo calls, and hands the
 * held view back on undo.
 */
#include "editing/cmdtabminus.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"

CmdTabMinus::CmdTabMinus(CommandShell* shell, int index, int newCurrent, ChartView* view,
                         QUndoCommand* parent)
    : CmdBase(shell, parent), index(index), newCurrent(newCurrent),
      view(view)
{
}

CmdTabMinus::~CmdTabMinus()
{
    // The view is freed only if the command goes while its removal is in force.
    if (removed && view)
        view->deleteLater();
}

void CmdTabMinus::redoCommand()
{
    CommandShell* window = mainWindow();
    // Without a window nothing changes and removed keeps its value.
    if (!window)
        return;
    window->cmd_deleteTab_cmdRedo(index, newCurrent);
    removed = true;
}

void CmdTabMinus::undoCommand()
{
    CommandShell* window = mainWindow();
    if (!window)
        return;
    window->cmd_deleteTab_cmdUndo(index, newCurrent, view.data());
    removed = false;
}
