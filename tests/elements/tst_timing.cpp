/*
 * Checks the timing icons and both kinds of deadline, using RenderProbe's render and colourAt to
 * compare pixels with white, black and the ground colour. makeTiming builds a loose icon by name,
 * and insertDeadline splices a strict deadline below Begin in a ChartFixture and returns its two
 * nodes and side line. hang attaches a side icon and links it to its host on the side its base
 * class dictates. setClipboardFormat puts a chosen MIME format on the clipboard, which steers the
 * paste dots that showDotsForBlock and showDotsForLeft offer. cleanup clears the clipboard after
 * each test so that a format does not leak into the next one.
 */
#include "tests/common/testregistry.h"

#include "tests/elements/elementfixtures.h"
#include "tests/elements/renderprobe.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "elements/z_action.h"
#include "elements/z_deadlines.h"
#include "elements/z_pause.h"
#include "elements/z_sideicons.h"
#include "model/report.h"
#include "model/tblock.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"

#include <QClipboard>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <memory>
#include <type_traits>

using IdSet = QSet<int>;
// Registers the metatype so that IdSet can serve as a QTest data column in
// strictDeadlineSets_data.
Q_DECLARE_METATYPE(IdSet)

using namespace RenderProbe;

namespace {

// Any name other than pause, timer or synchro yields a wait, including an unknown name.
std::unique_ptr<Z_Object> makeTiming(const QString& item)
{
    if (item == QLatin1String("pause"))
        return std::make_unique<Z_Pause>();
    if (item == QLatin1String("timer"))
        return std::make_unique<Z_Timer>();
    if (item == QLatin1String("synchro"))
        return std::make_unique<Z_Synchro>();
    return std::make_unique<Z_Wait>();
}

void setClipboardFormat(const QString& format)
{
    // Only the format is tested; the payload is fixed. QClipboard takes ownership of the data
    // object.
    auto* data = new QMimeData;
    data->setData(format, QByteArray("<gxstruct/>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

// A strict deadline from the palette's builder, put below Begin, in the
// variant asked for; the chart laid out.
struct Deadline {
    // Filled in by insertDeadline; side is null when the block's side line is not found.
    Z_LeftUpper* upper = nullptr;
    Z_LeftDowner* lower = nullptr;
    Z_VLine* side = nullptr;
};

Deadline insertDeadline(ChartFixture& f, bool onRight)
{
    // The block's first object is the upper node and its last object the lower node.
    const TBlock block = onRight ? BlockBuilders::createBlockStrictDeadlineRight(f.line())
                                 : BlockBuilders::createBlockStrictDeadline(f.line());
    Deadline d;
    d.upper = qobject_cast<Z_LeftUpper*>(static_cast<QObject*>(block.first));
    d.lower = qobject_cast<Z_LeftDowner*>(static_cast<QObject*>(block.last));
    Z_ObjectVertical* begin = f.line()->firstObjV();
    ChainOps::spliceIn(begin, d.upper, d.lower, begin->belowObjV(), f.line());
    // In the right variant the side line comes from rightline through qobject_cast, so it is null
    // if that is not a Z_VLine. In the left variant it is leftline directly.
    d.side = onRight ? qobject_cast<Z_VLine*>(d.upper->rightline.data()) : d.upper->leftline.data();
    f.chart->doRefresh();
    return d;
}

// A side icon hung on the host, first of its chain.
template <class T>
T* hang(ChartFixture& f, Z_ObjectVertical* host)
{
    // A left icon sits left of its host, so the host is its right neighbour, and the reverse for a
    // right icon; the links are set in both directions.
    auto* side = f.attach<T>(host);
    if constexpr (std::is_base_of_v<Z_ObjectLeft, T>) {
        side->setRightObj(host);
        host->setLeftObjL(side);
    } else {
        side->setLeftObj(host);
        host->setRightObjR(side);
    }
    return side;
}

QLineF sceneLine(const QGraphicsLineItem* link)
{
    // Both ends are mapped to scene coordinates so they can be compared with scenePos values.
    return QLineF(link->mapToScene(link->line().p1()), link->mapToScene(link->line().p2()));
}

} // namespace

// The timing icons (pause, timer, synchro, wait) and the two kinds of
// deadline: shapes, text layout, insertion sets and dots.
class TstTiming : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function.
    void cleanup();
    void trapezoid_data();
    void trapezoid();
    void stackedTexts_data();
    void stackedTexts();
    void narrowLayoutSettles_data();
    void narrowLayoutSettles();
    void waitOffersNothing();
    void pauseOnDeadlineLine();
    void strictDeadlineSets_data();
    void strictDeadlineSets();
    void strictDeadlineLayout_data();
    void strictDeadlineLayout();
    void simpleDeadlineGeometry_data();
    void simpleDeadlineGeometry();
    void simpleDeadlineIsWhite();
};

void TstTiming::cleanup()
{
    QGuiApplication::clipboard()->clear();
}

void TstTiming::trapezoid_data()
{
    // Each row gives the item, its bound height and the expected inset width.
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("narrowing");
    // From 40 high on the bottom is 20 in from each side, below that half
    // the height in.
    QTest::newRow("tall pause") << "pause" << 50.0 << 20.0;
    // 24 is below 40, so the inset is half of it, 12. Likewise synchro at 30 gives 15, and both 40
    // and 50 give 20.
    QTest::newRow("low pause") << "pause" << 24.0 << 12.0;
    QTest::newRow("timer") << "timer" << 50.0 << 20.0;
    QTest::newRow("synchro") << "synchro" << 30.0 << 15.0;
    QTest::newRow("wait") << "wait" << 40.0 << 20.0;
}

void TstTiming::trapezoid()
{
    QFETCH(QString, item);
    QFETCH(double, height);
    QFETCH(double, narrowing);
    auto icon = makeTiming(item);
    icon->setBound(QRectF(-50, 0, 100, height));
    // The inset's width is the narrowing of the bottom edge.
    QCOMPARE(icon->inset().width(), narrowing);
    const QImage image = render(icon.get());
    // Sampled 3 above the lower edge, inside the outline.
    const double bottom = height - 3;
    // The top corners are inside, the bottom corners cut away.
    QCOMPARE(colourAt(image, icon.get(), QPointF(-44, 3)), QColor(Qt::white));
    QCOMPARE(colourAt(image, icon.get(), QPointF(44, 3)), QColor(Qt::white));
    // 4 outside each bottom corner is ground. For the tall pause that is x -34 and x 34.
    QCOMPARE(colourAt(image, icon.get(), QPointF(-50 + narrowing - 4, bottom)), ground);
    QCOMPARE(colourAt(image, icon.get(), QPointF(50 - narrowing + 4, bottom)), ground);
    // The timer's inner lines run 8 inside the slanted sides; the pause is
    // plain there.
    const QPointF onInnerLine(-50 + 8 + narrowing / 2, height / 2);
    const QPointF beside(onInnerLine.x() + 4, height / 2);
    // 4 to the right of that point is white for every item.
    QCOMPARE(colourAt(image, icon.get(), beside), QColor(Qt::white));
    // Black is found only on the timer, on both the left line and its mirror.
    QCOMPARE(colourAt(image, icon.get(), onInnerLine) == QColor(Qt::black), item == QLatin1String("timer"));
    QCOMPARE(colourAt(image, icon.get(), QPointF(-onInnerLine.x(), height / 2)) == QColor(Qt::black),
             item == QLatin1String("timer"));
}

void TstTiming::stackedTexts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("extra");
    // A timer's text is 6 further in than a side icon's, clear of its lines.
    QTest::newRow("timer") << "timer" << -50.0 << 6.0;
    QTest::newRow("synchro") << "synchro" << 0.0 << 0.0;
    QTest::newRow("wait") << "wait" << 0.0 << 0.0;
}

void TstTiming::stackedTexts()
{
    QFETCH(QString, item);
    QFETCH(double, left);
    QFETCH(double, extra);
    auto icon = makeTiming(item);
    // The default-bound check is skipped for the timer.
    if (item != QLatin1String("timer"))
        QCOMPARE(icon->boundingRect(), QRectF(0, 0, 60, 25));
    icon->setBound(QRectF(left, 0, 100, 30));
    icon->text_icon()->baseText()->setPlainText(QStringLiteral("first"));
    icon->geometry();
    // The inset follows the height the texts give, not the one set before.
    double d = icon->inset().width();
    // The inset is half the laid-out height, capped at 20. For a text 31 high that is 15.5,
    // placing a timer's text at -50+15.5+6 = -28.5, 57 wide.
    QCOMPARE(d, std::min(icon->boundingRect().height() / 2, 20.0));
    QCOMPARE(icon->text_icon()->pos(), QPointF(left + d + extra, 0));
    QCOMPARE(icon->text_icon()->boundingRect().width(), 100 - 2 * d - 2 * extra);
    const double h1 = icon->text_icon()->boundingRect().height();
    // The 30 set before is replaced by the text height, or by the minimum height when that is
    // greater.
    QCOMPARE(icon->boundingRect(), QRectF(left, 0, 100, std::max(h1, icon->minHeight())));

    // A second block shown stacks below the first, one apart.
    icon->setBound(QRectF(left, 0, 100, 30));
    icon->text_icon2()->setEnabled(true);
    icon->text_icon2()->setVisible(true);
    icon->text_icon2()->baseText()->setPlainText(QStringLiteral("one\ntwo\nthree\nfour"));
    icon->geometry();
    d = icon->inset().width();
    // The stacked texts make the icon at least 40 high, so the inset is at its cap of 20.
    QCOMPARE(d, 20.0);
    QCOMPARE(icon->text_icon2()->pos(), QPointF(left + d + extra, h1 + 1));
    QCOMPARE(icon->text_icon2()->boundingRect().width(), 100 - 2 * d - 2 * extra);
    const double total = h1 + 1 + icon->text_icon2()->boundingRect().height();
    QVERIFY(total > icon->minHeight());
    QCOMPARE(icon->boundingRect().height(), total);
}

void TstTiming::narrowLayoutSettles_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("timer") << "timer";
    QTest::newRow("synchro") << "synchro";
    QTest::newRow("wait") << "wait";
}

