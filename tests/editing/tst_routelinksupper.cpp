#include "app/mainwindow.h"
#include "elements/z_silhouette.h"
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

// Begin, a fork (question Q, collector S), a1, a2, End on the start line;
// the fork's branch B holds its head, then the given actions b1, b2, then
// its end, and, when asked, two more lines that merge at S right of B.
struct CollectorChart {
    CollectorChart(MainWindow* mw, int branchActions, bool mergesRight)
        : fixture(mw)
    {
        a2 = action(mw, fixture.begin());
        a1 = action(mw, fixture.begin());
        question = fork(mw, fixture.begin());
        collector = collectorOf(question);
        branch = rightLine(question);
        head = branch->firstObjV();
        end = endOf(branch);
        if (branchActions > 1)
            b2 = action(mw, head);
        if (branchActions > 0)
            b1 = action(mw, head);
        if (mergesRight) {
            mergeFurther(fork(mw, head));
            mergeFurther(fork(mw, head));
        }
        fixture.chart->doRefresh(false);
        mw->undoStack->clear();
    }

    ChartFixture fixture;
    Z_ObjectVertical* theEnd = fixture.end();
    Z_ObjectVertical* question = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_ObjectVertical* a1 = nullptr;
    Z_ObjectVertical* a2 = nullptr;
    Z_VLine* branch = nullptr;
    Z_ObjectVertical* head = nullptr;
    Z_ObjectVertical* b1 = nullptr;
    Z_ObjectVertical* b2 = nullptr;
    Z_ObjectVertical* end = nullptr;
};

// Begin, a0, a fork (Q0, S0), End on the start line; Q0's branch M holds its
// head, a fork (Q, S), the given action x1 and its end. S's branch B is
// empty; when asked, two more lines merge at S right of B.
struct SideCollectorChart {
    SideCollectorChart(MainWindow* mw, bool between, bool mergesRight)
        : fixture(mw)
    {
        a0 = action(mw, fixture.begin());
        outer = fork(mw, a0);
        outerCollector = collectorOf(outer);
        line = rightLine(outer);
        lineHead = line->firstObjV();
        lineEnd = endOf(line);
        if (between)
            x1 = action(mw, lineHead);
        question = fork(mw, lineHead);
        collector = collectorOf(question);
        branch = rightLine(question);
        end = endOf(branch);
        if (mergesRight) {
            mergeFurther(fork(mw, branch->firstObjV()));
            mergeFurther(fork(mw, branch->firstObjV()));
        }
        fixture.chart->doRefresh(false);
        mw->undoStack->clear();
    }

    ChartFixture fixture;
    Z_ObjectVertical* theEnd = fixture.end();
    Z_ObjectVertical* a0 = nullptr;
    Z_ObjectVertical* outer = nullptr;
    Z_ObjectVertical* outerCollector = nullptr;
    Z_VLine* line = nullptr;
    Z_ObjectVertical* lineHead = nullptr;
    Z_ObjectVertical* lineEnd = nullptr;
    Z_ObjectVertical* x1 = nullptr;
    Z_ObjectVertical* question = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_VLine* branch = nullptr;
    Z_ObjectVertical* end = nullptr;
};

// Begin, a0, a fork (Q0, S0), End; three lines merge at S0 side by side:
// Q0's branch and the branches of two forks standing on it.
struct ThreeLinesChart {
    explicit ThreeLinesChart(MainWindow* mw)
        : fixture(mw)
    {
        a0 = action(mw, fixture.begin());
        outer = fork(mw, a0);
        node = collectorOf(outer);
        Z_ObjectVertical* head = rightLine(outer)->firstObjV();
        mergeFurther(fork(mw, head));
        mergeFurther(fork(mw, head));
        lines = mergeChain(node);
        fixture.chart->doRefresh(false);
        mw->undoStack->clear();
    }

    ChartFixture fixture;
    Z_ObjectVertical* a0 = nullptr;
    Z_ObjectVertical* outer = nullptr;
    Z_ObjectVertical* node = nullptr;
    Lines lines;
};

} // namespace

