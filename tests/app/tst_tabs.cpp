/*
 * Drives the main window's tabs through its commands and through plain tab switches, then checks
 * the labels, the current index and the undo stack's entries, and what undo and redo bring back.
 * Each test lays out tabs from a letter string with showTabs, which leaves the stack empty, and
 * the window's fixTabChanges flag decides whether a switch is pushed as a command. Other tests
 * check that the status text, the repository tree and the offered palette keys follow the current
 * tab, and that views held only by undo commands are freed when those commands go.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/report.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Repositories A to D, "_" with the empty name and "1" named "1:A", the
// label of A's first tab in a group; a tab string such as "AAB" shows them
// in that order.
struct TabsFixture : ShellFixture {
    // Each repository is keyed by the first character of its name and the empty name by '_', so
    // "1:A" is keyed '1' and carries a label equal to that of a grouped A.
    TabsFixture()
    {
        for (const QString name : {"A", "B", "C", "D", "", "1:A"})
            reps.insert(name.isEmpty() ? QChar('_') : name.at(0), addRep(name));
    }

    void showTabs(const QString& order, int current)
    {
        QList<GXRep*> shown;
        for (QChar letter : order)
            shown << reps.value(letter);
        setTabs(shown, current);
    }

    // The pages in order, compared by pointer after undo to prove the very same view widgets come
    // back.
    QList<QWidget*> pages() const
    {
        QList<QWidget*> result;
        for (int i = 0; i < tabs->count(); ++i)
            result << tabs->widget(i);
        return result;
    }

    QMap<QChar, GXRep*> reps;
};

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows for the
// slot of the same name.
class TstTabs : public QObject
{
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void tabChangesRecorded();
    void undoneViewReleased();
    void restoredTabKept();
    void tabWithoutRepository();
    void statusFollowsTab_data();
    void statusFollowsTab();
    void dotOfferFollowsTab();
    void treeFollowsTab_data();
    void treeFollowsTab();
    void ampersandInName();
};

// Rows give the starting tabs as letters, the current index, the command (empty for none), the
// expected labels, the index after it and the one undo text it pushes. Adjacent views of one
// repository are numbered from 1 and a lone view shows just the name, so "AABA" gives 1:A, 2:A, B,
// A and "__" gives "1:" and "2:".
void TstTabs::operations_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("one tab") << "A" << 0 << "" << QStringList({"A"}) << 0 << "";
    QTest::newRow("three tabs") << "AAA" << 0 << "" << QStringList({"1:A", "2:A", "3:A"}) << 0 << "";
    QTest::newRow("split group") << "AABA" << 0 << "" << QStringList({"1:A", "2:A", "B", "A"}) << 0 << "";
    QTest::newRow("empty name") << "__A" << 2 << "" << QStringList({"1:", "2:", "A"}) << 2 << "";
    // Deleting index 1 of "AAB" leaves one A, which loses its number, and the index falls to 0;
    // inside "AAA" it stays 1.
    QTest::newRow("delete inside group") << "AAA" << 1 << "delete" << QStringList({"1:A", "2:A"}) << 1
                                         << "Delete Tab";
    QTest::newRow("delete end of group") << "AAB" << 1 << "delete" << QStringList({"A", "B"}) << 0
                                         << "Delete Tab";
    QTest::newRow("delete only tab") << "A" << 0 << "delete" << QStringList() << -1 << "Delete Tab";
    // A new view goes right after the current tab and becomes current: from index 1 of "AAB" C
    // lands at 2, from index 0 a new A lands at 1.
    QTest::newRow("view of new repository") << "AAB" << 1 << "addC" << QStringList({"1:A", "2:A", "C", "B"})
                                            << 2 << "Add tab nest C";
    QTest::newRow("another view") << "AAB" << 0 << "addTab" << QStringList({"1:A", "2:A", "3:A", "B"}) << 1
                                  << "Add tab A";
    // Grouping moves the current tab's whole group one tab over, so the A pair of "AABC" passes B
    // and the current view goes from 1 to 2; at either end nothing moves, yet the command is still
    // pushed.
    QTest::newRow("group right") << "AABC" << 1 << "right" << QStringList({"B", "1:A", "2:A", "C"}) << 2
                                 << "Group Tabs to right";
    QTest::newRow("group left") << "BAA" << 2 << "left" << QStringList({"1:A", "2:A", "B"}) << 1
                                << "Group Tabs to left";
    QTest::newRow("group left at start") << "AAB" << 0 << "left" << QStringList({"1:A", "2:A", "B"}) << 0
                                         << "Group Tabs to left";
    // The tab of repository "1:A" reads like A's first label but groups by its own repository, so
    // from "AA1B" at index 2 it passes B alone and ends at 3.
    QTest::newRow("group right past a tab of like label")
        << "AA1B" << 2 << "right" << QStringList({"1:A", "2:A", "B", "1:A"}) << 3 << "Group Tabs to right";
    QTest::newRow("group left past a tab of like label")
        << "1BAA" << 2 << "left" << QStringList({"1:A", "1:A", "2:A", "B"}) << 1 << "Group Tabs to left";
    QTest::newRow("group right at end") << "BAA" << 1 << "right" << QStringList({"B", "1:A", "2:A"}) << 1
                                        << "Group Tabs to right";
}

// Runs one row, then checks that undo gives back the same widgets, labels and index, and that redo
// gives the new state again.
void TstTabs::operations()
{
    QFETCH(QString, order);
    QFETCH(int, current);
    QFETCH(QString, operation);
    QFETCH(QStringList, labels);
    QFETCH(int, currentAfter);
    QFETCH(QString, undoText);

    TabsFixture f;
    f.showTabs(order, current);
    const QList<QWidget*> before = f.pages();
    const QStringList labelsBefore = f.labels();
    QWidget* currentBefore = f.tabs->currentWidget();

    if (operation == QLatin1String("delete"))
        f.window->cmd_deleteTab();
    else if (operation == QLatin1String("addC"))
        f.window->cmd_addViewForRep(f.reps.value('C'));
    else if (operation == QLatin1String("addTab"))
        f.window->cmd_addTab();
    else if (operation == QLatin1String("left"))
        f.window->cmd_leftGroupTabs();
    else if (operation == QLatin1String("right"))
        f.window->cmd_rightGroupTabs();

    QCOMPARE(f.labels(), labels);
    QCOMPARE(f.tabs->currentIndex(), currentAfter);
    QCOMPARE(f.undoTexts(), undoText.isEmpty() ? QStringList() : QStringList(undoText));
    // Grouping must keep the same view current even though its index changes.
    if (operation == QLatin1String("left") || operation == QLatin1String("right"))
        QCOMPARE(f.tabs->currentWidget(), currentBefore);
    if (undoText.isEmpty())
        return;

    f.stack->undo();
    QCOMPARE(f.pages(), before);
    QCOMPARE(f.labels(), labelsBefore);
    QCOMPARE(f.tabs->currentIndex(), current);

    f.stack->redo();
    QCOMPARE(f.labels(), labels);
    QCOMPARE(f.tabs->currentIndex(), currentAfter);
    // The command's own tab moves are never recorded as tab changes.
    QCOMPARE(f.stack->count(), 1);
}

// Each plain switch pushes a command naming the old and new index; undoing them walks the index
// back and keeps lastCurTab and the tree's marked repository in step.
void TstTabs::tabChangesRecorded()
{
    TabsFixture f;
    f.showTabs(QStringLiteral("ABC"), 0);

    f.tabs->setCurrentIndex(1);
    f.tabs->setCurrentIndex(2);
    f.tabs->setCurrentIndex(0);
    QCOMPARE(f.undoTexts(), QStringList({"CmdChangeCurTab: from 0  to 1", "CmdChangeCurTab: from 1  to 2",
                                         "CmdChangeCurTab: from 2  to 0"}));
    QCOMPARE(f.tree->currentItem()->text(0), QStringLiteral("A"));

    // Newest first: 2 to 0 undoes to 2, 1 to 2 undoes to 1, 0 to 1 undoes to 0.
    for (int expected : {2, 1, 0}) {
        f.stack->undo();
        QCOMPARE(f.tabs->currentIndex(), expected);
        QCOMPARE(f.window->lastCurTab, expected);
    }
    QCOMPARE(f.tree->currentItem()->text(0), QStringLiteral("A"));
    f.stack->redo();
    QCOMPARE(f.tabs->currentIndex(), 1);
    QCOMPARE(f.tree->currentItem()->text(0), QStringLiteral("B"));
    // Redo re-applies a recorded switch without pushing another, so the count stays 3.
    QCOMPARE(f.stack->count(), 3);

    // Changes made while the tracking is off are not recorded.
    f.window->fixTabChanges = false;
    f.tabs->setCurrentIndex(2);
    f.window->fixTabChanges = true;
    QCOMPARE(f.stack->count(), 3);
}

// An undone add keeps its view alive while it can still be redone; the later switch pushes over
// it, QUndoStack deletes the undone command, and the view goes with it.
void TstTabs::undoneViewReleased()
{
    TabsFixture f;
    f.showTabs(QStringLiteral("AB"), 1);
    f.window->cmd_addViewForRep(f.reps.value('C'));
    QPointer<QWidget> added = f.tabs->currentWidget();
    QCOMPARE(f.tabs->currentIndex(), 2);

    f.stack->undo();
    QCOMPARE(f.tabs->currentIndex(), 1);
    // Pending deleteLater calls run here, so a view queued for deletion would already be gone.
    ShellFixture::flushDeletes();
    QVERIFY(added);

    f.tabs->setCurrentIndex(0);
    ShellFixture::flushDeletes();
    QVERIFY(!added);
    QCOMPARE(f.undoTexts(), QStringList({"CmdChangeCurTab: from 1  to 0"}));
}

// A tab brought back by undo must outlive its discarded delete command, yet be freed when the
// command is destroyed while the deletion stands.
void TstTabs::restoredTabKept()
{
    TabsFixture f;
    f.showTabs(QStringLiteral("AB"), 1);
    QPointer<QWidget> view = f.tabs->widget(1);
    f.window->cmd_deleteTab();
    QCOMPARE(f.labels(), QStringList({"A"}));
    f.stack->undo();
    QCOMPARE(f.tabs->currentWidget(), view.data());

    // This switch pushes over the undone delete and discards it; the view is in the tabs again and
    // must survive.
    f.tabs->setCurrentIndex(0);
    ShellFixture::flushDeletes();
    QVERIFY(view);
    QCOMPARE(f.labels(), QStringList({"A", "B"}));

    // Destroyed while its deletion is in force, the command releases the view.
    f.tabs->setCurrentIndex(1);
    f.window->cmd_deleteTab();
    f.stack->clear();
    ShellFixture::flushDeletes();
    QVERIFY(!view);
}

// A tab whose view has no repository still becomes current; setCurTab only reports it, the
// recorder catches the report, and the tree keeps marking A.
void TstTabs::tabWithoutRepository()
{
    TabsFixture f;
    f.showTabs(QStringLiteral("A"), 0);
    auto* bare = new Viewer(QStringLiteral("***"), f.window.get());
    f.window->fixTabChanges = false;
    f.tabs->addTab(bare, QStringLiteral("bare"));
    f.window->fixTabChanges = true;

    ReportRecorder recorder;
    f.window->setCurTab(1);
    QCOMPARE(recorder.titles(), QStringList({"setCurTab"}));
    QCOMPARE(recorder.texts(), QStringList({"NO rep 112"}));
    QCOMPARE(f.tabs->currentIndex(), 1);
    QCOMPARE(f.tree->currentItem()->text(0), QStringLiteral("A"));
}

void TstTabs::statusFollowsTab_data()
{
    QTest::addColumn<bool>("insertMode");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("status");

    // Repository A holds a chart with its Begin selected, B holds none;
    // steps: s switches to B's tab, b back to A's, u undoes, d deletes the
    // current tab, n adds a new repository with its view.
    QTest::newRow("to the empty one") << false << "s" << " No charts ";
    QTest::newRow("and back") << false << "sb" << " Block ";
    QTest::newRow("switch undone") << false << "su" << " Block ";
    QTest::newRow("its tab deleted") << false << "sd" << " Block ";
    QTest::newRow("new repository") << false << "n" << " No charts ";
    QTest::newRow("new repository undone") << false << "nu" << " Block ";
    // Insert mode set on A's tab is shown again on coming back instead of Block.
    QTest::newRow("insert mode kept") << true << "sb" << " Insert ";
}

void TstTabs::statusFollowsTab()
{
    QFETCH(bool, insertMode);
    QFETCH(QString, steps);
    QFETCH(QString, status);

    TabsFixture f;
    f.showTabs(QStringLiteral("AB"), 0);
    // Gives A a chart while B keeps none, so the two tabs show different statuses.
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    QCOMPARE(f.reps.value('A')->charts().size(), 1);
    if (insertMode)
        f.window->setRepMode(Defs::rmInsert);
    // Made stale so each row proves its steps rewrite the label.
    f.window->stRepMode()->setText(QStringLiteral("stale"));
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 's': f.tabs->setCurrentIndex(1); break;
        case 'b': f.tabs->setCurrentIndex(0); break;
        case 'u': f.stack->undo(); break;
        case 'd': f.window->cmd_deleteTab(); break;
        case 'n': f.window->cmd_addRepNewWithView(); break;
        }
    }
    QCOMPARE(f.window->stRepMode()->text(), status);
}

void TstTabs::treeFollowsTab_data()
{
    QTest::addColumn<QString>("steps");

    // Tabs A and B, A's current; steps: n adds a new repository with its
    // view, x removes the current tab's repository, u undoes, r redoes.
    QTest::newRow("new repository") << "n";
    QTest::newRow("its tab undone") << "nu";
    QTest::newRow("both steps undone") << "nuu";
    QTest::newRow("repository redone") << "nuur";
    QTest::newRow("tab redone") << "nuurr";
    QTest::newRow("removal") << "x";
    QTest::newRow("removal undone") << "xu";
    QTest::newRow("removal redone") << "xur";
}

// After every step the tree marks the repository of the current tab.
void TstTabs::treeFollowsTab()
{
    QFETCH(QString, steps);

    TabsFixture f;
    f.showTabs(QStringLiteral("AB"), 0);
    ReportRecorder recorder;
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'n': f.window->cmd_addRepNewWithView(); break;
        case 'x': f.window->cmd_deleteRep(); break;
        case 'u': f.stack->undo(); break;
        case 'r': f.stack->redo(); break;
        }
        // A null curRep is compared as an empty text.
        const QString shown = f.window->curRep() ? f.window->curRep()->name() : QString();
        QTreeWidgetItem* marked = f.tree->currentItem();
        QVERIFY2(marked, qPrintable(QStringLiteral("no tree item after ") + step));
        QCOMPARE(marked->text(0), shown);
    }
    QCOMPARE(recorder.count(), 0);
}

// Back on a tab in Insert mode, the keys of the marked dot act again.
void TstTabs::dotOfferFollowsTab()
{
    TabsFixture f;
    f.showTabs(QStringLiteral("AB"), 0);
    f.window->cmd_createNewPrimitive(QPointF(0, 0));
    GXRep* a = f.reps.value('A');
    Viewer* view = f.viewAt(0);
    // Selects the first object of the chart's Begin line through the grabber, so insert mode marks
    // a dot there.
    a->grabber()->attachZObject(a->charts().first()->startVLine()->firstObjV(), true);
    view->enterInsertMode();
    ZDot* dot = a->selectedDot();
    QVERIFY(dot);

    // Palette positions whose key label and button are both enabled, that is the keys offered.
    const auto offered = [&f] {
        QList<int> labels;
        for (int position = 0; position < MainWindow::paletteSize; ++position) {
            if (f.window->keyLabels[position].isEnabled() && f.window->paletteButton(position)->isEnabled())
                labels << position;
        }
        return labels;
    };
    const QList<int> before = offered();
    QVERIFY(before.contains(5)); // an action may go below the Begin

    const QList<int> createChartOnly = {0};
    f.tabs->setCurrentIndex(1);
    QCOMPARE(offered(), createChartOnly);
    f.tabs->setCurrentIndex(0);
    QCOMPARE(f.window->stRepMode()->text(), QStringLiteral(" Insert "));
    QCOMPARE(a->selectedDot(), dot);
    QCOMPARE(offered(), before);
    // Both switches are on the stack: the first undo returns to B's tab, the second to A's, and
    // the offer follows each.
    f.stack->undo();
    QCOMPARE(offered(), createChartOnly);
    f.stack->undo();
    QCOMPARE(offered(), before);
}

// An & in a name is doubled in every label, the group number put in front, so Qt shows it as text
// rather than a shortcut.
void TstTabs::ampersandInName()
{
    ShellFixture f;
    GXRep* rep = f.addRep(QStringLiteral("R&D"));
    GXRep* other = f.addRep(QStringLiteral("B"));
    f.setTabs({rep, other, rep, rep}, 0);
    QCOMPARE(f.labels(), QStringList({"R&&D", "B", "1:R&&D", "2:R&&D"}));
    // No label gives the name's letter away as a shortcut.
    for (const QString& label : f.labels())
        QVERIFY2(QKeySequence::mnemonic(label).isEmpty(), qPrintable(label));
}

TARVIX_TEST(TstTabs)
#include "tst_tabs.moc"
