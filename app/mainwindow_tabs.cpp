// The tabs of the central tab widget: one view per tab, the tabs of one
// repository standing together as its group. Which tabs form a group is
// decided by the repository each view shows, never by parsing a label.
#include "app/mainwindow.h"

#include "app/zrepozitories.h"
#include "editing/cmdaddview.h"
#include "editing/cmdchangecurtab.h"
#include "editing/cmdgrouptabstoleft.h"
#include "editing/cmdgrouptabstoright.h"
#include "editing/cmdtabminus.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"
#include "view/viewer.h"

#include <QUndoStack>

namespace {

GXRep* repAt(const QTabWidget* tabs, int index)
{
    auto* view = qobject_cast<Viewer*>(tabs->widget(index));
    return view ? view->rep() : nullptr;
}

int firstTabOf(const QTabWidget* tabs, const GXRep* rep)
{
    if (!rep)
        return -1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (repAt(tabs, i) == rep)
            return i;
    }
    return -1;
}

} // namespace

QTabWidget* MainWindow::projectTabs() const
{
    return ui->projectTabs;
}

QWidget* MainWindow::curView() const
{
    QWidget* page = ui->projectTabs->currentWidget();
    if (page && page->objectName().contains(QLatin1String("view")))
        return page;
    return nullptr;
}

Viewer* MainWindow::curViewer() const
{
    return qobject_cast<Viewer*>(curView());
}

ChartView* MainWindow::curChartView() const
{
    return curViewer();
}

RepositoryList* MainWindow::repositoryList() const
{
    return repozitories;
}

// Every chart refresh ends here: the current view is repainted even when it
// shows another repository.
void MainWindow::updateCurrentView()
{
    if (Viewer* view = curViewer())
        view->viewport()->update();
}

GXRep* MainWindow::curRep() const
{
    Viewer* view = curViewer();
    return view ? view->rep() : nullptr;
}

int MainWindow::endOfCurTabGroup() const
{
    const QTabWidget* tabs = ui->projectTabs;
    const int current = tabs->currentIndex();
    if (current < 0)
        return 0;
    const GXRep* rep = repAt(tabs, current);
    for (int i = current + 1; i < tabs->count(); ++i) {
        if (repAt(tabs, i) != rep)
            return i;
    }
    return tabs->count();
}

int MainWindow::firstOfCurTabGroup() const
{
    const QTabWidget* tabs = ui->projectTabs;
    if (tabs->currentIndex() < 0)
        return -1;
    return firstTabOf(tabs, repAt(tabs, tabs->currentIndex()));
}

int MainWindow::lastOfNextTabGroup() const
{
    const QTabWidget* tabs = ui->projectTabs;
    if (tabs->currentIndex() < 0)
        return -1;
    const int next = endOfCurTabGroup();
    if (next >= tabs->count())
        return -1;
    const GXRep* nextRep = repAt(tabs, next);
    int last = next;
    while (last + 1 < tabs->count() && repAt(tabs, last + 1) == nextRep)
        ++last;
    return last;
}

int MainWindow::firstOfPrevTabGroup() const
{
    const int before = firstOfCurTabGroup() - 1;
    if (before < 0)
        return before;
    return firstTabOf(ui->projectTabs, repAt(ui->projectTabs, before));
}

void MainWindow::renamingAllTabs()
{
    QTabWidget* tabs = ui->projectTabs;
    int start = 0;
    while (start < tabs->count()) {
        GXRep* rep = repAt(tabs, start);
        int end = start + 1;
        while (rep && end < tabs->count() && repAt(tabs, end) == rep)
            ++end;
        if (rep) {
            // A tab label takes "&" as a mnemonic mark; a name shows as written.
            QString name = rep->name();
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            if (end - start == 1) {
                tabs->setTabText(start, name);
            } else {
                for (int i = start; i < end; ++i)
                    tabs->setTabText(i, QString::number(i - start + 1) + QLatin1Char(':') + name);
            }
        }
        start = end;
    }
}

