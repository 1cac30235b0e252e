#include "editing/cmddeleterepconcret.h"

#include "app/mainwindow.h"
#include "app/zrepozitories.h"
#include "model/gxrep.h"
#include "view/viewer.h"

#include <QTabWidget>
#include <QTreeWidgetItem>

CmdDeleteRepConcret::CmdDeleteRepConcret(MainWindow* mainWindow, GXRep* rep, QUndoCommand* parent)
    : CmdBase(mainWindow, parent), rep(rep)
{
    if (!mainWindow)
        return;
    QTabWidget* tabs = mainWindow->projectTabs();
    for (int i = 0; i < tabs->count(); ++i) {
        auto* view = qobject_cast<Viewer*>(tabs->widget(i));
        if (view && rep && view->rep() == rep) {
            tabIndexes.append(i);
            views.append(view);
        }
    }
    curIndex = tabs->currentIndex();
    indexAfter = tabs->count() - tabIndexes.size() - 1;
}

CmdDeleteRepConcret::~CmdDeleteRepConcret()
{
    if (undone)
        return;
    if (item) {
        ZRepozitories::deleteChildren(item);
        delete item;
    }
    for (const QPointer<Viewer>& view : qAsConst(views)) {
        if (view)
            view->deleteLater();
    }
    // Nothing else holds the repository once it is out of the project.
    if (rep)
        rep->deleteLater();
}

void CmdDeleteRepConcret::redoCommand()
{
    undone = false;
    MainWindow* window = mainWindow();
    if (!window || !rep || !window->zRepozitories())
        return;
    QTabWidget* tabs = window->projectTabs();
    window->fixTabChanges = false;
    for (int k = views.size() - 1; k >= 0; --k) {
        const int at = views.at(k) ? tabs->indexOf(views.at(k)) : -1;
        if (at >= 0)
            tabs->removeTab(at);
    }
    if (indexAfter >= 0)
        tabs->setCurrentIndex(indexAfter);
    window->fixTabChanges = true;
    const QPair<int, QTreeWidgetItem*> taken = window->zRepozitories()->take(rep);
    itemIndex = taken.first;
    item = taken.second;
    window->zRepozitories()->setCurRepFromCurView();
    // The status and the tools follow the repository now shown.
    window->showCurRepMode();
}

void CmdDeleteRepConcret::undoCommand()
{
    undone = true;
    MainWindow* window = mainWindow();
    if (!window || !rep || !window->zRepozitories())
        return;
    window->zRepozitories()->restore(rep, itemIndex, item);
    item = nullptr;
    itemIndex = -1;

    QTabWidget* tabs = window->projectTabs();
    window->fixTabChanges = false;
    for (int k = 0; k < views.size(); ++k) {
        if (views.at(k))
            tabs->insertTab(tabIndexes.at(k), views.at(k), QStringLiteral("*-*"));
    }
    window->renamingAllTabs();
    tabs->setCurrentIndex(curIndex);
    window->fixTabChanges = true;
    window->zRepozitories()->setCurrentRep(rep);
    window->showCurRepMode();
}
