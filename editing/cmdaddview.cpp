#include "editing/cmdaddview.h"

#include "app/mainwindow.h"
#include "app/zrepozitories.h"
#include "view/viewer.h"

#include <QTabWidget>

CmdAddView::CmdAddView(MainWindow* mainWindow, int prev, int pos, Viewer* view,
                       QUndoCommand* parent)
    : CmdBase(mainWindow, parent), prev(prev), pos(pos), view(view)
{
}

CmdAddView::~CmdAddView()
{
    if (undone && view)
        view->deleteLater();
}

void CmdAddView::redoCommand()
{
    undone = false;
    MainWindow* window = mainWindow();
    if (!window || !view)
        return;
    QTabWidget* tabs = window->projectTabs();
    window->fixTabChanges = false;
    tabs->insertTab(pos, view, QStringLiteral("*-*"));
    window->renamingAllTabs();
    window->fixTabChanges = true;
    window->setCurTab(tabs->indexOf(view));
    window->checkButtons();
}

void CmdAddView::undoCommand()
{
    undone = true;
    MainWindow* window = mainWindow();
    if (!window || !view)
        return;
    QTabWidget* tabs = window->projectTabs();
    window->fixTabChanges = false;
    const int at = tabs->indexOf(view);
    if (at >= 0)
        tabs->removeTab(at);
    if (prev >= 0)
        tabs->setCurrentIndex(prev);
    window->renamingAllTabs();
    window->fixTabChanges = true;
    // The tree marks the repository of the tab now current.
    if (window->zRepozitories())
        window->zRepozitories()->setCurRepFromCurView();
    window->showCurRepMode();
}