// A narrow icon's inset follows its height and narrows its texts: the
// layout finds the height from the texts alone, so a second refresh with no
// edit between moves nothing.
void TstTiming::narrowLayoutSettles()
{
    QFETCH(QString, item);
    ReportRecorder recorder;
    ChartFixture f;
    Z_ObjectVertical* begin = f.line()->firstObjV();
    auto* host = f.make<Z_Action>();
    // The host action goes below Begin. The timer is then placed in the line below the host, while
    // synchro and wait hang on the host as side icons.
    ChainOps::spliceIn(begin, host, host, begin->belowObjV(), f.line());
    Z_Object* icon = nullptr;
    if (item == QLatin1String("timer")) {
        auto* timer = f.make<Z_Timer>();
        ChainOps::spliceIn(host, timer, timer, host->belowObjV(), f.line());
        icon = timer;
    } else if (item == QLatin1String("synchro")) {
        icon = hang<Z_Synchro>(f, host);
    } else {
        icon = hang<Z_Wait>(f, host);
    }
    // The texts grow longer so that, at width 60, they wrap into more lines.
    const QStringList texts = {QStringLiteral("go"), QStringLiteral("wait for the second signal"),
                               QStringLiteral("wait for the signal of the other process to come in")};
    for (const QString& text : texts) {
        icon->text_icon()->baseText()->setPlainText(text);
        const QRectF bound = icon->boundingRect();
        // Forces the width to 60, keeping the position and height.
        icon->setBound(QRectF(bound.x(), bound.y(), 60, bound.height()));
        f.chart->doRefresh();
        // Takes the icon's scene rectangle and its text's scene rectangle, which are compared
        // across the two refreshes.
        const auto shape = [icon] {
            return QList<QRectF>{icon->sceneBoundingRect(),
                                 icon->text_icon()->mapRectToScene(icon->text_icon()->boundingRect())};
        };
        const QList<QRectF> first = shape();
        QCOMPARE(first.first().width(), 60.0);
        f.chart->doRefresh();
        QCOMPARE(shape(), first);
        // The texts stay inside the trapezoid's bottom edge.
        const double d = icon->inset().width();
        // A tolerance of 0.001 absorbs floating-point error in the scene mapping.
        QVERIFY(first.last().left() >= first.first().left() + d - 0.001);
        QVERIFY(first.last().right() <= first.first().right() - d + 0.001);
    }
    QCOMPARE(recorder.count(), 0);
}

