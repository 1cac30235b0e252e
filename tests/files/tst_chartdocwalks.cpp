/*
 * Checks the chart walks on small hand-built charts: collecting icons down a line, finding the
 * finish and the branch heads of a silhouette, where loops, switches and forks return, and the
 * bounds of a parallel process line. QTest runs init before every test function and cleanup after
 * it, so each one starts from a new rep whose chart holds a main line with its first icon in
 * begin. The ChartKit makes the icons, and insertBelow or chain places them. Links such as
 * rightline, sup_next and setBelowObjV are set by hand, and they must agree with that placement
 * for the walks to follow them.
 */
#include "tests/common/testregistry.h"

#include "tests/files/chartdocfixtures.h"

#include "elements/z_parallel.h"
#include "elements/z_silhouette.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/report.h"
#include "model/zdot.h"

#include <QTest>

// The walks the writer and the route search take through a chart.
class TstChartDocWalks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void collectionStopsAtJumps();
    void finishAndBranchHeads();
    void loopAndSwitchWalks();
    void parallelLine();

private:
    // qobject_cast yields nullptr when the object is not a Z_ObjectVertical, so a wrong cast shows
    // up as a failed comparison.
    Z_ObjectVertical* v(QObject* o) { return qobject_cast<Z_ObjectVertical*>(o); }

    GXRep* rep = nullptr;
    GXChart* chart = nullptr;
    ChartKit* kit = nullptr;
    Z_VLine* main = nullptr;
    Z_ObjectVertical* begin = nullptr;
};

void TstChartDocWalks::init()
{
    rep = new GXRep(nullptr);
    chart = new GXChart(rep, 0, 0, 1, QString());
    kit = new ChartKit(chart);
    // Every test builds on the main line and its first icon, placing new icons below begin.
    main = chart->startVLine();
    begin = main->firstObjV();
}

void TstChartDocWalks::cleanup()
{
    // Deleted in reverse order of creation: the kit was built on the chart, and the chart on the
    // rep.
    delete kit;
    delete chart;
    delete rep;
    releaseDeferred();
}

void TstChartDocWalks::collectionStopsAtJumps()
{
    auto* a = kit->icon<Z_Action>(main);
    auto* jump = kit->icon<Z_RCollector>(main);
    auto* b = kit->icon<Z_Action>(main);
    ChartKit::insertBelow(begin, {a, jump, b});

    // From a, the walk takes a and then stops at the jump, which it still includes; with no target
    // given, reached stays false.
    const GXChart::Collected fromA = GXChart::collectItems(a, nullptr);
    QVERIFY(!fromA.reached);
    QCOMPARE(fromA.icons, (QList<Z_Object*>{a, jump}));
    // Starting at the jump itself, the start is left out and the walk goes on to b, the target, so
    // reached is true.
    const GXChart::Collected fromJump = GXChart::collectItems(jump, b);
    QVERIFY(fromJump.reached);
    QCOMPARE(fromJump.icons, (QList<Z_Object*>{b}));
    // A null start counts as reached.
    QVERIFY(GXChart::collectItems(nullptr, nullptr).reached);
    QCOMPARE(GXChart::rcollectorAbove(b), static_cast<Z_ObjectVertical*>(jump));
    QCOMPARE(GXChart::rcollectorAbove(a), static_cast<Z_ObjectVertical*>(nullptr));
    // Once the jump names a as its question, the route of b leads back through the collector above
    // it to a.
    jump->questionLeft = a;
    QCOMPARE(GXChart::routeStartOf(b), static_cast<Z_ObjectVertical*>(a));
}

