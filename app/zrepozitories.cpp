/*
 * Keeps the project's repositories in listReps and mirrors them in the main window's tree, with
 * one top-level row per repository and one child row per chart. Rows are tied to repositories by
 * the objectName stored under repIdRole, and refresh rebuilds every listed row in list order. take
 * and restore move a repository out and back, while takenOut keeps QPointers to those taken out.
 * Clicking a row opens or switches to a view of its repository, and a chart row also hands that
 * chart's title to the repository's grabber.
 */
#include "app/zrepozitories.h"

#include "app/mainwindow.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "ui_mainwindow.h"
#include "view/viewer.h"

#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>

ZRepozitories::ZRepozitories(MainWindow* mainWindow)
    : QObject(mainWindow), mainWindow(mainWindow)
{
    // Construction starts from an empty tree and no tabs, whatever the form held.
    clear();
    QTreeWidget* tree = mainWindow->ui->treeReps;
    connect(tree, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(clickItem(QTreeWidgetItem*,int)));
    // Both the press and the click reach clickItem, so one click can call it twice and its
    // handlers must cope with a repeat.
    connect(tree, SIGNAL(itemPressed(QTreeWidgetItem*,int)), this, SLOT(clickItem(QTreeWidgetItem*,int)));
}

ZRepozitories::~ZRepozitories()
{
    clear();
}

namespace {

// A repository's row keeps the repository's id: names need not differ.
constexpr int repIdRole = Qt::UserRole;

} // namespace

QList<QTreeWidgetItem*> ZRepozitories::topItems(const GXRep* rep) const
{
    QList<QTreeWidgetItem*> found;
    if (!mainWindow || !rep)
        return found;
    QTreeWidget* tree = mainWindow->ui->treeReps;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        // The match is on ids, not names; a result of more than one row is reported by the
        // callers.
        if (item->data(0, repIdRole).toString() == rep->objectName())
            found.append(item);
    }
    return found;
}

GXRep* ZRepozitories::repOfItem(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const QString id = item->data(0, repIdRole).toString();
    // Only listed repositories are searched, so the row of one taken out gives null.
    for (GXRep* rep : listReps) {
        if (rep->objectName() == id)
            return rep;
    }
    return nullptr;
}

void ZRepozitories::append(GXRep* rep)
{
    if (!rep)
        return;
    // Leaving takenOut means repsOutside no longer offers the repository; refresh then rebuilds
    // every row, with the new one last.
    listReps.append(rep);
    takenOut.removeAll(rep);
    refresh();
}

QList<GXRep*> ZRepozitories::repsOutside() const
{
    QList<GXRep*> outside;
    for (const QPointer<GXRep>& rep : takenOut) {
        if (rep && !listReps.contains(rep))
            outside << rep;
    }
    return outside;
}

void ZRepozitories::restore(GXRep* rep, int index, QTreeWidgetItem* item)
{
    if (!rep || !mainWindow)
        return;
    // The index is clamped: with three repositories listed, 5 puts it last and -1 puts it first. A
    // repository already listed keeps its place.
    if (!listReps.contains(rep))
        listReps.insert(qBound(0, index, listReps.size()), rep);
    takenOut.removeAll(rep);
    QTreeWidget* tree = mainWindow->ui->treeReps;
    // Putting back the row that take returned keeps its chart rows without a rebuild; with no row,
    // refresh rebuilds them all.
    if (item)
        tree->insertTopLevelItem(qBound(0, index, tree->topLevelItemCount()), item);
    else
        refresh();
}

QPair<int, QTreeWidgetItem*> ZRepozitories::take(GXRep* rep)
{
    QPair<int, QTreeWidgetItem*> result(-1, nullptr);
    if (!rep || !mainWindow)
        return result;
    listReps.removeAll(rep);
    // Dead entries are dropped before the repository is noted, and noting it twice adds no second
    // entry.
    takenOut.removeAll(nullptr);
    if (!takenOut.contains(rep))
        takenOut.append(rep);
    const QList<QTreeWidgetItem*> found = topItems(rep);
    // With no row or several, the result stays (-1, null), but the repository is already unlisted.
    if (found.size() != 1) {
        report(QStringLiteral("ZRepozitories::take"), QStringLiteral("count != 1"));
    } else {
        QTreeWidget* tree = mainWindow->ui->treeReps;
        // The row's index before removal is the one restore later takes, and the caller owns the
        // detached row.
        result.first = tree->indexOfTopLevelItem(found.first());
        if (result.first >= 0)
            result.second = tree->takeTopLevelItem(result.first);
    }
    refresh();
    return result;
}

