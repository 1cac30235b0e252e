#include "tests/app/tst_routepressfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"

#include "elements/z_parallel.h"
#include "model/report.h"

// Route links from an upper entry and from the end of a process line, made
// by presses in modes 19 and 20.
class TstRouteLinksPress : public QObject
{
    Q_OBJECT
private slots:
    void collectorUpperEntryByPresses();
    void processEndByPresses();
};

// Begin, a fork, two actions, End: the flow from above the fork's collector
// joins below the second action; both actions move into the branch.
void TstRouteLinksPress::collectorUpperEntryByPresses()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    Z_VLine* line = f.chart->startVLine();
    f.window->cmd_insertBlockDown(f.window->createBlockAction(line), f.begin()->dotDown());
    f.window->cmd_insertBlockDown(f.window->createBlockAction(line), f.begin()->dotDown());
    f.window->cmd_insertBlockDown(f.window->createBlockFork(line), f.begin()->dotDown());
    f.stack->clear();
    Z_ObjectVertical* question = f.at(1);
    Z_ObjectVertical* collector = f.at(2);
    Z_ObjectVertical* first = f.at(3);
    Z_ObjectVertical* second = f.at(4);
    Z_ObjectVertical* end = f.at(5);
    auto* branch = qobject_cast<Z_VLine*>(question->rightline.data());
    ReportRecorder recorder;
    const QString before = chartLinks(f.chart);

    f.hover(question);
    RoutePresses::link(f, collector->dotUp(), 6, second->dotDown(), 8, "cmd_linkRouteFromLColUpToVertNormal",
                       "Route link from up LCol to normal");
    QCOMPARE(collector->belowObjV(), end);
    QCOMPARE(first->vLine(), branch);
    QCOMPARE(second->belowObjV(), branch->lastObjV());
    RoutePresses::undoRedo(f, before);
    QCOMPARE(recorder.count(), 0);
}

// Parallel processes with two lines: the second line leaves the first one's
// group and merges at a new parallel collector below the old one.
void TstRouteLinksPress::processEndByPresses()
{
    KeyFixture f;
    QVERIFY(f.active);
    f.newChart();
    Z_VLine* line = f.chart->startVLine();
    f.window->cmd_insertBlockDown(f.window->createBlockConcurrentProcesses(line), f.begin()->dotDown());
    auto* emitter = qobject_cast<Z_ParaEmitter*>(f.at(1));
    QVERIFY(emitter);
    ZDot* right = emitter->processLines().first()->firstObjV()->dotRight();
    f.window->cmd_insertVLineParaProccess(f.window->createBlockLinePP(right), right);
    f.stack->clear();
    Z_ObjectVertical* join = f.at(2);
    auto* firstLine = qobject_cast<Z_VLine*>(join->rightline.data());
    Z_VLine* secondLine = firstLine->downRightVLine();
    QVERIFY(secondLine);
    ReportRecorder recorder;
    const QString before = chartLinks(f.chart);

    f.hover(emitter);
    RoutePresses::link(f, firstLine->lastObjV()->dotRight(), 5, join->dotDown(), 8,
                       "cmd_linkRouteFromParaVTermRightToHorizontal",
                       "Route link from right ParaVTerm to horizontal");
    Z_ObjectVertical* added = join->belowObjV();
    QCOMPARE(added->id(), int(Defs::idParaCollector));
    QCOMPARE(added->rightline.data(), secondLine);
    QCOMPARE(secondLine->belowObjV(), added);
    QVERIFY(!firstLine->downRightVLine());
    RoutePresses::undoRedo(f, before);
    QCOMPARE(recorder.count(), 0);
}

TARVIX_TEST(TstRouteLinksPress)
#include "tst_routelinkspress.moc"