void MainWindow::renamingTabs(const QString& newName, const QString& oldName)
{
    Q_UNUSED(newName)
    Q_UNUSED(oldName)
    // The repository already bears its new name. Numbering the renamed
    // repository's tabs across the whole tab row would give tabs that do not
    // stand together one group's labels, which an undo could not take back.
    renamingAllTabs();
}

void MainWindow::setCurTab(int index)
{
    QTabWidget* tabs = ui->projectTabs;
    fixTabChanges = false;
    tabs->setCurrentIndex(index);
    lastCurTab = tabs->currentIndex();
    fixTabChanges = true;
    if (tabs->count() > 0) {
        if (Viewer* view = curViewer()) {
            if (!view->rep()) {
                report(QStringLiteral("setCurTab"), QStringLiteral("NO rep 112"), ReportKind::Critical,
                       QMessageBox::Ok, QMessageBox::NoButton, this);
                return;
            }
            if (repozitories)
                repozitories->setCurrentRep(view->rep());
        }
    }
    showCurRepMode();
}

void MainWindow::showCurRepMode()
{
    GXRep* rep = curRep();
    if (!rep) {
        checkButtons();
        return;
    }
    // The status bar and the tools follow the repository now shown. A resting
    // mode is derived again: its charts may have changed while it was hidden.
    const Defs::RepMode mode = rep->mode();
    const bool resting = mode == Defs::rmNoCharts || mode == Defs::rmNotSelected
                         || mode == Defs::rmBlock;
    setRepMode(resting ? Defs::rmActual : mode);
    // In the modes that pick a dot, the marked dot's blocks are what was on
    // offer when the tab was left.
    ZDot* dot = rep->selectedDot();
    if (dot && (rep->mode() == Defs::rmInsert || rep->mode() == Defs::rmSelectionDot))
        enableButtonsForDot(dot);
}

