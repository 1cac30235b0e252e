/*
 * Removes a repository from the project together with every tab that shows it, and puts both back
 * on undo. The constructor records, once, the index of each tab whose ChartView shows the
 * repository, the current tab, and the tab to show afterwards. Redo removes those tabs and takes
 * the repository's tree item out of the list. Undo restores the item at its former index and
 * reinserts the views at their recorded indexes. The undone flag decides what destruction does: a
 * command destroyed while its removal is in force deletes the tree item, the views and the
 * repository.
 */
#include "editing/cmddeleterepconcret.h"

#include "editing/chartview.h"
#include "editing/commandshell.h"
#include "editing/repositorylist.h"
#include "model/gxrep.h"

#include <QTabWidget>
#include <QTreeWidgetItem>

CmdDeleteRepConcret::CmdDeleteRepConcret(CommandShell* shell, GXRep* rep, QUndoCommand* parent)
    : CmdBase(shell, parent), rep(rep)
{
    if (!shell)
        return;
    QTabWidget* tabs = shell->projectTabs();
    for (int i = 0; i < tabs->count(); ++i) {
        auto* view = qobject_cast<ChartView*>(tabs->widget(i));
        if (view && rep && view->rep() == rep) {
            tabIndexes.append(i);
            views.append(view);
        }
    }
    curIndex = tabs->currentIndex();
    // The tab to make current after redo is the last one that remains. With 5 tabs of which 2 show
    // rep, it is 5 - 2 - 1 = 2. If every tab shows rep, the value is -1 and redo leaves the
    // current index alone.
    indexAfter = tabs->count() - tabIndexes.size() - 1;
}

CmdDeleteRepConcret::~CmdDeleteRepConcret()
{
    // After an undo, the repository, its item and its views are back in the window, so the command
    // must not delete them.
    if (undone)
        return;
    if (item) {
        RepositoryList::deleteChildren(item);
        delete item;
    }
    for (const QPointer<ChartView>& view : qAsConst(views)) {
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
    CommandShell* window = mainWindow();
    if (!window || !rep || !window->repositoryList())
        return;
    QTabWidget* tabs = window->projectTabs();
    window->setFixTabChanges(false);
    // Each view's position is looked up again at removal time, so shifts caused by earlier
    // removals do not matter. Views already destroyed are skipped.
    for (int k = views.size() - 1; k >= 0; --k) {
        const int at = views.at(k) ? tabs->indexOf(views.at(k)) : -1;
        if (at >= 0)
            tabs->removeTab(at);
    }
    if (indexAfter >= 0)
        tabs->setCurrentIndex(indexAfter);
    window->setFixTabChanges(true);
    // The returned index and item are kept so that undo can put the same item back at the same
    // place in the list.
    const QPair<int, QTreeWidgetItem*> taken = window->repositoryList()->take(rep);
    itemIndex = taken.first;
    item = taken.second;
    window->repositoryList()->setCurRepFromCurView();
    // The status and the tools follow the repository now shown.
    window->showCurRepMode();
}

void CmdDeleteRepConcret::undoCommand()
{
    undone = true;
    CommandShell* window = mainWindow();
    if (!window || !rep || !window->repositoryList())
        return;
    window->repositoryList()->restore(rep, itemIndex, item);
    item = nullptr;
    itemIndex = -1;

    QTabWidget* tabs = window->projectTabs();
    window->setFixTabChanges(false);
    // The recorded indexes ascend, and each insert fills the lowest gap first. So every view lands
    // at its former index, provided the other tabs are as they were after redo.
    for (int k = 0; k < views.size(); ++k) {
        if (views.at(k))
            tabs->insertTab(tabIndexes.at(k), views.at(k), QStringLiteral("*-*"));
    }
    // The placeholder titles given on insert are replaced here by the window's own naming.
    window->renamingAllTabs();
    tabs->setCurrentIndex(curIndex);
    window->setFixTabChanges(true);
    window->repositoryList()->setCurrentRep(rep);
    window->showCurRepMode();
}