// Route links that start at the dot above a collector, above the end of a
// side line or above an address.
class TstRouteLinksUpper : public EditWindowTest
{
    Q_OBJECT
private slots:
    void collectorToBelow_data();
    void collectorToBelow();
    void collectorToOwnBranch_data();
    void collectorToOwnBranch();
    void collectorToLineOnTheRight();
    void collectorToNextLineOfItsChain();
    void collectorToLeft();
    void collectorToLeftDissolvesLoopLine_data();
    void collectorToLeftDissolvesLoopLine();
    void collectorToLineEnd_data();
    void collectorToLineEnd();
    void endToBelow_data();
    void endToBelow();
    void endToNextLine_data();
    void endToNextLine();
    void endToALineOutsideItsChain();
    void addressToBelow_data();
    void addressToBelow();
};

void TstRouteLinksUpper::collectorToBelow_data()
{
    QTest::addColumn<bool>("farTarget");
    QTest::addColumn<bool>("mergesRight");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("two actions move") << true << false << false;
    QTest::newRow("one action moves") << false << false << true;
    QTest::newRow("lines merge right of the branch") << true << true << false;
    QTest::newRow("lines merge right, undone") << false << true << true;
}

// The icons from below the collector down to the target move into the
// branch before its end; lines merging right of the branch go on merging at
// a new collector above the moved icons, all of them.
void TstRouteLinksUpper::collectorToBelow()
{
    QFETCH(bool, farTarget);
    QFETCH(bool, mergesRight);
    QFETCH(bool, endUndone);
    CollectorChart chart(mw, 0, mergesRight);
    const Lines chain = mergeChain(chart.collector);
    QCOMPARE(chain.size(), mergesRight ? 3 : 1);
    Z_ObjectVertical* target = farTarget ? chart.a2 : chart.a1;
    const Icons moved = farTarget ? Icons{chart.a1, chart.a2} : Icons{chart.a1};
    const Icons branchBefore = icons(chart.branch);
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToVertNormal, chart.collector, 6, target, 8,
              "Route link from up LCol to normal");

    QCOMPARE(chart.collector->belowObjV(), farTarget ? chart.theEnd : chart.a2);
    Icons expected = branchBefore.mid(0, branchBefore.size() - 1);
    if (mergesRight) {
        Z_ObjectVertical* added = expected.last()->belowObjV();
        QCOMPARE(added->id(), int(Defs::idLCollector));
        QVERIFY(!branchBefore.contains(added));
        expected << added;
        QCOMPARE(mergeChain(added), chain.mid(1));
        for (Z_VLine* line : chain.mid(1))
            QCOMPARE(line->belowObjV(), added);
        QCOMPARE(mergeChain(chart.collector), Lines{chart.branch});
    }
    expected << moved << chart.end;
    QCOMPARE(icons(chart.branch), expected);
    roundTrip(chart.fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(icons(chart.branch), branchBefore);
        QCOMPARE(mergeChain(chart.collector), chain);
        QCOMPARE(chart.collector->belowObjV(), chart.a1);
        QCOMPARE(chart.a1->vLine(), chart.fixture.line());
    }
}

void TstRouteLinksUpper::collectorToOwnBranch_data()
{
    QTest::addColumn<bool>("targetIsHead");
    QTest::newRow("below the branch head") << true;
    QTest::newRow("below the first action") << false;
}

// The branch's icons below the target come to stand directly below the
// collector, the branch ends right after the target.
void TstRouteLinksUpper::collectorToOwnBranch()
{
    QFETCH(bool, targetIsHead);
    CollectorChart chart(mw, 2, false);
    Z_ObjectVertical* target = targetIsHead ? chart.head : chart.b1;
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToRightNormal, chart.collector, 6, target, 9,
              "Route link from up LCol to right");

    if (targetIsHead) {
        QCOMPARE(icons(chart.branch), (Icons{chart.head, chart.end}));
        QCOMPARE(icons(chart.fixture.line()),
                 (Icons{chart.fixture.begin(), chart.question, chart.collector, chart.b1, chart.b2, chart.a1,
                        chart.a2, chart.theEnd}));
    } else {
        QCOMPARE(icons(chart.branch), (Icons{chart.head, chart.b1, chart.end}));
        QCOMPARE(icons(chart.fixture.line()),
                 (Icons{chart.fixture.begin(), chart.question, chart.collector, chart.b2, chart.a1, chart.a2,
                        chart.theEnd}));
    }
    QCOMPARE(chart.b2->vLine(), chart.fixture.line());
    roundTrip(chart.fixture.chart, stack, before, true);
    QCOMPARE(icons(chart.branch), (Icons{chart.head, chart.b1, chart.b2, chart.end}));
}

