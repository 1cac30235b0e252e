#include "elements/z_connectors.h"
#include "tests/common/testregistry.h"

#include "tests/app/tst_silhouettefixture.h"
#include "tests/common/chartcheck.h"
#include "tests/files/chartdocfixtures.h"

#include "elements/z_begin.h"
#include "model/gxrep.h"
#include "model/report.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"

#include <QTest>

namespace {

// A silhouette of named branches made by keys: key 2, then key 3 at the
// main head's right dot for each further branch.
struct BranchFixture : SilhouetteFixture {
    // count: the number of branches, at least two (the last holds the End).
    void build(int count)
    {
        convert();
        for (int i = 2; i < count; ++i)
            insertAt(mainHead(), Qt::Key_3);
        stack->clear();
    }
    // The name icon of the k-th branch (0 is the first).
    Z_ObjectVertical* name(int k) const
    {
        Z_SilhouetteUp* h = head(k);
        return h ? h->belowObjV() : nullptr;
    }
    // The names of the branches from left to right, by their texts.
    QStringList names() const
    {
        QStringList all;
        for (Z_SilhouetteUp* h : heads())
            all << (h->belowObjV() ? h->belowObjV()->text_icon()->baseText()->toPlainText() : QStringLiteral("?"));
        return all;
    }
    void nameAll(const QStringList& texts)
    {
        for (int k = 0; k < texts.size(); ++k)
            setName(name(k), texts.at(k));
        chart->doRefresh();
    }
    // The cut as the cut of a dot calls it: the dot's icon and the selection.
    void cutAt(Z_ObjectVertical* icon, void (MainWindow::*cut)(ZDot*))
    {
        select(icon);
        (window.get()->*cut)(icon->dotDown());
    }
    // Ctrl+X in Block mode with the name selected and its own dot current.
    bool cutByKey(Z_ObjectVertical* name)
    {
        key(Qt::Key_Escape);
        select(name);
        for (int i = 0; i < 40 && chart->currentDot() != name->dotDown(); ++i)
            key(Qt::Key_Down, Qt::ShiftModifier);
        if (chart->currentDot() != name->dotDown())
            return false;
        key(Qt::Key_X, Qt::ControlModifier);
        return true;
    }
    QString readBack() const
    {
        const QString xml = document();
        auto* read = new GXChart(rep, 3000, 0, 0, xml);
        rep->addChart(read);
        read->doRefresh();
        QString again;
        read->structBlockToXml(read->startVLine()->firstObjV(), read->startVLine()->firstObjV(), again);
        return again;
    }
};

// Undo gives back the links from before, redo the links after the step.
#define CHECK_UNDO_REDO(f, before, after)                                                                    \
    do {                                                                                                      \
        QVERIFY_CHART((f).chart, (f).stack);                                                                  \
        (f).stack->undo();                                                                                    \
        QCOMPARE_LINKS(chartLinks((f).chart), before);                                                        \
        QVERIFY_CHART((f).chart, (f).stack);                                                                  \
        (f).stack->redo();                                                                                    \
        QCOMPARE_LINKS(chartLinks((f).chart), after);                                                         \
        QVERIFY_CHART((f).chart, (f).stack);                                                                  \
    } while (false)

} // namespace

// Silhouette branches deleted (between others, the first, the last), the End
// branch hidden and shown, and an address taking a neighbouring branch's
// name by key.
class TstBranchDeletion : public QObject
{
    Q_OBJECT

private slots:
    void cutByCtrlX_data();
    void cutByCtrlX();
    void cutBeforeAConnector();
    void middleBranch();
    void firstBranchTakenOverByTheNext();
    void firstBranchEmptied_data();
    void firstBranchEmptied();
    void lastBranch();
    void missingAddress();
    void refusedBlocks();
    void hideAndShowTheEnd();
    void hideTheEndRightOfAConnector();
    void addressTakesNeighbourNames();
};

void TstBranchDeletion::cutByCtrlX_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("first") << 0 << "Delete branch main" << QStringList{"B", "C", "D"};
    QTest::newRow("middle") << 1 << "Delete branch" << QStringList{"A", "C", "D"};
    QTest::newRow("last") << 3 << "Delete branch end" << QStringList{"A", "B", "C", ""};
}

