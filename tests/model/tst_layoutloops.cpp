/*
 * Checks how a chart lays out for loops, switch cases and jump targets, and which lists it records
 * along the way. Each test builds a small chart through LayoutChart, runs doRefresh(true), then
 * compares scene positions, flags and chart lists. The helpers in the anonymous namespace build a
 * fully linked for loop, measure an icon's vertical middle, and look for overlapping icons. Some
 * tests hold a ReportRecorder to count the reports a refresh or a single layout pass raises. Each
 * slot ending in _data gives the rows for the slot of the same name.
 */
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_forloop.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/report.h"

#include <QTest>

namespace {

using namespace std;

// Vertical centre in scene coordinates: the item's scene y plus half its bounding height. An icon
// at y 100 that is 40 high gives 120. Tests compare middles rather than tops so that icons of
// different heights can still be checked as level.
double middle(const QGraphicsItem* item)
{
    return item->scenePos().y() + 0.5 * item->boundingRect().height();
}

struct ForLoop {
    Z_Forstart* start = nullptr;
    Z_Forend* end = nullptr;
};

// Puts the start below the given icon and the end below the start, and links each to the other.
// createLoop runs last, after both partners are set. The loop line it creates is reached
// afterwards through start->leftline.
ForLoop forLoop(LayoutChart& c, Z_ObjectVertical* above)
{
    ForLoop loop;
    loop.start = c.insertBelow<Z_Forstart>(above);
    loop.end = c.insertBelow<Z_Forend>(loop.start);
    loop.start->setPartner(loop.end);
    loop.end->partner = loop.start;
    loop.start->createLoop();
    return loop;
}

// Every pair of icons on different lines keeps apart.
bool anyOverlap(const QList<Z_VLine*>& lines)
{
    // Every icon's scene rectangle, tagged with its line, so that each pair is compared exactly
    // once. Pairs on the same line are skipped in the check below.
    QList<QPair<Z_VLine*, QRectF>> all;
    for (Z_VLine* line : lines) {
        for (Z_ObjectVertical* icon : LayoutChart::icons(line))
            all.append(qMakePair(line, LayoutChart::sceneRect(icon)));
    }
    for (int a = 0; a < all.size(); ++a) {
        for (int b = a + 1; b < all.size(); ++b) {
            const QRectF common = all[a].second.intersected(all[b].second);
            // An intersection thinner than 1e-6 in either direction counts as touching, so icons
            // that share only an edge are not an overlap.
            if (all[a].first != all[b].first && common.width() > 1e-6 && common.height() > 1e-6)
                return true;
        }
    }
    return false;
}

} // namespace

class TstLayoutLoops : public QObject
{
    Q_OBJECT
private slots:
    void forLoopLevelsItsEnds_data();
    void forLoopLevelsItsEnds();
    void forLoopLineStandsLeft();
    void forLoopOnABranchPushesTheBranch();
    void nestedLoopsRecordTheirPairs();
    void switchCaseHeadsShareARow();
    void questionLevelsWithItsJumpTarget();
    void incomparableStretches_data();
    void incomparableStretches();
    void dcListsPruned_data();
    void dcListsPruned();
};

void TstLayoutLoops::forLoopLevelsItsEnds_data()
{
    QTest::addColumn<int>("bodyActions");
    QTest::addColumn<double>("terminatorManual");
    QTest::addColumn<bool>("forendMoves");
    // In the first row, three body actions make the main side longer, so the loop line's
    // terminator must move down. In the second row there is no body and the terminator is set 400
    // down, so the end icon must drop more than 100 below its natural place.
    QTest::newRow("long body: the loop line's end comes down") << 3 << 0.0 << false;
    QTest::newRow("loop line longer: the end of the loop comes down") << 0 << 400.0 << true;
}