void ZRepozitories::clear()
{
    if (!mainWindow)
        return;
    QTabWidget* tabs = mainWindow->ui->projectTabs;
    mainWindow->fixTabChanges = false;
    // The pages go with the project; views held by undo commands are not in
    // the tabs and stay with their commands.
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        tabs->removeTab(0);
        page->deleteLater();
    }
    mainWindow->fixTabChanges = true;

    // A copy is walked because take removes each repository from listReps.
    const QList<GXRep*> copy = listReps;
    for (GXRep* rep : copy) {
        const QPair<int, QTreeWidgetItem*> taken = take(rep);
        if (taken.second) {
            deleteChildren(taken.second);
            delete taken.second;
        }
        rep->deleteLater();
    }
    listReps.clear();
    // The history goes with the project.
    takenOut.clear();
    mainWindow->ui->treeReps->clear();
}

void ZRepozitories::refresh()
{
    if (!mainWindow)
        return;
    QTreeWidget* tree = mainWindow->ui->treeReps;
    // The first pass removes each listed repository's existing row with its children. A duplicate
    // row stops the rebuild after the report, leaving the tree partly cleared.
    for (GXRep* rep : qAsConst(listReps)) {
        const QList<QTreeWidgetItem*> found = topItems(rep);
        if (found.size() > 1) {
            report(tr("Tarvix"), tr("Repeating element."), ReportKind::Critical, QMessageBox::Ok,
                   QMessageBox::NoButton, mainWindow);
            return;
        }
        if (found.size() == 1) {
            QTreeWidgetItem* item = found.first();
            deleteChildren(item);
            delete tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
        }
    }
    // The second pass adds a fresh row per repository in list order, named by name() and keyed by
    // id, with each chart as a child labelled by chartLabel.
    for (GXRep* rep : qAsConst(listReps)) {
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, rep->name());
        item->setData(0, repIdRole, rep->objectName());
        for (GXChart* chart : rep->charts()) {
            auto* child = new QTreeWidgetItem(item);
            const QString label = chartLabel(chart);
            child->setText(0, label);
            child->setToolTip(0, label);
        }
    }
}

QString ZRepozitories::chartLabel(GXChart* chart)
{
    Z_VLine* line = chart ? chart->startVLine() : nullptr;
    Z_ObjectVertical* title = line ? line->firstObjV() : nullptr;
    if (!title)
        return QString();
    QString up;
    QString base;
    if (Z_Textbox* box = title->text_icon()) {
        up = box->upPlainText();
        base = box->basePlainText();
    }
    // The id is characters 4 to 7 of the title's objectName. With id 0012, up text A and base text
    // B, the label is A | B<0012>; with no up text it is B<0012>.
    const QString id = QLatin1Char('<') + title->objectName().mid(4, 4) + QLatin1Char('>');
    if (up.isEmpty())
        return base + id;
    return up + QStringLiteral(" | ") + base + id;
}

bool ZRepozitories::isChartItem(const QTreeWidgetItem* item)
{
    if (!item || !item->parent())
        return false;
    const QString text = item->text(0);
    // A chart row ends in a four-character id in angle brackets. For B<0012>, of size 7, the last
    // '<' is at 1, which is 7 - 6. Top-level rows never count.
    return text.endsWith(QLatin1Char('>')) && text.lastIndexOf(QLatin1Char('<')) == text.size() - 6;
}

void ZRepozitories::setCurrentRep(GXRep* rep)
{
    if (!rep || !mainWindow)
        return;
    const QList<QTreeWidgetItem*> found = topItems(rep);
    // Finding no row at all is reported the same way as finding several.
    if (found.size() == 1)
        mainWindow->ui->treeReps->setCurrentItem(found.first());
    else
        report(QStringLiteral("ZRepozitories::setCurrentRep"), QStringLiteral("too much"));
}