// With the target on another line, the collector's line, its branch and
// the target's line exchange their tails and their places in the merge
// chains.
void TstRouteLinksUpper::collectorToLineOnTheRight()
{
    SideCollectorChart chart(mw, true, false);
    // A second fork below the first on the start line, with an action on
    // its branch: the target's line.
    Z_ObjectVertical* other = fork(mw, chart.outerCollector);
    Z_VLine* targetLine = rightLine(other);
    Z_ObjectVertical* targetHead = targetLine->firstObjV();
    Z_ObjectVertical* targetEnd = endOf(targetLine);
    Z_ObjectVertical* t1 = action(mw, targetHead);
    Z_ObjectVertical* otherCollector = collectorOf(other);
    chart.fixture.chart->doRefresh(false);
    stack->clear();
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToRightNormal, chart.collector, 6, targetHead, 9,
              "Route link from up LCol to right");

    QCOMPARE(icons(chart.branch), (Icons{chart.branch->firstObjV(), chart.x1, chart.lineEnd}));
    QCOMPARE(chart.branch->belowObjV(), chart.outerCollector);
    QCOMPARE(mergeChain(chart.outerCollector), Lines{chart.branch});
    QCOMPARE(icons(chart.line), (Icons{chart.lineHead, chart.question, chart.collector, t1, targetEnd}));
    QCOMPARE(chart.line->belowObjV(), otherCollector);
    QCOMPARE(mergeChain(otherCollector), Lines{chart.line});
    QCOMPARE(icons(targetLine), (Icons{targetHead, chart.end}));
    QCOMPARE(targetLine->belowObjV(), chart.collector);
    QCOMPARE(mergeChain(chart.collector), Lines{targetLine});
    roundTrip(chart.fixture.chart, stack, before, false);
}

// The target's line is the next line of the collector line's own merge
// chain: the branch and the collector's line end up side by side in it.
void TstRouteLinksUpper::collectorToNextLineOfItsChain()
{
    SideCollectorChart chart(mw, false, false);
    Z_ObjectVertical* other = fork(mw, chart.collector);
    mergeFurther(other);
    Z_VLine* targetLine = rightLine(other);
    Z_ObjectVertical* targetHead = targetLine->firstObjV();
    Z_ObjectVertical* t1 = action(mw, targetHead);
    chart.fixture.chart->doRefresh(false);
    stack->clear();
    QCOMPARE(mergeChain(chart.outerCollector), (Lines{chart.line, targetLine}));
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToRightNormal, chart.collector, 6, targetHead, 9,
              "Route link from up LCol to right");

    QCOMPARE(mergeChain(chart.outerCollector), (Lines{chart.branch, chart.line}));
    QCOMPARE(icons(chart.line), (Icons{chart.lineHead, chart.question, chart.collector, t1, endOf(chart.line)}));
    QCOMPARE(mergeChain(chart.collector), Lines{targetLine});
    roundTrip(chart.fixture.chart, stack, before, false);
}

// The collector moves below the target on the left; its line, cut below
// the question, ends with the branch's end and merges at it; the branch
// takes the line's tail and its place at the outer collector.
void TstRouteLinksUpper::collectorToLeft()
{
    SideCollectorChart chart(mw, true, false);
    Z_VLine* start = chart.fixture.line();
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToLeftNormal, chart.collector, 6, chart.outer, 10,
              "Route link from up LCol to left");

    QCOMPARE(icons(start), (Icons{chart.fixture.begin(), chart.a0, chart.outer, chart.collector,
                                  chart.outerCollector, chart.theEnd}));
    QCOMPARE(icons(chart.line), (Icons{chart.lineHead, chart.question, chart.end}));
    QCOMPARE(chart.line->belowObjV(), chart.collector);
    QCOMPARE(mergeChain(chart.collector), Lines{chart.line});
    QCOMPARE(icons(chart.branch), (Icons{chart.branch->firstObjV(), chart.x1, chart.lineEnd}));
    QCOMPARE(chart.branch->belowObjV(), chart.outerCollector);
    QCOMPARE(mergeChain(chart.outerCollector), Lines{chart.branch});
    roundTrip(chart.fixture.chart, stack, before, false);
}

