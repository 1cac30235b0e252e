#include "editing/cmdtabminus.h"

#include "app/mainwindow.h"
#include "view/viewer.h"

CmdTabMinus::CmdTabMinus(MainWindow* mainWindow, int index, int newCurrent, Viewer* view,
                         QUndoCommand* parent)
    : CmdBase(mainWindow, parent), index(index), newCurrent(newCurrent),
      view(view)
{
}

CmdTabMinus::~CmdTabMinus()
{
    if (removed && view)
        view->deleteLater();
}

void CmdTabMinus::redoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_deleteTab_cmdRedo(index, newCurrent);
    removed = true;
}

void CmdTabMinus::undoCommand()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->cmd_deleteTab_cmdUndo(index, newCurrent, view.data());
    removed = false;
}
