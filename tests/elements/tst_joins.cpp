/*
 * Checks the join nodes built in place on a LayoutChart: collectors, jump targets, terminators and
 * line heads. It covers their hot-spot colour under hover and selection, their fixed 10 by 10
 * bound, which text tags they take, and their insertion sets in each place a node can stand. It
 * also covers their reaction to a chart of the wrong kind, the link lines drawn from collectors
 * and end nodes, and their trace and neighbour links. Every test starts from a LayoutChart:
 * insertBelow puts a node under an icon, fork() gives a question with its head, branch, collector
 * and end, and newLine with make builds a line under an owner.
 */
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "elements/z_deadlines.h"
#include "elements/z_forloop.h"
#include "elements/z_sideicons.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/defs.h"
#include "model/report.h"

#include <QGraphicsLineItem>
#include <QImage>
#include <QPainter>
#include <QTest>

using IdSet = QSet<int>;
// Registers QSet<int> with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(IdSet)

namespace {

// The kinds of node the set table builds, each in the place it stands in.
enum NodeCase {
    Collector,
    CollectorWithComment,
    JumpTarget,
    JumpTargetWithComment,
    BranchEnd,
    LoopLineEnd,
    BranchHead,
    CaseHead,
    SimpleLoopHead,
    ForLoopHead,
    DeadlineHead,
};

// The node's bound runs from x -5 to 5 and y 0 to 10, so shifting 5 right makes it fill the 10 by
// 10 image exactly.
QImage renderNode(Z_Join* node)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(5, 0);
    node->paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

} // namespace

class TstJoins : public QObject
{
    Q_OBJECT
private slots:
    void hotSpot_data();
    void hotSpot();
    void nodeGeometry();
    void textTags_data();
    void textTags();
    void insertionSets_data();
    void insertionSets();
    void wrongChartKind();
    void collectorLinkLine();
    void endNodeLinkLine();
    void traceAndNeighbours();
};

void TstJoins::hotSpot_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    // White at rest, pale green under the pointer, full green when selected; selection wins over
    // hover.
    QTest::newRow("at rest") << false << false << QColor(255, 255, 255);
    QTest::newRow("under the pointer") << true << false << QColor(191, 255, 191);
    QTest::newRow("selected") << false << true << QColor(0, 255, 0);
    QTest::newRow("selected under the pointer") << true << true << QColor(0, 255, 0);
}

void TstJoins::hotSpot()
{
    QFETCH(bool, hovered);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    LayoutChart c;
    auto* node = c.insertBelow<Z_LCollector>(c.begin());
    node->hovered = hovered;
    node->setEditing(selected);
    const QImage image = renderNode(node);
    // Two corners and the centre are sampled. Red and blue may be one unit off, and green must
    // match exactly.
    for (const QPoint& p : {QPoint(0, 0), QPoint(5, 5), QPoint(9, 9)}) {
        const QColor got = image.pixelColor(p);
        QVERIFY2(qAbs(got.red() - colour.red()) <= 1 && got.green() == colour.green()
                     && qAbs(got.blue() - colour.blue()) <= 1,
                 qPrintable(got.name()));
    }
    // Selection shows the four small blocks for editing, never the others.
    QCOMPARE(node->text_tcl()->isEnabled(), selected);
    QVERIFY(!node->text_icon()->isVisible());
    QVERIFY(!node->text_cr()->isVisible());
}

