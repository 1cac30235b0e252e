/*
 * Tests the fork and join of parallel processes, their process lines, and the standalone
 * divergence and convergence icons. ParallelChart builds the block below Begin, adds process lines
 * to its right and lays the chart out once. The tests then read scene geometry of the bars,
 * arrowheads and connectors, the insertion sets, the dots offered, and the route taken by a trace.
 * The chart's paraOneLine switch picks between one bar with arrowheads and two bars, and most
 * tests run both looks. FakeShell takes the calls the code makes to the shell, and ReportRecorder
 * counts the reports raised.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/elements/renderprobe.h"
#include "tests/model/tst_layoutfixture.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "elements/z_parallel.h"
#include "elements/z_ppdivergent.h"
#include "model/report.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QImage>
#include <QPainter>
#include <QTest>

using IdSet = QSet<int>;

using namespace RenderProbe;

namespace {

// A concurrent-processes block of the palette below Begin, laid out; more
// process lines can be added on its right.
struct ParallelChart : LayoutChart {
    // paraOneLine is set before the block is built and laid out. The block builder supplies the
    // first process line, each addLine call appends one more, and doRefresh(true) then lays the
    // whole chart out once.
    explicit ParallelChart(int lines = 1, bool oneLine = true)
    {
        chart->paraOneLine = oneLine;
        const TBlock block = BlockBuilders::createBlockConcurrentProcesses(line());
        // block.first and block.last pass through Z_ObjectVertical to the fork and join types;
        // qobject_cast leaves either null if the builder made other types.
        fork = qobject_cast<Z_ParaEmitter*>(static_cast<Z_ObjectVertical*>(block.first));
        join = qobject_cast<Z_ParaCollector*>(static_cast<Z_ObjectVertical*>(block.last));
        // Places the fork through the join between Begin and the icon that was below it.
        ChainOps::spliceIn(begin(), fork, join, begin()->belowObjV(), line());
        action(fork, QStringLiteral("first"));
        for (int i = 1; i < lines; ++i)
            addLine();
        chart->doRefresh(true);
    }

    // A process line right of the rightmost one, leading into the join.
    Z_VLine* addLine()
    {
        // The new line is hooked to the current rightmost line, so at least one process line must
        // already exist. Right and down-right links are set in both directions so that the
        // neighbours agree.
        Z_VLine* left = fork->processLines().last();
        Z_VLine* process = newLine(fork);
        auto* head = make<Z_ParaVPrimary>(process);
        process->setFirstObjV(head);
        action(head, QStringLiteral("line"));
        // The line ends in a terminator below its action and then leads into the join, which the
        // join's bars and the trace tests depend on.
        insertBelow<Z_ParaVTerminator>(head->belowObjV());
        process->setBelowObjV(join);
        left->setRightVLine(process);
        left->setDownRightVLine(process);
        process->setLeftVLine(left);
        process->setDownLeftVLine(left);
        return process;
    }

    // Head is the first icon of process line i, and the end node below is its last.
    Z_ParaVPrimary* head(int i) const
    {
        return qobject_cast<Z_ParaVPrimary*>(fork->processLines().at(i)->firstObjV());
    }
    Z_ParaVTerminator* endNode(int i) const
    {
        return qobject_cast<Z_ParaVTerminator*>(fork->processLines().at(i)->lastObjV());
    }

    Z_ParaEmitter* fork = nullptr;
    Z_ParaCollector* join = nullptr;
};

QLineF sceneLine(const QGraphicsLineItem* item)
{
    // A line item's ends are in its own coordinates; mapping both to the scene lets lines of
    // different items be compared.
    return QLineF(item->mapToScene(item->line().p1()), item->mapToScene(item->line().p2()));
}

double sceneX(const QGraphicsItem* item)
{
    // Scene coordinates of the item's local origin.
    return item->mapToScene(QPointF(0, 0)).x();
}

double sceneY(const QGraphicsItem* item)
{
    return item->mapToScene(QPointF(0, 0)).y();
}

} // namespace

// The fork and join of parallel processes, their process lines, and the
// divergence and convergence icons.
class TstParallel : public QObject
{
    Q_OBJECT
private slots:
    void barsAndArrowheads_data();
    void barsAndArrowheads();
    void endNodesStandLowerInTheOneLineLook();
    void connectorsStartAndEnd_data();
    void connectorsStartAndEnd();
    void insertionSets();
    void dotOffers();
    void traceChoosesAProcess_data();
    void traceChoosesAProcess();
    void divergenceGeometry_data();
    void divergenceGeometry();
    void divergenceDrawing_data();
    void divergenceDrawing();
};

void TstParallel::barsAndArrowheads_data()
{
    QTest::addColumn<bool>("oneLine");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line, one process line") << true << 1;
    QTest::newRow("one line, three process lines") << true << 3;
    QTest::newRow("two bars, one process line") << false << 1;
    QTest::newRow("two bars, three process lines") << false << 3;
}

void TstParallel::barsAndArrowheads()
{
    QFETCH(bool, oneLine);
    QFETCH(int, lines);
    FakeShell shell;
    ReportRecorder recorder;
    ParallelChart c(lines, oneLine);
    // In the two-bar look the bars reach 5 past the fork's centre and past the rightmost line; in
    // the one-line look they end exactly there.
    const double reach = oneLine ? 0.0 : 5.0;
    const Z_VLine* rightmost = c.fork->processLines().last();
    QCOMPARE(c.fork->processLines().size(), lines);

    // The fork: two bars 10 apart, from its centre to the rightmost line.
    const double forkX = sceneX(c.fork);
    const double forkTop = sceneY(c.fork);
    const QLineF upper = sceneLine(c.fork->lineItem());
    const QLineF lower = sceneLine(c.fork->lowerBar());
    QVERIFY(c.fork->lineItem()->isVisible());
    QVERIFY(c.fork->lowerBar()->isVisible());
    // Example: fork at x 0 and rightmost line at 200 in the two-bar look give an upper bar from -5
    // to 205 at the fork's top and a lower bar from -5 to 205, 10 lower.
    QCOMPARE(upper, QLineF(forkX - reach, forkTop, sceneX(rightmost) + reach, forkTop));
    QCOMPARE(lower, QLineF(forkX - reach, forkTop + 10, sceneX(rightmost) + reach, forkTop + 10));
    // Even a single process line must stand more than 20 to the right of the fork, so the bar is
    // never degenerate.
    QVERIFY(upper.length() > 20);

    // The join: one bar at mid-height under the arrowhead's tip, or two bars.
    const double joinX = sceneX(c.join);
    const double joinTop = sceneY(c.join);
    const QLineF joinBar = sceneLine(c.join->lineItem());
    QVERIFY(c.join->lineItem()->isVisible());
    QCOMPARE(c.join->arrowHead()->isVisible(), oneLine);
    QCOMPARE(c.join->lowerBar()->isVisible(), !oneLine);
    if (oneLine) {
        // One-line look: a single bar 5 below the join's top, from its centre to the rightmost
        // line, with the arrowhead's tip on the bar at the centre.
        QCOMPARE(joinBar, QLineF(joinX, joinTop + 5, sceneX(rightmost), joinTop + 5));
        QCOMPARE(c.join->arrowHead()->mapToScene(QPointF(0, 0)), QPointF(joinX, joinTop + 5));
    } else {
        QCOMPARE(joinBar, QLineF(joinX - 5, joinTop, sceneX(rightmost) + 5, joinTop));
        QCOMPARE(sceneLine(c.join->lowerBar()), QLineF(joinX - 5, joinTop + 10, sceneX(rightmost) + 5, joinTop + 10));
    }

    for (int i = 0; i < lines; ++i) {
        Z_ParaVTerminator* end = c.endNode(i);
        QCOMPARE(end->arrowHead()->isVisible(), oneLine);
        // In both looks each end node's arrowhead sits 5 below its origin, though it is shown only
        // in the one-line look; end nodes and heads draw no bar of their own.
        QCOMPARE(end->arrowHead()->mapToScene(QPointF(0, 0)), end->mapToScene(QPointF(0, 5)));
        QVERIFY(!end->lineItem()->isVisible());
        QVERIFY(!c.head(i)->lineItem()->isVisible());
    }
    // Building and laying out the block raises no report.
    QCOMPARE(recorder.count(), 0);
}

// The look switched on the same chart: only the end nodes move, by 10,
// and the join follows them.
void TstParallel::endNodesStandLowerInTheOneLineLook()
{
    FakeShell shell;
    ParallelChart c(2, false);
    // A manual offset on an end node is cleared by the refresh, so it cannot hide the shift
    // checked below.
    c.endNode(1)->manual = QPointF(0, 40);
    c.chart->doRefresh(true);
    QCOMPARE(c.endNode(1)->manual, QPointF(0, 0));
    const double end0 = sceneY(c.endNode(0));
    const double end1 = sceneY(c.endNode(1));
    const double head1 = sceneY(c.head(1));
    const double join = sceneY(c.join);

    c.chart->paraOneLine = true;
    c.chart->doRefresh(true);
    // Switching the look moves only the end nodes, by 10 each; heads keep their places and the
    // join moves at least as far.
    QCOMPARE(sceneY(c.endNode(0)), end0 + 10);
    QCOMPARE(sceneY(c.endNode(1)), end1 + 10);
    QCOMPARE(sceneY(c.head(1)), head1);
    QVERIFY(sceneY(c.join) >= join + 10);
    // Not once more at the next layout.
    const double joinOneLine = sceneY(c.join);
    // Another layout must not add 10 again, so the shift comes from the look each time rather than
    // piling up.
    c.chart->doRefresh(true);
    QCOMPARE(sceneY(c.endNode(0)), end0 + 10);
    QCOMPARE(sceneY(c.join), joinOneLine);
}

void TstParallel::connectorsStartAndEnd_data()
{
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("one line") << true;
    QTest::newRow("two bars") << false;
}

// Where the connectors around the block meet its nodes.
void TstParallel::connectorsStartAndEnd()
{
    QFETCH(bool, oneLine);
    FakeShell shell;
    ParallelChart c(3, oneLine);
    // Start of an icon's connector, in that icon's own coordinates.
    auto connectorStart = [](Z_ObjectVertical* icon) { return icon->connector()->line().p1(); };
    // The head of the rightmost line alone starts at its top edge in the
    // one-line look.
    QCOMPARE(connectorStart(c.head(0)), QPointF(0, 10));
    QCOMPARE(connectorStart(c.head(1)), QPointF(0, 10));
    QCOMPARE(connectorStart(c.head(2)), QPointF(0, oneLine ? 0 : 10));
    // In the one-line look the fork's and join's connectors start 5 down, in the middle; otherwise
    // they start at 10, below the lower bar.
    QCOMPARE(connectorStart(c.fork), QPointF(0, oneLine ? 5 : 10));
    QCOMPARE(connectorStart(c.join), QPointF(0, oneLine ? 5 : 10));

    // The connector from Begin ends on the fork's upper bar or its middle;
    // the last icon of a line ends on its end node's arrowhead tip.
    const QPointF intoFork = c.begin()->connector()->mapToScene(c.begin()->connector()->line().p2());
    QCOMPARE(intoFork, c.fork->mapToScene(QPointF(0, oneLine ? 5 : 0)));
    Z_ObjectVertical* last = c.endNode(1)->aboveObjV();
    const QPointF intoEnd = last->connector()->mapToScene(last->connector()->line().p2());
    QCOMPARE(intoEnd, c.endNode(1)->mapToScene(QPointF(0, oneLine ? 5 : 0)));
}

void TstParallel::insertionSets()
{
    FakeShell shell;
    ReportRecorder recorder;
    ParallelChart c(2);
    // Each row gives the ids expected after generateLins at the node's down, left and right
    // insertion points. End nodes offer none at all, heads offer none on the left, and the join
    // offers none on the right.
    const IdSet comment{Defs::ibComment};
    const IdSet process{Defs::ibConcurrentProcess};
    struct Row {
        Z_ObjectVertical* node;
        IdSet down, left, right;
    };
    const QList<Row> rows = {
        {c.fork, Defs::verticalBlockIds, comment, process},
        {c.join, Defs::verticalBlockIds, comment, {}},
        {c.head(0), Defs::verticalBlockIds, {}, process},
        {c.head(1), Defs::verticalBlockIds, {}, process},
        {c.endNode(0), {}, {}, {}},
        {c.endNode(1), {}, {}, {}},
    };
    for (const Row& row : rows) {
        row.node->generateLins();
        QCOMPARE(row.node->linsDown(), row.down);
        QCOMPARE(row.node->linsLeft(), row.left);
        QCOMPARE(row.node->linsRight(), row.right);
    }
    QCOMPARE(recorder.count(), 0);

    // Another kind of chart: the fork still offers process lines.
    c.chart->setKind(2);
    c.fork->setLinsRight({});
    c.fork->generateLins();
    QCOMPARE(c.fork->linsRight(), process);
    QCOMPARE(recorder.count(), 1);
}

void TstParallel::dotOffers()
{
    FakeShell shell;
    ParallelChart c(3);
    // Collects every visible dot of every icon in the chart, in any of the four directions.
    auto offered = [&c] {
        QSet<ZDot*> dots;
        for (Z_ObjectVertical* icon : c.chart->listObjV) {
            for (ZDot* dot : {icon->dotUp(), icon->dotDown(), icon->dotLeft(), icon->dotRight()}) {
                if (dot->isVisible())
                    dots << dot;
            }
        }
        return dots;
    };

    // A process line on the clipboard: the fork and every head.
    c.chart->hideDots();
    c.chart->showAllDotsForThread();
    QCOMPARE(offered(), (QSet<ZDot*>{c.fork->dotRight(), c.head(0)->dotRight(), c.head(1)->dotRight(),
                                      c.head(2)->dotRight()}));

    // Route-link sources: the join, and the end nodes that have a line to
    // their right in the join's group.
    c.chart->hideDots();
    // The call is made on the join and on all three end nodes. The rightmost end node has no line
    // to its right, so its dot stays hidden, as the expected set shows.
    for (Z_ObjectVertical* icon : {static_cast<Z_ObjectVertical*>(c.join), static_cast<Z_ObjectVertical*>(c.endNode(0)),
                                   static_cast<Z_ObjectVertical*>(c.endNode(1)),
                                   static_cast<Z_ObjectVertical*>(c.endNode(2))})
        icon->showDotsForRouteLink();
    QCOMPARE(offered(), (QSet<ZDot*>{c.endNode(0)->dotRight(), c.endNode(1)->dotRight(), c.join->dotRight()}));
}

void TstParallel::traceChoosesAProcess_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected"); // -1: the main line's first icon, -2: none
    QTest::newRow("1: the main line") << 0 << -1;
    QTest::newRow("2: the leftmost process line") << 1 << 0;
    QTest::newRow("3") << 2 << 1;
    QTest::newRow("4: the rightmost") << 3 << 2;
    QTest::newRow("no answer") << -1 << -2;
}

void TstParallel::traceChoosesAProcess()
{
    QFETCH(int, answer);
    QFETCH(int, expected);
    FakeShell shell;
    ParallelChart c(3);
    // The trace colour is passed on to the shell, which records it.
    c.chart->traceColor = QColor(1, 2, 3);
    // Queues the answer to the shell's route question. Four choices are offered: the main line and
    // the three process lines. Answer 0 picks the main line, k picks process line k-1, and -1
    // gives no next icon.
    shell.routeAnswers << answer;
    Z_ObjectVertical* next = c.fork->traceNext();
    QCOMPARE(shell.routeCounts, QList<int>{4});
    QCOMPARE(shell.traceColours, QList<QColor>{QColor(1, 2, 3)});
    if (expected == -2) {
        QVERIFY(!next);
    } else if (expected == -1) {
        QCOMPARE(next, c.fork->belowObjV());
        // The main line's first icon below the fork is the action the constructor placed there.
        QCOMPARE(next->id(), int(Defs::idAction));
    } else {
        QCOMPARE(next, c.head(expected));
    }
    // The other nodes pass on down their lines and to the join.
    QCOMPARE(c.head(1)->traceNext(), c.head(1)->belowObjV());
    QCOMPARE(c.endNode(1)->traceNext(), static_cast<Z_ObjectVertical*>(c.join));
}

void TstParallel::divergenceGeometry_data()
{
    QTest::addColumn<bool>("divergence");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minHeight");
    QTest::addColumn<double>("width");
    // Each row gives the kind of icon, its text, its minimum height and its width.
    QTest::newRow("divergence, empty") << true << QString() << 0.0 << 100.0;
    QTest::newRow("divergence, two lines, tall, wide") << true << QStringLiteral("a\nb") << 150.0 << 160.0;
    QTest::newRow("convergence, empty") << false << QString() << 0.0 << 100.0;
    QTest::newRow("convergence, tall") << false << QStringLiteral("a") << 150.0 << 100.0;
    QTest::newRow("convergence, minimum below the text") << false << QStringLiteral("a\nb\nc") << 30.0 << 100.0;
}

void TstParallel::divergenceGeometry()
{
    QFETCH(bool, divergence);
    QFETCH(QString, text);
    QFETCH(double, minHeight);
    QFETCH(double, width);
    std::unique_ptr<Z_ObjectVertical> icon;
    if (divergence)
        icon.reset(new Z_PPDivergent);
    else
        icon.reset(new Z_PPConvergent);
    // A new icon starts 100 by 50 with its left edge at -50.
    QCOMPARE(icon->boundingRect(), QRectF(-50, 0, 100, 50));
    icon->setBound(QRectF(-width / 2, 0, width, 50));
    icon->text_icon()->baseText()->setPlainText(text);
    icon->setMinHeight(minHeight);
    icon->geometry();

    const double t = icon->text_icon()->boundingRect().height();
    // The height is the text's height plus 26, or the minimum if that is larger; the bound's 50 is
    // not kept. With three lines of text the text beats a minimum of 30, and with minimum 150 the
    // minimum wins.
    const double h = std::max(t + 26, minHeight);
    QCOMPARE(icon->boundingRect(), QRectF(-width / 2, 0, width, h));
    QCOMPARE(icon->text_icon()->boundingRect().width(), width);
    // Divergence text sits at the top; convergence text ends 1 above the bottom, at y = h - t - 1.
    QCOMPARE(icon->text_icon()->pos(), QPointF(-width / 2, divergence ? 0 : h - t - 1));
}

void TstParallel::divergenceDrawing_data()
{
    QTest::addColumn<bool>("divergence");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("minHeight");
    QTest::newRow("divergence") << true << 100.0 << 0.0;
    QTest::newRow("divergence, wide and tall") << true << 180.0 << 120.0;
    QTest::newRow("convergence") << false << 100.0 << 0.0;
    QTest::newRow("convergence, wide and tall") << false << 180.0 << 120.0;
}

// The point is 17 high and the cross lines 8 apart, whatever the size.
void TstParallel::divergenceDrawing()
{
    QFETCH(bool, divergence);
    QFETCH(double, width);
    QFETCH(double, minHeight);
    std::unique_ptr<Z_ObjectVertical> icon;
    if (divergence)
        icon.reset(new Z_PPDivergent);
    else
        icon.reset(new Z_PPConvergent);
    icon->setBound(QRectF(-width / 2, 0, width, 50));
    icon->setMinHeight(minHeight);
    icon->geometry();
    // Known colours and a pen 2 wide make the probed pixels predictable.
    icon->brush = QBrush(Qt::white);
    icon->pen = QPen(Qt::black, 2);
    const QRectF r = icon->boundingRect();
    const QImage image = render(icon.get());
    // Distances from the pointed end: d = 0 at the tip.
    auto at = [&](double x, double d) {
        // The point is at the bottom of a divergence and at the top of a convergence, so d is
        // measured from that end.
        const double y = divergence ? r.bottom() - d : r.top() + d;
        return colourAt(image, icon.get(), QPointF(x, y));
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const double quarter = r.x() + r.width() / 4;
    // The cross lines, 17 and 25 from the tip, across the whole width.
    for (double x : {r.x() + 3, quarter, r.right() - 3}) {
        QCOMPARE(at(x, 17), black);
        QCOMPARE(at(x, 25), black);
        QCOMPARE(at(x, 21), white);
    }
    // At 30 from the tip, beyond the second cross line, the body is filled white.
    QCOMPARE(at(quarter, 30), white);
    // The point: filled near the middle, ground beside it.
    QCOMPARE(at(0, 3), white);
    QCOMPARE(at(r.x() + 3, 3), ground);
    QCOMPARE(at(r.right() - 3, 3), ground);
    // The point narrows toward the tip, so near the edge the pixel at 14 is still unpainted, above
    // the first cross line at 17.
    QCOMPARE(at(r.x() + 3, 14), ground);
}

TARVIX_TEST(TstParallel)
#include "tst_parallel.moc"
