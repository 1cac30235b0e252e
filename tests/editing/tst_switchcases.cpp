#include "editing/blockbuilders.h"
#include "elements/z_action.h"
#include "elements/z_switch.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"
#include "tests/files/chartdocfixtures.h"

#include <QTest>
#include <QUndoStack>

namespace {

// The case icon of a column.
Z_ObjectVertical* caseOf(Z_VLine* column)
{
    return column->firstObjV()->belowObjV();
}

QString textOf(Z_Object* icon)
{
    return icon->text_icon()->baseText()->toPlainText();
}

} // namespace

class TstSwitchCases : public EditWindowTest
{
    Q_OBJECT
private slots:
    void casesSideBySideSavedAndReadBack_data();
    void casesSideBySideSavedAndReadBack();
    void insertAtTheEmitter_data();
    void insertAtTheEmitter();
    void insertRightOfAColumn();
    void deleteCase_data();
    void deleteCase();
    void refusedBlocks();
    void caseWithoutNeighbourPushesNothing_data();
    void caseWithoutNeighbourPushesNothing();

private:
    // A switch (or a switch loop) below Begin, pushed as one insertion.
    Z_ChoiceEmitter* insertSwitch(ChartFixture& fixture, bool loop = false);
    // Pushes a new column at the dot; returns its case icon.
    Z_ObjectVertical* insertCase(ZDot* dot, const QString& text);
};

Z_ChoiceEmitter* TstSwitchCases::insertSwitch(ChartFixture& fixture, bool loop)
{
    const TBlock block = loop ? mw->createBlockSwitchLoop(fixture.line()) : mw->createBlockSwitch(fixture.line());
    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    auto* header = qobject_cast<Z_ObjectVertical*>(block.first);
    if (loop)
        header = header->belowObjV();
    auto* emitter = qobject_cast<Z_ChoiceEmitter*>(header->belowObjV());
    emitter->belowObjV()->text_icon()->baseText()->setPlainText(QStringLiteral("c1"));
    caseOf(emitter->columns().first())->text_icon()->baseText()->setPlainText(QStringLiteral("c2"));
    return emitter;
}

Z_ObjectVertical* TstSwitchCases::insertCase(ZDot* dot, const QString& text)
{
    const TBlock block = mw->createBlockVariant(dot);
    auto* column = qobject_cast<Z_VLine*>(block.first);
    caseOf(column)->text_icon()->baseText()->setPlainText(text);
    mw->cmd_insertVariant(block, dot);
    return caseOf(column);
}

void TstSwitchCases::casesSideBySideSavedAndReadBack_data()
{
    QTest::addColumn<int>("cases");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

// Each case added right of the last: the case icons share a row, left to
// right without overlapping, and the chart reads back as written.
void TstSwitchCases::casesSideBySideSavedAndReadBack()
{
    QFETCH(int, cases);
    ChartFixture fixture(mw);
    Z_ChoiceEmitter* emitter = insertSwitch(fixture);
    for (int i = 3; i <= cases; ++i) {
        insertCase(emitter->columns().last()->firstObjV()->dotRight(), QStringLiteral("c%1").arg(i));
        QVERIFY_CHART(fixture.chart, stack);
    }
    QCOMPARE(emitter->columns().size(), cases - 1);
    QList<Z_ObjectVertical*> heads{emitter->belowObjV()};
    for (Z_VLine* column : emitter->columns())
        heads << caseOf(column);
    QStringList texts;
    for (int i = 0; i < heads.size(); ++i) {
        Z_ObjectVertical* head = heads.at(i);
        texts << textOf(head);
        QVERIFY(!head->markFlag);
        QCOMPARE(head->scenePos().y(), heads.first()->scenePos().y());
        if (i > 0) {
            const QRectF left = heads.at(i - 1)->sceneBoundingRect();
            QVERIFY(head->sceneBoundingRect().left() > left.right());
        }
    }
    QStringList expected;
    for (int i = 1; i <= cases; ++i)
        expected << QStringLiteral("c%1").arg(i);
    QCOMPARE(texts, expected);

    // The function look goes into the document and comes back.
    auto* header = qobject_cast<Z_Choice*>(emitter->aboveObjV());
    header->func = true;
    fixture.chart->doRefresh(true);
    const QString written = chartDocument(fixture.chart);
    auto* read = new GXChart(fixture.rep.get(), 0, 0, 0, written);
    fixture.rep->addChart(read);
    read->doRefresh(true);
    QVERIFY_CHART(read, stack);
    QCOMPARE(normalizedNames(chartDocument(read)), normalizedNames(written));
    auto* readHeader = qobject_cast<Z_Choice*>(read->startVLine()->firstObjV()->belowObjV());
    QVERIFY(readHeader);
    QVERIFY(readHeader->func);
    const QRectF r = readHeader->boundingRect();
    QCOMPARE(readHeader->text_icon()->pos().x(), r.x() + readHeader->inset().width() + 6);
}

void TstSwitchCases::insertAtTheEmitter_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("body");
    QTest::newRow("switch") << false << false;
    QTest::newRow("switch, an icon in the first case") << false << true;
    QTest::newRow("switch loop") << true << false;
    QTest::newRow("switch loop, the first case running on") << true << true;
}