void ZRepozitories::setCurRepFromCurView()
{
    if (!mainWindow || mainWindow->ui->projectTabs->count() == 0)
        return;
    GXRep* rep = mainWindow->curRep();
    if (!rep)
        return;
    const QList<QTreeWidgetItem*> found = topItems(rep);
    if (found.size() == 1)
        mainWindow->ui->treeReps->setCurrentItem(found.first());
    else
        report(QStringLiteral("ZRepozitories::setCurRepFromCurView"), QStringLiteral("too much 1"));
}

GXRep* ZRepozitories::currentRep() const
{
    if (!mainWindow)
        return nullptr;
    const QTreeWidgetItem* item = mainWindow->ui->treeReps->currentItem();
    // A chart row is not a repository row, so it gives null.
    return item && !item->parent() ? repOfItem(item) : nullptr;
}

void ZRepozitories::rename(GXRep* rep)
{
    for (QTreeWidgetItem* item : topItems(rep))
        item->setText(0, rep->name());
}

void ZRepozitories::resetGrabbers()
{
    Viewer* view = mainWindow ? mainWindow->curViewer() : nullptr;
    if (!view)
        return;
    // The view's own Esc ends what it has under way (a paste, a side text).
    if (view->rep())
        view->doKey_Escape();
    // Then the grabber of every listed repository lets go, not only that of the current view.
    for (GXRep* rep : qAsConst(listReps))
        rep->grabber()->detachZObject(false);
}

void ZRepozitories::clickItem(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item || !mainWindow)
        return;
    if (isChartItem(item))
        clickChartItem(item);
    else if (!item->parent())
        clickRepItem(repOfItem(item));
}

void ZRepozitories::clickRepItem(GXRep* rep)
{
    if (!rep)
        return;
    QTabWidget* tabs = mainWindow->ui->projectTabs;
    int first = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        auto* view = qobject_cast<Viewer*>(tabs->widget(i));
        if (!view || view->rep() != rep)
            continue;
        // If a view of the repository is already visible and focused, there is nothing to do,
        // whatever tab it is in.
        if (view->isVisible() && view->hasFocus())
            return;
        if (first < 0)
            first = i;
    }
    if (first >= 0) {
        // Otherwise the first tab showing the repository becomes current unless it already is;
        // with no such tab a new view is added.
        if (first != mainWindow->lastCurTab)
            mainWindow->cmd_fixChangedCurTab(first);
        return;
    }
    mainWindow->cmd_addViewForRep(rep);
}

void ZRepozitories::clickChartItem(QTreeWidgetItem* item)
{
    const QString text = item->text(0);
    // The id sits just before the closing '>': for B<0012>, of size 7, mid(2, 4) gives 0012.
    const QString id = text.mid(text.size() - 5, 4);
    GXRep* rep = repOfItem(item->parent());
    if (!rep) {
        report(tr("Tarvix"), tr("Rep not found."), ReportKind::Information, QMessageBox::Ok,
               QMessageBox::NoButton, mainWindow);
        return;
    }

    QTabWidget* tabs = mainWindow->ui->projectTabs;
    // A tab is changed or a view added only when another repository is current, as in clickRepItem
    // but without the focus check.
    if (mainWindow->curRep() != rep) {
        int first = -1;
        for (int i = 0; i < tabs->count() && first < 0; ++i) {
            auto* view = qobject_cast<Viewer*>(tabs->widget(i));
            if (view && view->rep() == rep)
                first = i;
        }
        if (first < 0)
            mainWindow->cmd_addViewForRep(rep);
        else if (first != mainWindow->lastCurTab)
            mainWindow->cmd_fixChangedCurTab(first);
    }

    for (GXChart* chart : rep->charts()) {
        Z_VLine* line = chart->startVLine();
        Z_ObjectVertical* title = line ? line->firstObjV() : nullptr;
        // The first chart whose title carries the id has its title attached; with no match,
        // nothing changes beyond the tab.
        if (title && title->objectName().mid(4, 4) == id) {
            rep->grabber()->attachZObject(title, true);
            return;
        }
    }
}
