/*
 * Tests the FOR loop icon pair. A start and an end icon are linked as partners, and in the strict
 * form the start also has a loop line holding a head node and an end node, with link lines and an
 * arrowhead. Most tests build the pair with makeForLoop on a LoopChart, then check titles,
 * parenting, placement after placeLinkLine or a chart refresh, painted outlines, release on
 * deletion, and the XML partner tags. ReportRecorder records reports raised during a test; most
 * tests expect none, and loopNeedsAPartner expects exactly one.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/tst_loopschart.h"

#include "elements/z_action.h"
#include "elements/z_forloop.h"
#include "model/report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QImage>
#include <QPainter>
#include <QTest>

// Each slot named with a matching _data slot runs once per row that the _data slot adds, and reads
// that row's values with QFETCH.
class TstForLoops : public QObject
{
    Q_OBJECT
private slots:
    void forLoops_data();
    void forLoops();
    void linkLines_data();
    void linkLines();
    void forLoopLaidOut();
    void hiddenLoopLineMeansSimple();
    void readLoopGetsItsArrowAtRefresh();
    void loopNeedsAPartner();
    void outlines_data();
    void outlines();
    void loopLineReleasedWithItsStart_data();
    void loopLineReleasedWithItsStart();
    void partnersInTheItems();
};

namespace {

// Handles to the three icons makeForLoop puts in the chart; all stay null until it sets them.
struct ForLoop {
    Z_Forstart* start = nullptr;
    Z_Forend* end = nullptr;
    Z_Action* body = nullptr;
};

// Begin, S, an action, F, End: as the palette builds a FOR loop, the body
// inserted between its two icons.
ForLoop makeForLoop(LoopChart& c, bool strict)
{
    ForLoop loop;
    // below() links the new icon straight under the given one, so the end first lands right under
    // the start.
    loop.start = c.below<Z_Forstart>(c.begin());
    loop.end = c.below<Z_Forend>(loop.start);
    // The start is linked through setPartner and the end by assigning its partner field, so each
    // points at the other.
    loop.start->setPartner(loop.end);
    loop.end->partner = loop.start;
    // createLoop runs after the partners are linked: loopNeedsAPartner shows that without a
    // partner it builds no line and raises a report.
    if (strict)
        loop.start->createLoop();
    // Inserted under the start, the action lands between the start and the end, giving the order
    // Begin, start, action, end.
    loop.body = c.below<Z_Action>(loop.start);
    return loop;
}

// Keeps everything after the title's first double space, later double spaces included, so tests
// compare only the loop's wording.
QString titleWords(Z_ObjectVertical* icon)
{
    return icon->title().section(QStringLiteral("  "), 1);
}

} // namespace

void TstForLoops::forLoops_data()
{
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("startTitle");
    QTest::addColumn<QString>("endTitle");
    QTest::newRow("strict") << true << "Start STRICT FOR loop" << "End STRICT FOR loop";
    QTest::newRow("simple") << false << "Start SIMPLE FOR loop" << "End SIMPLE FOR loop";
}

void TstForLoops::forLoops()
{
    QFETCH(bool, strict);
    QFETCH(QString, startTitle);
    QFETCH(QString, endTitle);

    LoopChart c;
    ReportRecorder recorder;
    ForLoop loop = makeForLoop(c, strict);
    Z_Forstart* s = loop.start;
    Z_Forend* e = loop.end;

    QCOMPARE(s->partner.data(), e);
    QCOMPARE(e->partner.data(), s);
    QCOMPARE(titleWords(s), startTitle);
    QCOMPARE(titleWords(e), endTitle);
    QCOMPARE(recorder.count(), 0);
    // A simple loop has no loop line, no left lines and no arrowhead, so the strict-only checks
    // below are skipped.
    if (!strict) {
        QVERIFY(!s->leftline);
        QVERIFY(!e->leftline);
        QVERIFY(!s->loopLine);
        QVERIFY(!s->arrowHead());
        return;
    }

    // The loop line: a child of the start, hung from it, leading into the
    // end, left line of both, holding a head node above an end node.
    Z_VLine* line = s->loopLine.data();
    QVERIFY(line);
    QCOMPARE(s->leftline.data(), line);
    QCOMPARE(e->leftline.data(), line);
    QCOMPARE(line->parentItem(), s);
    QCOMPARE(line->aboveObjV(), s);
    QCOMPARE(line->belowObjV(), e);
    QVERIFY(line->loopLine);
    QCOMPARE(line->masterChart(), c.chart);
    Z_ObjectVertical* head = line->firstObjV();
    QCOMPARE(head, s->loopVPrimary.data());
    QCOMPARE(head->id(), int(Defs::idVPrimary));
    QCOMPARE(head->belowObjV(), s->loopVTerminator.data());
    QCOMPARE(head->belowObjV()->id(), int(Defs::idVTerminator));
    QCOMPARE(head->belowObjV()->aboveObjV(), head);
    QVERIFY(!head->belowObjV()->belowObjV());
    for (Z_ObjectVertical* node : {head, head->belowObjV()}) {
        QCOMPARE(node->vLine(), line);
        QCOMPARE(node->parentItem(), line);
        QCOMPARE(node->masterChart(), c.chart);
    }

    QGraphicsPolygonItem* arrow = s->arrowHead();
    QVERIFY(arrow);
    QCOMPARE(arrow->parentItem(), s);
    // The tip is at the arrow's origin, and its base is 14 to the left and 10 high; the repeated
    // first point closes the polygon.
    QCOMPARE(arrow->polygon(), QPolygonF({QPointF(0, 0), QPointF(-14, -5), QPointF(-14, 5), QPointF(0, 0)}));
    QCOMPARE(arrow->brush().color(), QColor(Qt::black));
    QCOMPARE(arrow->brush().style(), Qt::SolidPattern);
    QCOMPARE(arrow->pen().widthF(), 1.0);
    // A second call builds nothing more.
    s->createLoop();
    s->createArrow();
    QCOMPARE(s->loopLine.data(), line);
    QCOMPARE(s->arrowHead(), arrow);
}

void TstForLoops::linkLines_data()
{
    QTest::addColumn<bool>("strict");
    QTest::addColumn<double>("startHeight");
    QTest::addColumn<double>("endHeight");
    // The tall-end row checks that the end's link line follows the end's own mid-height, 30, and
    // not the start's, 12.5.
    QTest::newRow("strict") << true << 25.0 << 25.0;
    QTest::newRow("strict, tall end") << true << 25.0 << 60.0;
    QTest::newRow("simple") << false << 25.0 << 25.0;
}

void TstForLoops::linkLines()
{
    QFETCH(bool, strict);
    QFETCH(double, startHeight);
    QFETCH(double, endHeight);

    LoopChart c;
    ForLoop loop = makeForLoop(c, strict);
    Z_Forstart* s = loop.start;
    Z_Forend* e = loop.end;
    // The start spans x from -60 to 60 and the end from -45 to 45. Both stand at x 0, so their
    // coordinates share one x axis.
    s->setBound(QRectF(-60, 0, 120, startHeight));
    e->setBound(QRectF(-45, 0, 90, endHeight));
    s->setPos(0, 30);
    e->setPos(0, 120);
    // The loop line's origin is left of both icons, at x -90, and at half the start's height, for
    // example 12.5 when it is 25 high.
    const QPointF p(-90, startHeight / 2);
    if (strict)
        s->loopLine->setPos(p);
    // Visibility is set to the opposite of what placeLinkLine should leave, so the checks prove
    // that it shows the lines for strict loops and hides them for simple ones.
    s->lineItem()->setVisible(!strict);
    e->lineItem()->setVisible(!strict);

    s->placeLinkLine();
    e->placeLinkLine();

    QCOMPARE(s->lineItem()->isVisible(), strict);
    QCOMPARE(e->lineItem()->isVisible(), strict);
    if (!strict)
        return;
    // From the loop line at the height of its origin to the start's left
    // edge, where the arrow's tip touches it.
    QCOMPARE(s->lineItem()->pos(), p);
    // Worked numbers: the line runs from the loop line at -90 to the start's left edge at -60, so
    // it is -60 - (-90) = 30 long.
    QCOMPARE(s->lineItem()->line(), QLineF(0, 0, -60 - p.x(), 0));
    QCOMPARE(s->arrowHead()->pos(), QPointF(-60, p.y()));
    // From the loop line at the end's mid-height to its left edge.
    QCOMPARE(e->lineItem()->pos(), QPointF(p.x(), endHeight / 2));
    // From -90 to the end's left edge at -45: 45 long.
    QCOMPARE(e->lineItem()->line(), QLineF(0, 0, -45 - p.x(), 0));
    // The loop line is a child of the start, and the end's line item is placed in the end's
    // coordinates; both parents stand at x 0, so both -90 offsets meet at one scene x.
    QCOMPARE(e->lineItem()->mapToScene(QPointF(0, 0)).x(), s->loopLine->scenePos().x());
}

void TstForLoops::forLoopLaidOut()
{
    LoopChart c;
    ReportRecorder recorder;
    ForLoop loop = makeForLoop(c, true);
    Z_Forstart* s = loop.start;
    Z_Forend* e = loop.end;
    // A full layout of the chart must place every icon and raise no report.
    c.chart->doRefresh();
    QCOMPARE(recorder.count(), 0);

    QVERIFY(loop.body->scenePos().y() > s->scenePos().y());
    QVERIFY(e->scenePos().y() > loop.body->scenePos().y());
    // The loop line stands left of the pair; its link lines reach both icons.
    Z_VLine* line = s->loopLine.data();
    // The loop line stands left of the start's bounding rectangle, in scene coordinates.
    QVERIFY(line->scenePos().x() < s->mapToScene(s->boundingRect().topLeft()).x());
    QVERIFY(s->lineItem()->isVisible());
    QVERIFY(e->lineItem()->isVisible());
    // The loop line is the start's child, so its y is in the start's coordinates, and the arrow's
    // tip sits there on the start's left edge.
    QCOMPARE(s->arrowHead()->pos(), QPointF(s->boundingRect().x(), line->pos().y()));
    // The loop line ends level with the end icon: middles at one height.
    Z_ObjectVertical* lineEnd = line->lastObjV();
    const double endMiddle = e->scenePos().y() + e->boundingRect().height() / 2;
    QVERIFY(qAbs(lineEnd->scenePos().y() + lineEnd->boundingRect().height() / 2 - endMiddle) < 0.01);
}

void TstForLoops::hiddenLoopLineMeansSimple()
{
    LoopChart c;
    ForLoop loop = makeForLoop(c, true);
    // The loop line still exists, but hiding it alone turns both titles to the simple wording.
    loop.start->loopLine->setVisible(false);
    QCOMPARE(titleWords(loop.start), QStringLiteral("Start SIMPLE FOR loop"));
    QCOMPARE(titleWords(loop.end), QStringLiteral("End SIMPLE FOR loop"));
    // Without a partner, the end keeps the simple title even with the line visible again, while
    // the start goes back to strict.
    loop.end->partner = nullptr;
    loop.start->loopLine->setVisible(true);
    QCOMPARE(titleWords(loop.start), QStringLiteral("Start STRICT FOR loop"));
    QCOMPARE(titleWords(loop.end), QStringLiteral("End SIMPLE FOR loop"));
}

void TstForLoops::readLoopGetsItsArrowAtRefresh()
{
    LoopChart c;
    ReportRecorder recorder;
    ForLoop loop = makeForLoop(c, false);
    // Linked as a chart document is read: the loop line without an arrowhead.
    Z_VLine* line = c.hang(loop.start);
    line->loopLine = true;
    line->setBelowObjV(loop.end);
    auto* head = c.put<Z_VPrimary>(line, nullptr);
    c.put<Z_VTerminator>(line, head);
    loop.start->leftline = line;
    loop.end->leftline = line;
    QVERIFY(!loop.start->arrowHead());

    // The refresh builds the missing arrowhead; a second refresh keeps the same item and builds no
    // other.
    c.chart->doRefresh();
    QGraphicsPolygonItem* arrow = loop.start->arrowHead();
    QVERIFY(arrow);
    QCOMPARE(arrow->pos(), QPointF(loop.start->boundingRect().x(), line->pos().y()));
    c.chart->doRefresh();
    QCOMPARE(loop.start->arrowHead(), arrow);
    QCOMPARE(recorder.count(), 0);
}

void TstForLoops::loopNeedsAPartner()
{
    LoopChart c;
    ReportRecorder recorder;
    // The start gets no end and no partner.
    auto* start = c.below<Z_Forstart>(c.begin());
    start->createLoop();
    QVERIFY(!start->leftline);
    QVERIFY(!start->loopLine);
    // Exactly one report is raised, with the title of the method that refused.
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("Z_Forstart::createLoop")});
}

void TstForLoops::outlines_data()
{
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<double>("height");
    QTest::newRow("start, 25 high") << true << 25.0;
    QTest::newRow("start, 80 high") << true << 80.0;
    QTest::newRow("end, 25 high") << false << 25.0;
    QTest::newRow("end, 80 high") << false << 80.0;
}

void TstForLoops::outlines()
{
    QFETCH(bool, isStart);
    QFETCH(double, height);

    // Bare icons, outside any chart, are enough to test the outline queries and paint().
    Z_Forstart start;
    Z_Forend end;
    Z_ObjectVertical* icon = isStart ? static_cast<Z_ObjectVertical*>(&start) : &end;
    const QRectF r(-60, 0, 120, height);
    icon->setBound(r);
    QCOMPARE(icon->outlineLeftX(), r.x());
    QCOMPARE(icon->outlineRightX(), r.x() + r.width());

    const int margin = 10;
    // With r 120 wide, the image is 140 by height + 20, leaving a green border of 10 on every
    // side.
    QImage image(int(r.width()) + 2 * margin, int(r.height()) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::green);
    {
        QPainter painter(&image);
        // The shift puts r's top-left corner at pixel (10, 10).
        painter.translate(margin - r.x(), margin - r.y());
        icon->paint(&painter, nullptr, nullptr);
    }
    auto px = [&](double x, double y) {
        // px applies the same shift: for example, icon point (-60, 0) reads pixel (10, 10).
        return image.pixelColor(QPoint(int(x - r.x()) + margin, int(y - r.y()) + margin));
    };
    // Scans the 3x3 neighbourhood for a pixel whose three channels are all below 80, so
    // antialiasing and rounding by one pixel do not fail the check.
    auto dark = [&](double x, double y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = px(x + dx, y + dy);
                if (c.red() < 80 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    const double left = r.x(), right = r.x() + r.width(), top = 0, bottom = height;
    const double cut = 12.5;
    // The cut corners lie outside, the cuts' ends on the outline.
    const double cutY = isStart ? top : bottom;
    const double keptY = isStart ? bottom : top;
    // The start's corners are cut at the top and the end's at the bottom; inward is +1 to step
    // down from the top and -1 to step up from the bottom.
    const double inward = isStart ? 1 : -1;
    // A point 2 in from each cut corner is outside the outline and keeps the green fill.
    QCOMPARE(px(left + 2, cutY + inward * 2), QColor(Qt::green));
    QCOMPARE(px(right - 2, cutY + inward * 2), QColor(Qt::green));
    QVERIFY(dark(left, cutY + inward * cut));
    QVERIFY(dark(left + cut, cutY));
    QVERIFY(dark(right, cutY + inward * cut));
    QVERIFY(dark(right - cut, cutY));
    // The midpoint of the left cut lies on the diagonal between its two ends.
    QVERIFY(dark(left + cut / 2, cutY + inward * cut / 2));
    // The other two corners are square.
    QVERIFY(dark(left, keptY));
    QVERIFY(dark(right, keptY));
    // Inside, the white brush.
    QCOMPARE(px(0, height / 2), QColor(Qt::white));
}

void TstForLoops::loopLineReleasedWithItsStart_data()
{
    QTest::addColumn<bool>("childOfStart");
    QTest::newRow("line under its start") << true;
    QTest::newRow("line parented elsewhere") << false;
}

void TstForLoops::loopLineReleasedWithItsStart()
{
    QFETCH(bool, childOfStart);

    LoopChart c;
    ForLoop loop = makeForLoop(c, true);
    // QPointer turns null once its object is deleted, which lets the checks see that the line and
    // its nodes are gone.
    QPointer<Z_VLine> line = loop.start->loopLine.data();
    QPointer<Z_ObjectVertical> head = loop.start->loopVPrimary.data();
    QPointer<Z_ObjectVertical> tail = loop.start->loopVTerminator.data();
    // This row shows that the release does not rest on the start being the line's graphics parent.
    if (!childOfStart)
        line->setParentItem(c.line());
    // Taken out of the chart as a deletion would, then released.
    c.begin()->setBelowObjV(loop.body);
    loop.body->setAboveObjV(c.begin());
    loop.body->setBelowObjV(loop.end->belowObjV());
    loop.end->belowObjV()->setAboveObjV(loop.body);
    delete loop.end;
    delete loop.start;
    // Pending deferred deletions are carried out here, so any object released through deleteLater
    // is gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!line);
    QVERIFY(!head);
    QVERIFY(!tail);
}

void TstForLoops::partnersInTheItems()
{
    LoopChart c;
    ForLoop loop = makeForLoop(c, false);
    QString start;
    QString end;
    // At indent level 1 the item tag is indented 4 spaces and its child tags 8.
    loop.start->writeXml(start, 1, true);
    loop.end->writeXml(end, 1, true);
    QVERIFY(start.startsWith(QStringLiteral("    <item name=\"for\">\n")));
    QVERIFY(end.startsWith(QStringLiteral("    <item name=\"for_end\">\n")));
    // Each icon writes its partner's objectName as its last child tag.
    QVERIFY(start.endsWith(QStringLiteral("        <f_end v=\"") + loop.end->objectName()
                           + QStringLiteral("\"/>\n    </item>\n")));
    QVERIFY(end.endsWith(QStringLiteral("        <f_start v=\"") + loop.start->objectName()
                         + QStringLiteral("\"/>\n    </item>\n")));

    // Each icon reads only the tag that names its own partner.
    QVERIFY(loop.start->isOwnTag(QStringLiteral("f_end")));
    QVERIFY(!loop.start->isOwnTag(QStringLiteral("f_start")));
    QVERIFY(loop.end->isOwnTag(QStringLiteral("f_start")));
    QVERIFY(!loop.end->isOwnTag(QStringLiteral("f_end")));

    // Without a partner, the partner tag is left out entirely.
    loop.start->partner = nullptr;
    start.clear();
    loop.start->writeXml(start, 1, true);
    QVERIFY(!start.contains(QStringLiteral("<f_end")));
}

TARVIX_TEST(TstForLoops)
#include "tst_loopsfor.moc"
