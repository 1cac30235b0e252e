#include "editing/cmdrenamecurrepository.h"

#include "app/mainwindow.h"
#include "model/gxrep.h"

CmdRenameCurRepository::CmdRenameCurRepository(MainWindow* mainWindow, GXRep* rep,
                                               const QString& newName, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), rep(rep), oldName(rep ? rep->name() : QString()),
      newName(newName)
{
}

void CmdRenameCurRepository::redoCommand()
{
    if (mainWindow() && rep)
        mainWindow()->setNameRep(rep, newName);
}

void CmdRenameCurRepository::undoCommand()
{
    if (mainWindow() && rep)
        mainWindow()->setNameRep(rep, oldName);
}
