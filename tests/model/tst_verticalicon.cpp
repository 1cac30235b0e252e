/*
 * Tests the vertical icon base through TestIcon: its default state, how its links drop deleted
 * targets, the walks along right and down-right line chains, the rectangle that takes in side
 * attachments, and how naturalPos stacks icons in a run and below down collectors. The
 * buildRightSide helper turns a row's text into a right side and returns the line a walk should
 * end on. Icons are placed in a scene with linkRun, and the layout results are checked against
 * sums made from the same rectangles.
 */
#include "tests/common/testregistry.h"
#include "tests/model/modelfixtures.h"

#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QTest>

class TstVerticalIcon : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void linksLetGoOfDeletedTargets();
    void rightmostVLine_data();
    void rightmostVLine();
    void lastDownRightVLine_data();
    void lastDownRightVLine();
    void walksStopOnACycle();
    void rectWithAttachments();
    void naturalPosStacksARun();
    void downCollectorsPushDown_data();
    void downCollectorsPushDown();
    void connectorToTheIconBelow();
};

namespace {

// The right side of an icon, built from a row's text: "" none, "R" a
// jump-to-right collector, "A", "AB", "ABC" lines chained rightward or
// down-right. The lines hang from the icon, so they go with it.
ZPrimaObject* buildRightSide(TestIcon& icon, const QString& shape, bool downward,
                             QList<ZPrimaObject*>& made)
{
    // An empty shape means no right side at all, so both walks must return null.
    if (shape.isEmpty())
        return nullptr;
    if (shape == QLatin1String("R")) {
        auto* collector = new TestIcon(&icon, Defs::idRCollector);
        made << collector;
        icon.rightline = collector;
        return collector;
    }
    Z_VLine* previous = nullptr;
    for (int i = 0; i < shape.size(); ++i) {
        auto* line = new Z_VLine(&icon);
        made << line;
        // The first line becomes the icon's right line; each later one hangs on the previous
        // through the chain the row asks for.
        if (previous)
            downward ? previous->setDownRightVLine(line) : previous->setRightVLine(line);
        else
            icon.rightline = line;
        previous = line;
    }
    // The last line made is what a walk to the end of the chain should return.
    return previous;
}

} // namespace

void TstVerticalIcon::construction()
{
    // A fresh icon has no links, names, gaps or positions; its connector is its own child line, 10
    // units long and running down, and is not its line item.
    TestIcon icon;
    QCOMPARE(icon.kindObject(), 1);
    QCOMPARE(icon.gap(), 0.0);
    QCOMPARE(icon.minGap(), 0.0);
    QCOMPARE(icon.minHeight(), 0.0);
    QCOMPARE(icon.segmentIndex, -1);
    QVERIFY(!icon.vLine());
    QVERIFY(!icon.aboveObjV());
    QVERIFY(!icon.belowObjV());
    QVERIFY(!icon.leftline);
    QVERIFY(!icon.rightline);
    QVERIFY(icon.dc.isEmpty());
    QCOMPARE(icon.manual, QPointF(0, 0));
    QCOMPARE(icon.oldManual, QPointF(0, 0));
    QCOMPARE(icon.natural, QPointF(0, 0));
    QVERIFY(icon.vLineName.isEmpty() && icon.aboveObjVName.isEmpty() && icon.belowObjVName.isEmpty()
            && icon.leftlineName.isEmpty() && icon.rightlineName.isEmpty());
    QVERIFY(!icon.rightmostVLine());
    QVERIFY(!icon.lastDownRightVLine());

    QGraphicsLineItem* connector = icon.connector();
    QVERIFY(connector);
    QCOMPARE(connector->parentItem(), &icon);
    QCOMPARE(connector->line(), QLineF(0, 0, 0, 10));
    QCOMPARE(connector->pen().widthF(), 1.0);
    QCOMPARE(connector->pen().color(), QColor(Qt::black));
    QCOMPARE(connector->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(connector->pen().joinStyle(), Qt::BevelJoin);
    QVERIFY(connector != icon.lineItem());
}

void TstVerticalIcon::linksLetGoOfDeletedTargets()
{
    Z_VLine line;
    auto* a = new TestIcon;
    auto* b = new TestIcon;
    auto* collector = new TestIcon(nullptr, Defs::idDownCollector);
    linkRun(&line, {a, b});
    b->dc.append(collector);
    // The right line is owned by a, so deleting a deletes the line as well as a's link from above
    // b.
    b->rightline = new Z_VLine(a);
    QVERIFY(b->rightmostVLine());

    delete a;
    QVERIFY(!b->aboveObjV());
    QVERIFY(!b->rightline);
    QVERIFY(!b->rightmostVLine());
    delete collector;
    // The deleted collector leaves a null entry in dc rather than being removed, and naturalPos
    // has to pass over it to give the origin.
    QCOMPARE(b->dc.size(), 1);
    QVERIFY(!b->dc.first());
    QCOMPARE(b->naturalPos(), QPointF(0, 0));
}

void TstVerticalIcon::rightmostVLine_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("no right side line") << "";
    QTest::newRow("jump-to-right collector") << "R";
    QTest::newRow("one line") << "A";
    QTest::newRow("three lines") << "ABC";
}