void MainWindow::cmd_fixChangedCurTab(int index)
{
    // A change that is not recorded still moves the starting point of the
    // next recorded one, so that its undo returns to the tab really shown.
    if (!fixTabChanges || CmdBase::isRunning()) {
        lastCurTab = index;
        return;
    }
    auto* command = new CmdChangeCurTab(this, lastCurTab, index);
    command->setText(tr("CmdChangeCurTab: from ") + QString::number(lastCurTab) + tr("  to ")
                     + QString::number(index));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_addViewForRep(GXRep* rep)
{
    if (!rep)
        return;
    QTabWidget* tabs = ui->projectTabs;
    const bool newToTabs = firstTabOf(tabs, rep) < 0;
    const int prev = tabs->currentIndex();
    int pos = 0;
    if (tabs->count() > 0)
        pos = newToTabs ? endOfCurTabGroup() : prev + 1;

    auto* view = new Viewer(QStringLiteral("***"), this, nullptr);
    view->setRep(rep);
    auto* command = new CmdAddView(this, prev, pos, view);
    command->setText((newToTabs ? tr("Add tab nest ") : tr("Add tab ")) + rep->name());
    if (!CmdBase::push(undoStack, command))
        delete view;
}

void MainWindow::cmd_addTab()
{
    if (!repozitories)
        return;
    repozitories->setCurRepFromCurView();
    cmd_addViewForRep(repozitories->currentRep());
}

void MainWindow::cmd_deleteTab()
{
    QTabWidget* tabs = ui->projectTabs;
    const int index = tabs->currentIndex();
    Viewer* view = curViewer();
    if (index < 0 || !view)
        return;
    const int end = endOfCurTabGroup();
    const int after = index == end - 1 ? index - 1 : index;
    auto* command = new CmdTabMinus(this, index, after, view);
    command->setText(tr("Delete Tab"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_deleteTab_cmdRedo(int index, int newCurrent)
{
    QTabWidget* tabs = ui->projectTabs;
    fixTabChanges = false;
    tabs->removeTab(index);
    tabs->setCurrentIndex(newCurrent);
    renamingAllTabs();
    fixTabChanges = true;
    if (tabs->count() > 0 && repozitories)
        repozitories->setCurRepFromCurView();
    showCurRepMode();
}

void MainWindow::cmd_deleteTab_cmdUndo(int index, int newCurrent, ChartView* view)
{
    Q_UNUSED(newCurrent)
    if (!view)
        return;
    QTabWidget* tabs = ui->projectTabs;
    fixTabChanges = false;
    tabs->insertTab(index, view, QStringLiteral("*-*"));
    renamingAllTabs();
    fixTabChanges = true;
    if (tabs->count() > 0 && repozitories)
        repozitories->setCurRepFromCurView();
    setCurTab(tabs->indexOf(view));
}

void MainWindow::cmd_leftGroupTabs()
{
    QTabWidget* tabs = ui->projectTabs;
    if (tabs->currentIndex() < 0)
        return;
    auto* command = new CmdGroupTabsToLeft(this, firstOfCurTabGroup(), firstOfPrevTabGroup(), curViewer());
    command->setText(tr("Group Tabs to left"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_rightGroupTabs()
{
    QTabWidget* tabs = ui->projectTabs;
    if (tabs->currentIndex() < 0)
        return;
    auto* command = new CmdGroupTabsToRight(this, firstOfCurTabGroup(), lastOfNextTabGroup(), curViewer());
    command->setText(tr("Group Tabs to right"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_leftGroupTabs_cmdRedo(int first, int target, ChartView* current)
{
    regroupTabs(GroupMove::LeftRedo, first, target, current);
}

void MainWindow::cmd_leftGroupTabs_cmdUndo(int first, int target, ChartView* current)
{
    regroupTabs(GroupMove::LeftUndo, first, target, current);
}

void MainWindow::cmd_rightGroupTabs_cmdRedo(int first, int lastOfNext, ChartView* current)
{
    regroupTabs(GroupMove::RightRedo, first, lastOfNext, current);
}

void MainWindow::cmd_rightGroupTabs_cmdUndo(int first, int lastOfNext, ChartView* current)
{
    regroupTabs(GroupMove::RightUndo, first, lastOfNext, current);
}

void MainWindow::regroupTabs(GroupMove move, int first, int target, ChartView* current)
{
    QTabWidget* tabs = ui->projectTabs;
    // The group is that of the view current when the move was asked for;
    // labels would not tell it apart from a repository named like a tab.
    if (!current || tabs->indexOf(current) < 0) {
        checkButtons();
        return;
    }
    fixTabChanges = false;
    GXRep* rep = current->rep();
    QList<QWidget*> pages;
    QStringList labels;
    for (int i = 0; rep && i < tabs->count(); ++i) {
        GXRep* shown = repAt(tabs, i);
        if (shown && shown->objectName() == rep->objectName()) {
            pages.append(tabs->widget(i));
            labels.append(tabs->tabText(i));
        }
    }
    const int n = pages.size();
    int from = first;
    int to = target;
    switch (move) {
    case GroupMove::LeftRedo:
        break;
    case GroupMove::LeftUndo:
        from = target;
        to = first;
        break;
    case GroupMove::RightRedo:
        to = target - n + 1;
        break;
    case GroupMove::RightUndo:
        from = target - n + 1;
        to = first;
        break;
    }

    // The run to move must be exactly the group's tabs, and its new place
    // must lie within the tabs that remain.
    bool valid = target >= 0 && n > 0 && from >= 0 && from + n <= tabs->count() && to >= 0
                 && to <= tabs->count() - n;
    for (int k = 0; valid && k < n; ++k)
        valid = tabs->widget(from + k) == pages.at(k);
    if (valid) {
        for (int k = 0; k < n; ++k)
            tabs->removeTab(from);
        for (int k = 0; k < n; ++k)
            tabs->insertTab(to + k, pages.at(k), labels.at(k));
    }
    fixTabChanges = true;

    setCurTab(tabs->indexOf(current));
    if (tabs->count() > 0 && repozitories)
        repozitories->setCurRepFromCurView();
    checkButtons();
}
