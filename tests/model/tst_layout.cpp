/*
 * Qt test cases that build small charts with the LayoutChart fixture, run GXChart::doRefresh and
 * then read back the layout: icon positions, line profiles (stretches of left and right width over
 * a height range), the order and z stacking of vertical lines, reports raised for damaged charts,
 * the chart boundary, line borders and labels, and how many view updates a refresh causes. Each
 * test links its icons first, refreshes, and only then inspects state, because positions and
 * profiles exist only after a refresh. The two helpers, firstOverlap and expectedBranchX,
 * recompute overlap and branch placement independently so the tests do not trust the layout's own
 * numbers.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_deadlines.h"
#include "elements/z_simpleloop.h"
#include "model/report.h"

#include <QGraphicsLineItem>
#include <QTest>

namespace {

// Icons standing on different lines must not overlap anywhere.
QString firstOverlap(const QList<Z_VLine*>& lines)
{
    // Each icon is paired with its line so that the pair loop below can skip icons standing on the
    // same line.
    QList<QPair<Z_VLine*, Z_ObjectVertical*>> all;
    for (Z_VLine* line : lines) {
        for (Z_ObjectVertical* icon : LayoutChart::icons(line))
            all.append(qMakePair(line, icon));
    }
    // Every unordered pair is checked once because b starts after a. Touching rectangles are not
    // an overlap: both sides of the intersection must exceed 1e-6.
    for (int a = 0; a < all.size(); ++a) {
        for (int b = a + 1; b < all.size(); ++b) {
            if (all[a].first == all[b].first)
                continue;
            const QRectF ra = LayoutChart::sceneRect(all[a].second);
            const QRectF rb = LayoutChart::sceneRect(all[b].second);
            if (ra.intersected(rb).width() > 1e-6 && ra.intersected(rb).height() > 1e-6)
                return all[a].second->title() + QStringLiteral(" / ") + all[b].second->title();
        }
    }
    // Callers compare against QString(), so an empty result means no overlap was found.
    return QString();
}

// The x a branch line gets from the profiles: the largest sum of widths over
// the pairs of stretches that overlap in height.
double expectedBranchX(const Z_VLine* main, int from, const Z_VLine* branch)
{
    // The parent item's x is the floor, so a branch never stands left of what it hangs from.
    // Stretches above index `from` are skipped. Two stretches count as overlapping unless one lies
    // wholly above the other, and touching edges still count. For example, with x0 = 100, a main
    // rightWidth of 30 and a branch leftWidth of 20, the candidate is 150.
    const double x0 = main->scenePos().x();
    double x = branch->parentItem()->scenePos().x();
    for (int i = from; i < main->profile.size(); ++i) {
        for (const LineSegment& b : branch->profile) {
            const LineSegment& a = main->profile.at(i);
            if (a.top > b.bottom || b.top > a.bottom)
                continue;
            x = std::max(x, x0 + a.rightWidth + b.leftWidth);
        }
    }
    return x;
}

} // namespace

// Each private slot is one test. A slot with a matching _data slot runs once per row of that
// table.
class TstLayout : public QObject
{
    Q_OBJECT
private slots:
    void minimalChart();
    void forkSideBySide_data();
    void forkSideBySide();
    void nestedForks();
    void twoForksOrderAndZ();
    void profileStretches_data();
    void profileStretches();
    void damagedChartReportsOnce_data();
    void damagedChartReportsOnce();
    void lineOrderStopsAtUnknownAnchor();
    void boundaryOfChart();
    void lineBordersAndLabels();
    void textPassesRefreshOnce();
};

void TstLayout::minimalChart()
{
    LayoutChart c;
    c.chart->doRefresh(true);
    Z_VLine* line = c.line();
    Z_ObjectVertical* begin = c.begin();
    Z_ObjectVertical* end = c.end();
    // In a fresh chart, Begin links straight to End with nothing in between.
    QCOMPARE(begin->belowObjV(), end);

    // End stands 1.0 below Begin's rectangle with texts.
    const QRectF rb = LayoutChart::sceneRect(begin);
    const QRectF re = LayoutChart::sceneRect(end);
    QCOMPARE(re.top(), rb.bottom() + 1.0);
    QCOMPARE(end->scenePos().x(), line->scenePos().x());
    QVERIFY(end->scenePos().y() > begin->scenePos().y() + begin->boundingRect().height());

    // The line takes z 1000, and its icons count up from there in line order.
    QCOMPARE(line->zValue(), 1000.0);
    QCOMPARE(begin->zValue(), 1001.0);
    QCOMPARE(end->zValue(), 1002.0);

    // Begin does not count for the extents.
    QCOMPARE(line->leftExtent(), std::max(12.0, end->leftExtent()));
    QCOMPARE(line->rightExtent(), std::max(12.0, end->rightExtent()));

    // Begin's connector runs from its bottom middle to End's top point.
    const QLineF connector = begin->connector()->line();
    QCOMPARE(connector.p1(), begin->bottomMidPoint());
    QCOMPARE(begin->mapToScene(connector.p2()), end->topPoint());

    // Profile: Begin, the 1.0 gap, End.
    QCOMPARE(line->profile.size(), 3);
    QCOMPARE(line->profile[0].top, rb.top());
    QCOMPARE(line->profile[0].bottom, rb.bottom());
    QCOMPARE(line->profile[1].bottom - line->profile[1].top, 1.0);
    QCOMPARE(line->profile[1].leftWidth, 12.0);
    QCOMPARE(line->profile[2].leftWidth, line->scenePos().x() - re.left());
    QCOMPARE(end->segmentIndex, 2);
    QCOMPARE(c.chart->listOrderVLines, QList<Z_VLine*>{line});
    QCOMPARE(c.chart->listObjV, (QList<Z_ObjectVertical*>{begin, end}));

    // The boundary seen from Begin is exactly the union of the two icons' rectangles with texts.
    const QRectF bound = c.chart->calcBoundarySchema(begin);
    const QRectF texts = begin->mapRectToScene(begin->rectWithTexts())
                             .united(end->mapRectToScene(end->rectWithTexts()));
    QCOMPARE(bound, texts);

    // A second refresh changes nothing.
    const QPointF endPos = end->scenePos();
    // A refresh on an already laid-out chart must leave positions and profile unchanged.
    c.chart->doRefresh(true);
    QCOMPARE(end->scenePos(), endPos);
    QCOMPARE(line->profile.size(), 3);
}

// Each row gives texts for actions stacked below the question on the main line and below the head
// on the branch. Empty lists leave a bare fork.
void TstLayout::forkSideBySide_data()
{
    QTest::addColumn<QStringList>("mainTexts");
    QTest::addColumn<QStringList>("branchTexts");
    QTest::newRow("empty branch") << QStringList() << QStringList();
    QTest::newRow("one action each side") << QStringList{QStringLiteral("main")}
                                          << QStringList{QStringLiteral("side")};
    QTest::newRow("wide branch icon")
        << QStringList{QStringLiteral("x")}
        << QStringList{QStringLiteral("a rather long text that makes the action wide and tall, "
                                      "more than one line of it")};
    QTest::newRow("longer branch") << QStringList()
                                   << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                  QStringLiteral("3")};
    QTest::newRow("longer main line") << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                     QStringLiteral("3")}
                                      << QStringList{QStringLiteral("1")};
}

void TstLayout::forkSideBySide()
{
    QFETCH(QStringList, mainTexts);
    QFETCH(QStringList, branchTexts);
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    Z_ObjectVertical* above = f.question;
    // insertBelow puts each action right below `above`, so main actions sit between the question
    // and the collector.
    for (const QString& text : mainTexts)
        above = c.action(above, text);
    above = f.head;
    // Branch actions go between the head and the end node on the branch line.
    for (const QString& text : branchTexts)
        above = c.action(above, text);
    c.chart->doRefresh(true);

    Z_VLine* main = c.line();
    // The branch line is ordered after the main line, which stands first.
    QCOMPARE(c.chart->listOrderVLines, (QList<Z_VLine*>{main, f.branch}));
    QVERIFY(f.branch->scenePos().x() > main->scenePos().x());
    QCOMPARE(firstOverlap({main, f.branch}), QString());
    // The branch x is checked against the profiles from the question's own stretch downward.
    QCOMPARE(f.branch->scenePos().x(), expectedBranchX(main, f.question->segmentIndex, f.branch));

    // The branch starts at the question's middle and ends level with the
    // collector, which stands below everything on both lines.
    QCOMPARE(f.branch->scenePos().y(),
             f.question->scenePos().y() + 0.5 * f.question->boundingRect().height());
    QCOMPARE(f.end->scenePos().y(), f.collector->scenePos().y());
    QVERIFY(f.collector->scenePos().y() > f.question->scenePos().y() + f.question->boundingRect().height());
    // The end node is excluded because it stands level with the collector. The 1e-9 absorbs
    // rounding.
    for (Z_ObjectVertical* icon : LayoutChart::icons(f.branch)) {
        if (icon != f.end)
            QVERIFY(LayoutChart::sceneRect(icon).bottom() <= f.collector->scenePos().y() + 1e-9);
    }
    QVERIFY(c.end()->scenePos().y() > f.collector->scenePos().y());
    // The question's line item stays shown after the branch is laid out.
    QVERIFY(f.question->lineItem()->isVisible());
}

void TstLayout::nestedForks()
{
    LayoutChart c;
    LayoutChart::Fork outer = c.fork(c.begin());
    c.action(outer.question, QStringLiteral("main after the outer question"));
    // The inner fork hangs on the outer branch, and the deepest fork sits on the inner branch
    // line.
    LayoutChart::Fork inner = c.fork(outer.head);
    c.action(inner.head, QStringLiteral("inner branch"));
    c.action(inner.question, QStringLiteral("below the inner question"));
    // The deepest fork is inserted right below inner.head, so it stands above the "inner branch"
    // action on that line.
    LayoutChart::Fork deepest = c.fork(inner.head);
    c.action(deepest.head, QStringLiteral("deepest"));
    c.chart->doRefresh(true);

    const QList<Z_VLine*> order = c.chart->listOrderVLines;
    // Lines are ordered main, then each branch outward, and each must stand strictly right of the
    // one before.
    QCOMPARE(order, (QList<Z_VLine*>{c.line(), outer.branch, inner.branch, deepest.branch}));
    QCOMPARE(firstOverlap(order), QString());
    for (int i = 1; i < order.size(); ++i)
        QVERIFY(order[i]->scenePos().x() > order[i - 1]->scenePos().x());
    for (const LayoutChart::Fork& f : {outer, inner, deepest}) {
        QCOMPARE(f.end->scenePos().y(), f.collector->scenePos().y());
        for (Z_ObjectVertical* icon : LayoutChart::icons(f.branch)) {
            if (icon != f.end)
                QVERIFY(LayoutChart::sceneRect(icon).bottom() <= f.collector->scenePos().y() + 1e-9);
        }
    }
    QVERIFY(c.end()->scenePos().y() > outer.collector->scenePos().y());
}

void TstLayout::twoForksOrderAndZ()
{
    LayoutChart c;
    LayoutChart::Fork upper = c.fork(c.begin());
    // The lower fork is inserted below the upper collector, so both forks stand on the main line.
    LayoutChart::Fork lower = c.fork(upper.collector);
    c.action(lower.head, QStringLiteral("lower branch"));
    c.chart->doRefresh(true);

    // The lower question's branch stands left of the upper one's.
    QCOMPARE(c.chart->listOrderVLines, (QList<Z_VLine*>{c.line(), lower.branch, upper.branch}));
    const QList<Z_ObjectVertical*> mainIcons = LayoutChart::icons(c.line());
    // The six icons are Begin, the upper question and collector, the lower question and collector,
    // and End.
    QCOMPARE(mainIcons.size(), 6);
    // z counts up across lines in listOrderVLines order: each line gets the next value, then each
    // of its icons in turn.
    double z = 1000.0;
    for (Z_VLine* line : c.chart->listOrderVLines) {
        QCOMPARE(line->zValue(), z++);
        for (Z_ObjectVertical* icon : LayoutChart::icons(line))
            QCOMPARE(icon->zValue(), z++);
    }
    // The lower branch follows the main line and its 6 icons, so its z is 1000 + 1 + 6 = 1007.
    QCOMPARE(lower.branch->zValue(), 1000.0 + 1 + mainIcons.size());
    QCOMPARE(firstOverlap(c.chart->listOrderVLines), QString());
    // Both branches are anchored on the main line. New lines and join icons are listed upper fork
    // first.
    QCOMPARE(c.chart->listAnchorVLines, (QList<Z_VLine*>{c.line(), c.line()}));
    QCOMPARE(c.chart->listNewVLines, (QList<Z_VLine*>{upper.branch, lower.branch}));
    QCOMPARE(c.chart->listJoinObjV, (QList<Z_ObjectVertical*>{upper.collector, lower.collector}));
}

void TstLayout::profileStretches_data()
{
    // Index is where the second icon's own stretch lands. 30 apart gives Begin 0, gap 1, first 2,
    // gap 3, second 4. Touching leaves no gap, so second is 3.
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("index");
    QTest::newRow("30 apart") << 30.0 << 4;
    QTest::newRow("touching") << 0.0 << 3;
}

void TstLayout::profileStretches()
{
    QFETCH(double, distance);
    QFETCH(int, index);
    LayoutChart c;
    Z_Action* first = c.action(c.begin(), QStringLiteral("first"));
    Z_Action* second = c.action(first, QStringLiteral("second"));
    c.chart->doRefresh(true);
    // Put the second icon's rectangle `distance` below the first one's.
    const QRectF r1 = LayoutChart::sceneRect(first);
    const QRectF r2 = LayoutChart::sceneRect(second);
    // This shifts the second icon so that its top lands `distance` below the first icon's bottom.
    second->moveBy(0, r1.bottom() + distance - r2.top());
    // Only the profile is rebuilt; a full refresh would lay the icons out again and undo the move.
    c.chart->makeVLineProfile(c.line());

    const QList<LineSegment>& profile = c.line()->profile;
    QCOMPARE(first->segmentIndex, 2);
    QCOMPARE(second->segmentIndex, index);
    const LineSegment& own = profile.at(index);
    const QRectF r = LayoutChart::sceneRect(second);
    QCOMPARE(own.top, r.top());
    QCOMPARE(own.bottom, r.bottom());
    QCOMPARE(own.leftWidth, c.line()->scenePos().x() - r.left());
    QCOMPARE(own.rightWidth, r.right() - c.line()->scenePos().x());
    const LineSegment& before = profile.at(index - 1);
    // A gap stretch has the minimum width 12 on both sides and carries no branch line.
    if (distance > 0) {
        QCOMPARE(before.top, r1.bottom());
        QCOMPARE(before.bottom - before.top, distance);
        QCOMPARE(before.leftWidth, 12.0);
        QCOMPARE(before.rightWidth, 12.0);
        QCOMPARE(before.branchVLine, nullptr);
    } else {
        // Without a gap, the stretch before is the first icon's own, and it ends where the second
        // one's begins.
        QCOMPARE(before.bottom, own.top);
        QCOMPARE(before.top, r1.top());
    }
}

void TstLayout::damagedChartReportsOnce_data()
{
    // damage selects the breakage built below; title and text must appear in the one report the
    // refresh raises.
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("icons in a circle") << 0 << QStringLiteral("GXChart::layoutVLine") << QStringLiteral("CYCLE");
    QTest::newRow("loop bottom never reaches its head") << 1 << QStringLiteral("findLooperItems")
                                                         << QStringLiteral("CRASH");
    QTest::newRow("branch line leads back into its own icon")
        << 2 << QStringLiteral("GXChart::layoutVLine") << QStringLiteral("CYCLE");
    QTest::newRow("deadline end without its loop line")
        << 3 << QStringLiteral("GXChart::layoutVLine") << QStringLiteral("NO LOOP LINE");
}

void TstLayout::damagedChartReportsOnce()
{
    QFETCH(int, damage);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ReportRecorder recorder;
    LayoutChart c;
    Z_Action* action = c.action(c.begin(), QStringLiteral("a"));
    switch (damage) {
    case 0:
        // Pointing End back at the action closes the circle action, End, action.
        c.end()->setBelowObjV(action);
        break;
    case 1: {
        // An up collector whose right line leads back to Begin, so walking that loop never reaches
        // the collector.
        auto* head = c.insertBelow<Z_UpCollector>(action);
        Z_VLine* back = c.newLine(head);
        auto* primary = c.make<Z_VPrimary>(back);
        back->setFirstObjV(primary);
        back->setBelowObjV(c.begin());
        head->rightline = back;
        break;
    }
    case 2: {
        LayoutChart::Fork f = c.fork(action);
        // Both icons of the branch point back to the question that owns it.
        f.end->setBelowObjV(f.question);
        f.head->setBelowObjV(f.question);
        break;
    }
    case 3:
        // The deadline end is inserted with no loop line attached.
        c.insertBelow<Z_LeftDowner>(action);
        break;
    }
    c.chart->doRefresh(true);
    // Damage must produce exactly one report per refresh, not one per visit.
    QCOMPARE(recorder.count(), 1);
    QVERIFY2(recorder.contains(title, text), qPrintable(recorder.titles().join(',') + recorder.texts().join(',')));
    // The refresh went through to the end.
    QCOMPARE(c.line()->zValue(), 1000.0);
    QVERIFY(action->scenePos().y() > c.begin()->scenePos().y());
    // The icons of the circle are stacked once each, in the line's order.
    if (damage == 0) {
        QCOMPARE(c.begin()->zValue(), 1001.0);
        QCOMPARE(action->zValue(), 1002.0);
        QCOMPARE(c.end()->zValue(), 1003.0);
    }

    // A second refresh reports once more, so reports are neither suppressed nor piled up across
    // refreshes.
    recorder.clear();
    c.chart->doRefresh(true);
    QCOMPARE(recorder.count(), 1);
}

void TstLayout::lineOrderStopsAtUnknownAnchor()
{
    ReportRecorder recorder;
    LayoutChart c;
    Z_VLine* a = c.newLine(c.begin());
    Z_VLine* b = c.newLine(c.begin());
    Z_VLine* stray = c.newLine(c.end());
    // The anchor at entry 1 is a line not yet in the order. Entry 2, though anchored on the main
    // line, must not be reached.
    c.chart->listAnchorVLines = {c.line(), stray, c.line()};
    c.chart->listNewVLines = {a, b, b};
    c.chart->createOrderVLines();
    // Ordering stops at the unknown anchor, keeps what it has, and reports once.
    QCOMPARE(c.chart->listOrderVLines, (QList<Z_VLine*>{c.line(), a}));
    QCOMPARE(recorder.count(), 1);
    QVERIFY(recorder.contains(QStringLiteral("GXChart::createOrderVLines"), QStringLiteral("NOT FOUND line")));
}

void TstLayout::boundaryOfChart()
{
    ReportRecorder recorder;
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    Z_Action* wide = c.action(f.head, QStringLiteral("the widest text of this chart, far to the right"));
    // The wide action also gets a corner text, which the boundary has to cover.
    wide->text_br()->baseText()->setPlainText(QStringLiteral("a corner text"));
    c.chart->doRefresh(true);

    const QRectF bound = c.chart->calcBoundarySchema(c.begin());
    // Every object's rectangle with texts must lie within the boundary, and the wide action sets
    // the right edge.
    for (Z_Object* icon : c.chart->listObj)
        QVERIFY(bound.contains(icon->mapRectToScene(icon->rectWithTexts())));
    QCOMPARE(bound.right(), wide->mapRectToScene(wide->rectWithTexts()).right());
    QCOMPARE(recorder.count(), 0);

    // Any other kind is refused and gets the rectangle of its line's head.
    const QRectF refused = c.chart->calcBoundarySchema(wide);
    QCOMPARE(recorder.count(), 1);
    QVERIFY(recorder.contains(QStringLiteral("GXChart::calcBoundarySchema"), QStringLiteral("UNKNOW ID")));
    QCOMPARE(refused, LayoutChart::sceneRect(c.begin()));
}

void TstLayout::lineBordersAndLabels()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    f.head->text_tcr()->baseText()->setPlainText(QStringLiteral("mine"));
    c.chart->doRefresh(true);

    // Borders are switched on and laid out by the refresh before the labels are written.
    c.chart->switchLineBorders();
    c.chart->doRefresh(true);
    c.chart->showVLineLabels();
    // A line has one border per profile stretch.
    QCOMPARE(c.line()->borders.size(), c.line()->profile.size());
    QCOMPARE(f.branch->borders.size(), f.branch->profile.size());
    // A line head's label is its line's short id in angle brackets.
    const QString label = QLatin1Char('<') + c.line()->shortId() + QLatin1Char('>');
    QCOMPARE(c.begin()->text_tcr()->baseText()->toPlainText(), label);
    QVERIFY(c.begin()->text_tcr()->baseText()->isVisible());
    // A text the user wrote stays.
    QCOMPARE(f.head->text_tcr()->baseText()->toPlainText(), QStringLiteral("mine"));

    // Switching borders again and clearing them empties every line's borders, while the labels
    // stay.
    c.chart->switchLineBorders();
    c.chart->doRefresh(true);
    c.chart->clearLineBorders();
    QVERIFY(c.line()->borders.isEmpty());
    QVERIFY(f.branch->borders.isEmpty());
    QCOMPARE(c.begin()->text_tcr()->baseText()->toPlainText(), label);
}

void TstLayout::textPassesRefreshOnce()
{
    // FakeShell counts view updates, which is how the test measures refreshes.
    FakeShell shell;
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    c.action(f.head, QStringLiteral("branch"));
    c.chart->doRefresh(true);
    const int start = shell.viewsUpdated;
    QVERIFY(start >= 1);

    // Refreshes asked for while held run once, when released.
    c.chart->holdRefresh();
    c.chart->doRefresh(true);
    c.chart->doRefresh(true);
    QCOMPARE(shell.viewsUpdated, start);
    c.chart->releaseRefresh();
    QCOMPARE(shell.viewsUpdated, start + 1);
    // A release with nothing pending triggers no update.
    c.chart->releaseRefresh();
    QCOMPARE(shell.viewsUpdated, start + 1);

    // Each change of the numbers setting refreshes once.
    c.chart->setNumbers(true);
    QVERIFY(c.chart->showNumbers);
    QCOMPARE(shell.viewsUpdated, start + 2);
    c.chart->setNumbers(false);
    QVERIFY(!c.chart->showNumbers);
    QCOMPARE(shell.viewsUpdated, start + 3);

    // Labels of the line heads, then one refresh; nothing new, no refresh.
    c.chart->showVLineLabels();
    QCOMPARE(shell.viewsUpdated, start + 4);
    QCOMPARE(f.head->text_tcr()->baseText()->toPlainText(), QLatin1Char('<') + f.branch->shortId() + QLatin1Char('>'));
    c.chart->showVLineLabels();
    QCOMPARE(shell.viewsUpdated, start + 4);
}

// Registers the class with the test registry. The .moc include is needed because a Q_OBJECT class
// is defined in this .cpp.
TARVIX_TEST(TstLayout)
#include "tst_layout.moc"