void TstLayoutLoops::forLoopLevelsItsEnds()
{
    QFETCH(int, bodyActions);
    QFETCH(double, terminatorManual);
    QFETCH(bool, forendMoves);
    ReportRecorder recorder;
    LayoutChart c;
    ForLoop loop = forLoop(c, c.begin());
    Z_ObjectVertical* above = loop.start;
    for (int i = 0; i < bodyActions; ++i)
        above = c.action(above, QStringLiteral("body %1").arg(i));
    // The loop line's last icon, which must finish level with the loop's end icon.
    Z_ObjectVertical* loopEnd = loop.start->leftline->lastObjV();
    loopEnd->manual = QPointF(0, terminatorManual);
    c.chart->doRefresh(true);

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(middle(loopEnd), middle(loop.end));
    // The end's natural place is one unit below the icon above it; "moved" means more than 100
    // lower than that.
    const double naturalEnd = loop.end->aboveObjV()->scenePos().y() + 1.0;
    QCOMPARE(loop.end->scenePos().y() > naturalEnd + 100, forendMoves);
    QVERIFY(loop.start->arrowHead());
    // After the refresh the end icon is a join icon, and the loop line is paired with the start
    // line it must stay left of.
    QVERIFY(c.chart->listJoinObjV.contains(loop.end));
    QVERIFY(c.chart->listLoopVLinePairs.contains(qMakePair(loop.start->leftline.data(), c.line())));
}

void TstLayoutLoops::forLoopLineStandsLeft()
{
    LayoutChart c;
    ForLoop loop = forLoop(c, c.begin());
    // A wide body on the start line forces the loop line, which stands to its left, to move
    // further left.
    c.action(loop.start, QStringLiteral("a body wide enough to reach far to the left of its line"));
    c.chart->doRefresh(true);

    Z_VLine* loopLine = loop.start->leftline;
    // Within its start the loop line sits at x 0 or further left.
    QVERIFY(loopLine->x() <= 0.0);
    QVERIFY(loopLine->scenePos().x() < c.line()->scenePos().x());
    QVERIFY(!anyOverlap({c.line(), loopLine}));
    // Pulled left exactly as far as the widest pair of overlapping stretches needs.
    double need = 0.0;
    // For each pair of stretches whose spans meet (a.top <= b.bottom and b.top <= a.bottom), the
    // gap needed is the loop stretch's right width plus the start stretch's left width. For
    // example, widths of 30 and 50 need 80, so the start line stands 80 to the right.
    for (const LineSegment& a : loopLine->profile) {
        for (const LineSegment& b : c.line()->profile) {
            if (a.top <= b.bottom && b.top <= a.bottom)
                need = max(need, a.rightWidth + b.leftWidth);
        }
    }
    QCOMPARE(loopLine->scenePos().x(), c.line()->scenePos().x() - need);
}

void TstLayoutLoops::forLoopOnABranchPushesTheBranch()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    // The wide action on the main line is what pushes the branch to the right.
    c.action(f.question, QStringLiteral("a wide action on the main line, wide enough to matter"));
    ForLoop loop = forLoop(c, f.head);
    c.action(loop.start, QStringLiteral("body"));
    c.chart->doRefresh(true);

    Z_VLine* loopLine = loop.start->leftline;
    const QList<Z_VLine*> lines{c.line(), f.branch, loopLine};
    QVERIFY(!anyOverlap(lines));
    // The loop on the branch head sits between the main line and the branch.
    QVERIFY(loopLine->scenePos().x() > c.line()->scenePos().x());
    QVERIFY(loopLine->scenePos().x() < f.branch->scenePos().x());
    // The loop line keeps its place in its start while the branch moves.
    const double inStart = loopLine->x();
    c.chart->doRefresh(true);
    QCOMPARE(loopLine->x(), inStart);
}

void TstLayoutLoops::nestedLoopsRecordTheirPairs()
{
    LayoutChart c;
    ForLoop outer = forLoop(c, c.begin());
    ForLoop inner = forLoop(c, outer.start);
    c.action(inner.start, QStringLiteral("body"));
    // A second loop after the outer loop's end, on the start line and not nested in the outer
    // loop.
    ForLoop next = forLoop(c, outer.end);
    c.chart->doRefresh(true);

    Z_VLine* outerLine = outer.start->leftline;
    Z_VLine* innerLine = inner.start->leftline;
    Z_VLine* nextLine = next.start->leftline;
    // Each pair is (line, line it must stay left of). The outer loop pairs with the inner loop and
    // with the start line; the inner and later loops pair with the start line. No pair links the
    // outer loop to the later sibling loop.
    const QList<QPair<Z_VLine*, Z_VLine*>> pairs = c.chart->listLoopVLinePairs;
    QVERIFY(pairs.contains(qMakePair(outerLine, innerLine)));
    QVERIFY(pairs.contains(qMakePair(innerLine, c.line())));
    QVERIFY(pairs.contains(qMakePair(outerLine, c.line())));
    QVERIFY(pairs.contains(qMakePair(nextLine, c.line())));
    QVERIFY(!pairs.contains(qMakePair(outerLine, nextLine)));
    QVERIFY(outerLine->scenePos().x() < innerLine->scenePos().x());
    QVERIFY(!anyOverlap({c.line(), outerLine, innerLine, nextLine}));
}