// The new column becomes column 2 and its collector goes directly below the
// main case, below the icons of that case where it has any; the push leaves
// the handles released, undo selects the header, redo the new case.
void TstSwitchCases::insertAtTheEmitter()
{
    QFETCH(bool, loop);
    QFETCH(bool, body);
    ChartFixture fixture(mw);
    Grabber* grabber = fixture.rep->grabber();
    Z_ChoiceEmitter* emitter = insertSwitch(fixture, loop);
    Z_ObjectVertical* header = emitter->aboveObjV();
    Z_ObjectVertical* mainCase = emitter->belowObjV();
    Z_ObjectVertical* anchor = mainCase;
    if (body) {
        auto* action = qobject_cast<Z_ObjectVertical*>(mw->createBlockAction(fixture.line()).first);
        mw->cmd_insertBlockDown({Defs::tbBlock, action, action}, mainCase->dotDown());
        // A switch loop's first case runs on to the end of the line: no
        // icon of it is known as its own.
        if (!loop)
            anchor = action;
    }
    Z_ObjectVertical* oldBelow = anchor->belowObjV();
    Z_VLine* old = emitter->columns().first();
    const QStringList mainLine = classesOf(fixture.line());
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    Z_ObjectVertical* added = insertCase(emitter->dotRight(), QStringLiteral("new"));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Insert vertical variant"));
    QVERIFY_CHART(fixture.chart, stack);
    Z_VLine* column = added->vLine();
    QCOMPARE(emitter->columns(), (QList<Z_VLine*>{column, old}));
    QVERIFY(!column->leftVLine());
    QCOMPARE(column->aboveObjV(), emitter);
    Z_ObjectVertical* collector = anchor->belowObjV();
    QCOMPARE(collector->id(), int(Defs::idLCollector));
    QCOMPARE(collector->rightline.data(), column);
    QCOMPARE(column->belowObjV(), collector);
    QCOMPARE(collector->belowObjV(), oldBelow);
    QCOMPARE(classesOf(column), (QStringList{"VPrimary", "Variant", "VTerminator"}));
    QVERIFY(!grabber->zObject());
    QCOMPARE(grabber->prevZObject(), added);
    QCOMPARE(added->scenePos().y(), mainCase->scenePos().y());
    QVERIFY(added->scenePos().x() < caseOf(old)->scenePos().x());
    const QString inserted = chartLinks(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QCOMPARE(classesOf(fixture.line()), mainLine);
    QCOMPARE(grabber->zObject(), header);
    QVERIFY(!column->scene());

    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), inserted);
    QCOMPARE(grabber->zObject(), added);
    undoRedoTwice(fixture.chart, stack);
}

// At a column head's right dot: the new column goes between it and its right
// neighbour, its collector below that column's case and the case's icons.
void TstSwitchCases::insertRightOfAColumn()
{
    ChartFixture fixture(mw);
    Z_ChoiceEmitter* emitter = insertSwitch(fixture);
    Z_VLine* second = emitter->columns().first();
    insertCase(second->firstObjV()->dotRight(), QStringLiteral("c3"));
    Z_VLine* third = emitter->columns().last();
    auto* action = qobject_cast<Z_ObjectVertical*>(mw->createBlockAction(second).first);
    mw->cmd_insertBlockDown({Defs::tbBlock, action, action}, caseOf(second)->dotDown());
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    Z_ObjectVertical* added = insertCase(second->firstObjV()->dotRight(), QStringLiteral("between"));
    QVERIFY_CHART(fixture.chart, stack);
    Z_VLine* column = added->vLine();
    QCOMPARE(emitter->columns(), (QList<Z_VLine*>{second, column, third}));
    QCOMPARE(column->aboveObjV(), emitter);
    Z_ObjectVertical* collector = action->belowObjV();
    QCOMPARE(collector->rightline.data(), column);
    QCOMPARE(collector->vLine(), second);
    QCOMPARE(collector->belowObjV(), third->belowObjV());
    QCOMPARE(classesOf(second), (QStringList{"VPrimary", "Variant", "Action", "LCollector", "LCollector", "VTerminator"}));

    // Taken by the new route: the new column, its collector and what lies
    // below it; the case's own action stays out of it.
    QCOMPARE(column->lastObjV()->traceNext(), collector);
    QCOMPARE(collector->traceNext(), third->belowObjV());

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    stack->redo();
    undoRedoTwice(fixture.chart, stack);
}

void TstSwitchCases::deleteCase_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("first case of three") << "c1" << QStringList{"c2", "c3"};
    QTest::newRow("middle case with a body") << "c2" << QStringList{"c1", "c3"};
    QTest::newRow("rightmost case") << "c3" << QStringList{"c1", "c2"};
    QTest::newRow("case of a switch loop's looping column") << "loop c2" << QStringList{"c1", "c3"};
}