// A rightward chain ends at its last line, and a jump collector counts as the rightmost itself.
void TstVerticalIcon::rightmostVLine()
{
    QFETCH(QString, shape);
    TestIcon icon;
    QList<ZPrimaObject*> made;
    ZPrimaObject* expected = buildRightSide(icon, shape, false, made);
    QCOMPARE(icon.rightmostVLine(), expected);
    // The down-right chain is another chain: it does not lead right.
    if (shape.size() > 1)
        QCOMPARE(icon.lastDownRightVLine(), made.first());
}

void TstVerticalIcon::lastDownRightVLine_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("isLast");
    QTest::newRow("no right side line") << "" << false;
    QTest::newRow("jump-to-right collector") << "R" << false;
    QTest::newRow("one line") << "A" << true;
    QTest::newRow("three lines") << "ABC" << true;
}

// Only a down-right chain of lines has a last line; with no side or a jump collector the walk
// gives null.
void TstVerticalIcon::lastDownRightVLine()
{
    QFETCH(QString, shape);
    QFETCH(bool, isLast);
    TestIcon icon;
    QList<ZPrimaObject*> made;
    ZPrimaObject* last = buildRightSide(icon, shape, true, made);
    QCOMPARE(static_cast<ZPrimaObject*>(icon.lastDownRightVLine()), isLast ? last : nullptr);
}

// a and b point at each other both ways. Each walk must stop at b and raise one report titled with
// its method's name.
void TstVerticalIcon::walksStopOnACycle()
{
    ReportRecorder recorder;
    TestIcon icon;
    auto* a = new Z_VLine(&icon);
    auto* b = new Z_VLine(&icon);
    icon.rightline = a;
    a->setRightVLine(b);
    b->setRightVLine(a);
    a->setDownRightVLine(b);
    b->setDownRightVLine(a);
    QCOMPARE(icon.rightmostVLine(), b);
    QCOMPARE(icon.lastDownRightVLine(), b);
    QCOMPARE(recorder.titles(), QStringList({QStringLiteral("Z_ObjectVertical::rightmostVLine"),
                                             QStringLiteral("Z_ObjectVertical::lastDownRightVLine")}));
}

void TstVerticalIcon::rectWithAttachments()
{
    TestIcon icon;
    // A bare icon's rectangle is its text rectangle, reaching 60 to each side.
    QCOMPARE(icon.rectWithAttachments(), icon.rectWithTexts());
    QCOMPARE(icon.leftExtent(), 60.0);
    QCOMPARE(icon.rightExtent(), 60.0);

    // Three left attachments, each further out: only the nearest two count.
    auto* l1 = new TestSideIcon(&icon, 2);
    auto* l2 = new TestSideIcon(&icon, 2);
    auto* l3 = new TestSideIcon(&icon, 2);
    l1->setPos(-150, 0);
    l2->setPos(-300, 0);
    l3->setPos(-450, 0);
    icon.setLeftObjL(l1);
    l1->setLeftObjL(l2);
    l2->setLeftObjL(l3);
    QRectF r = icon.rectWithAttachments();
    // l2 sits at -300, so the left edge is -300 - 60 = -360; l3 at -450 adds nothing. leftExtent
    // is then 360.
    QCOMPARE(r.left(), -300 - 60.0);
    QCOMPARE(r.right(), 60.0);
    QCOMPARE(icon.leftExtent(), -r.x());
    QCOMPARE(icon.rightExtent(), r.x() + r.width());

    // Right side: a member of kind 49 counts for nothing and ends the side.
    auto* r1 = new TestSideIcon(&icon, 3);
    auto* r2 = new TestSideIcon(&icon, 3);
    auto* r3 = new TestSideIcon(&icon, 3);
    r1->setPos(150, 40);
    r2->setPos(300, 0);
    r3->setPos(450, 0);
    icon.setRightObjR(r1);
    r1->setRightObjR(r2);
    r2->setRightObjR(r3);
    r = icon.rectWithAttachments();
    // r3 at 450 is ignored, so the right edge is r2's 300 + 60 = 360; r1 lowered by 40 brings the
    // bottom to 40 + 37 = 77.
    QCOMPARE(r.right(), 300 + 60.0);
    QCOMPARE(r.bottom(), 40 + 37.0);
    QCOMPARE(icon.rightExtent(), r.x() + r.width());

    // Once r2 carries idVLine the side ends at r1, so the right edge is 150 + 60 = 210; once r1
    // does too, the side is empty and the rectangle is the bare 60 by 37.
    r2->setID(Defs::idVLine);
    r = icon.rectWithAttachments();
    QCOMPARE(r.right(), 150 + 60.0);
    r1->setID(Defs::idVLine);
    r = icon.rectWithAttachments();
    QCOMPARE(r.right(), 60.0);
    QCOMPARE(r.bottom(), 37.0);
    QCOMPARE(icon.rightExtent(), 60.0);
    QCOMPARE(icon.leftExtent(), 360.0);
}