// The user's cut: Ctrl+X in Block mode from a branch's name at its own dot.
void TstBranchDeletion::cutByCtrlX()
{
    QFETCH(int, branch);
    QFETCH(QString, undoText);
    QFETCH(QStringList, names);
    BranchFixture f;
    QVERIFY(f.active);
    f.build(4);
    f.nameAll({"A", "B", "C", "D"});
    const QString before = chartLinks(f.chart);
    QVERIFY(f.cutByKey(f.name(branch)));
    QCOMPARE(f.undoTexts(), QStringList{undoText});
    QCOMPARE(f.names(), names);
    CHECK_UNDO_REDO(f, before, chartLinks(f.chart));
    f.stack->undo();
    QCOMPARE(f.names(), (QStringList{"A", "B", "C", "D"}));
}

// Cutting the first branch when a connector branch follows empties it and
// says why.
void TstBranchDeletion::cutBeforeAConnector()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(2);
    f.insertAt(f.mainHead(), Qt::Key_E);
    f.stack->clear();
    BranchFixture::setName(f.name(0), QStringLiteral("A"));
    f.chart->doRefresh();
    const int heads = f.heads().size();
    ReportRecorder recorder;
    QVERIFY(f.cutByKey(f.name(0)));
    QVERIFY(recorder.contains(QStringLiteral("ZDot::mouseReleaseEvent"), QStringLiteral("main branch connector up")));
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete branch main")});
    QCOMPARE(f.heads().size(), heads);
    QVERIFY(f.name(0)->text_icon()->baseText()->toPlainText().isEmpty());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstBranchDeletion::middleBranch()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(4);
    f.nameAll({"A", "B", "C", "D"});
    const QString before = chartLinks(f.chart);
    Z_ObjectVertical* bName = f.name(1);

    f.cutAt(bName, &MainWindow::deleteBlockBranch);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete branch")});
    QCOMPARE(f.names(), (QStringList{"A", "C", "D"}));
    QCOMPARE(f.feet().size(), 2);
    QCOMPARE(f.selected(), f.name(0));
    // The deleted line was the leftmost: the main head's right line moves on.
    QCOMPARE(f.mainHead()->rightline.data(), static_cast<ZPrimaObject*>(f.head(1)->vLine()));
    const QString after = chartLinks(f.chart);
    CHECK_UNDO_REDO(f, before, after);
    f.stack->undo();
    QCOMPARE(f.names(), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(f.selected(), bName);

    // The branch just left of the last one has no next foot.
    f.stack->clear();
    const QString four = chartLinks(f.chart);
    f.cutAt(f.name(2), &MainWindow::deleteBlockBranch);
    QCOMPARE(f.names(), (QStringList{"A", "B", "D"}));
    QVERIFY(!qobject_cast<Z_SilhouetteDown*>(f.feet().last())->sdn_next);
    CHECK_UNDO_REDO(f, four, chartLinks(f.chart));
    QCOMPARE(normalizedNames(f.readBack()), normalizedNames(f.document()));
}

// The second branch's name, body and address move onto the start line; its
// side exits lead into the first foot; its column goes.
void TstBranchDeletion::firstBranchTakenOverByTheNext()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(3);
    f.nameAll({"A", "B", "C"});
    // A body in the second branch.
    f.select(f.name(1));
    f.key(Qt::Key_I);
    f.key(Qt::Key_6);
    f.key(Qt::Key_Escape);
    f.stack->clear();
    const QString before = chartLinks(f.chart);
    Z_ObjectVertical* aName = f.name(0);

    f.cutAt(aName, &MainWindow::deleteBlockBranchMain);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete branch main")});
    QCOMPARE(f.names(), (QStringList{"B", "C"}));
    QCOMPARE(f.mainLine(), (QStringList{"begin", "silhouette_up", "name_branch", "action", "address", "silhouette_down"}));
    QCOMPARE(f.selected(), f.name(0));
    QCOMPARE(f.mainHead()->rightline.data(), static_cast<ZPrimaObject*>(f.head(1)->vLine()));
    const QString after = chartLinks(f.chart);
    CHECK_UNDO_REDO(f, before, after);
    f.stack->undo();
    QCOMPARE(f.selected(), aName);
    QCOMPARE(f.names(), (QStringList{"A", "B", "C"}));
    f.stack->redo();
    QCOMPARE(normalizedNames(f.readBack()), normalizedNames(f.document()));
}