void TstTiming::waitOffersNothing()
{
    ChartFixture f;
    auto* host = f.make<Z_Action>();
    auto* wait = hang<Z_Wait>(f, host);
    // The sets are seeded with entries so that generateLins must actively clear them.
    wait->setLinsDown({1});
    wait->setLinsLeft({2});
    wait->setLinsRight({Defs::ibComment});
    wait->generateLins();
    QVERIFY(wait->linsDown().isEmpty());
    QVERIFY(wait->linsLeft().isEmpty());
    QVERIFY(wait->linsRight().isEmpty());

    // All four dots are forced visible first, so each check shows they are actively hidden.
    auto showAll = [&] {
        for (ZDot* dot : {wait->dotUp(), wait->dotDown(), wait->dotLeft(), wait->dotRight()})
            dot->setDotVisible(true);
    };
    auto noneShown = [&] {
        for (ZDot* dot : {wait->dotUp(), wait->dotDown(), wait->dotLeft(), wait->dotRight()})
            if (dot->isVisible())
                return false;
        return true;
    };
    // Neither a palette button (asked through the host) nor a left fragment.
    showAll();
    host->showDotsForButton();
    QVERIFY(noneShown());
    showAll();
    // A left comment fragment on the clipboard, which the wait must also refuse.
    setClipboardFormat(QStringLiteral("text/gx-lcomment"));
    wait->showDotsForLeft();
    QVERIFY(noneShown());
}