void TstRouteLinksUpper::collectorToLeftDissolvesLoopLine_data()
{
    QTest::addColumn<bool>("branchEmpty");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("empty branch, done") << true << false;
    QTest::newRow("empty branch, undone") << true << true;
    QTest::newRow("branch with an action") << false << false;
}

// A collector on the line right of a loop question, directly above the jump
// back: its empty branch, left with its head and the jump back, stops being
// a loop line and its question becomes the loop's question.
void TstRouteLinksUpper::collectorToLeftDissolvesLoopLine()
{
    QFETCH(bool, branchEmpty);
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ObjectVertical* a0 = action(mw, fixture.begin());
    Z_ObjectVertical* loopHead = insertBelow(mw, mw->createBlockSimpleLoop(fixture.line()), a0);
    Z_ObjectVertical* loopQuestion = loopHead->belowObjV();
    Z_VLine* returnLine = rightLine(loopHead);
    mw->insertRunRightOfQuestion(mw->createBlockFork(fixture.line()), loopQuestion->dotRight());
    Z_VLine* loopLine = rightLine(loopQuestion);
    QVERIFY(loopLine);
    Z_ObjectVertical* question = loopLine->firstObjV()->belowObjV();
    Z_ObjectVertical* collector = collectorOf(question);
    Z_ObjectVertical* jumpBack = collector->belowObjV();
    QCOMPARE(jumpBack->id(), int(Defs::idDownCollector));
    QPointer<Z_VLine> branch = rightLine(question);
    Z_ObjectVertical* action1 = branchEmpty ? nullptr : action(mw, branch->firstObjV());
    fixture.chart->doRefresh(false);
    stack->clear();
    QVERIFY_CHART(fixture.chart, stack);
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToLeftNormal, collector, 6, loopQuestion, 10,
              "Route link from up LCol to left");

    QCOMPARE(loopQuestion->belowObjV(), collector);
    QCOMPARE(mergeChain(collector), Lines{loopLine});
    if (branchEmpty) {
        QVERIFY(!branch->scene());
        QCOMPARE(question->id(), int(Defs::idQuestionCycle));
        QCOMPARE(question->rightline.data(), returnLine);
        QCOMPARE(returnLine->belowObjV(), question);
    } else {
        QCOMPARE(icons(branch), (Icons{branch->firstObjV(), action1, jumpBack}));
        QCOMPARE(question->id(), int(Defs::idQuestion));
        QCOMPARE(returnLine->belowObjV(), jumpBack);
    }
    roundTrip(fixture.chart, stack, before, endUndone);
    if (!endUndone)
        stack->undo();
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE(question->rightline.data(), branch.data());
    QCOMPARE(returnLine->belowObjV(), jumpBack);
    QCOMPARE(jumpBack->rightline.data(), returnLine);
    QCOMPARE(collector->belowObjV(), jumpBack);
    QCOMPARE(collector->vLine(), loopLine);
    if (!endUndone)
        stack->redo();
    stack->clear();
    runDeferredDeletes();
    // Destroyed after a redo, the command took the dissolved line with it.
    QCOMPARE(branch.isNull(), branchEmpty && !endUndone);
}

void TstRouteLinksUpper::collectorToLineEnd_data()
{
    QTest::addColumn<bool>("between");
    QTest::addColumn<bool>("mergesRight");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("collector goes") << true << false << false;
    QTest::newRow("collector goes, nothing between") << false << false << true;
    QTest::newRow("collector keeps further lines") << true << true << true;
    QTest::newRow("collector keeps further lines, nothing between") << false << true << false;
}

