#include "editing/blockbuilders.h"
#include "elements/z_parallel.h"
#include "model/control.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"
#include "tests/files/chartdocfixtures.h"
#include "view/dotinsertion.h"

#include <QGraphicsSceneMouseEvent>
#include <QTest>
#include <QUndoStack>

namespace {

// The lines of a fork's top chain, and of its join's bottom chain.
QList<Z_VLine*> topChain(Z_ParaEmitter* fork)
{
    return fork->processLines();
}

QList<Z_VLine*> bottomChain(Z_ObjectVertical* join)
{
    QList<Z_VLine*> lines;
    for (auto* line = qobject_cast<Z_VLine*>(join->rightline.data()); line && lines.size() < 50;
         line = line->downRightVLine())
        lines << line;
    return lines;
}

} // namespace

// Process lines added at a fork's or a head's right dot and cut again, and
// the switch between the two looks of parallel processes.
class TstProcessLines : public EditWindowTest
{
    Q_OBJECT
private slots:
    void insertAtTheFork();
    void insertRightOfAHead();
    void topAndBottomOrdersApart();
    void deleteLine_data();
    void deleteLine();
    void onlyLineIsNeverCut();
    void refusedBlocks();
    void bodyHandleSwitchesTheLook();

private:
    // A concurrent-processes block below Begin, pushed as one insertion.
    Z_ParaEmitter* insertBlock(ChartFixture& fixture);
    // Pushes a new line at the dot; returns it.
    Z_VLine* insertLine(ZDot* dot);
};

Z_ParaEmitter* TstProcessLines::insertBlock(ChartFixture& fixture)
{
    const TBlock block = mw->createBlockConcurrentProcesses(fixture.line());
    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    return qobject_cast<Z_ParaEmitter*>(static_cast<Z_ObjectVertical*>(block.first));
}

Z_VLine* TstProcessLines::insertLine(ZDot* dot)
{
    const TBlock block = mw->createBlockLinePP(dot);
    mw->cmd_insertVLineParaProccess(block, dot);
    return qobject_cast<Z_VLine*>(block.first);
}

// The new line becomes process 2, leftmost in both chains; the push leaves
// the handles released, undo selects the fork, redo the new head.
void TstProcessLines::insertAtTheFork()
{
    ChartFixture fixture(mw);
    Grabber* grabber = fixture.rep->grabber();
    Z_ParaEmitter* fork = insertBlock(fixture);
    Z_ObjectVertical* join = fork->belowObjV();
    Z_VLine* old = topChain(fork).first();
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    // Key W reaches the insertion through the dot.
    DotInsertion::insert(mw, DotInsertion::Kind::LinePP, fork->dotRight());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Insert vertical parallel proccess"));
    QVERIFY_CHART(fixture.chart, stack);
    Z_VLine* added = topChain(fork).first();
    QVERIFY(added != old);
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{added, old}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{added, old}));
    QCOMPARE(added->aboveObjV(), fork);
    QCOMPARE(added->parentItem(), fork);
    QCOMPARE(added->belowObjV(), join);
    QCOMPARE(added->firstObjV()->id(), int(Defs::idParaVPrimary));
    QCOMPARE(added->lastObjV()->id(), int(Defs::idParaVTerminator));
    QVERIFY(!grabber->zObject());
    QCOMPARE(grabber->prevZObject(), added->firstObjV());
    QVERIFY(added->scenePos().x() < old->scenePos().x());
    QVERIFY(added->scenePos().x() > fork->scenePos().x());
    const QString inserted = chartLinks(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QCOMPARE(grabber->zObject(), fork);
    QVERIFY(!added->scene());

    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), inserted);
    QCOMPARE(grabber->zObject(), added->firstObjV());
    undoRedoTwice(fixture.chart, stack);

    // The chart reads back as written.
    const QString written = chartDocument(fixture.chart);
    auto* read = new GXChart(fixture.rep.get(), 0, 0, 0, written);
    fixture.rep->addChart(read);
    read->doRefresh(true);
    QVERIFY_CHART(read, stack);
    QCOMPARE(normalizedNames(chartDocument(read)), normalizedNames(written));
}

