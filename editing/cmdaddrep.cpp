#include "editing/cmdaddrep.h"

#include "editing/commandshell.h"
#include "editing/repositorylist.h"
#include "model/gxrep.h"

#include <QTreeWidgetItem>

CmdAddRep::CmdAddRep(CommandShell* shell, GXRep* rep, QUndoCommand* parent)
    : CmdBase(shell, parent), rep(rep)
{
}

CmdAddRep::~CmdAddRep()
{
    if (!undone)
        return;
    if (rep)
        rep->deleteLater();
    releaseItem();
}

void CmdAddRep::releaseItem()
{
    if (!item)
        return;
    RepositoryList::deleteChildren(item);
    delete item;
    item = nullptr;
    itemIndex = -1;
}

void CmdAddRep::redoCommand()
{
    undone = false;
    // The tree builds a fresh item for the repository: an item kept by an
    // earlier undo is of no further use.
    releaseItem();
    CommandShell* window = mainWindow();
    if (!window || !rep || !window->repositoryList())
        return;
    window->repositoryList()->append(rep);
    // The rebuilt tree marks the repository of the current tab again.
    window->repositoryList()->setCurRepFromCurView();
    window->checkButtons();
}

void CmdAddRep::undoCommand()
{
    undone = true;
    CommandShell* window = mainWindow();
    if (!window || !rep || !window->repositoryList())
        return;
    const QPair<int, QTreeWidgetItem*> taken = window->repositoryList()->take(rep);
    releaseItem();
    itemIndex = taken.first;
    item = taken.second;
    window->repositoryList()->setCurRepFromCurView();
    window->checkButtons();
}