void TstBranchDeletion::firstBranchEmptied_data()
{
    QTest::addColumn<bool>("connectorNext");
    QTest::newRow("next branch is the last") << false;
    QTest::newRow("next branch is a connector") << true;
}

// When the next branch cannot take the first place, the first branch gets
// an empty name and an empty address instead; the others stay.
void TstBranchDeletion::firstBranchEmptied()
{
    QFETCH(bool, connectorNext);
    BranchFixture f;
    QVERIFY(f.active);
    f.build(2);
    if (connectorNext) {
        f.insertAt(f.mainHead(), Qt::Key_E);
        f.stack->clear();
    }
    BranchFixture::setName(f.name(0), QStringLiteral("A"));
    f.chart->doRefresh();
    const int heads = f.heads().size();
    const QString before = chartLinks(f.chart);
    Z_ObjectVertical* aName = f.name(0);

    f.cutAt(aName, &MainWindow::deleteBlockBranchMain);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete branch main")});
    QCOMPARE(f.heads().size(), heads);
    QCOMPARE(f.mainLine(), (QStringList{"begin", "silhouette_up", "name_branch", "address", "silhouette_down"}));
    QVERIFY(f.name(0) != aName);
    QVERIFY(f.name(0)->text_icon()->baseText()->toPlainText().isEmpty());
    QCOMPARE(f.selected(), f.name(0));
    CHECK_UNDO_REDO(f, before, chartLinks(f.chart));
    f.stack->undo();
    QCOMPARE(f.name(0), aName);
    QCOMPARE(f.selected(), aName);
}

// The last branch keeps its top node and its End, with an empty name.
void TstBranchDeletion::lastBranch()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(3);
    f.nameAll({"A", "B", "C"});
    Z_ObjectVertical* cName = f.name(2);
    f.select(cName);
    f.key(Qt::Key_I);
    f.key(Qt::Key_6);
    f.key(Qt::Key_Escape);
    f.stack->clear();
    const QString before = chartLinks(f.chart);

    f.cutAt(cName, &MainWindow::deleteBlockBranchEnd);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Delete branch end")});
    QCOMPARE(f.branchTags(2), (QStringList{"silhouette_up", "name_branch", "end"}));
    QVERIFY(f.name(2) != cName);
    QCOMPARE(f.selected(), f.name(2));
    CHECK_UNDO_REDO(f, before, chartLinks(f.chart));
    f.stack->undo();
    QCOMPARE(f.branchTags(2), (QStringList{"silhouette_up", "name_branch", "action", "end"}));
    QCOMPARE(f.selected(), cName);
}

void TstBranchDeletion::missingAddress()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(2);
    ReportRecorder recorder;
    // The last branch's name has no address below it.
    f.cutAt(f.name(1), &MainWindow::deleteBlockBranchMain);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Missing address")});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::deleteBlockBranchMain"), QStringLiteral("Missing address")));
    QCOMPARE(f.stack->count(), 0);
}

// Blocks that are not the branch the slot takes are refused and push nothing.
void TstBranchDeletion::refusedBlocks()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(2);
    ReportRecorder recorder;
    const QString wrong = QStringLiteral("WRONG type of block");
    // The last branch is no branch between others.
    f.window->cmd_deleteBlockBranch({Defs::tbBranch, f.head(1)->vLine(), nullptr});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_deleteBlockBranch"), wrong));
    f.window->cmd_deleteBlockBranchMain_akaBlockDown({Defs::tbBranch, f.name(0), f.name(0)});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_deleteBlockBranchMain_akaBlockDown"), wrong));
    // A branch with nothing but its name above the End.
    f.window->cmd_deleteBlockBranchEnd_akaBlockDown({Defs::tbBlock, f.begin(), f.begin()});
    QVERIFY(recorder.contains(QStringLiteral("MainWindow::cmd_deleteBlockBranchEnd_akaBlockDown"), wrong));
    QCOMPARE(recorder.count(), 3);
    QCOMPARE(f.stack->count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
}

