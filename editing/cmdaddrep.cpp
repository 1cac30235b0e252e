#include "editing/cmdaddrep.h"

#include "app/mainwindow.h"
#include "app/zrepozitories.h"
#include "model/gxrep.h"

#include <QTreeWidgetItem>

CmdAddRep::CmdAddRep(MainWindow* mainWindow, GXRep* rep, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), rep(rep)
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
    ZRepozitories::deleteChildren(item);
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
    MainWindow* window = mainWindow();
    if (!window || !rep || !window->zRepozitories())
        return;
    window->zRepozitories()->append(rep);
    // The rebuilt tree marks the repository of the current tab again.
    window->zRepozitories()->setCurRepFromCurView();
    window->checkButtons();
}

void CmdAddRep::undoCommand()
{
    undone = true;
    MainWindow* window = mainWindow();
    if (!window || !rep || !window->zRepozitories())
        return;
    const QPair<int, QTreeWidgetItem*> taken = window->zRepozitories()->take(rep);
    releaseItem();
    itemIndex = taken.first;
    item = taken.second;
    window->zRepozitories()->setCurRepFromCurView();
    window->checkButtons();
}