// At a head's right dot the new line goes right of that head's line in
// both chains, also when an icon of the line holds the dot.
void TstProcessLines::insertRightOfAHead()
{
    ChartFixture fixture(mw);
    Z_ParaEmitter* fork = insertBlock(fixture);
    Z_ObjectVertical* join = fork->belowObjV();
    Z_VLine* first = topChain(fork).first();
    Z_VLine* last = insertLine(first->firstObjV()->dotRight());
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{first, last}));
    QVERIFY_CHART(fixture.chart, stack);
    stack->clear();

    Z_VLine* middle = insertLine(first->firstObjV()->dotRight());
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{first, middle, last}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{first, middle, last}));
    QCOMPARE(join->rightline.data(), first);
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY(first->scenePos().x() < middle->scenePos().x());
    QVERIFY(middle->scenePos().x() < last->scenePos().x());
    undoRedoTwice(fixture.chart, stack);
    stack->undo();
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{first, last}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{first, last}));
}

// A line leftmost at the top but not at the bottom: a line added at the
// fork goes first at the top and just left of that line at the bottom.
void TstProcessLines::topAndBottomOrdersApart()
{
    ChartFixture fixture(mw);
    Z_ParaEmitter* fork = insertBlock(fixture);
    Z_ObjectVertical* join = fork->belowObjV();
    Z_VLine* a = topChain(fork).first();
    Z_VLine* b = insertLine(a->firstObjV()->dotRight());
    // The bottom chain turned round: b, a.
    join->rightline = b;
    b->setDownLeftVLine(nullptr);
    b->setDownRightVLine(a);
    a->setDownLeftVLine(b);
    a->setDownRightVLine(nullptr);
    fixture.chart->doRefresh(true);
    stack->clear();

    Z_VLine* added = insertLine(fork->dotRight());
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{added, a, b}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{b, added, a}));
    undoRedoTwice(fixture.chart, stack);
    stack->undo();
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{a, b}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{b, a}));

    // Cut at the top's first line, which is last at the bottom.
    stack->redo();
    mw->deleteBlockLinePP(a->firstObjV()->dotDown());
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{added, b}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{b, added}));
    stack->undo();
    QCOMPARE(topChain(fork), (QList<Z_VLine*>{added, a, b}));
    QCOMPARE(bottomChain(join), (QList<Z_VLine*>{b, added, a}));
}

void TstProcessLines::deleteLine_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("leftmost") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("rightmost") << 2;
}