// The bound stays 10 by 10 whatever the labels hold and after keepMargins. The top point is the
// node's centre (0, 5) mapped into the scene, and only the body control is allowed.
void TstJoins::nodeGeometry()
{
    LayoutChart c;
    auto* node = c.insertBelow<Z_LCollector>(c.begin());
    node->text_bcl()->baseText()->setPlainText(QStringLiteral("a label below the node"));
    node->layoutAttachments();
    QCOMPARE(node->boundingRect(), QRectF(-5, 0, 10, 10));
    node->keepMargins();
    QCOMPARE(node->boundingRect(), QRectF(-5, 0, 10, 10));
    QCOMPARE(node->topPoint(), node->mapToScene(QPointF(0, 5)));
    QCOMPARE(node->bottomMidPoint(), QPointF(0, 5));
    QCOMPARE(node->outlineLeftX(), 0.0);
    QCOMPARE(node->outlineRightX(), 5.0);
    QCOMPARE(node->inset(), QSizeF(0, 0));
    const Z_Object::Controls& allowed = node->allowedControls();
    QVERIFY(!allowed.left && !allowed.right && !allowed.down && !allowed.move && allowed.body);

    // A head node's centre sits on its line's origin.
    LayoutChart::Fork f = c.fork(node);
    f.head->layoutAttachments();
    // The head is 10 high, so standing at y -5 puts its centre at 0.
    QCOMPARE(f.head->pos(), QPointF(0, -5));
    auto* jump = c.insertBelow<Z_RCollector>(f.collector);
    QCOMPARE(jump->outlineLeftX(), 0.0);
    QVERIFY(!f.end->connector()->isVisible());
}

// Only the four corner texts and text_hidden are taken; matching is case-sensitive, so Text_tcl is
// refused.
void TstJoins::textTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("accepted");
    for (const char* tag : {"text_tcl", "text_tcr", "text_bcl", "text_bcr", "text_hidden"})
        QTest::newRow(tag) << QString::fromLatin1(tag) << true;
    for (const char* tag : {"text_icon", "text_icon_up", "text_tl", "text_cr", "text_bl", "Text_tcl", ""})
        QTest::newRow(tag) << QString::fromLatin1(tag) << false;
}

void TstJoins::textTags()
{
    QFETCH(QString, tag);
    QFETCH(bool, accepted);
    LayoutChart c;
    // Each tag must give the same answer on a left collector, a right collector and a terminator.
    for (Z_Join* node : {static_cast<Z_Join*>(c.insertBelow<Z_LCollector>(c.begin())),
                         static_cast<Z_Join*>(c.insertBelow<Z_RCollector>(c.begin())),
                         static_cast<Z_Join*>(c.insertBelow<Z_VTerminator>(c.begin()))})
        QCOMPARE(node->isTextTag(tag), accepted);
}

// A collector takes a comment on its left and a jump target one on its right, but neither takes a
// second. End nodes take nothing, and a branch head takes every vertical block below. A switch
// case head takes only a holder to its right, loop heads take nothing, and a strict deadline's
// head takes only a comment below.
void TstJoins::insertionSets_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<IdSet>("down");
    QTest::addColumn<IdSet>("left");
    QTest::addColumn<IdSet>("right");
    const IdSet all = Defs::verticalBlockIds;
    const IdSet comment{Defs::ibComment};
    QTest::newRow("collector") << int(Collector) << all << comment << IdSet();
    QTest::newRow("collector with a left comment") << int(CollectorWithComment) << all << IdSet() << IdSet();
    QTest::newRow("jump target") << int(JumpTarget) << all << IdSet() << comment;
    QTest::newRow("jump target with a right comment") << int(JumpTargetWithComment) << all << IdSet() << IdSet();
    QTest::newRow("end node of a branch") << int(BranchEnd) << IdSet() << IdSet() << IdSet();
    QTest::newRow("end node of a simple loop's line") << int(LoopLineEnd) << IdSet() << IdSet() << IdSet();
    QTest::newRow("head of a branch") << int(BranchHead) << all << IdSet() << IdSet();
    QTest::newRow("head of a switch case") << int(CaseHead) << IdSet() << IdSet() << IdSet{Defs::ibHolder};
    QTest::newRow("head of a simple loop's line") << int(SimpleLoopHead) << IdSet() << IdSet() << IdSet();
    QTest::newRow("head of a FOR loop's line") << int(ForLoopHead) << IdSet() << IdSet() << IdSet();
    QTest::newRow("head of a strict deadline's line") << int(DeadlineHead) << comment << IdSet() << IdSet();
}