// The pause is the time limit on a strict deadline's side line: only a
// comment below it there, and only a pasted comment; elsewhere the full sets.
void TstTiming::pauseOnDeadlineLine()
{
    ReportRecorder recorder;
    ChartFixture f;
    const Deadline d = insertDeadline(f, false);
    QVERIFY(d.side);
    // The limit is the object below the first object of the side line.
    auto* limit = qobject_cast<Z_Pause*>(d.side->firstObjV()->belowObjV());
    QVERIFY(limit);
    auto* plain = f.make<Z_Pause>();

    limit->generateLins();
    QCOMPARE(limit->linsDown(), IdSet{Defs::ibComment});
    plain->generateLins();
    // A pause elsewhere offers the full vertical block set below it. Its side sets match the
    // limit's.
    QCOMPARE(plain->linsDown(), Defs::verticalBlockIds);
    QCOMPARE(limit->linsLeft(), plain->linsLeft());
    QCOMPARE(limit->linsRight(), plain->linsRight());

    // For each pasted format, whether the limit and a plain pause show their down dot. A comment
    // shows on both; a block shows only on the plain pause.
    const struct {
        const char* format;
        bool onDeadline;
        bool elsewhere;
    } pastes[] = {{"text/gx-vcomment", true, true}, {"text/gx-vblock", false, true}};
    for (const auto& paste : pastes) {
        setClipboardFormat(QString::fromLatin1(paste.format));
        limit->showDotsForBlock();
        plain->showDotsForBlock();
        QVERIFY2(limit->dotDown()->isVisible() == paste.onDeadline, paste.format);
        QVERIFY2(plain->dotDown()->isVisible() == paste.elsewhere, paste.format);
    }
    QCOMPARE(recorder.count(), 0);
}

