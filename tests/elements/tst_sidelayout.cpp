/*
 * Qt Test suite for how side attachments are built and laid out around their host. The tests cover
 * construction defaults and the link pen, placement beside the host with its gap, the link line
 * meeting the host's outline, where corner texts go, the connection dots under the grabber, chains
 * of two, neighbour navigation through nextObject and prevObject, and the switching of corner
 * texts on selection. Most rows build a ChartFixture with a Z_Action host, hang attachments with
 * hangSide or hangChain, and then call layoutAttachments on the host to place every attachment
 * hung on it.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/sidefixtures.h"

#include "elements/z_action.h"
#include "elements/z_joins.h"
#include "elements/z_sideicons.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QTest>

// Each private slot is a test function fed by the _data slot of the same name, where one exists.
class TstSideLayout : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void placedBesideHost_data();
    void placedBesideHost();
    void linkLineMeetsHostOutline_data();
    void linkLineMeetsHostOutline();
    void cornerTexts_data();
    void cornerTexts();
    void dots_data();
    void dots();
    void chainsOfTwo();
    void neighbours();
    void sideTextsSwitch();
};

namespace {

// Returns true only when all five non-corner text blocks are disabled and hidden and their base
// texts are hidden too. The corner blocks are not looked at.
bool onlyCornersUsed(const Z_Object* icon)
{
    for (const Z_Textbox* block : {icon->text_tcl(), icon->text_tcr(), icon->text_cr(), icon->text_bcl(),
                                   icon->text_bcr()}) {
        if (block->isEnabled() || block->isVisible() || block->baseText()->isVisible())
            return false;
    }
    return true;
}

} // namespace

// Left attachments have kind 2 and right ones kind 3. Only the comments draw a dashed link.
void TstSideLayout::construction_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("left comment") << QStringLiteral("comment_left") << int(Defs::idCommentLeft) << 2 << true;
    QTest::newRow("impact") << QStringLiteral("impact") << int(Defs::idImpact) << 2 << false;
    QTest::newRow("right comment") << QStringLiteral("comment_right") << int(Defs::idCommentRight) << 3 << true;
    QTest::newRow("parameters") << QStringLiteral("param") << int(Defs::idParam) << 3 << false;
}

// Checks the state before any layout. There is no inset and the box is 60 by 25 at the origin,
// with zero gap, zero minimum gap and zero minimum height. The left handle is enabled only on left
// attachments and the right handle only on right ones. Down and body handles are on, and move is
// off.
void TstSideLayout::construction()
{
    QFETCH(QString, item);
    QFETCH(int, id);
    QFETCH(int, kind);
    QFETCH(bool, dashed);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    QVERIFY(side);
    QCOMPARE(side->id(), id);
    QCOMPARE(side->kindObject(), kind);
    QVERIFY(!side->hasInset());
    QCOMPARE(side->minWidth, 60.0);
    QCOMPARE(side->boundingRect(), QRectF(0, 0, 60, 25));
    QCOMPARE(side->gap(), 0.0);
    QCOMPARE(side->minGap(), 0.0);
    QCOMPARE(side->minHeight(), 0.0);
    const Z_Object::Controls& handles = side->allowedControls();
    QCOMPARE(handles.left, kind == 2);
    QCOMPARE(handles.right, kind == 3);
    QVERIFY(handles.down && handles.body && !handles.move);
    QVERIFY(onlyCornersUsed(side));

    // The link pen is black, one pixel wide, with square caps and bevel joins. The comments' dash
    // pattern is 4 on, 4 off, repeated.
    const QPen link = side->lineItem()->pen();
    QCOMPARE(link.color(), QColor(Qt::black));
    QCOMPARE(link.widthF(), 1.0);
    QCOMPARE(link.capStyle(), Qt::SquareCap);
    QCOMPARE(link.joinStyle(), Qt::BevelJoin);
    if (dashed) {
        QCOMPARE(link.style(), Qt::CustomDashLine);
        QCOMPARE(link.dashPattern(), QVector<qreal>({4, 4, 4, 4}));
    } else {
        QCOMPARE(link.style(), Qt::SolidLine);
    }

    // The first layout gives the box the height of its main text.
    host->layoutAttachments();
    QCOMPARE(side->boundingRect().height(), side->text_icon()->boundingRect().height());
    QCOMPARE(side->boundingRect().width(), 60.0);
}

// Worked example: on the left with no gap, the attachment's text rectangle must end at -50, so x
// plus 100 plus 10 gives -50 and x is -160. A gap of 20 gives -180. On the right, x minus 10 gives
// 50, so x is 60. The y value centres the box on the 60-high host: (60 - 40) / 2 = 10, and (60 -
// 80) / 2 = -10. The link runs from the attachment's box edge to the host's edge at ±40, for
// example from -60 to -40, a length of 20.
void TstSideLayout::placedBesideHost_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("linkLength");
    // The host's bound is (-40, 0, 80, 60): its rectangle with texts runs
    // from -50 to 50. The attachment is 100 wide; its own rectangle with
    // texts reaches 10 beyond its box on either side, which the placement
    // counts, so a left one without a gap stands at -160, not -150.
    QTest::newRow("left, no gap") << QStringLiteral("impact") << 0.0 << 40.0 << -160.0 << 10.0 << 20.0;
    QTest::newRow("left, gap 20") << QStringLiteral("comment_left") << 20.0 << 40.0 << -180.0 << 10.0 << 40.0;
    // A negative gap is raised to zero, so the placement is the same as with no gap.
    QTest::newRow("left, negative gap") << QStringLiteral("impact") << -5.0 << 40.0 << -160.0 << 10.0 << 20.0;
    QTest::newRow("left, taller than host") << QStringLiteral("impact") << 0.0 << 80.0 << -160.0 << -10.0 << 20.0;
    QTest::newRow("right, no gap") << QStringLiteral("param") << 0.0 << 40.0 << 60.0 << 10.0 << -20.0;
    QTest::newRow("right, gap 20") << QStringLiteral("comment_right") << 20.0 << 40.0 << 80.0 << 10.0 << -40.0;
    QTest::newRow("right, negative gap") << QStringLiteral("param") << -5.0 << 40.0 << 60.0 << 10.0 << -20.0;
    QTest::newRow("right, taller than host") << QStringLiteral("param") << 0.0 << 80.0 << 60.0 << -10.0 << -20.0;
}

void TstSideLayout::placedBesideHost()
{
    QFETCH(QString, item);
    QFETCH(double, gap);
    QFETCH(double, height);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, linkLength);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    // The host box and its minimum height are fixed here, and the layout must leave the host box
    // unchanged.
    host->setBound(QRectF(-40, 0, 80, 60));
    host->setMinHeight(60);
    Z_Object* side = hangSide(f, host, item);
    side->setGap(gap);
    side->setMinHeight(height);
    // A box moved off its origin is brought back before it is placed.
    side->setBound(QRectF(-15, 3, 100, 25));

    host->layoutAttachments();
    QCOMPARE(host->boundingRect(), QRectF(-40, 0, 80, 60));
    // The attachment keeps its 100 width, moves back to the origin, and takes the requested
    // minimum height as its height.
    QCOMPARE(side->boundingRect(), QRectF(0, 0, 100, height));
    QCOMPARE(side->pos(), QPointF(x, y));
    QCOMPARE(side->gap(), std::max(gap, 0.0));

    // The rule behind the numbers: the texts' rectangles stand the gap apart.
    const QRectF hostTexts = host->rectWithTexts();
    const QRectF sideTexts = side->mapRectToItem(host, side->rectWithTexts());
    if (side->kindObject() == 2)
        QCOMPARE(hostTexts.left() - sideTexts.right(), side->gap());
    else
        QCOMPARE(sideTexts.left() - hostTexts.right(), side->gap());

    // The link item sits at half the attachment's height and draws a horizontal line from its own
    // origin. A positive length points right, towards a host on the right, and a negative one
    // points left.
    QCOMPARE(side->lineItem()->line(), QLineF(0, 0, linkLength, 0));
    QCOMPARE(side->lineItem()->pos().y(), height / 2);
}

void TstSideLayout::linkLineMeetsHostOutline_data()
{
    QTest::addColumn<QString>("hostItem");
    QTest::addColumn<QString>("item");
    // Hosts whose outline meets the box and hosts whose slanted sides do not;
    // the wait has an inset, so its outline and its box differ as well.
    const QStringList hosts = {QStringLiteral("action"), QStringLiteral("parse"), QStringLiteral("begin")};
    const QStringList items = {QStringLiteral("comment_left"), QStringLiteral("impact"),
                               QStringLiteral("comment_right"), QStringLiteral("param"),
                               QStringLiteral("wait")};
    for (const QString& hostItem : hosts) {
        for (const QString& item : items)
            QTest::newRow(qPrintable(hostItem + QLatin1Char(' ') + item)) << hostItem << item;
    }
}

// The host comes straight from createObject, so its QObject parent, graphics parent, line and
// chart are wired by hand before anything is hung on it.
void TstSideLayout::linkLineMeetsHostOutline()
{
    QFETCH(QString, hostItem);
    QFETCH(QString, item);
    ChartFixture f;
    auto* host = qobject_cast<Z_ObjectVertical*>(createObject(hostItem));
    QVERIFY(host);
    host->setParent(f.line());
    host->setParentItem(f.line());
    host->setVLine(f.line());
    host->setMasterChart(f.chart);
    host->setMinHeight(50);
    Z_Object* side = hangSide(f, host, item);
    side->setGap(15);
    host->layoutAttachments();

    const QLineF line = side->lineItem()->line();
    // The start point is mapped into the attachment's coordinates and the end point into the
    // host's, so each can be compared with its own outline.
    const QPointF start = side->lineItem()->mapToItem(side, line.p1());
    const QPointF end = side->lineItem()->mapToItem(host, line.p2());
    const QRectF box = side->boundingRect();
    QCOMPARE(start.y(), box.height() / 2);
    QCOMPARE(line.dy(), 0.0);
    // A left link runs from the attachment's outline on its right to the host's outline on its
    // left.
    if (side->kindObject() == 2) {
        QCOMPARE(start.x(), side->outlineRightX());
        QCOMPARE(end.x(), host->outlineLeftX());
    } else {
        // A right attachment starts at its box, whatever its outline.
        QCOMPARE(start.x(), box.x());
        QCOMPARE(end.x(), host->outlineRightX());
    }
}

// Each corner gets one narrow row and one wide row. An empty text_tr row checks that nothing moves
// when the corner has no text.
void TstSideLayout::cornerTexts_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wide");
    const QString narrow = QStringLiteral("ab");
    const QString broad = QStringLiteral("a corner text far wider than half the box");
    for (const char* block : {"text_tl", "text_tr", "text_br", "text_bl"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 narrow").arg(QLatin1String(block))))
            << QString::fromLatin1(block) << narrow << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 wide").arg(QLatin1String(block))))
            << QString::fromLatin1(block) << broad << true;
    }
    QTest::newRow("text_tr empty") << QStringLiteral("text_tr") << QString() << false;
}

void TstSideLayout::cornerTexts()
{
    QFETCH(QString, block);
    QFETCH(QString, text);
    QFETCH(bool, wide);
    // A standalone 100 by 40 impact with a single corner set, placed by fitLayout.
    Z_Impact icon;
    icon.setBound(QRectF(0, 0, 100, 40));
    const QMap<QString, Z_Textbox*> blocks = {{QStringLiteral("text_tl"), icon.text_tl()},
                                             {QStringLiteral("text_tr"), icon.text_tr()},
                                             {QStringLiteral("text_br"), icon.text_br()},
                                             {QStringLiteral("text_bl"), icon.text_bl()}};
    Z_Textbox* t = blocks.value(block);
    t->baseText()->setPlainText(text);
    icon.fitLayout();

    const QRectF r = t->boundingRect();
    // The left texts end 12 before the middle, the right ones begin 12 after
    // it, when they are too wide to keep to their corner.
    QCOMPARE(r.width() > 38, wide);
    const bool top = block == QLatin1String("text_tl") || block == QLatin1String("text_tr");
    const bool left = block == QLatin1String("text_tl") || block == QLatin1String("text_bl");
    // Top texts sit above the box, with y equal to minus their height. Bottom texts start at the
    // box's bottom edge, y = 40. Narrow texts stay flush with their corner: a left one at x 0, a
    // right one ending at x 100.
    QCOMPARE(t->y(), top ? -r.height() : 40.0);
    if (left)
        QCOMPARE(wide ? t->x() + r.width() : t->x(), wide ? 38.0 : 0.0);
    else
        QCOMPARE(wide ? t->x() : t->x() + r.width(), wide ? 62.0 : 100.0);
}

// Dot positions on a 60 by 25 box, at the vertical middle 12.5. When released, the left dot is at
// -7 on left attachments and -8 on right ones, and the right dot is at 68. Grabbing the attachment
// itself pushes its outer dot further out, to -14 on the left or 74 on the right. Grabbing the
// host changes nothing.
void TstSideLayout::dots_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("grabbed");
    QTest::addColumn<QPointF>("left");
    QTest::addColumn<QPointF>("right");
    const QString none = QStringLiteral("none");
    const QString host = QStringLiteral("host");
    const QString self = QStringLiteral("attachment");
    QTest::newRow("left, released") << QStringLiteral("impact") << none << QPointF(-7, 12.5) << QPointF(68, 12.5);
    QTest::newRow("left, host grabbed") << QStringLiteral("impact") << host << QPointF(-7, 12.5) << QPointF(68, 12.5);
    QTest::newRow("left, grabbed") << QStringLiteral("comment_left") << self << QPointF(-14, 12.5) << QPointF(68, 12.5);
    QTest::newRow("right, released") << QStringLiteral("param") << none << QPointF(-8, 12.5) << QPointF(68, 12.5);
    QTest::newRow("right, host grabbed") << QStringLiteral("param") << host << QPointF(-8, 12.5) << QPointF(68, 12.5);
    QTest::newRow("right, grabbed") << QStringLiteral("comment_right") << self << QPointF(-8, 12.5) << QPointF(74, 12.5);
}

void TstSideLayout::dots()
{
    QFETCH(QString, item);
    QFETCH(QString, grabbed);
    QFETCH(QPointF, left);
    QFETCH(QPointF, right);
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    Z_Object* side = hangSide(f, host, item);
    if (grabbed == QLatin1String("host"))
        f.rep.grabber()->attachZObject(host, false);
    else if (grabbed == QLatin1String("attachment"))
        f.rep.grabber()->attachZObject(side, false);
    side->setBound(QRectF(0, 0, 60, 25));
    // The up and down dots are recorded before placeDots and compared after it, which shows
    // placeDots leaves them where they were.
    const QPointF up = side->dotUp()->pos();
    const QPointF down = side->dotDown()->pos();
    side->placeDots();
    QCOMPARE(side->dotLeft()->pos(), left);
    QCOMPARE(side->dotRight()->pos(), right);
    QCOMPARE(side->dotUp()->pos(), up);
    QCOMPARE(side->dotDown()->pos(), down);

    // Released again, the outer dot comes back in.
    f.rep.grabber()->detachZObject(true);
    side->placeDots();
    QCOMPARE(side->dotLeft()->pos(), QPointF(side->kindObject() == 2 ? -7 : -8, 12.5));
    QCOMPARE(side->dotRight()->pos(), QPointF(68, 12.5));
}

// The outer attachments get gaps of 7 and 9, the outer left one is made tall, and wide corner
// texts stretch some text rectangles. This way gap, centring and text width all differ from link
// to link.
void TstSideLayout::chainsOfTwo()
{
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    host->setMinHeight(50);
    const QList<Z_Object*> lefts = hangChain(f, host, {QStringLiteral("impact"), QStringLiteral("comment_left")});
    const QList<Z_Object*> rights = hangChain(f, host, {QStringLiteral("param"), QStringLiteral("comment_right")});
    lefts.at(1)->setGap(7);
    rights.at(1)->setGap(9);
    lefts.at(1)->text_tr()->baseText()->setPlainText(QStringLiteral("a text reaching right"));
    rights.at(0)->text_tr()->baseText()->setPlainText(QStringLiteral("a text reaching right"));
    lefts.at(1)->setMinHeight(70);

    ReportRecorder recorder;
    host->layoutAttachments();
    QCOMPARE(recorder.count(), 0);

    // Each attachment is checked against the one it hangs from, with the host as the first:
    // parentage, gap between text rectangles, vertical centring and where the link ends.
    for (const QList<Z_Object*>& chain : {lefts, rights}) {
        Z_Object* inner = host;
        for (Z_Object* side : chain) {
            QCOMPARE(side->parentItem(), inner);
            const QRectF innerTexts = inner->rectWithTexts();
            const QRectF texts = side->mapRectToItem(inner, side->rectWithTexts());
            const double apart = side->kindObject() == 2 ? innerTexts.left() - texts.right()
                                                         : texts.left() - innerTexts.right();
            QCOMPARE(apart, side->gap());
            // Centred on the box of the icon it hangs from, not on its texts.
            const QRectF box = side->mapRectToItem(inner, side->boundingRect());
            const QRectF innerBox = inner->boundingRect();
            QCOMPARE(box.center().y(), innerBox.center().y());
            const QLineF link = side->lineItem()->line();
            const QPointF end = side->lineItem()->mapToItem(inner, link.p2());
            QCOMPARE(end.x(), side->kindObject() == 2 ? inner->outlineLeftX() : inner->outlineRightX());
            inner = side;
        }
    }

    // The host's extent reaches over both attachments of each side.
    const QRectF all = host->rectWithAttachments();
    QCOMPARE(all.left(), host->mapRectFromItem(lefts.at(1), lefts.at(1)->rectWithTexts()).left());
    QCOMPARE(all.right(), host->mapRectFromItem(rights.at(1), rights.at(1)->rectWithTexts()).right());
    // Extents are distances from the host's origin, so the left extent is the negated left edge.
    QCOMPARE(host->leftExtent(), -all.left());
    QCOMPARE(host->rightExtent(), all.right());

    // Writing XML, generating sets and asking for neighbours on the laid-out chains must all run
    // without raising a report.
    QString xml;
    host->hideDots();
    for (Z_Object* side : lefts + rights) {
        side->writeXml(xml, 1, true);
        side->generateLins();
        side->nextObject();
        side->prevObject();
    }
    QCOMPARE(recorder.count(), 0);
}

// On the left, nextObject leads inward to the host and prevObject leads outward. On the right it
// is the other way round. At the far end of a chain the outward call gives null.
void TstSideLayout::neighbours()
{
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    const QList<Z_Object*> lefts = hangChain(f, host, {QStringLiteral("impact"), QStringLiteral("comment_left"),
                                                       QStringLiteral("comment_left")});
    const QList<Z_Object*> rights = hangChain(f, host, {QStringLiteral("param"), QStringLiteral("comment_right"),
                                                        QStringLiteral("comment_right")});

    // Without side lines the chains end in nothing.
    QCOMPARE(lefts.at(0)->nextObject(), host);
    QCOMPARE(lefts.at(0)->prevObject(), lefts.at(1));
    QCOMPARE(lefts.at(1)->nextObject(), lefts.at(0));
    QCOMPARE(lefts.at(2)->prevObject(), nullptr);
    QCOMPARE(rights.at(0)->prevObject(), host);
    QCOMPARE(rights.at(0)->nextObject(), rights.at(1));
    QCOMPARE(rights.at(1)->prevObject(), rights.at(0));
    QCOMPARE(rights.at(2)->nextObject(), nullptr);

    // Side lines are built by hand, each with a single first icon, and set as the host's left and
    // right lines.
    auto* leftLine = new Z_VLine(host);
    auto* loopIcon = new Z_Action(leftLine);
    leftLine->setFirstObjV(loopIcon);
    host->leftline = leftLine;
    auto* rightLine = new Z_VLine(host);
    auto* branchIcon = new Z_Action(rightLine);
    rightLine->setFirstObjV(branchIcon);
    host->rightline = rightLine;

    // The outermost attachment of a chain leads to the side line's first
    // icon, but only within two steps of the host.
    lefts.at(1)->setLeftObjL(nullptr);
    rights.at(1)->setRightObjR(nullptr);
    QCOMPARE(lefts.at(1)->prevObject(), loopIcon);
    QCOMPARE(rights.at(1)->nextObject(), branchIcon);
    lefts.at(0)->setLeftObjL(nullptr);
    rights.at(0)->setRightObjR(nullptr);
    QCOMPARE(lefts.at(0)->prevObject(), loopIcon);
    QCOMPARE(rights.at(0)->nextObject(), branchIcon);
    // The third attachments still have no outward link, and they stand beyond two steps from the
    // host, so they lead to nothing.
    QCOMPARE(lefts.at(2)->prevObject(), nullptr);
    QCOMPARE(rights.at(2)->nextObject(), nullptr);

    // A question's right side may be the collector it jumps to: no line.
    host->rightline = f.make<Z_RCollector>();
    QCOMPARE(rights.at(0)->nextObject(), nullptr);
}

void TstSideLayout::sideTextsSwitch()
{
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    // The check runs on one left comment and one right param, both hung on the same host.
    for (const QString& item : {QStringLiteral("comment_left"), QStringLiteral("param")}) {
        Z_Object* side = hangSide(f, host, item);
        // One corner text is set so that hiding on release can be told apart for empty and
        // non-empty corners.
        side->text_bl()->baseText()->setPlainText(QStringLiteral("kept"));

        // Selecting the attachment switches its corner texts on, and only them.
        f.rep.grabber()->attachZObject(side, true);
        QVERIFY(onlyCornersUsed(side));
        for (Z_Textbox* corner : {side->text_tl(), side->text_tr(), side->text_br(), side->text_bl()})
            QVERIFY(corner->isEnabled() && corner->baseText()->isVisible());

        // After release, empty corners are disabled and hidden, while the corner holding text
        // keeps that text visible.
        f.rep.grabber()->detachZObject(true);
        QVERIFY(onlyCornersUsed(side));
        for (Z_Textbox* corner : {side->text_tl(), side->text_tr(), side->text_br()})
            QVERIFY(!corner->isEnabled() && !corner->baseText()->isVisible());
        QVERIFY(side->text_bl()->baseText()->isVisible());

        // defaultTexts fills the corners with TL, TR, BR and BL and shows them, and the other text
        // blocks stay off.
        side->defaultTexts();
        const QStringList expected = {QStringLiteral("TL"), QStringLiteral("TR"), QStringLiteral("BR"),
                                      QStringLiteral("BL")};
        const QList<Z_Textbox*> corners = {side->text_tl(), side->text_tr(), side->text_br(), side->text_bl()};
        for (int i = 0; i < corners.size(); ++i) {
            QCOMPARE(corners.at(i)->baseText()->toPlainText(), expected.at(i));
            QVERIFY(corners.at(i)->baseText()->isVisible());
        }
        QVERIFY(onlyCornersUsed(side));
    }
}

TARVIX_TEST(TstSideLayout)
#include "tst_sidelayout.moc"
