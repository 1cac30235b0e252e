#include "app/mainwindow.h"
#include "elements/z_parallel.h"
#include "model/report.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"
#include "tests/editing/routelinkfixture.h"

#include <QTest>
#include <QUndoStack>

using namespace RouteCharts;

namespace {

using Icons = QList<Z_ObjectVertical*>;
using Lines = QList<Z_VLine*>;

// A fork below the icon whose branch has, merging right of it at the fork's
// collector, the branches of the given number of forks standing on it.
Z_ObjectVertical* forkWithChain(MainWindow* mw, Z_ObjectVertical* above, int further)
{
    Z_ObjectVertical* question = fork(mw, above);
    Z_ObjectVertical* head = rightLine(question)->firstObjV();
    for (int i = 0; i < further; ++i)
        mergeFurther(fork(mw, head));
    return question;
}

// Concurrent processes below the icon with the given number of process
// lines; the fork.
Z_ParaEmitter* processes(MainWindow* mw, Z_ObjectVertical* above, int lines)
{
    const TBlock block = mw->createBlockConcurrentProcesses(above->vLine());
    mw->cmd_insertBlockDown(block, above->dotDown());
    auto* emitter = qobject_cast<Z_ParaEmitter*>(static_cast<Z_ObjectVertical*>(block.first));
    for (int i = 1; i < lines; ++i) {
        ZDot* dot = emitter->processLines().first()->firstObjV()->dotRight();
        mw->cmd_insertVLineParaProccess(mw->createBlockLinePP(dot), dot);
    }
    return emitter;
}

} // namespace

// Route links from the right dot of a side line's end, of a process line's
// end and of a parallel collector.
class TstRouteLinksEnds : public EditWindowTest
{
    Q_OBJECT
private slots:
    void endToEndOfAnotherChain_data();
    void endToEndOfAnotherChain();
    void endToBelow_data();
    void endToBelow();
    void processEndToBelow_data();
    void processEndToBelow();
    void parallelCollectorToAnotherGroup_data();
    void parallelCollectorToAnotherGroup();
    void parallelCollectorMovesBelow();
};

void TstRouteLinksEnds::endToEndOfAnotherChain_data()
{
    QTest::addColumn<bool>("targetHasRight");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("in front of the target's right neighbour") << true << false;
    QTest::newRow("after the target's chain") << false << true;
}

// The second and third lines of one chain follow the target's line in the
// other chain, in their order, in front of its former right neighbours.
void TstRouteLinksEnds::endToEndOfAnotherChain()
{
    QFETCH(bool, targetHasRight);
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ObjectVertical* second = forkWithChain(mw, fixture.begin(), 1);
    Z_ObjectVertical* first = forkWithChain(mw, fixture.begin(), 2);
    Z_ObjectVertical* node = collectorOf(first);
    Z_ObjectVertical* otherNode = collectorOf(second);
    fixture.chart->doRefresh(false);
    stack->clear();
    const Lines chain = mergeChain(node);
    const Lines otherChain = mergeChain(otherNode);
    QCOMPARE(chain.size(), 3);
    QCOMPARE(otherChain.size(), 2);
    Z_VLine* targetLine = otherChain.at(targetHasRight ? 0 : 1);
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromVTermRightToHorizontalVTerm, endOf(chain.at(0)), 5,
              endOf(targetLine), 9, "Route link from right VTerm to horizontal VTerm");

    QCOMPARE(mergeChain(node), Lines{chain.at(0)});
    const Lines expected = targetHasRight ? Lines{otherChain.at(0), chain.at(1), chain.at(2), otherChain.at(1)}
                                          : Lines{otherChain.at(0), otherChain.at(1), chain.at(1), chain.at(2)};
    QCOMPARE(mergeChain(otherNode), expected);
    for (Z_VLine* line : expected)
        QCOMPARE(line->belowObjV(), otherNode);
    roundTrip(fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(mergeChain(node), chain);
        QCOMPARE(chain.at(0)->downRightVLine(), chain.at(1));
        QCOMPARE(mergeChain(otherNode), otherChain);
    }
}

void TstRouteLinksEnds::endToBelow_data()
{
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("done") << false;
    QTest::newRow("undone") << true;
}

// The lines right of the first one merge, in their order, at a new
// collector below the target; the first stays alone at the old collector.
void TstRouteLinksEnds::endToBelow()
{
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ObjectVertical* end = fixture.end();
    Z_ObjectVertical* first = forkWithChain(mw, fixture.begin(), 2);
    Z_ObjectVertical* node = collectorOf(first);
    fixture.chart->doRefresh(false);
    stack->clear();
    const Lines chain = mergeChain(node);
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromVTermRightToVertNormal, endOf(chain.at(0)), 5, node, 8,
              "Route link from right VTerm to vert normal");

    QPointer<Z_ObjectVertical> added = node->belowObjV();
    QCOMPARE(added->id(), int(Defs::idLCollector));
    QCOMPARE(added->belowObjV(), end);
    QCOMPARE(mergeChain(added), chain.mid(1));
    for (Z_VLine* line : chain.mid(1))
        QCOMPARE(line->belowObjV(), added.data());
    QCOMPARE(mergeChain(node), Lines{chain.at(0)});
    roundTrip(fixture.chart, stack, before, endUndone);
    if (endUndone)
        QCOMPARE(mergeChain(node), chain);
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(added.isNull(), endUndone);
}