// The flow from above the collector goes straight down to its line's end;
// the branch takes what stood between and follows the line in its merge
// chain; the collector goes unless further lines merge at it.
void TstRouteLinksUpper::collectorToLineEnd()
{
    QFETCH(bool, between);
    QFETCH(bool, mergesRight);
    QFETCH(bool, endUndone);
    SideCollectorChart chart(mw, between, mergesRight);
    const Lines chain = mergeChain(chart.collector);
    QPointer<Z_ObjectVertical> collector = chart.collector;
    Z_ObjectVertical* branchHead = chart.branch->firstObjV();
    const Icons branchBefore = icons(chart.branch);
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromLColUpToDownHorizontal, chart.collector, 6, chart.outerCollector, 11,
              "Route link from up LCol to down");

    QCOMPARE(icons(chart.line), (Icons{chart.lineHead, chart.question, chart.lineEnd}));
    QCOMPARE(mergeChain(chart.outerCollector), (Lines{chart.line, chart.branch}));
    QCOMPARE(chart.branch->belowObjV(), chart.outerCollector);
    Icons expected = branchBefore.mid(0, branchBefore.size() - 1);
    if (mergesRight) {
        expected << chart.collector;
        QCOMPARE(mergeChain(chart.collector), chain.mid(1));
    } else {
        QVERIFY(!chart.collector->scene());
    }
    if (between)
        expected << chart.x1;
    expected << chart.end;
    QCOMPARE(icons(chart.branch), expected);
    QCOMPARE(branchHead, expected.first());
    roundTrip(chart.fixture.chart, stack, before, endUndone);
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(collector.isNull(), !mergesRight && !endUndone);
}

void TstRouteLinksUpper::endToBelow_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("first line of three") << 0 << false;
    QTest::newRow("middle line of three") << 1 << true;
}

// The line leaves its merge chain, which closes up, and merges at a new
// collector below the target; undo puts it back in its place and a stack
// destroyed after the undo releases the new collector.
void TstRouteLinksUpper::endToBelow()
{
    QFETCH(int, which);
    QFETCH(bool, endUndone);
    ThreeLinesChart chart(mw);
    Z_VLine* line = chart.lines.at(which);
    Lines rest = chart.lines;
    rest.removeAt(which);
    // Above the node, or the question the line hangs from, up the line on
    // the left.
    Z_ObjectVertical* target = which == 0 ? chart.a0 : line->aboveObjV();
    Z_ObjectVertical* targetBelow = target->belowObjV();
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromVTermUpToVertNormal, endOf(line), 6, target, 8,
              "Route link from VTerm up to normal");

    QPointer<Z_ObjectVertical> added = target->belowObjV();
    QCOMPARE(added->id(), int(Defs::idLCollector));
    QCOMPARE(added->belowObjV(), targetBelow);
    QCOMPARE(added->vLine(), target->vLine());
    QCOMPARE(mergeChain(added), Lines{line});
    QCOMPARE(line->belowObjV(), added.data());
    QCOMPARE(mergeChain(chart.node), rest);
    roundTrip(chart.fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(mergeChain(chart.node), chart.lines);
        QVERIFY(!added->scene());
    }
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(added.isNull(), endUndone);
}

void TstRouteLinksUpper::endToNextLine_data()
{
    QTest::addColumn<bool>("targetIsHead");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("below the head") << true << false;
    QTest::newRow("directly above the end") << false << true;
}

// The next line of the chain, ending right after the target, merges at a new
// collector on the source's line, and the icons below the target move there.
void TstRouteLinksUpper::endToNextLine()
{
    QFETCH(bool, targetIsHead);
    QFETCH(bool, endUndone);
    ThreeLinesChart chart(mw);
    Z_VLine* line = chart.lines.at(0);
    Z_VLine* next = chart.lines.at(1);
    Z_ObjectVertical* nextHead = next->firstObjV();
    Z_ObjectVertical* t1 = action(mw, nextHead);
    chart.fixture.chart->doRefresh(false);
    stack->clear();
    Z_ObjectVertical* end = endOf(line);
    Z_ObjectVertical* endAbove = end->aboveObjV();
    const Icons lineBefore = icons(line);
    const QString before = chartLinks(chart.fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromVTermUpToRightNormal, end, 6, targetIsHead ? nextHead : t1, 9,
              "Route link from VTerm up to right");

    QPointer<Z_ObjectVertical> added = endAbove->belowObjV();
    QCOMPARE(added->id(), int(Defs::idLCollector));
    QCOMPARE(added->vLine(), line);
    QCOMPARE(mergeChain(added), Lines{next});
    QCOMPARE(next->belowObjV(), added.data());
    QCOMPARE(mergeChain(chart.node), (Lines{line, chart.lines.at(2)}));
    Icons expected = lineBefore.mid(0, lineBefore.size() - 1);
    expected << added;
    if (targetIsHead)
        expected << t1;
    expected << end;
    QCOMPARE(icons(line), expected);
    QCOMPARE(icons(next), (Icons{nextHead, targetIsHead ? endOf(next) : t1, endOf(next)}).mid(0, targetIsHead ? 2 : 3));
    roundTrip(chart.fixture.chart, stack, before, endUndone);
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(added.isNull(), endUndone);
}

