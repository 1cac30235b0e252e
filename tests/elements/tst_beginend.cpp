/*
 * Checks the begin and end icons of a chart: their fixed sizes and flags, which blocks each
 * accepts below and at its sides, and how that rule acts on charts of other kinds. It also checks
 * their place in layout and in the trace, copying the end's content into another icon, and the
 * hidden flag written to the item's XML. Tests that need a chart use ChartFixture, whose start
 * line holds a begin with an end below it, and reach both icons by their place on that line.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/elementfixtures.h"

#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_silhouette.h"
#include "elements/z_sideicons.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QTest>

using IdSet = QSet<int>;

class TstBeginEnd : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void insertionSets();
    void setsKeptOnChartsOfOtherKinds_data();
    void setsKeptOnChartsOfOtherKinds();
    void beginOffersNothingAboveASilhouette();
    void endShowsNoDownDot();
    void traceSkipsTheSilhouetteHeader();
    void beginKeepsNoManualShift();
    void endStandsBelowTheIconAbove();
    void copyIntoKeepsTheTargetsSize_data();
    void copyIntoKeepsTheTargetsSize();
    void hiddenFlagInTheItem();
};

// Both icons are 25 high and centred on x = 0, the begin spanning -50 to 50 and the end -40 to 40,
// each width equal to its minWidth. Only the begin shows its connector.
void TstBeginEnd::construction()
{
    Z_Begin begin;
    Z_End end;
    QCOMPARE(begin.id(), int(Defs::idBegin));
    QCOMPARE(end.id(), int(Defs::idEnd));
    QCOMPARE(begin.boundingRect(), QRectF(-50, 0, 100, 25));
    QCOMPARE(end.boundingRect(), QRectF(-40, 0, 80, 25));
    QCOMPARE(begin.minWidth, 100.0);
    QCOMPARE(end.minWidth, 80.0);
    QVERIFY(begin.hasInset());
    QVERIFY(end.hasInset());
    QVERIFY(begin.connector()->isVisible());
    QVERIFY(!end.connector()->isVisible());
    QVERIFY(!end.isHidden());
    QCOMPARE(end.pen.widthF(), 2.0);
    QCOMPARE(end.brush.color(), QColor(Qt::white));
}

// On a fresh chart the begin accepts every vertical block below and the end none, while both get
// the same side sets.
void TstBeginEnd::insertionSets()
{
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    begin->generateLins();
    end->generateLins();
    QCOMPARE(begin->linsDown(), Defs::verticalBlockIds);
    QCOMPARE(end->linsDown(), IdSet());
    for (Z_ObjectVertical* icon : {begin, end}) {
        QCOMPARE(icon->linsLeft(), (IdSet{5, 21, 23}));
        QCOMPARE(icon->linsRight(), (IdSet{16, 23}));
    }
}

// The third row puts a silhouette below the begin, which on the default chart empties the down
// set.
void TstBeginEnd::setsKeptOnChartsOfOtherKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("silhouette");
    QTest::newRow("kind 2") << 2 << false;
    QTest::newRow("kind 0") << 0 << false;
    QTest::newRow("kind 2, above a silhouette") << 2 << true;
}

// Off a chart of kind 1 the rule is only reported; no set changes.
void TstBeginEnd::setsKeptOnChartsOfOtherKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, silhouette);
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    if (silhouette)
        begin->setBelowObjV(f.make<Z_SilhouetteUp>());
    f.chart->setKind(kind);
    // Presetting all three sets lets the test see that generateLins leaves each as it was.
    const IdSet before{5, 7};
    for (Z_ObjectVertical* icon : {begin, end}) {
        icon->setLinsDown(before);
        icon->setLinsLeft(before);
        icon->setLinsRight(before);
        // A new recorder for each icon, so each call must raise exactly one report with the
        // vertical icon's title.
        ReportRecorder recorder;
        icon->generateLins();
        QCOMPARE(recorder.titles(), QStringList{"Z_ObjectVertical::generateLins"});
        QCOMPARE(icon->linsDown(), before);
        QCOMPARE(icon->linsLeft(), before);
        QCOMPARE(icon->linsRight(), before);
    }
}

// A silhouette directly below the begin empties its down set, while its left set stays as on a
// plain chart.
void TstBeginEnd::beginOffersNothingAboveASilhouette()
{
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    auto* head = f.make<Z_SilhouetteUp>();
    begin->setBelowObjV(head);
    begin->generateLins();
    QCOMPARE(begin->linsDown(), IdSet());
    QCOMPARE(begin->linsLeft(), (IdSet{5, 21, 23}));
}

// Even with its down dot switched on beforehand, showing the dots for a button leaves the end's
// down dot hidden.
void TstBeginEnd::endShowsNoDownDot()
{
    ChartFixture f;
    Z_ObjectVertical* end = f.line()->lastObjV();
    end->dotDown()->setDotVisible(true);
    end->dotLeft()->setDotVisible(true);
    end->showDotsForButton();
    QVERIFY(!end->dotDown()->isVisible());
}

// From the begin the trace skips a silhouette head and goes to the name-branch header below it;
// the end, last on the line, traces to nothing.
void TstBeginEnd::traceSkipsTheSilhouetteHeader()
{
    ChartFixture f;
    auto* begin = qobject_cast<Z_Begin*>(f.line()->firstObjV());
    Z_ObjectVertical* end = begin->belowObjV();
    QCOMPARE(begin->traceNext(), end);
    QCOMPARE(end->traceNext(), nullptr);

    auto* head = f.make<Z_SilhouetteUp>();
    auto* header = f.make<Z_NameBranch>();
    begin->setBelowObjV(head);
    head->setBelowObjV(header);
    QCOMPARE(begin->traceNext(), header);
    // A title is the short id in angle brackets, two spaces, then the icon's name.
    QCOMPARE(begin->title(), QStringLiteral("<%1>  Begin").arg(begin->shortId()));
    QCOMPARE(end->title(), QStringLiteral("<%1>  End").arg(end->shortId()));
}

// Laying out drops a manual shift from the begin, so it stays at the line's origin.
void TstBeginEnd::beginKeepsNoManualShift()
{
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    begin->manual = QPointF(0, 30);
    begin->layoutAttachments();
    QCOMPARE(begin->manual, QPointF(0, 0));
    QCOMPARE(begin->natural, QPointF(0, 0));
    QCOMPARE(begin->pos(), QPointF(0, 0));
}

// The end's top, attachments included, sits one unit below the begin's bottom. With the begin at y
// 0 and its rect from 0 to 25, and the end's rect starting at 0, the end stands at y 26.
void TstBeginEnd::endStandsBelowTheIconAbove()
{
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    begin->layoutAttachments();
    end->layoutAttachments();
    const QRectF above = begin->rectWithAttachments();
    const QRectF own = end->rectWithAttachments();
    QCOMPARE(end->pos().y() + own.y(), begin->pos().y() + above.y() + above.height() + 1.0);
    QCOMPARE(end->boundingRect().width(), 80.0);
}

void TstBeginEnd::copyIntoKeepsTheTargetsSize_data()
{
    QTest::addColumn<bool>("forAddress");
    QTest::newRow("address") << true;
    QTest::newRow("other icon") << false;
}

// Copying the end into an address or an action moves content only. The target keeps its own bound,
// minimum height and brush colour, and gets both texts and a new copy of the left comment.
void TstBeginEnd::copyIntoKeepsTheTargetsSize()
{
    QFETCH(bool, forAddress);
    ChartFixture f;
    auto* end = qobject_cast<Z_End*>(f.line()->lastObjV());
    end->text_icon()->baseText()->setPlainText(QStringLiteral("The end"));
    end->text_tr()->baseText()->setPlainText(QStringLiteral("note"));
    auto* comment = f.attach<Z_CommentLeft>(end);
    comment->text_icon()->baseText()->setPlainText(QStringLiteral("why"));
    end->setLeftObjL(comment);
    comment->setRightObj(end);

    // Cast to the shared base so both branches of the conditional have one type.
    Z_ObjectVertical* target = forAddress ? static_cast<Z_ObjectVertical*>(f.make<Z_Address>())
                                          : static_cast<Z_ObjectVertical*>(f.make<Z_Action>());
    target->setMinHeight(17);
    target->setBrushColor(QStringLiteral("1 2 3 255"));
    const QRectF bound = target->boundingRect();
    const QRectF endBound = end->boundingRect();
    if (forAddress)
        end->copyIntoAddress(target);
    else
        end->copyInto(target);

    QCOMPARE(target->boundingRect(), bound);
    QCOMPARE(target->minHeight(), 17.0);
    QCOMPARE(target->brushColorText, QStringLiteral("1 2 3 255"));
    QCOMPARE(target->text_icon()->baseText()->toPlainText(), QStringLiteral("The end"));
    QCOMPARE(target->text_tr()->baseText()->toPlainText(), QStringLiteral("note"));
    auto* copied = qobject_cast<Z_CommentLeft*>(target->leftObjL());
    QVERIFY(copied);
    QVERIFY(copied != comment);
    QCOMPARE(copied->text_icon()->baseText()->toPlainText(), QStringLiteral("why"));
    // The End itself keeps everything.
    QCOMPARE(end->leftObjL(), comment);
    QCOMPARE(end->boundingRect(), endBound);
}

// Only the end owns the hidden tag; setHidden changes that flag and the XML written for it, not
// whether the item is visible.
void TstBeginEnd::hiddenFlagInTheItem()
{
    Z_End end;
    QVERIFY(end.isOwnTag(QStringLiteral("hidden")));
    QVERIFY(end.isOwnTag(QStringLiteral("un")));
    Z_Begin begin;
    QVERIFY(!begin.isOwnTag(QStringLiteral("hidden")));

    QString shown;
    end.writeXml(shown, 1, true);
    QVERIFY(shown.endsWith(QStringLiteral("        <hidden v=\"no\"/>\n    </item>\n")));
    end.setHidden(true);
    QVERIFY(end.isHidden());
    QVERIFY(end.isVisible());
    QString hidden;
    end.writeXml(hidden, 1, true);
    QVERIFY(hidden.endsWith(QStringLiteral("        <hidden v=\"yes\"/>\n    </item>\n")));
}

TARVIX_TEST(TstBeginEnd)
#include "tst_beginend.moc"
