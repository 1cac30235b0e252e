/*
 * Switches the main window to the tab current after the change on redo and back to the one before
 * it on undo, storing that tab as the last current one too.
 */
#include "editing/cmdchangecurtab.h"

#include "editing/commandshell.h"

CmdChangeCurTab::CmdChangeCurTab(CommandShell* shell, int from, int to, QUndoCommand* parent)
    : CmdBase(shell, parent), from(from), to(to)
{
}

void CmdChangeCurTab::redoCommand()
{
    CommandShell* window = mainWindow();
    // Without a main window the step changes nothing.
    if (!window)
        return;
    window->setCurTab(to);
    window->setLastCurTab(to);
}

void CmdChangeCurTab::undoCommand()
{
    CommandShell* window = mainWindow();
    if (!window)
        return;
    window->setCurTab(from);
    window->setLastCurTab(from);
}