// Ctrl+Alt+C, the End button and undo hide and show the empty End branch,
// giving back the same chart.
// The End branch hidden right of a connector leaves the connector's bar
// nothing to reach: laid out again and again, the chart stays as it is.
void TstBranchDeletion::hideTheEndRightOfAConnector()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(3);
    f.insertAt(f.head(1), Qt::Key_E);
    QVERIFY(qobject_cast<Z_ConnectorUp*>(f.head(2)));
    f.select(f.name(0));
    f.key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.stack->text(f.stack->count() - 1), QStringLiteral("Hide end"));
    QVERIFY(!f.head(3)->vLine()->isVisible());
    for (int i = 0; i < 3; ++i) {
        QVERIFY_CHART(f.chart, f.stack);
        QVERIFY_LAYOUT(f.chart);
        f.stack->undo();
        QVERIFY_LAYOUT(f.chart);
        f.stack->redo();
    }
}

void TstBranchDeletion::hideAndShowTheEnd()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(3);
    const QString shown = chartLinks(f.chart);
    auto* end = qobject_cast<Z_End*>(f.head(2)->vLine()->lastObjV());
    QVERIFY(end);
    f.select(f.name(0));
    QVERIFY(f.window->ui->tbEndHideShow->isEnabled());

    f.key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.undoTexts(), QStringList{QStringLiteral("Hide end")});
    QVERIFY(end->isHidden());
    QVERIFY(!f.head(2)->vLine()->isVisible());
    QCOMPARE(f.selected(), f.name(1));
    QVERIFY_CHART(f.chart, f.stack);
    const QString hidden = chartLinks(f.chart);

    f.stack->undo();
    QVERIFY(!end->isHidden());
    QVERIFY(f.head(2)->vLine()->isVisible());
    QCOMPARE(f.selected(), f.name(2));
    QCOMPARE_LINKS(chartLinks(f.chart), shown);
    f.stack->redo();
    QVERIFY(end->isHidden());
    QCOMPARE_LINKS(chartLinks(f.chart), hidden);

    // The button shows it again.
    f.select(f.name(0));
    QVERIFY(f.window->ui->tbEndHideShow->isEnabled());
    f.window->ui->tbEndHideShow->click();
    QCOMPARE(f.undoTexts().last(), QStringLiteral("Show end"));
    QVERIFY(!end->isHidden());
    QVERIFY(f.head(2)->vLine()->isVisible());
    QCOMPARE_LINKS(chartLinks(f.chart), shown);
    QVERIFY_CHART(f.chart, f.stack);
    f.stack->undo();
    QVERIFY(end->isHidden());
    QVERIFY_CHART(f.chart, f.stack);
}

// Alt+Enter walks right from the branch an address took its name from last,
// Ctrl+Enter left; without a branch there the name stays.
void TstBranchDeletion::addressTakesNeighbourNames()
{
    BranchFixture f;
    QVERIFY(f.active);
    f.build(3);
    f.nameAll({"A", "B", "C"});
    Z_ObjectVertical* address = f.at(3);
    QCOMPARE(Defs::tagName(address->id()), QStringLiteral("address"));
    BranchFixture::setName(address, QStringLiteral("A"));
    f.chart->doRefresh();
    f.select(address);
    ReportRecorder recorder;

    f.key(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("B"));
    f.key(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("C"));
    QCOMPARE(recorder.count(), 0);
    f.key(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("The branch on the right is missing.")});
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("C"));

    f.key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("B"));
    f.key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("A"));
    f.key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(recorder.texts().last(), QStringLiteral("The branch on the left is missing."));
    // A direct change: nothing on the undo stack; the address follows its
    // branch's colour.
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(qobject_cast<Z_Address*>(address)->nameBranch.data(), qobject_cast<Z_NameBranch*>(f.name(0)));
    QVERIFY_CHART(f.chart, f.stack);
}

TARVIX_TEST(TstBranchDeletion)
#include "tst_branchdeletion.moc"
