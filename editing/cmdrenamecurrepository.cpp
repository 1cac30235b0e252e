/*
 * Renames a repository through the main window's setNameRep. Undo puts back the name read at
 * construction.
 */
#include "editing/cmdrenamecurrepository.h"

#include "editing/commandshell.h"
#include "model/gxrep.h"

CmdRenameCurRepository::CmdRenameCurRepository(CommandShell* shell, GXRep* rep,
                                               const QString& newName, QUndoCommand* parent)
    : CmdBase(shell, parent), rep(rep), oldName(rep ? rep->name() : QString()),
      newName(newName)
{
}

void CmdRenameCurRepository::redoCommand()
{
    // If the main window or the repository is gone, nothing is renamed, in either direction.
    if (mainWindow() && rep)
        mainWindow()->setNameRep(rep, newName);
}

void CmdRenameCurRepository::undoCommand()
{
    if (mainWindow() && rep)
        mainWindow()->setNameRep(rep, oldName);
}