void TstVerticalIcon::naturalPosStacksARun()
{
    QGraphicsScene scene;
    auto* line = new Z_VLine;
    scene.addItem(line);
    auto* a = new TestIcon;
    auto* b = new TestIcon;
    auto* c = new TestIcon;
    linkRun(line, {a, b, c});
    QCOMPARE(line->lastObjV(), c);
    // Texts below the first icon and above the second widen their rectangles.
    a->text_bcl()->baseText()->setPlainText(QStringLiteral("below a\nsecond line"));
    b->text_tcr()->baseText()->setPlainText(QStringLiteral("above b"));
    // Each icon is laid out and moved to its natural position in order, because each one's
    // position depends on the one above.
    for (Z_ObjectVertical* icon : {a, b, c}) {
        icon->setSideTextsOff(true);
        icon->fitLayout();
        icon->setPos(icon->naturalPos());
    }
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(a->natural, QPointF(0, 0));
    for (const auto& pair : {qMakePair(a, b), qMakePair(b, c)}) {
        const QRectF upper = pair.first->rectWithAttachments().translated(pair.first->pos());
        const QRectF lower = pair.second->rectWithAttachments().translated(pair.second->pos());
        // Each lower rectangle starts one unit below the upper one's bottom, and naturalPos stores
        // its result in natural.
        QCOMPARE(lower.top(), upper.bottom() + 1.0);
        QCOMPARE(pair.second->natural, pair.second->pos());
        QCOMPARE(pair.second->natural.x(), 0.0);
    }
    // The text above b pulls its rectangle's top well above its origin, so the stacking must allow
    // for it.
    QVERIFY(b->rectWithAttachments().top() < -12.0);
}

void TstVerticalIcon::downCollectorsPushDown_data()
{
    QTest::addColumn<bool>("withAbove");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("collectorY");
    QTest::addColumn<bool>("pushes");
    QTest::newRow("visible, low, below another icon") << true << true << 300.0 << true;
    QTest::newRow("visible, low, first icon") << false << true << 300.0 << true;
    QTest::newRow("hidden, low") << true << false << 300.0 << false;
    QTest::newRow("visible, high") << true << true << -200.0 << false;
}

void TstVerticalIcon::downCollectorsPushDown()
{
    QFETCH(bool, withAbove);
    QFETCH(bool, visible);
    QFETCH(double, collectorY);
    QFETCH(bool, pushes);
    QGraphicsScene scene;
    auto* line = new Z_VLine;
    scene.addItem(line);
    line->setPos(100, 50);
    auto* a = new TestIcon;
    auto* b = new TestIcon;
    // Without an icon above, b is alone on the line and a, never linked, is deleted.
    linkRun(line, withAbove ? QList<Z_ObjectVertical*>{a, b} : QList<Z_ObjectVertical*>{b});
    if (!withAbove)
        delete a;
    else
        a->setPos(0, 0);
    // The collector stands on a line of its own, somewhere else in the chart.
    auto* otherLine = new Z_VLine(line);
    otherLine->setPos(-200, 20);
    // The unused icon heads the other line, so the collector is not the first icon there.
    auto* unused = new TestIcon(nullptr, Defs::idDownCollector);
    auto* collector = new TestIcon(nullptr, Defs::idDownCollector);
    linkRun(otherLine, {unused, collector});
    collector->setPos(0, collectorY);
    collector->setVisible(visible);
    b->dc.append(collector);

    const double t = b->rectWithAttachments().top();
    // Without a push, b sits one unit below a's bottom, or at 0 when it is first.
    const double plainY = withAbove ? a->rectWithAttachments().bottom() - t + 1.0 : 0.0;
    const double collectorBottom = 20 + collectorY + collector->rectWithAttachments().bottom();
    // A visible collector whose bottom lies below that place pushes b down: b's top goes to 20 +
    // collectorY + the collector's bottom, one unit lower when an icon sits above. At -200 the
    // collector is high enough to push nothing.
    const double expected = pushes ? collectorBottom - t + (withAbove ? 1.0 : 0.0) : plainY;
    QCOMPARE(b->naturalPos(), QPointF(0, expected));
    QCOMPARE(b->natural, QPointF(0, expected));
}

void TstVerticalIcon::connectorToTheIconBelow()
{
    QGraphicsScene scene;
    auto* line = new Z_VLine;
    scene.addItem(line);
    line->setPos(40, 10);
    auto* a = new TestIcon;
    auto* b = new TestIcon;
    linkRun(line, {a, b});
    b->setPos(0, 100);
    // The connector runs in a's coordinates from 0,25 down to y 100, where b's top point lies.
    a->setConnectorTo(b->topPoint());
    QCOMPARE(a->connector()->line(), QLineF(0, 25, 0, 100));
}

TARVIX_TEST(TstVerticalIcon)
#include "tst_verticalicon.moc"