void TstTiming::strictDeadlineSets_data()
{
    QTest::addColumn<bool>("onRight");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("withComment");
    // The expected left and right sets of the chosen node.
    QTest::addColumn<IdSet>("left");
    QTest::addColumn<IdSet>("right");
    const IdSet comment{Defs::ibComment};
    // A comment goes only on the side away from the side line, and only one.
    QTest::newRow("upper, line on the left") << false << true << false << IdSet() << comment;
    // With a comment already hung on the free side, that side offers nothing.
    QTest::newRow("upper, line on the left, commented") << false << true << true << IdSet() << IdSet();
    QTest::newRow("lower, line on the left") << false << false << false << IdSet() << comment;
    QTest::newRow("upper, line on the right") << true << true << false << comment << IdSet();
    QTest::newRow("lower, line on the right") << true << false << false << comment << IdSet();
    QTest::newRow("lower, line on the right, commented") << true << false << true << IdSet() << IdSet();
}

void TstTiming::strictDeadlineSets()
{
    QFETCH(bool, onRight);
    QFETCH(bool, upper);
    QFETCH(bool, withComment);
    QFETCH(IdSet, left);
    QFETCH(IdSet, right);
    ReportRecorder recorder;
    ChartFixture f;
    const Deadline d = insertDeadline(f, onRight);
    // The upper node is cast to share the lower node's type.
    Z_ObjectVertical* node = upper ? static_cast<Z_ObjectVertical*>(d.upper) : d.lower;
    if (withComment) {
        // The comment is hung on the side away from the side line: a left comment when the line is
        // on the right.
        if (onRight)
            hang<Z_CommentLeft>(f, node);
        else
            hang<Z_CommentRight>(f, node);
    }
    node->generateLins();
    // The down set is the full block set whatever the variant or comment.
    QCOMPARE(node->linsDown(), Defs::verticalBlockIds);
    QCOMPARE(node->linsLeft(), left);
    QCOMPARE(node->linsRight(), right);
    QCOMPARE(recorder.count(), 0);
}

void TstTiming::strictDeadlineLayout_data()
{
    QTest::addColumn<bool>("onRight");
    QTest::newRow("line on the left") << false;
    QTest::newRow("line on the right") << true;
}

// The side line stands on its side of both nodes, and each node's dashed
// link runs between its axis and the side line at the node's height.
void TstTiming::strictDeadlineLayout()
{
    QFETCH(bool, onRight);
    ReportRecorder recorder;
    ChartFixture f;
    const Deadline d = insertDeadline(f, onRight);
    QVERIFY(d.side);
    // The id tells the variants apart.
    QCOMPARE(d.upper->id(), onRight ? int(Defs::idRightUpper) : int(Defs::idLeftUpper));
    QCOMPARE(d.lower->id(), onRight ? int(Defs::idRightDowner) : int(Defs::idLeftDowner));
    const double sideX = d.side->scenePos().x();
    const double axisX = d.upper->scenePos().x();
    // The side line is right of the axis only in the right variant, and the lower node shares the
    // upper node's axis.
    QCOMPARE(sideX > axisX, onRight);
    QCOMPARE(d.lower->scenePos().x(), axisX);

    for (Z_ObjectVertical* node : {static_cast<Z_ObjectVertical*>(d.upper), static_cast<Z_ObjectVertical*>(d.lower)}) {
        QGraphicsLineItem* link = node->lineItem();
        QVERIFY(link->isVisible());
        QCOMPARE(link->pen().style(), Qt::CustomDashLine);
        // Each dashed link is horizontal and spans exactly from the axis to the side line.
        const QLineF l = sceneLine(link);
        QCOMPARE(std::min(l.x1(), l.x2()), std::min(sideX, axisX));
        QCOMPARE(std::max(l.x1(), l.x2()), std::max(sideX, axisX));
        QCOMPARE(l.y1(), l.y2());
    }
    // The upper link leaves the side line where it starts, the lower one at
    // the lower node's middle.
    if (!onRight)
        QCOMPARE(sceneLine(d.upper->lineItem()).y1(), d.side->scenePos().y());
    const QLineF lowerLink = sceneLine(d.lower->lineItem());
    // The lower link leaves at local y 5 of the lower node.
    QCOMPARE(lowerLink.y1(), d.lower->mapToScene(QPointF(0, 5)).y());

    // No route link starts or ends at a deadline node.
    f.chart->showAllDotsForRouteLink();
    // All four dots of both nodes stay hidden.
    for (Z_Object* node : {static_cast<Z_Object*>(d.upper), static_cast<Z_Object*>(d.lower)})
        for (ZDot* dot : {node->dotUp(), node->dotDown(), node->dotLeft(), node->dotRight()})
            QVERIFY(!dot->isVisible());
    QCOMPARE(recorder.count(), 0);
}