// A target that is not on the next line of the end's chain makes no link
// and leaves no undo step; the collector made for it goes with the command.
void TstRouteLinksUpper::endToALineOutsideItsChain()
{
    ThreeLinesChart chart(mw);
    Z_ObjectVertical* end = endOf(chart.lines.at(0));
    Z_ObjectVertical* endAbove = end->aboveObjV();
    const QString before = chartLinks(chart.fixture.chart);
    const int entries = stack->count();
    const QString lastText = stack->undoText();

    linkRoute(mw, &MainWindow::cmd_linkRouteFromVTermUpToRightNormal, end, 6, chart.a0, 9, qPrintable(lastText));
    QCOMPARE(stack->count(), entries);

    QCOMPARE(end->aboveObjV(), endAbove);
    QVERIFY_CHART(chart.fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(chart.fixture.chart), before);
}

void TstRouteLinksUpper::addressToBelow_data()
{
    QTest::addColumn<bool>("rightOfALine");
    QTest::addColumn<bool>("endUndone");
    QTest::newRow("alone at its collector") << false << false;
    QTest::newRow("right of a line in its chain") << true << true;
}

// The address above the end of a side line goes and the line merges at a
// new collector below the target; undo brings the address back between its
// neighbours and the line back into its chain.
void TstRouteLinksUpper::addressToBelow()
{
    QFETCH(bool, rightOfALine);
    QFETCH(bool, endUndone);
    ChartFixture fixture(mw);
    Z_ObjectVertical* a0 = action(mw, fixture.begin());
    Z_ObjectVertical* outer = fork(mw, a0);
    Z_ObjectVertical* node = collectorOf(outer);
    Z_VLine* line = rightLine(outer);
    // The target: two above where the flow goes on after the line's end.
    Z_ObjectVertical* target = a0;
    if (rightOfALine) {
        Z_ObjectVertical* inner = fork(mw, line->firstObjV());
        target = line->firstObjV();
        mergeFurther(inner);
        line = rightLine(inner);
    }
    Z_ObjectVertical* end = endOf(line);
    Lines chain = mergeChain(node);
    Z_ObjectVertical* addressAbove = end->aboveObjV();
    QPointer<Z_ObjectVertical> address = new Z_Address(nullptr);
    address->setMasterChart(fixture.chart);
    addressAbove->setBelowObjV(address);
    address->setAboveObjV(addressAbove);
    address->setBelowObjV(end);
    end->setAboveObjV(address);
    ChainOps::putOnLine(address, line);
    fixture.chart->doRefresh(false);
    stack->clear();
    QVERIFY_CHART(fixture.chart, stack);
    const QString before = chartLinks(fixture.chart);

    linkRoute(mw, &MainWindow::cmd_linkRouteFromAddressUpToVertNormal, address, 6, target, 8,
              "Route link from address up to normal");

    QVERIFY(!address->scene());
    QCOMPARE(addressAbove->belowObjV(), end);
    Z_ObjectVertical* added = target->belowObjV();
    QCOMPARE(added->id(), int(Defs::idLCollector));
    QCOMPARE(mergeChain(added), Lines{line});
    QCOMPARE(line->belowObjV(), added);
    const Lines chainBefore = chain;
    chain.removeAll(line);
    QCOMPARE(mergeChain(node), chain);
    roundTrip(fixture.chart, stack, before, endUndone);
    if (endUndone) {
        QCOMPARE(mergeChain(node), chainBefore);
        QCOMPARE(address->aboveObjV(), addressAbove);
        QCOMPARE(address->belowObjV(), end);
        QCOMPARE(address->vLine(), line);
        QVERIFY(address->isVisible());
    }
    stack->clear();
    runDeferredDeletes();
    QCOMPARE(address.isNull(), !endUndone);
}

TARVIX_TEST(TstRouteLinksUpper)
#include "tst_routelinksupper.moc"