void TstRouteLinksEnds::processEndToBelow_data()
{
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("done") << false;
    QTest::newRow("undone") << true;
}

// Parallel processes with three lines: the second and third merge at a new
// parallel collector below the target; undo takes it out again.
void TstRouteLinksEnds::processEndToBelow()
{
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ObjectVertical* end = fixture.end();
    Z_ParaEmitter* emitter = processes(mw, fixture.begin(), 3);
    Z_ObjectVertical* join = emitter->belowObjV();
    fixture.chart->doRefresh(false);
    stack->clear();
    const Lines chain = mergeChain(join);
    QCOMPARE(chain.size(), 3);
    const Lines top = emitter->processLines();
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromParaVTermRightToHorizontal, endOf(chain.at(0)), 5, join, 8,
              "Route link from right ParaVTerm to horizontal");

    QPointer<Z_ObjectVertical> added = join->belowObjV();
    QCOMPARE(added->id(), int(Defs::idParaCollector));
    QCOMPARE(added->belowObjV(), end);
    QCOMPARE(mergeChain(added), chain.mid(1));
    for (Z_VLine* line : chain.mid(1))
        QCOMPARE(line->belowObjV(), added.data());
    QCOMPARE(mergeChain(join), Lines{chain.at(0)});
    QCOMPARE(emitter->processLines(), top);
    roundTrip(fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(mergeChain(join), chain);
        QCOMPARE(join->belowObjV(), end);
    }
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(added.isNull(), endUndone);
}

void TstRouteLinksEnds::parallelCollectorToAnotherGroup_data()
{
    QTest::addColumn<bool>("targetHasRight");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("last line of the group") << false << false;
    QTest::newRow("last line of the group, undone") << false << true;
    // The target line's right neighbour is kept, after the handed-over lines.
    QTest::newRow("line with a right neighbour") << true << false;
}

// A parallel collector hands its lines over to the line of another group:
// they follow it and merge at that group's collector; the collector goes and
// undo brings it back with its lines.
void TstRouteLinksEnds::parallelCollectorToAnotherGroup()
{
    QFETCH(bool, targetHasRight);
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ParaEmitter* other = processes(mw, fixture.begin(), 2);
    Z_ParaEmitter* emitter = processes(mw, fixture.begin(), 2);
    QPointer<Z_ObjectVertical> join = emitter->belowObjV();
    Z_ObjectVertical* otherJoin = other->belowObjV();
    QCOMPARE(join->belowObjV(), other);
    fixture.chart->doRefresh(false);
    stack->clear();
    const Lines chain = mergeChain(join);
    const Lines otherChain = mergeChain(otherJoin);
    Z_VLine* targetLine = otherChain.at(targetHasRight ? 0 : 1);
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromParaCollectorRightToRight, join, 5, endOf(targetLine), 9,
              "Route link from right ParaCollector to right");

    QVERIFY(!join->scene());
    QCOMPARE(emitter->belowObjV(), other);
    const Lines expected = targetHasRight ? Lines{otherChain.at(0), chain.at(0), chain.at(1), otherChain.at(1)}
                                          : Lines{otherChain.at(0), otherChain.at(1), chain.at(0), chain.at(1)};
    QCOMPARE(mergeChain(otherJoin), expected);
    for (Z_VLine* line : expected)
        QCOMPARE(line->belowObjV(), otherJoin);
    roundTrip(fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(emitter->belowObjV(), join.data());
        QCOMPARE(mergeChain(join), chain);
        QCOMPARE(mergeChain(otherJoin), otherChain);
        QVERIFY(join->isVisible());
    }
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(join.isNull(), !endUndone);
}

// The collector of parallel processes moves below an icon further down.
void TstRouteLinksEnds::parallelCollectorMovesBelow()
{
    ChartFixture fixture(mw);
    Z_ObjectVertical* end = fixture.end();
    Z_ObjectVertical* a1 = action(mw, fixture.begin());
    Z_ParaEmitter* emitter = processes(mw, fixture.begin(), 2);
    Z_ObjectVertical* join = emitter->belowObjV();
    fixture.chart->doRefresh(false);
    stack->clear();
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromParaCollectorRightToHorizontal, join, 5, a1, 8,
              "Route link from right ParaCollector to horizontal");

    QCOMPARE(icons(fixture.line()), (Icons{fixture.begin(), emitter, a1, join, end}));
    roundTrip(fixture.chart, stack, before, false);
}

TARVIX_TEST(TstRouteLinksEnds)
#include "tst_routelinksends.moc"