void TstTiming::simpleDeadlineGeometry_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("text");
    QTest::newRow("start, one line") << true << "a";
    QTest::newRow("start, many lines") << true << "1\n2\n3\n4\n5\n6";
    QTest::newRow("end, one line") << false << "a";
    QTest::newRow("end, many lines") << false << "1\n2\n3\n4\n5\n6";
}

void TstTiming::simpleDeadlineGeometry()
{
    QFETCH(bool, start);
    QFETCH(QString, text);
    std::unique_ptr<Z_ObjectVertical> icon;
    if (start)
        icon = std::make_unique<Z_IntervalUp>();
    else
        icon = std::make_unique<Z_IntervalDown>();
    // Both simple deadlines have an inset of 6 on each axis.
    QCOMPARE(icon->inset(), QSizeF(6, 6));
    icon->text_icon()->baseText()->setPlainText(text);
    icon->setBound(QRectF(-60, 0, 120, 10));
    icon->geometry();
    // The text spans the bound less 6 on each side: -60+6 = -54 and 120-12 = 108. The start icon
    // puts it 4 lower.
    QCOMPARE(icon->text_icon()->pos(), QPointF(-54, start ? 4 : 0));
    QCOMPARE(icon->text_icon()->boundingRect().width(), 108.0);
    const double t = icon->text_icon()->boundingRect().height();
    // The height is the text plus 5, or the minimum height when that is greater.
    QCOMPARE(icon->boundingRect(), QRectF(-60, 0, 120, std::max(t + 5, icon->minHeight())));
}

// Whatever colour the icon was given, it is filled white; the arched end is
// only outlined.
void TstTiming::simpleDeadlineIsWhite()
{
    for (const bool start : {true, false}) {
        std::unique_ptr<Z_ObjectVertical> icon;
        if (start)
            icon = std::make_unique<Z_IntervalUp>();
        else
            icon = std::make_unique<Z_IntervalDown>();
        // Given a red fill, which the render must ignore.
        icon->setBrushColor(QStringLiteral("255 0 0 255"));
        icon->setBound(QRectF(-60, 0, 120, 80));
        const QImage image = render(icon.get());
        // The arch is at the top (y 14) for the start icon and at the bottom (y 66) for the end
        // icon; the body is sampled in the other half.
        const double arch = start ? 14 : 66;
        const double body = start ? 60 : 20;
        QCOMPARE(colourAt(image, icon.get(), QPointF(0, body)), QColor(Qt::white));
        QCOMPARE(colourAt(image, icon.get(), QPointF(0, arch)), ground);
        // The corners beside the arch stay outside.
        QCOMPARE(colourAt(image, icon.get(), QPointF(-57, start ? 3 : 77)), ground);
        // Black marks the outline at the arched end's edge: the top for the start icon, the bottom
        // for the end icon.
        QCOMPARE(colourAt(image, icon.get(), QPointF(0, start ? 0 : 79)), QColor(Qt::black));
    }
}

// Registers the test class with the shared test registry.
TARVIX_TEST(TstTiming)
#include "tst_timing.moc"
