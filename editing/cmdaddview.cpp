/*
 * Inserts a prepared view as a tab on redo, then removes it and restores the tab that was current
 * before on undo. The view is deleted only when the command is destroyed while undone, since then
 * no tab holds it.
 */
#include "editing/cmdaddview.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"
#include "editing/repositorylist.h"

#include <QTabWidget>

CmdAddView::CmdAddView(CommandShell* shell, int prev, int pos, ChartView* view,
                       QUndoCommand* parent)
    : CmdBase(shell, parent), prev(prev), pos(pos), view(view)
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
    CommandShell* window = mainWindow();
    if (!window || !view)
        return;
    QTabWidget* tabs = window->projectTabs();
    // Tab-change handling is off while the tab is inserted and all tabs are renamed, and it is on
    // again before setCurTab.
    window->setFixTabChanges(false);
    tabs->insertTab(pos, view, QStringLiteral("*-*"));
    window->renamingAllTabs();
    window->setFixTabChanges(true);
    window->setCurTab(tabs->indexOf(view));
    window->checkButtons();
}

void CmdAddView::undoCommand()
{
    undone = true;
    CommandShell* window = mainWindow();
    if (!window || !view)
        return;
    QTabWidget* tabs = window->projectTabs();
    window->setFixTabChanges(false);
    const int at = tabs->indexOf(view);
    if (at >= 0)
        tabs->removeTab(at);
    // A prev of -1 leaves the tab widget's own choice of current tab after the removal.
    if (prev >= 0)
        tabs->setCurrentIndex(prev);
    window->renamingAllTabs();
    window->setFixTabChanges(true);
    // The tree marks the repository of the tab now current.
    if (window->repositoryList())
        window->repositoryList()->setCurRepFromCurView();
    window->showCurRepMode();
}