// A case is cut from its case icon to the end of its body. The header is
// selected after the cut, the case icon after undo.
void TstSwitchCases::deleteCase()
{
    QFETCH(QString, which);
    QFETCH(QStringList, remaining);
    const bool loop = which.startsWith(QLatin1String("loop"));
    which.remove(QStringLiteral("loop "));
    ChartFixture fixture(mw);
    Grabber* grabber = fixture.rep->grabber();
    Z_ChoiceEmitter* emitter = insertSwitch(fixture, loop);
    Z_ObjectVertical* header = emitter->aboveObjV();
    Z_VLine* second = emitter->columns().first();
    insertCase(second->firstObjV()->dotRight(), QStringLiteral("c3"));
    Z_VLine* third = emitter->columns().last();
    auto* action = qobject_cast<Z_ObjectVertical*>(mw->createBlockAction(second).first);
    mw->cmd_insertBlockDown({Defs::tbBlock, action, action}, caseOf(second)->dotDown());
    QVERIFY_CHART(fixture.chart, stack);

    QHash<QString, Z_ObjectVertical*> cases{
        {"c1", emitter->belowObjV()}, {"c2", caseOf(second)}, {"c3", caseOf(third)}};
    Z_ObjectVertical* first = cases.value(which);
    // The body ends above the next collector or the column's end node.
    Z_ObjectVertical* last = first;
    while (!QList<int>{Defs::idLCollector, Defs::idVTerminator, Defs::idDownCollector}.contains(
        last->belowObjV()->id()))
        last = last->belowObjV();
    if (which == QLatin1String("c2"))
        QCOMPARE(last, action);
    stack->clear();
    const QString before = chartLinks(fixture.chart);
    auto collectors = [&] {
        int count = 0;
        for (Z_ObjectVertical* icon : fixture.chart->listObjV)
            count += icon->id() == Defs::idLCollector ? 1 : 0;
        return count;
    };
    const int collectorsBefore = collectors();

    grabber->attachZObject(first, true);
    mw->deleteBlockVariant(last->dotDown());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Delete block variant"));
    QVERIFY_CHART(fixture.chart, stack);
    QStringList texts{textOf(emitter->belowObjV())};
    for (Z_VLine* column : emitter->columns())
        texts << textOf(caseOf(column));
    QCOMPARE(texts, remaining);
    QCOMPARE(grabber->zObject(), header);
    QVERIFY(!first->scene());
    if (which == QLatin1String("c1")) {
        // The leftmost column's case moved onto the main line; its column and
        // collector left, and the third column is the emitter's first.
        QCOMPARE(emitter->columns(), QList<Z_VLine*>{third});
        QVERIFY(!second->scene());
        QCOMPARE(emitter->belowObjV()->vLine(), fixture.line());
        QCOMPARE(emitter->belowObjV()->belowObjV(), action);
    } else {
        QCOMPARE(emitter->columns().size(), 1);
    }
    // One collector fewer on the chart.
    QCOMPARE(collectors(), collectorsBefore - 1);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QCOMPARE(grabber->zObject(), first);
    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(grabber->zObject(), header);
    undoRedoTwice(fixture.chart, stack);
}

void TstSwitchCases::refusedBlocks()
{
    ChartFixture fixture(mw);
    Z_ChoiceEmitter* emitter = insertSwitch(fixture);
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    // A run given as a column.
    const TBlock run = mw->createBlockAction(fixture.line());
    QPointer<ZPrimaObject> made = run.first;
    mw->cmd_insertVariant({Defs::tbBlock, run.first, run.last}, emitter->dotRight());
    // A case block whose first icon is no case, and a column given as a case.
    mw->cmd_deleteBlockVariant_akaBlockDown({Defs::tbBlock, emitter, emitter->belowObjV()}, nullptr);
    mw->cmd_deleteBlockVariant_akaBlockDown({Defs::tbVariant, emitter->belowObjV(), emitter->belowObjV()}, nullptr);
    const QString slot = QStringLiteral("MainWindow::cmd_deleteBlockVariant_akaBlockDown");
    QCOMPARE(recorder->titles(), (QStringList{"MainWindow::cmd_insertVariant", slot, slot}));
    QCOMPARE(recorder->texts(), (QStringList{"WRONG type of block", "WRONG type of block", "WRONG type of block"}));
    recorder = std::make_unique<ReportRecorder>();
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    runDeferredDeletes();
    QVERIFY(!made);
}

void TstSwitchCases::caseWithoutNeighbourPushesNothing_data()
{
    QTest::addColumn<bool>("firstCase");
    QTest::newRow("first case of two") << true;
    QTest::newRow("second case of two") << false;
}

// The cut never offers such a case; the slot pushes nothing for it.
void TstSwitchCases::caseWithoutNeighbourPushesNothing()
{
    QFETCH(bool, firstCase);
    ChartFixture fixture(mw);
    Z_ChoiceEmitter* emitter = insertSwitch(fixture);
    stack->clear();
    const QString before = chartLinks(fixture.chart);
    Z_ObjectVertical* variant = firstCase ? emitter->belowObjV() : caseOf(emitter->columns().first());
    mw->cmd_deleteBlockVariant_akaBlockDown({Defs::tbBlock, variant, variant}, variant->dotDown());
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
}

TARVIX_TEST(TstSwitchCases)
#include "tst_switchcases.moc"