void TstChartDocWalks::finishAndBranchHeads()
{
    ReportRecorder recorder;
    Z_ObjectVertical* end = main->lastObjV();
    // On a bare chart the finish is the last icon of the main line, and that icon has no branch
    // head.
    QCOMPARE(chart->finish(), end);
    QVERIFY(!GXChart::branchHead(end));

    // A silhouette of two branches; the second ends the chart.
    auto* head = kit->icon<Z_SilhouetteUp>(main);
    auto* name = kit->icon<Z_NameBranch>(main);
    auto* action = kit->icon<Z_Action>(main);
    auto* foot = kit->icon<Z_SilhouetteDown>(main);
    ChartKit::chain(main, {begin, head, name, action, foot});
    Z_VLine* branch = kit->lineFrom(head);
    auto* head2 = kit->icon<Z_SilhouetteUp>(branch);
    auto* name2 = kit->icon<Z_NameBranch>(branch);
    // The end icon is moved to the branch as QObject child, graphics child and line member alike,
    // so that every walk finds it there.
    end->setParent(branch);
    end->setParentItem(branch);
    end->setVLine(branch);
    ChartKit::chain(branch, {head2, name2, end});
    // The two heads are linked both ways and the first gets the branch as its right line; the
    // finish and branch walks below rely on these links.
    head->rightline = branch;
    head->sup_next = head2;
    head2->sup_prev = head;

    QCOMPARE(chart->finish(), end);
    // Each icon's branch head is the name icon above it on its own line: name for action, name2
    // for end.
    QCOMPARE(GXChart::branchHead(action), static_cast<Z_ObjectVertical*>(name));
    QCOMPARE(GXChart::branchHead(end), static_cast<Z_ObjectVertical*>(name2));
    // Right and left heads follow the links between the two silhouette columns; name2 lies in the
    // last column, so it has no right head.
    QCOMPARE(GXChart::rightBranchHead(name), static_cast<Z_ObjectVertical*>(name2));
    QCOMPARE(GXChart::leftBranchHead(name2), static_cast<Z_ObjectVertical*>(name));
    QVERIFY(!GXChart::rightBranchHead(name2));
    // No report is made while the chart is well formed.
    QCOMPARE(recorder.count(), 0);

    // Neither an End nor a silhouette: reported.
    ChartKit::chain(main, {begin});
    head->rightline = nullptr;
    QVERIFY(!chart->finish());
    QCOMPARE(recorder.titles(), QStringList{"GXChart::finish"});
    QCOMPARE(recorder.texts(), QStringList{"NOT FINISH"});
}