void TstLayoutLoops::switchCaseHeadsShareARow()
{
    LayoutChart c;
    // The switch is built by hand: a header, an emitter and the first case head on the start line.
    // The first case's text is "same".
    auto* header = c.insertBelow<Z_Choice>(c.begin());
    auto* emitter = c.insertBelow<Z_ChoiceEmitter>(header);
    auto* firstCase = c.insertBelow<Z_Variant>(emitter);
    firstCase->text_icon()->baseText()->setPlainText(QStringLiteral("same"));
    QList<Z_Variant*> heads{firstCase};
    Z_VLine* previous = nullptr;
    const QStringList texts{QStringLiteral("a case with a text\nthat takes\nthree lines"), QStringLiteral("same"),
                            QString(), QString()};
    // Each further case gets its own column line hanging from the emitter. The column holds a
    // primary icon, then a variant and a terminator.
    for (const QString& text : texts) {
        Z_VLine* column = c.newLine(emitter);
        auto* head = c.make<Z_VPrimary>(column);
        column->setFirstObjV(head);
        auto* variant = c.insertBelow<Z_Variant>(head);
        variant->text_icon()->baseText()->setPlainText(text);
        c.insertBelow<Z_VTerminator>(variant);
        heads.append(variant);
        // Columns are chained left to right; the first column becomes the emitter's right line.
        if (previous) {
            previous->setRightVLine(column);
            column->setLeftVLine(previous);
        } else {
            emitter->rightline = column;
        }
        previous = column;
    }
    c.chart->doRefresh(true);

    // All five case heads must share the first head's y, below the emitter.
    const double row = heads.first()->scenePos().y();
    double lowestAlone = 0.0;
    for (Z_Variant* head : heads) {
        QCOMPARE(head->scenePos().y(), row);
        lowestAlone = max(lowestAlone, head->aboveObjV()->scenePos().y());
    }
    QVERIFY(row > emitter->scenePos().y());
    // The two cases saying "same" are marked, the two empty ones are not.
    QCOMPARE(heads[0]->markFlag, true);
    // The three-line text repeats no other head, so it stays unmarked.
    QCOMPARE(heads[1]->markFlag, false);
    QCOMPARE(heads[2]->markFlag, true);
    QCOMPARE(heads[3]->markFlag, false);
    QCOMPARE(heads[4]->markFlag, false);

    // The case lines follow the emitter's line from left to right.
    QList<Z_VLine*> order = c.chart->listOrderVLines;
    // Five lines: the start line plus four case columns. The order check starts at index 1, so the
    // first line in the order is left out of it.
    QCOMPARE(order.size(), 5);
    for (int i = 1; i + 1 < order.size(); ++i)
        QVERIFY(order[i]->scenePos().x() < order[i + 1]->scenePos().x());
    QVERIFY(!anyOverlap(order));
}

void TstLayoutLoops::questionLevelsWithItsJumpTarget()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    // A collector on the branch, below its head, is the jump target.
    auto* target = c.insertBelow<Z_RCollector>(f.head);
    Z_Action* belowTarget = c.action(target, QStringLiteral("after the jump"));
    // A four-line action puts the question low on the main line, so the target has to come down to
    // meet it.
    Z_Action* tall = c.action(f.question, QStringLiteral("one\ntwo\nthree\nfour"));
    auto* question = c.insertBelow<Z_Question>(tall);
    // The question and its target are linked both ways by hand.
    question->rightline = target;
    target->questionLeft = question;
    c.chart->doRefresh(true);

    // Level by middles, and below the tall action; belowTarget must still be in the chart's icon
    // list.
    QCOMPARE(middle(target), middle(question));
    QVERIFY(middle(target) > LayoutChart::sceneRect(tall).bottom());
    // The icons below the jump target follow it down.
    QVERIFY(LayoutChart::sceneRect(belowTarget).top() > LayoutChart::sceneRect(target).bottom());
    QVERIFY(c.chart->listObjV.contains(belowTarget));
}