void TstJoins::insertionSets()
{
    QFETCH(int, node);
    QFETCH(IdSet, down);
    QFETCH(IdSet, left);
    QFETCH(IdSet, right);
    ReportRecorder recorder;
    LayoutChart c;
    Z_ObjectVertical* subject = nullptr;
    // Builds a new line owned by the given icon, with a Z_VPrimary as its first icon; that head is
    // the subject of several rows.
    auto headUnder = [&](Z_ObjectVertical* owner) {
        Z_VLine* side = c.newLine(owner);
        auto* head = c.make<Z_VPrimary>(side);
        side->setFirstObjV(head);
        return head;
    };
    switch (NodeCase(node)) {
    case Collector:
    case CollectorWithComment: {
        LayoutChart::Fork f = c.fork(c.begin());
        subject = f.collector;
        if (node == CollectorWithComment) {
            auto* comment = new Z_CommentLeft(subject);
            comment->setMasterChart(c.chart);
            comment->setRightObj(subject);
            subject->setLeftObjL(comment);
        }
        break;
    }
    case JumpTarget:
    case JumpTargetWithComment:
        subject = c.insertBelow<Z_RCollector>(c.begin());
        if (node == JumpTargetWithComment) {
            auto* comment = new Z_CommentRight(subject);
            comment->setMasterChart(c.chart);
            comment->setLeftObj(subject);
            subject->setRightObjR(comment);
        }
        break;
    case BranchEnd:
        subject = c.fork(c.begin()).end;
        break;
    // A terminator below the head of a line owned by an up collector.
    case LoopLineEnd: {
        auto* loopHead = c.insertBelow<Z_UpCollector>(c.begin());
        Z_VPrimary* head = headUnder(loopHead);
        subject = c.insertBelow<Z_VTerminator>(head);
        break;
    }
    case BranchHead:
        subject = c.fork(c.begin()).head;
        break;
    // The case head gets a variant below it before its sets are made.
    case CaseHead: {
        auto* emitter = c.insertBelow<Z_ChoiceEmitter>(c.begin());
        Z_VPrimary* head = headUnder(emitter);
        c.insertBelow<Z_Variant>(head);
        subject = head;
        break;
    }
    case SimpleLoopHead:
        subject = headUnder(c.insertBelow<Z_UpCollector>(c.begin()));
        break;
    case ForLoopHead:
        subject = headUnder(c.insertBelow<Z_Forstart>(c.begin()));
        break;
    case DeadlineHead:
        subject = headUnder(c.insertBelow<Z_LeftUpper>(c.begin()));
        break;
    }
    subject->generateLins();
    QCOMPARE(subject->linsDown(), down);
    QCOMPARE(subject->linsLeft(), left);
    QCOMPARE(subject->linsRight(), right);
    // On a chart of the default kind no case raises a report.
    QCOMPARE(recorder.count(), 0);
}

// On a chart of kind 2 each node reports the unknown kind once, as information, and keeps its
// preset sets.
void TstJoins::wrongChartKind()
{
    ReportRecorder recorder;
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    auto* jump = c.insertBelow<Z_RCollector>(f.collector);
    for (Z_ObjectVertical* node : {static_cast<Z_ObjectVertical*>(f.collector), static_cast<Z_ObjectVertical*>(jump),
                                   static_cast<Z_ObjectVertical*>(f.end)}) {
        node->setLinsDown({1});
        node->setLinsLeft({2});
        node->setLinsRight({3});
    }
    c.chart->setKind(2);
    f.collector->generateLins();
    jump->generateLins();
    f.end->generateLins();
    QCOMPARE(recorder.count(), 3);
    for (const ReportRecord& record : recorder.records) {
        QCOMPARE(record.title, QStringLiteral("Z_Join::generateLins"));
        QCOMPARE(record.text, QStringLiteral("UNKNOW kind"));
        QCOMPARE(record.kind, ReportKind::Information);
    }
    QCOMPARE(f.collector->linsDown(), IdSet{1});
    QCOMPARE(jump->linsRight(), IdSet{3});
    // An end node still takes nothing below or to its left.
    QCOMPARE(f.end->linsDown(), IdSet());
    QCOMPARE(f.end->linsLeft(), IdSet());
    QCOMPARE(f.end->linsRight(), IdSet{3});
}