// The cut of a head takes its line out of both chains; it selects the fork,
// undo the head again.
void TstProcessLines::deleteLine()
{
    QFETCH(int, cut);
    ChartFixture fixture(mw);
    Grabber* grabber = fixture.rep->grabber();
    Z_ParaEmitter* fork = insertBlock(fixture);
    Z_ObjectVertical* join = fork->belowObjV();
    insertLine(topChain(fork).first()->firstObjV()->dotRight());
    insertLine(topChain(fork).last()->firstObjV()->dotRight());
    QList<Z_VLine*> lines = topChain(fork);
    QCOMPARE(lines.size(), 3);
    stack->clear();
    const QString before = chartLinks(fixture.chart);
    Z_VLine* line = lines.at(cut);
    Z_ObjectVertical* head = line->firstObjV();

    // As the cut leaves it: the head selected, its own dot pressed.
    grabber->attachZObject(head, true);
    mw->deleteBlockLinePP(head->dotDown());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Delete line PP"));
    QVERIFY_CHART(fixture.chart, stack);
    lines.removeAt(cut);
    QCOMPARE(topChain(fork), lines);
    QCOMPARE(bottomChain(join), lines);
    QCOMPARE(fork->rightline.data(), lines.first());
    QCOMPARE(join->rightline.data(), lines.first());
    QVERIFY(!line->scene());
    QCOMPARE(line->aboveObjV(), fork);
    QCOMPARE(grabber->zObject(), fork);
    const QString deleted = chartLinks(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QCOMPARE(grabber->zObject(), head);
    stack->redo();
    QCOMPARE_LINKS(chartLinks(fixture.chart), deleted);
    undoRedoTwice(fixture.chart, stack);
}

void TstProcessLines::onlyLineIsNeverCut()
{
    ChartFixture fixture(mw);
    Z_ParaEmitter* fork = insertBlock(fixture);
    stack->clear();
    const QString before = chartLinks(fixture.chart);
    Z_ObjectVertical* head = topChain(fork).first()->firstObjV();
    fixture.rep->grabber()->attachZObject(head, true);
    mw->deleteBlockLinePP(head->dotDown());
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
}

void TstProcessLines::refusedBlocks()
{
    ChartFixture fixture(mw);
    Z_ParaEmitter* fork = insertBlock(fixture);
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    mw->cmd_insertVLineParaProccess(mw->createBlockAction(fixture.line()), fork->dotRight());
    mw->cmd_deleteBlockLinePP({Defs::tbBranch, topChain(fork).first(), nullptr});
    // A new line at a dot of no fork.
    mw->cmd_insertVLineParaProccess(mw->createBlockLinePP(fork->dotRight()), fixture.begin()->dotRight());
    runDeferredDeletes();
    QStringList seen;
    for (const ReportRecord& r : recorder->records)
        seen << r.title + QStringLiteral(": ") + r.text;
    QCOMPARE(seen, (QStringList{"MainWindow::cmd_insertVLineParaProccess: WRONG type of block",
                                "MainWindow::cmd_deleteBlockLinePP: WRONG type of block linePP",
                                "MainWindow::cmd_insertVLineParaProccess: WRONG kind of object"}));
    recorder = std::make_unique<ReportRecorder>();
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
}

// Each press on the body handle of the selected join switches the look as
// one undo step; undoing both gives the first look back.
void TstProcessLines::bodyHandleSwitchesTheLook()
{
    ChartFixture fixture(mw);
    Z_ParaEmitter* fork = insertBlock(fixture);
    auto* join = qobject_cast<Z_ParaCollector*>(fork->belowObjV());
    stack->clear();
    QVERIFY(fixture.chart->paraOneLine);
    fixture.rep->grabber()->attachZObject(join, true);
    ControlBody* body = nullptr;
    for (QGraphicsItem* child : join->childItems()) {
        if (auto* handle = dynamic_cast<ControlBody*>(child))
            body = handle;
    }
    QVERIFY(body);
    auto press = [&] {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setScenePos(join->mapToScene(join->boundingRect().center()));
        fixture.rep->sendEvent(body, &event);
    };

    press();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Change image ParaCollector"));
    QVERIFY(!fixture.chart->paraOneLine);
    QVERIFY(!join->arrowHead()->isVisible());
    QVERIFY(join->lowerBar()->isVisible());
    press();
    QCOMPARE(stack->count(), 2);
    QVERIFY(fixture.chart->paraOneLine);
    QVERIFY(join->arrowHead()->isVisible());
    stack->undo();
    QVERIFY(!fixture.chart->paraOneLine);
    QVERIFY(join->lowerBar()->isVisible());
    stack->undo();
    QVERIFY(fixture.chart->paraOneLine);
    QVERIFY(!join->lowerBar()->isVisible());

    // The body handle of any other icon switches nothing.
    stack->clear();
    fixture.rep->grabber()->attachZObject(fork, true);
    for (QGraphicsItem* child : fork->childItems()) {
        if (auto* handle = dynamic_cast<ControlBody*>(child))
            body = handle;
    }
    press();
    QCOMPARE(stack->count(), 0);
    QVERIFY(fixture.chart->paraOneLine);
}

TARVIX_TEST(TstProcessLines)
#include "tst_processlines.moc"