void TstLayoutLoops::incomparableStretches_data()
{
    QTest::addColumn<bool>("leftPass");
    QTest::addColumn<bool>("loopsOnTheBranch");
    QTest::newRow("left lines") << true << false;
    QTest::newRow("right lines") << false << false;
    QTest::newRow("right lines: two loop lines of one branch") << false << true;
}

void TstLayoutLoops::incomparableStretches()
{
    QFETCH(bool, leftPass);
    QFETCH(bool, loopsOnTheBranch);
    ReportRecorder recorder;
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    ForLoop loop = forLoop(c, f.collector);
    // The lines whose profiles will be spoiled: the loop line for the left pass and the branch for
    // the right pass. The third row uses two loop lines hanging on the branch instead.
    QList<Z_VLine*> damaged{leftPass ? loop.start->leftline.data() : f.branch};
    if (loopsOnTheBranch) {
        ForLoop first = forLoop(c, f.head);
        ForLoop second = forLoop(c, first.end);
        damaged = {first.start->leftline.data(), second.start->leftline.data()};
    }
    c.chart->doRefresh(true);
    // Before the profiles are spoiled, the layout raises no reports.
    QCOMPARE(recorder.count(), 0);

    // A stretch whose bounds cannot be compared stops the pass with one report.
    for (Z_VLine* line : damaged) {
        // A NaN bottom makes every comparison with that stretch false.
        for (LineSegment& stretch : line->profile)
            stretch.bottom = qQNaN();
    }
    // One pass is called directly rather than a full refresh.
    if (leftPass)
        c.chart->shiftLeftVLines();
    else
        c.chart->shiftRightVLines(c.chart->listOrderVLines, false);
    // Exactly one report of kind Information, with the pass's name as title, is expected, even
    // when two lines are spoiled.
    QCOMPARE(recorder.count(), 1);
    const QString title = leftPass ? QStringLiteral("GXChart::shiftLeftVLines") : QStringLiteral("GXChart::shiftRightVLines");
    QVERIFY(recorder.contains(title, QStringLiteral("UNKNOW kod")));
    QCOMPARE(recorder.records.first().kind, ReportKind::Information);
}

void TstLayoutLoops::dcListsPruned_data()
{
    QTest::addColumn<bool>("met");
    QTest::addColumn<bool>("supportsThisIcon");
    QTest::addColumn<int>("left");
    QTest::newRow("valid twice: both stay") << true << true << 2;
    QTest::newRow("support is another icon: both go") << true << false << 0;
    QTest::newRow("collector no longer in the chart: both go") << false << true << 0;
}

void TstLayoutLoops::dcListsPruned()
{
    QFETCH(bool, met);
    QFETCH(bool, supportsThisIcon);
    QFETCH(int, left);
    LayoutChart c;
    Z_Action* support = c.action(c.begin(), QStringLiteral("support"));
    Z_Action* other = c.action(support, QStringLiteral("other"));
    // The live collector; its support is either the icon under test or the other action, depending
    // on the row.
    Z_DownCollector collector;
    collector.support = supportsThisIcon ? static_cast<Z_ObjectVertical*>(support) : other;
    // A collector whose support is the icon under test is deleted before pruning, so its pointer
    // is left in the list.
    auto* deleted = new Z_DownCollector;
    deleted->support = support;
    // The live collector appears twice, on either side of the deleted one.
    support->dc = {&collector, deleted, &collector};
    delete deleted;
    // Only support is checked. The live collector counts as part of the chart only when met is
    // true.
    c.chart->listSupportObjV = {support};
    c.chart->listDownCollectors.clear();
    if (met)
        c.chart->listDownCollectors.append(&collector);

    // An entry stays only if its collector is in listDownCollectors and its support is this icon.
    // Duplicates are not merged, so the first row keeps both copies.
    c.chart->pruneDcLists();

    // A deleted collector's entry always goes.
    QCOMPARE(support->dc.size(), left);
    QCOMPARE(support->dc.count(&collector), left);
}

TARVIX_TEST(TstLayoutLoops)
#include "tst_layoutloops.moc"