void TstChartDocWalks::loopAndSwitchWalks()
{
    // A switch loop: its second case returns to the loop head.
    auto* up = kit->icon<Z_UpCollector>(main);
    // The up collector's right line holds only a primary and a terminator. It is also the down
    // collector's right line, and down is set below it, while the column runs from the emitter to
    // that collector.
    Z_VLine* back = kit->lineFrom(up);
    auto* emitter = kit->icon<Z_ChoiceEmitter>(main);
    Z_VLine* column = kit->lineFrom(emitter);
    auto* down = kit->icon<Z_DownCollector>(column);
    auto* choice = kit->icon<Z_Choice>(main);
    auto* first = kit->icon<Z_Variant>(main);
    auto* second = kit->icon<Z_Variant>(column);
    ChartKit::chain(back, {kit->icon<Z_VPrimary>(back), kit->icon<Z_VTerminator>(back)});
    up->rightline = back;
    down->rightline = back;
    back->setBelowObjV(down);
    ChartKit::chain(column, {kit->icon<Z_VPrimary>(column), second, down});
    emitter->rightline = column;
    ChartKit::insertBelow(begin, {up, choice, emitter, first});

    // Only the second case, which reaches the down collector, has a support: begin, the icon above
    // the up collector. The first case and the choice have none.
    QCOMPARE(GXChart::collectorSupport(second), begin);
    QCOMPARE(GXChart::collectorSupport(first), static_cast<Z_ObjectVertical*>(nullptr));
    QCOMPARE(GXChart::collectorSupport(choice), static_cast<Z_ObjectVertical*>(nullptr));
    // The route from the down collector starts at the first case on the main line, which is also
    // where the up collector's right line returns.
    QCOMPARE(GXChart::routeStartOf(down), static_cast<Z_ObjectVertical*>(first));
    // Both the choice and the second case have a line above them that runs to down; the first icon
    // of back does not.
    QVERIFY(GXChart::isLineAboveUntil(choice, down));
    QVERIFY(GXChart::isLineAboveUntil(second, down));
    QVERIFY(!GXChart::isLineAboveUntil(back->firstObjV(), down));
    QCOMPARE(GXChart::rightLineReturn(up), static_cast<Z_ObjectVertical*>(first));


    // A fork's question: its right line ends in a terminator, not a loop.
    TBlock fork = kit->fork(main);
    // The fork goes below the first case. Its question has no collector support, its right line's
    // first icon routes back to the question, and that line returns at fork.last.
    ChartKit::insertBelow(first, {v(fork.first), v(fork.last)});
    QCOMPARE(GXChart::collectorSupport(v(fork.first)), static_cast<Z_ObjectVertical*>(nullptr));
    auto* side = qobject_cast<Z_VLine*>(v(fork.first)->rightline.data());
    QCOMPARE(GXChart::routeStartOf(side->firstObjV()), v(fork.first));
    QCOMPARE(GXChart::rightLineReturn(v(fork.first)), v(fork.last));

    auto* last = kit->icon<Z_Variant>(main);
    auto* collector = kit->icon<Z_LCollector>(main);
    ChartKit::insertBelow(v(fork.last), {last, collector});
    // A case matches the dot below the last case: last and first do. The second case, on the
    // column, does not, nor does the choice, which is no case, and first does not match its own
    // dot.
    QVERIFY(GXChart::isVariantAtDot(last, last->dotDown()));
    QVERIFY(GXChart::isVariantAtDot(first, last->dotDown()));
    QVERIFY(!GXChart::isVariantAtDot(second, last->dotDown()));
    QVERIFY(!GXChart::isVariantAtDot(choice, last->dotDown()));
    QVERIFY(!GXChart::isVariantAtDot(first, first->dotDown()));
}

void TstChartDocWalks::parallelLine()
{
    auto* emitter = kit->icon<Z_ParaEmitter>(main);
    auto* collector = kit->icon<Z_ParaCollector>(main);
    Z_VLine* process = kit->lineFrom(emitter);
    auto* head = kit->icon<Z_ParaVPrimary>(process);
    auto* step = kit->icon<Z_Action>(process);
    auto* tail = kit->icon<Z_ParaVTerminator>(process);
    ChartKit::chain(process, {head, step, tail});
    emitter->rightline = process;
    collector->rightline = process;
    process->setBelowObjV(collector);
    ChartKit::insertBelow(begin, {emitter, collector});

    // From the process head the block spans head to tail as a linepp block; from the collector,
    // which is not on a process line, it is no block at all.
    const TBlock line = chart->blockLinePP(head);
    QCOMPARE(line.type, Defs::tbLinePP);
    QCOMPARE(line.first, static_cast<ZPrimaObject*>(head));
    QCOMPARE(line.last, static_cast<ZPrimaObject*>(tail));
    QCOMPARE(chart->blockLinePP(collector).type, Defs::tbNone);
    // Walking up from the collector gives begin, the icon above the emitter, not the emitter
    // itself.
    QCOMPARE(GXChart::paraCollectorOf(emitter), static_cast<Z_ObjectVertical*>(collector));
    QCOMPARE(GXChart::paraEmitterAbove(collector), begin);

    QString out;
    // The XML names the block as linepp and holds one item element each for head, step and tail.
    chart->structBlockToXml(head, tail, out);
    QVERIFY(out.contains("struct=\"linepp\""));
    QCOMPARE(out.count("<item name="), 3);
}

TARVIX_TEST(TstChartDocWalks)
#include "tst_chartdocwalks.moc"