// A collector closing a fork draws a link from its centre to the branch line; a collector not at a
// fork draws none.
void TstJoins::collectorLinkLine()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    c.action(f.head, QStringLiteral("branch"));
    auto* lone = c.insertBelow<Z_LCollector>(f.collector);
    c.chart->doRefresh(true);

    // From the collector's centre to its side line, at mid-height.
    QGraphicsLineItem* link = f.collector->lineItem();
    QVERIFY(link->isVisible());
    QCOMPARE(link->pos(), QPointF(0, 5));
    QCOMPARE(link->line().p1(), QPointF(0, 0));
    // If the branch line stood 60 right of the collector, the link would end at local (60, 0),
    // which is (60, 5) from the collector's origin.
    const double branchX = f.branch->scenePos().x() - f.collector->scenePos().x();
    QCOMPARE(link->line().p2().x(), branchX);
    QCOMPARE(link->line().p2().y(), 0.0);
    QVERIFY(!lone->lineItem()->isVisible());

    // The collector stands level with the end of its side line, which is
    // longer than the question's own exit.
    QCOMPARE(f.collector->scenePos().y(), f.end->scenePos().y());
    QVERIFY(f.end->scenePos().y() > LayoutChart::sceneRect(f.end->aboveObjV()).bottom());
}

// A fork nested under the outer collector, with a wide icon on its branch.
void TstJoins::endNodeLinkLine()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    LayoutChart::Fork g = c.fork(f.collector);
    c.action(g.head, QStringLiteral("a wide branch icon that stands far to the right"));
    c.chart->doRefresh(true);

    // With no line set below to the right, the outer end node draws no link.
    f.end->placeLinkLine();
    QVERIFY(!f.end->lineItem()->isVisible());

    // With a line below to the right, the bar runs to that line's last node.
    f.branch->setDownRightVLine(g.branch);
    f.end->placeLinkLine();
    QGraphicsLineItem* link = f.end->lineItem();
    QVERIFY(link->isVisible());
    QCOMPARE(link->pos(), QPointF(0, 5));
    QCOMPARE(link->line().p2().x(), g.end->scenePos().x() - f.end->scenePos().x());
}

// In a fork the end node traces to its collector and the head to the first icon on its branch. The
// head's previous object is the question, and neither the head nor the end has a next object.
void TstJoins::traceAndNeighbours()
{
    LayoutChart c;
    LayoutChart::Fork f = c.fork(c.begin());
    Z_Action* inBranch = c.action(f.head, QStringLiteral("in the branch"));
    QCOMPARE(f.end->traceNext(), f.collector);
    QCOMPARE(f.head->traceNext(), inBranch);
    QCOMPARE(f.head->prevObject(), f.question);
    QCOMPARE(f.head->nextObject(), nullptr);
    QCOMPARE(f.collector->nextObject(), f.end);
    QCOMPARE(f.end->prevObject(), f.collector);
    QCOMPARE(f.end->nextObject(), nullptr);

    // On a simple loop's line the trace goes up to the head node, and from
    // there to the loop head.
    auto* loopHead = c.insertBelow<Z_UpCollector>(f.collector);
    Z_VLine* back = c.newLine(loopHead);
    auto* head = c.make<Z_VPrimary>(back);
    back->setFirstObjV(head);
    auto* end = c.insertBelow<Z_VTerminator>(head);
    QCOMPARE(end->traceNext(), head);
    QCOMPARE(head->traceNext(), loopHead);
}

TARVIX_TEST(TstJoins)
#include "tst_joins.moc"
