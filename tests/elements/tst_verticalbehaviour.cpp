/*
 * Qt Test cases that check how a vertical icon (Z_Action) behaves. They cover placement on its
 * line, handle dots, side offset, margins, centring and width changes, its title and trace text,
 * the insertion sets it offers, its link line, its arrow-key neighbours and cloning. Each
 * data-driven case pairs a _data table with a test slot that QFETCHes one row at a time. Icons
 * that need a chart come from ChartFixture; the rest are bare stack objects. ReportRecorder
 * captures report messages only while it exists, so it is created just before the call under test.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/elementfixtures.h"

#include "elements/z_action.h"
#include "elements/z_joins.h"
#include "elements/z_pause.h"
#include "elements/z_sideicons.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QTest>

using IdSet = QSet<int>;
// Registers the set type with the meta-type system so QTest::addColumn<IdSet> and QFETCH can keep
// it in the data table; without it those uses do not compile.
Q_DECLARE_METATYPE(IdSet)

class TstVerticalBehaviour : public QObject
{
    Q_OBJECT
private slots:
    void placeOnLine_data();
    void placeOnLine();
    void placeDots_data();
    void placeDots();
    void offsetSide_data();
    void offsetSide();
    void keepMargins_data();
    void keepMargins();
    void snapToCentre_data();
    void snapToCentre();
    void changeWidth_data();
    void changeWidth();
    void title_data();
    void title();
    void traceText_data();
    void traceText();
    void traceTextPaintsTheIcon();
    void traceNextIsTheIconBelow();
    void insertionSets_data();
    void insertionSets();
    void insertionSetsNeedAChartOfKindOne_data();
    void insertionSetsNeedAChartOfKindOne();
    void linkLine();
    void neighboursForArrowKeys();
    void cloneCopiesTwoLevelsOfAttachments();
};

// The column is added to the natural y to form the manual y, and a negative value means a manual y
// of 0. A manual y larger (lower on screen) than the natural one wins. A manual y of 0 or one
// equal to the natural y leaves the natural one in place.
void TstVerticalBehaviour::placeOnLine_data()
{
    QTest::addColumn<double>("manualAboveNatural");
    QTest::addColumn<bool>("manualWins");
    QTest::newRow("manual lower than natural") << 30.0 << true;
    QTest::newRow("manual 0") << -1.0 << false;
    QTest::newRow("equal") << 0.0 << false;
}

// Links two actions so that laying out the upper one gives the lower one a natural position below
// it. The lower icon then gets a manual position and a bound shifted right, and is laid out again.
void TstVerticalBehaviour::placeOnLine()
{
    QFETCH(double, manualAboveNatural);
    QFETCH(bool, manualWins);
    ChartFixture f;
    auto* above = f.make<Z_Action>();
    auto* icon = f.make<Z_Action>();
    above->setBelowObjV(icon);
    icon->setAboveObjV(above);
    // Laying out the upper icon is what sets the lower icon's natural position, which the next
    // check needs to be above zero.
    above->layoutAttachments();

    const double natural = icon->naturalPos().y();
    QVERIFY(natural > 0);
    // For example, with a natural y of 40 the first row gives a manual y of 70, the second 0 and
    // the third 40.
    const double manual = manualAboveNatural < 0 ? 0.0 : natural + manualAboveNatural;
    // The manual x of 25 has no effect: the expected position keeps x at 0 in every row.
    icon->manual = QPointF(25, manual);
    icon->setBound(QRectF(10, 0, 100, 25));
    icon->layoutAttachments();

    // The natural point is kept as computed even when the manual y is the one used for the
    // position.
    QCOMPARE(icon->natural, QPointF(0, natural));
    QCOMPARE(icon->pos(), QPointF(0, manualWins ? manual : natural));
    // A rectangle that starts right of the line is centred on it again.
    QCOMPARE(icon->boundingRect().x(), -50.0);
}

// For a 100 by 25 bound centred on the line, the side dots sit at half height (12.5). Unselected,
// they are 8 past each edge (±58) and the down dot is 12 below the bottom (37). Selected, they are
// 14 past each edge (±64) and the down dot is 13 below (38). The up dot is at -12 in both rows.
void TstVerticalBehaviour::placeDots_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPointF>("down");
    QTest::addColumn<QPointF>("left");
    QTest::addColumn<QPointF>("right");
    QTest::newRow("not selected") << false << QPointF(0, 37) << QPointF(-58, 12.5) << QPointF(58, 12.5);
    QTest::newRow("selected") << true << QPointF(0, 38) << QPointF(-64, 12.5) << QPointF(64, 12.5);
}

void TstVerticalBehaviour::placeDots()
{
    QFETCH(bool, selected);
    QFETCH(QPointF, down);
    QFETCH(QPointF, left);
    QFETCH(QPointF, right);
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    auto* other = f.make<Z_Action>();
    // The grabber takes the icon under test only in the selected row; otherwise it takes the
    // second icon, so a selection exists in both rows.
    f.rep.grabber()->attachZObject(selected ? icon : other, false);
    icon->setBound(QRectF(-50, 0, 100, 25));
    icon->placeDots();
    QCOMPARE(icon->dotUp()->pos(), QPointF(0, -12));
    QCOMPARE(icon->dotDown()->pos(), down);
    QCOMPARE(icon->dotLeft()->pos(), left);
    QCOMPARE(icon->dotRight()->pos(), right);
}

// The centre is the bound's x plus 50. Centres 0 and 10 give side 0, centre 40 gives 2 and centre
// -40 gives 1. With the left control disallowed, a centre of only 5 already gives 2.
void TstVerticalBehaviour::offsetSide_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<bool>("leftAllowed");
    QTest::addColumn<int>("side");
    QTest::newRow("centred") << QRectF(-50, 0, 100, 25) << true << 0;
    QTest::newRow("further right") << QRectF(-10, 0, 100, 25) << true << 2;
    QTest::newRow("further left") << QRectF(-90, 0, 100, 25) << true << 1;
    QTest::newRow("just centred") << QRectF(-40, 0, 100, 25) << true << 0;
    QTest::newRow("centred, no left handle") << QRectF(-45, 0, 100, 25) << false << 2;
}

void TstVerticalBehaviour::offsetSide()
{
    QFETCH(QRectF, bound);
    QFETCH(bool, leftAllowed);
    QFETCH(int, side);
    Z_Action icon;
    // Only the first allowed-control flag changes between rows; the other four stay true.
    icon.setAllowedControls(leftAllowed, true, true, true, true);
    icon.setBound(bound);
    QCOMPARE(icon.offsetSide(), side);
}

// The line must stay at least 20 inside each edge, and the width never changes. -10..90 moves to
// -20..80 and -90..10 moves to -80..20. A 30-wide icon at -50..-20 cannot keep both margins and
// ends at -10..20, with its right edge at 20.
void TstVerticalBehaviour::keepMargins_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<QRectF>("kept");
    QTest::newRow("left edge too near") << QRectF(-10, 0, 100, 25) << QRectF(-20, 0, 100, 25);
    QTest::newRow("right edge too near") << QRectF(-90, 0, 100, 25) << QRectF(-80, 0, 100, 25);
    QTest::newRow("narrow icon ends at 20") << QRectF(-50, 0, 30, 25) << QRectF(-10, 0, 30, 25);
    QTest::newRow("inside both margins") << QRectF(-50, 0, 100, 25) << QRectF(-50, 0, 100, 25);
}

void TstVerticalBehaviour::keepMargins()
{
    QFETCH(QRectF, bound);
    QFETCH(QRectF, kept);
    Z_Action icon;
    icon.setBound(bound);
    icon.keepMargins();
    QCOMPARE(icon.boundingRect(), kept);
}

// The centre (x plus 50) snaps back to the line when it is at most 10 off on either side. At -39
// the centre is 11 off and the bound stays as it is.
void TstVerticalBehaviour::snapToCentre_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<QRectF>("snapped");
    QTest::newRow("5 off") << QRectF(-45, 0, 100, 25) << QRectF(-50, 0, 100, 25);
    QTest::newRow("10 off") << QRectF(-40, 0, 100, 25) << QRectF(-50, 0, 100, 25);
    QTest::newRow("10 off to the left") << QRectF(-60, 0, 100, 25) << QRectF(-50, 0, 100, 25);
    QTest::newRow("11 off stays") << QRectF(-39, 0, 100, 25) << QRectF(-39, 0, 100, 25);
    QTest::newRow("centred stays") << QRectF(-50, 0, 100, 25) << QRectF(-50, 0, 100, 25);
}

void TstVerticalBehaviour::snapToCentre()
{
    QFETCH(QRectF, bound);
    QFETCH(QRectF, snapped);
    Z_Action icon;
    icon.setBound(bound);
    icon.snapToCentre();
    QCOMPARE(icon.boundingRect(), snapped);
}

// A centred bound -60..60 grows on both sides for the right handle: d 10 gives -70..70. d -15
// would leave 90, so nothing changes. For the left handle, d 5 shrinks it by 5 a side. On an
// off-centre bound, one edge moves instead: -90..30 with d -10 gives -100..30, and -10..110 with d
// 10 gives -10..120.
void TstVerticalBehaviour::changeWidth_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<double>("d");
    QTest::addColumn<int>("side");
    QTest::addColumn<QRectF>("changed");
    QTest::newRow("centred, right handle") << QRectF(-60, 0, 120, 25) << 10.0 << 1 << QRectF(-70, 0, 140, 25);
    QTest::newRow("below the minimum") << QRectF(-60, 0, 120, 25) << -15.0 << 1 << QRectF(-60, 0, 120, 25);
    QTest::newRow("centred, left handle") << QRectF(-60, 0, 120, 25) << 5.0 << -1 << QRectF(-55, 0, 110, 25);
    QTest::newRow("reaching left") << QRectF(-90, 0, 120, 25) << -10.0 << -1 << QRectF(-100, 0, 130, 25);
    QTest::newRow("reaching right") << QRectF(-10, 0, 120, 25) << 10.0 << -1 << QRectF(-10, 0, 130, 25);
}

void TstVerticalBehaviour::changeWidth()
{
    QFETCH(QRectF, bound);
    QFETCH(double, d);
    QFETCH(int, side);
    QFETCH(QRectF, changed);
    Z_Action icon;
    icon.setBound(bound);
    icon.changeWidth(d, side);
    QCOMPARE(icon.boundingRect(), changed);
}

// The number comes from the tcl base text and is trimmed. A numeric value is shown as [n], while
// an empty value or one equal to the short id shows the id as <abcd>. Two spaces and the kind name
// follow in every row.
void TstVerticalBehaviour::title_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("title");
    QTest::newRow("no number") << QString() << QStringLiteral("<abcd>  Action");
    QTest::newRow("number is the short id") << QStringLiteral("abcd") << QStringLiteral("<abcd>  Action");
    QTest::newRow("short id between blanks") << QStringLiteral(" abcd\n") << QStringLiteral("<abcd>  Action");
    QTest::newRow("numbered") << QStringLiteral("12") << QStringLiteral("[12]  Action");
    QTest::newRow("number between blanks") << QStringLiteral("  7 ") << QStringLiteral("[7]  Action");
}

void TstVerticalBehaviour::title()
{
    QFETCH(QString, number);
    QFETCH(QString, title);
    Z_Action icon;
    // The leading characters of this object name supply the abcd short id expected by the
    // angle-bracket rows.
    icon.setObjectName(QStringLiteral("obj{abcd0000-0000-0000-0000-000000000000}"));
    icon.text_tcl()->baseText()->setPlainText(number);
    QCOMPARE(icon.title(), title);
}

// The trace starts with the title line. It continues with the up text and a ten-dash rule, both
// only if the up text is not blank, then the base text, then a line holding a single dot. Texts
// are trimmed at both ends, and whitespace-only text counts as empty.
void TstVerticalBehaviour::traceText_data()
{
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("trace");
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("[3]  Action\n.\n");
    QTest::newRow("base only") << QString() << QStringLiteral("x := 1") << QStringLiteral("[3]  Action\nx := 1\n.\n");
    QTest::newRow("up and base") << QStringLiteral("Step") << QStringLiteral("x := 1")
                                 << QStringLiteral("[3]  Action\nStep\n----------\nx := 1\n.\n");
    QTest::newRow("up only") << QStringLiteral("Step") << QString()
                             << QStringLiteral("[3]  Action\nStep\n----------\n.\n");
    QTest::newRow("blanks count as empty") << QStringLiteral("  \n ") << QStringLiteral("   ")
                                           << QStringLiteral("[3]  Action\n.\n");
    QTest::newRow("trimmed") << QStringLiteral("\n Step ") << QStringLiteral(" a\nb \n")
                             << QStringLiteral("[3]  Action\nStep\n----------\na\nb\n.\n");
}

void TstVerticalBehaviour::traceText()
{
    QFETCH(QString, up);
    QFETCH(QString, base);
    QFETCH(QString, trace);
    Z_Action icon;
    // A tcl base text of 3 gives the [3] title that starts every expected trace.
    icon.text_tcl()->baseText()->setPlainText(QStringLiteral("3"));
    icon.text_icon()->upText()->setPlainText(up);
    icon.text_icon()->baseText()->setPlainText(base);
    QCOMPARE(icon.traceText(), trace);
}

// Producing the trace also fills the icon's brush with the chart's trace colour, while the stored
// colour text keeps the colour set before.
void TstVerticalBehaviour::traceTextPaintsTheIcon()
{
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    icon->setBrushColor(QStringLiteral("10 20 30 255"));
    f.chart->traceColor = QColor(1, 2, 3);
    icon->traceText();
    QCOMPARE(icon->brush.color(), QColor(1, 2, 3));
    QCOMPARE(icon->brushColorText, QStringLiteral("10 20 30 255"));
}

// Only the first icon's below link is set, so the result depends on that link alone; the bottom
// icon has none and yields null.
void TstVerticalBehaviour::traceNextIsTheIconBelow()
{
    Z_Action first;
    Z_Action second;
    first.setBelowObjV(&second);
    QCOMPARE(first.traceNext(), &second);
    QCOMPARE(second.traceNext(), nullptr);
}

// A kind of -1 matches no case in the test, so that side gets no attachment. With no attachments,
// the icon offers {5, 21, 23} on the left and {16, 23} on the right. Comments remove 23 from the
// icon's own sets. An impact, parameters or a synchro empty the icon's set on their side and offer
// 23 themselves.
void TstVerticalBehaviour::insertionSets_data()
{
    QTest::addColumn<int>("leftKind");
    QTest::addColumn<int>("rightKind");
    QTest::addColumn<IdSet>("left");
    QTest::addColumn<IdSet>("right");
    QTest::addColumn<IdSet>("attachmentLeft");
    QTest::addColumn<IdSet>("attachmentRight");
    // An empty set, for sides that offer no insertion at all.
    const IdSet none;
    QTest::newRow("no attachments") << -1 << -1 << IdSet{5, 21, 23} << IdSet{16, 23} << none << none;
    // A comment never offers anything further out.
    QTest::newRow("comments") << int(Defs::idCommentLeft) << int(Defs::idCommentRight) << IdSet{5, 21}
                              << IdSet{16} << none << none;
    QTest::newRow("impact and parameters") << int(Defs::idImpact) << int(Defs::idParam) << none << none
                                           << IdSet{23} << IdSet{23};
    // A wait is an end point: nothing goes further out from it.
    QTest::newRow("synchro and wait") << int(Defs::idSynchro) << int(Defs::idWait) << none << none
                                      << IdSet{23} << none;
}

// Whatever is attached, the down set is always the full vertical block list of 27 ids, without the
// concurrent process and parameters ids. The side sets depend on the row.
void TstVerticalBehaviour::insertionSets()
{
    QFETCH(int, leftKind);
    QFETCH(int, rightKind);
    QFETCH(IdSet, left);
    QFETCH(IdSet, right);
    QFETCH(IdSet, attachmentLeft);
    QFETCH(IdSet, attachmentRight);
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    Z_ObjectLeft* leftAttachment = nullptr;
    Z_ObjectRight* rightAttachment = nullptr;
    switch (leftKind) {
    case Defs::idCommentLeft: leftAttachment = f.attach<Z_CommentLeft>(icon); break;
    case Defs::idImpact: leftAttachment = f.attach<Z_Impact>(icon); break;
    case Defs::idSynchro: leftAttachment = f.attach<Z_Synchro>(icon); break;
    default: break;
    }
    switch (rightKind) {
    case Defs::idCommentRight: rightAttachment = f.attach<Z_CommentRight>(icon); break;
    case Defs::idParam: rightAttachment = f.attach<Z_Param>(icon); break;
    case Defs::idWait: rightAttachment = f.attach<Z_Wait>(icon); break;
    default: break;
    }
    // In rows without an attachment, null is passed, clearing that side.
    icon->setLeftObjL(leftAttachment);
    icon->setRightObjR(rightAttachment);

    // One call on the host also fills the sets of its attachments, checked after the host's own
    // sets.
    icon->generateLins();
    QCOMPARE(icon->linsDown(), Defs::verticalBlockIds);
    QCOMPARE(icon->linsDown().size(), 27);
    QVERIFY(!icon->linsDown().contains(Defs::ibConcurrentProcess));
    QVERIFY(!icon->linsDown().contains(Defs::ibParametrs));
    QCOMPARE(icon->linsLeft(), left);
    QCOMPARE(icon->linsRight(), right);
    // The host regenerates the sets of its attachments too.
    if (leftAttachment)
        QCOMPARE(leftAttachment->linsLeft(), attachmentLeft);
    if (rightAttachment)
        QCOMPARE(rightAttachment->linsRight(), attachmentRight);
}

// Each kind other than 1 reports one message with the text for that kind.
void TstVerticalBehaviour::insertionSetsNeedAChartOfKindOne_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("kind 2") << 2 << QStringLiteral("UNKNOW kind <kcSDL>");
    QTest::newRow("kind 0") << 0 << QStringLiteral("UNKNOW kind of chart");
}

// A preset down set of {5} survives the call and the left set stays empty: for these kinds, the
// call reports instead of generating sets.
void TstVerticalBehaviour::insertionSetsNeedAChartOfKindOne()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    icon->setLinsDown({5});
    f.chart->setKind(kind);
    // The recorder must exist before the call so that it catches exactly one message.
    ReportRecorder recorder;
    icon->generateLins();
    QCOMPARE(recorder.count(), 1);
    QVERIFY(recorder.contains(QStringLiteral("Z_ObjectVertical::generateLins"), text));
    QCOMPARE(icon->linsDown(), IdSet{5});
    QCOMPARE(icon->linsLeft(), IdSet());
}

// The link line is hidden while the icon has no right line. A side line at x 150 and y 15 gives a
// line starting at the bound's right edge (50, 15) and running 100 to reach it. Clearing the right
// line hides it again.
void TstVerticalBehaviour::linkLine()
{
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    icon->setPos(0, 40);
    icon->setBound(QRectF(-50, 0, 100, 30));
    icon->placeLinkLine();
    QVERIFY(!icon->lineItem()->isVisible());

    auto* side = new Z_VLine(icon);
    side->setPos(0, 15);
    side->setX(150);
    icon->rightline = side;
    icon->placeLinkLine();
    QVERIFY(icon->lineItem()->isVisible());
    QCOMPARE(icon->lineItem()->pos(), QPointF(50, 15));
    QCOMPARE(icon->lineItem()->line(), QLineF(0, 0, 100, 0));

    icon->rightline = nullptr;
    icon->placeLinkLine();
    QVERIFY(!icon->lineItem()->isVisible());
}

// The next object is the right attachment if there is one, else the first icon on the right line.
// The previous object is the left attachment, else the first icon on the left line. Both are null
// when nothing is there.
void TstVerticalBehaviour::neighboursForArrowKeys()
{
    ChartFixture f;
    auto* icon = f.make<Z_Action>();
    QCOMPARE(icon->nextObject(), nullptr);
    QCOMPARE(icon->prevObject(), nullptr);

    auto* rightLine = new Z_VLine(icon);
    auto* head = new Z_VPrimary(rightLine);
    rightLine->setFirstObjV(head);
    auto* leftLine = new Z_VLine(icon);
    auto* loopHead = new Z_VPrimary(leftLine);
    leftLine->setFirstObjV(loopHead);
    icon->rightline = rightLine;
    icon->leftline = leftLine;
    QCOMPARE(icon->nextObject(), head);
    QCOMPARE(icon->prevObject(), loopHead);

    auto* param = f.attach<Z_Param>(icon);
    auto* comment = f.attach<Z_CommentLeft>(icon);
    icon->setRightObjR(param);
    icon->setLeftObjL(comment);
    QCOMPARE(icon->nextObject(), param);
    QCOMPARE(icon->prevObject(), comment);

    // A question's jump to the right is no line: there is no icon to go to.
    icon->setRightObjR(nullptr);
    // The right attachment was cleared just above, so only the right line decides the next object
    // here.
    auto* jump = f.make<Z_RCollector>();
    icon->rightline = jump;
    QCOMPARE(icon->nextObject(), nullptr);
}

// The source carries a bound, minimum height and text, a chain of three left attachments (comment,
// impact, comment) each hanging from the one before, and a right parameter.
void TstVerticalBehaviour::cloneCopiesTwoLevelsOfAttachments()
{
    ChartFixture f;
    auto* source = f.make<Z_Action>();
    source->setBound(QRectF(-70, 0, 140, 40));
    source->setMinHeight(33);
    source->text_icon()->baseText()->setPlainText(QStringLiteral("do it"));

    Z_Object* host = source;
    QList<Z_ObjectLeft*> lefts;
    // The middle attachment is an impact and the others are comments. The host moves on each pass,
    // so each attachment becomes the left neighbour of the one before.
    for (int i = 0; i < 3; ++i) {
        Z_ObjectLeft* left = i == 1 ? static_cast<Z_ObjectLeft*>(f.attach<Z_Impact>(host))
                                    : static_cast<Z_ObjectLeft*>(f.attach<Z_CommentLeft>(host));
        left->text_icon()->baseText()->setPlainText(QStringLiteral("left %1").arg(i));
        host->setLeftObjL(left);
        left->setRightObj(host);
        lefts.append(left);
        host = left;
    }
    auto* param = f.attach<Z_Param>(source);
    param->text_icon()->baseText()->setPlainText(QStringLiteral("p"));
    source->setRightObjR(param);
    param->setLeftObj(source);

    ReportRecorder recorder;
    Z_Action target;
    // The clone must produce no report messages; the recorder was created just before it.
    source->cloneTo(&target, true);
    QCOMPARE(recorder.count(), 0);

    // The clone is placed on the source's line as both graphics and QObject parent, which is why
    // both parents are cleared at the end.
    QCOMPARE(target.parentItem(), f.line());
    QCOMPARE(target.parent(), f.line());
    QCOMPARE(target.boundingRect(), QRectF(-70, 0, 140, 40));
    QCOMPARE(target.minHeight(), 33.0);
    QCOMPARE(target.text_icon()->baseText()->toPlainText(), QStringLiteral("do it"));

    auto* first = qobject_cast<Z_ObjectLeft*>(target.leftObjL());
    QVERIFY(first);
    // The copies are new objects. Their back links, graphics parents and master chart point into
    // the clone, not the source.
    QVERIFY(first != lefts.at(0));
    QCOMPARE(first->id(), int(Defs::idCommentLeft));
    QCOMPARE(first->rightObj(), &target);
    QCOMPARE(first->parentItem(), &target);
    QCOMPARE(first->masterChart(), f.chart);
    QCOMPARE(first->text_icon()->baseText()->toPlainText(), QStringLiteral("left 0"));
    auto* second = qobject_cast<Z_ObjectLeft*>(first->leftObjL());
    QVERIFY(second);
    QCOMPARE(second->id(), int(Defs::idImpact));
    QCOMPARE(second->rightObj(), first);
    QCOMPARE(second->parentItem(), first);
    QCOMPARE(second->text_icon()->baseText()->toPlainText(), QStringLiteral("left 1"));
    // The third left attachment is not copied: only two levels below the host are cloned.
    QCOMPARE(second->leftObjL(), nullptr);

    auto* right = qobject_cast<Z_ObjectRight*>(target.rightObjR());
    QVERIFY(right);
    QCOMPARE(right->id(), int(Defs::idParam));
    QCOMPARE(right->leftObj(), &target);
    QCOMPARE(right->text_icon()->baseText()->toPlainText(), QStringLiteral("p"));
    // The parameter had no right attachment, so its copy has none either.
    QCOMPARE(right->rightObjR(), nullptr);

    // The target lives on the stack: take it off the line before it goes.
    target.setParentItem(nullptr);
    target.setParent(nullptr);
}

// The class declares Q_OBJECT inside this source file, so the generated moc file is included right
// after this line.
TARVIX_TEST(TstVerticalBehaviour)
#include "tst_verticalbehaviour.moc"
