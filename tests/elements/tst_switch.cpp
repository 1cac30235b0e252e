/*
 * Checks the layout and dot offers of a switch: the header's text placement, the case icons'
 * height, the emitter's bar and which insertion dots each part shows. Standalone icons are laid
 * out by calling geometry() directly, while the chart-based tests use SwitchChart, which builds
 * the switch from the palette builder, splices it below Begin and refreshes. addColumn extends
 * that chart one column to the right, wiring neighbour links both ways before refreshing. Chart
 * tests that hold a ReportRecorder expect it to count no reports.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "elements/z_switch.h"
#include "model/report.h"
#include "model/zdot.h"

#include <QGraphicsLineItem>
#include <QTest>

using IdSet = QSet<int>;

namespace {

// A switch of the palette below Begin, laid out; more columns can be added
// on its right.
struct SwitchChart : LayoutChart {
    // The chain is read off the built block: the header is the block's first object, the emitter
    // is the object below the header, and the main case is the object below the emitter. The
    // closing refresh gives the positions the tests read.
    SwitchChart()
    {
        const TBlock block = BlockBuilders::createBlockSwitch(line());
        header = qobject_cast<Z_Choice*>(static_cast<Z_ObjectVertical*>(block.first));
        // Inserts header through the block's last object between Begin and whatever was below it,
        // on the chart's line.
        ChainOps::spliceIn(begin(), header, static_cast<Z_ObjectVertical*>(block.last), begin()->belowObjV(),
                           line());
        emitter = qobject_cast<Z_ChoiceEmitter*>(header->belowObjV());
        mainCase = emitter->belowObjV();
        chart->doRefresh(true);
    }

    // A column right of the rightmost, closed by a collector below the case
    // of the column to its left.
    Z_Variant* addColumn(const QString& text)
    {
        // Taken before the new line is created, so it is the previous rightmost column.
        Z_VLine* left = emitter->columns().last();
        Z_VLine* column = newLine(emitter);
        auto* head = make<Z_VPrimary>(column);
        column->setFirstObjV(head);
        auto* variant = insertBelow<Z_Variant>(head);
        variant->text_icon()->baseText()->setPlainText(text);
        insertBelow<Z_VTerminator>(variant);
        // The collector is inserted below the second object of the left column, so the new column
        // closes there.
        auto* collector = insertBelow<Z_LCollector>(left->firstObjV()->belowObjV());
        // The collector, the column and its left neighbour are linked in both directions; the
        // refresh runs only once all links are set.
        column->setBelowObjV(collector);
        collector->rightline = column;
        left->setRightVLine(column);
        left->setDownRightVLine(column);
        column->setLeftVLine(left);
        column->setDownLeftVLine(left);
        chart->doRefresh(true);
        return variant;
    }

    // Set by the constructor; they point into the chart's own objects.
    Z_Choice* header = nullptr;
    Z_ChoiceEmitter* emitter = nullptr;
    Z_ObjectVertical* mainCase = nullptr;
};

bool shown(ZDot* dot)
{
    return dot->isVisible();
}

} // namespace

class TstSwitch : public QObject
{
    Q_OBJECT
private slots:
    void headerLayout_data();
    void headerLayout();
    void caseLayout_data();
    void caseLayout();
    void caseShiftKeptOnlyByLoneRoute();
    void headerNeverOffersItsDownDot_data();
    void headerNeverOffersItsDownDot();
    void emitterOffersOnlyItsRightDot();
    void barReachesTheRightmostColumn();
};

void TstSwitch::headerLayout_data()
{
    // Each row gives the function flag, whether a second text is shown, and the expected x and
    // width of the text block.
    QTest::addColumn<bool>("func");
    QTest::addColumn<bool>("secondText");
    QTest::addColumn<double>("textX");
    QTest::addColumn<double>("textWidth");
    // Bound (-60, 0, 120, 40); the inset is the one of the height the texts
    // give: 15.5 for one text 31 high, 20 for two.
    QTest::newRow("plain") << false << false << -48.375 << 96.75;
    // In every row the text x is minus half the text width, so the text is centred. For example,
    // -48.375 is half of 96.75.
    QTest::newRow("plain, two texts") << false << true << -45.0 << 90.0;
    // Both function rows give 68 wide at -34, 26 in from each side of the 120 bound, whether one
    // or two texts are shown.
    QTest::newRow("function: i + 6 off both sides") << true << false << -34.0 << 68.0;
    QTest::newRow("function, two texts") << true << true << -34.0 << 68.0;
}

void TstSwitch::headerLayout()
{
    QFETCH(bool, func);
    QFETCH(bool, secondText);
    QFETCH(double, textX);
    QFETCH(double, textWidth);
    Z_Choice header;
    header.func = func;
    header.setBound(QRectF(-60, 0, 120, 40));
    header.text_icon()->baseText()->setPlainText(QStringLiteral("x"));
    if (secondText) {
        // The second text counts only when it is both enabled and visible.
        header.text_icon2()->setEnabled(true);
        header.text_icon2()->setVisible(true);
        header.text_icon2()->baseText()->setPlainText(QStringLiteral("y"));
    }
    header.geometry();

    QCOMPARE(header.text_icon()->pos(), QPointF(textX, 0));
    QCOMPARE(header.text_icon()->boundingRect().width(), textWidth);
    const double t1 = header.text_icon()->boundingRect().height();
    // The first split line sits one below the first text.
    QCOMPARE(header.splitY1, t1 + 1);
    double height = t1;
    if (secondText) {
        const double t2 = header.text_icon2()->boundingRect().height();
        QCOMPARE(header.text_icon2()->pos(), QPointF(textX, t1 + 1));
        QCOMPARE(header.text_icon2()->boundingRect().width(), textWidth);
        QCOMPARE(header.splitY2, t1 + 1 + t2 + 1);
        height = t1 + 1 + t2;
    }
    // The bound keeps its x and width, but its height shrinks from the 40 that was set to the
    // height of the texts.
    QCOMPARE(header.boundingRect(), QRectF(-60, 0, 120, height));

    // Never below the minimum height.
    header.setMinHeight(300);
    header.geometry();
    QCOMPARE(header.boundingRect(), QRectF(-60, 0, 120, 300));
}

void TstSwitch::caseLayout_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("minHeight");
    QTest::newRow("case") << QStringLiteral("variant") << 0.0;
    QTest::newRow("case, tall minimum") << QStringLiteral("variant") << 120.0;
    QTest::newRow("lone route") << QStringLiteral("variant_one") << 0.0;
    QTest::newRow("lone route, tall minimum") << QStringLiteral("variant_one") << 120.0;
}

// The text spans the whole width; the point below it is 25 high, 1 apart.
void TstSwitch::caseLayout()
{
    QFETCH(QString, item);
    QFETCH(double, minHeight);
    std::unique_ptr<Z_ObjectVertical> icon;
    if (item == QLatin1String("variant"))
        icon = std::make_unique<Z_Variant>();
    else
        icon = std::make_unique<Z_VariantOne>();
    // The default bound before any setBound.
    QCOMPARE(icon->boundingRect(), QRectF(-50, 0, 100, 50));
    icon->setBound(QRectF(-70, 0, 140, 10));
    icon->setMinHeight(minHeight);
    icon->text_icon()->baseText()->setPlainText(QStringLiteral("one line"));
    icon->geometry();

    QCOMPARE(icon->text_icon()->pos(), QPointF(-70, 0));
    QCOMPARE(icon->text_icon()->boundingRect().width(), 140.0);
    const double text = icon->text_icon()->boundingRect().height();
    // The height is the text plus 26, taken from the 25-high point and its 1 gap; the minimum wins
    // when it is taller. For example, a text 31 high gives 57, so in the 120 rows the height is
    // 120.
    QCOMPARE(icon->boundingRect(), QRectF(-70, 0, 140, qMax(text + 26, minHeight)));
    // Cases draw no split lines, so both stay at zero.
    QCOMPARE(icon->splitY1, 0.0);
    QCOMPARE(icon->splitY2, 0.0);
}

// The switch levels its cases: a case forgets a stored shift at the next
// pass; a lone route keeps it.
void TstSwitch::caseShiftKeptOnlyByLoneRoute()
{
    SwitchChart c;
    // The lone route is inserted below Begin, above the switch, so it sits on the same line.
    auto* lone = c.insertBelow<Z_VariantOne>(c.begin());
    c.chart->doRefresh(true);
    const double caseTop = c.mainCase->pos().y();
    const double loneTop = lone->pos().y();
    // Measured relative to the emitter, so a move of the whole switch does not change the result.
    auto caseBelowEmitter = [&] { return c.mainCase->pos().y() - c.emitter->pos().y(); };
    const double caseGap = caseBelowEmitter();

    // Stores manual shifts on both icons before the same refresh.
    c.mainCase->manual = QPointF(0, caseTop + 400);
    lone->manual = QPointF(0, loneTop + 200);
    c.chart->doRefresh(true);

    // The case returns to its usual gap below the emitter, while the lone route keeps both its
    // position and its stored shift.
    QCOMPARE(caseBelowEmitter(), caseGap);
    QCOMPARE(lone->pos().y(), loneTop + 200);
    QCOMPARE(lone->manual, QPointF(0, loneTop + 200));
}

void TstSwitch::headerNeverOffersItsDownDot_data()
{
    QTest::addColumn<QString>("offer");
    // Each row names one of the six ways of offering dots.
    for (const char* offer : {"sets", "Insert mode", "block", "button", "left", "right"})
        QTest::newRow(offer) << QString::fromLatin1(offer);
}

void TstSwitch::headerNeverOffersItsDownDot()
{
    QFETCH(QString, offer);
    FakeShell shell;
    ReportRecorder recorder;
    SwitchChart c;
    // The down dot is first forced visible with role 2. Each path must then hide it and reset the
    // role to 0, not just leave it alone.
    c.header->dotDown()->setDotVisible(true);
    c.header->dotDown()->setRole(2);
    if (offer == QLatin1String("sets"))
        c.header->generateLins();
    else if (offer == QLatin1String("Insert mode"))
        c.header->showDots();
    else if (offer == QLatin1String("block"))
        c.header->showDotsForBlock();
    else if (offer == QLatin1String("button"))
        c.header->showDotsForButton();
    else if (offer == QLatin1String("left"))
        c.header->showDotsForLeft();
    else
        c.header->showDotsForRight();

    QVERIFY(!shown(c.header->dotDown()));
    QCOMPARE(c.header->dotDown()->role(), 0);
    // Its side dots are those of any icon on a line.
    QCOMPARE(c.header->linsLeft(), (IdSet{Defs::ibAction, Defs::ibPause, Defs::ibComment}));
    QCOMPARE(c.header->linsRight(), (IdSet{Defs::ibParametrs, Defs::ibComment}));
    // Only Insert mode and the button path show the side dots; the other four leave them hidden.
    const bool sidesShown = offer == QLatin1String("Insert mode") || offer == QLatin1String("button");
    QCOMPARE(shown(c.header->dotLeft()), sidesShown);
    QCOMPARE(shown(c.header->dotRight()), sidesShown);
    QCOMPARE(recorder.count(), 0);
}

// Down and left sets empty, the right one Holder alone: in every mode only
// the right dot, also for a pasted case.
void TstSwitch::emitterOffersOnlyItsRightDot()
{
    FakeShell shell;
    ReportRecorder recorder;
    SwitchChart c;
    // The sets are regenerated before they are read.
    c.emitter->generateLins();
    QCOMPARE(c.emitter->linsDown(), IdSet());
    QCOMPARE(c.emitter->linsLeft(), IdSet());
    QCOMPARE(c.emitter->linsRight(), IdSet{Defs::ibHolder});

    c.emitter->showDots();
    QVERIFY(!shown(c.emitter->dotDown()));
    QVERIFY(!shown(c.emitter->dotLeft()));
    QVERIFY(shown(c.emitter->dotRight()));
    // The right dot carries role 4 in Insert mode.
    QCOMPARE(c.emitter->dotRight()->role(), 4);
    // Dots are hidden between modes so that what one mode shows does not carry over into the next
    // check.
    c.emitter->hideDots();

    c.emitter->showDotsForButton();
    QVERIFY(!shown(c.emitter->dotDown()));
    QVERIFY(!shown(c.emitter->dotLeft()));
    QVERIFY(shown(c.emitter->dotRight()));
    c.emitter->hideDots();

    // For a block on the clipboard, neither the down dot nor the right dot is offered.
    c.emitter->showDotsForBlock();
    QVERIFY(!shown(c.emitter->dotDown()));
    QVERIFY(!shown(c.emitter->dotRight()));

    // A case on the clipboard: the emitter and the column heads offer their
    // right dots, nothing else does.
    c.addColumn(QStringLiteral("third"));
    c.chart->hideDots();
    c.chart->showAllDotsForVariant();
    QList<ZDot*> offered;
    // Collects every visible dot of every icon in the chart, so anything offered outside the
    // expected three fails the count.
    for (Z_ObjectVertical* icon : c.chart->listObjV) {
        for (ZDot* dot : {icon->dotUp(), icon->dotDown(), icon->dotLeft(), icon->dotRight()}) {
            if (shown(dot))
                offered << dot;
        }
    }
    const QList<Z_VLine*> columns = c.emitter->columns();
    // Three dots: the emitter's right dot plus the right dot of each of the two column heads.
    QCOMPARE(offered.size(), 3);
    QVERIFY(offered.contains(c.emitter->dotRight()));
    QVERIFY(offered.contains(columns.at(0)->firstObjV()->dotRight()));
    QVERIFY(offered.contains(columns.at(1)->firstObjV()->dotRight()));
    QCOMPARE(recorder.count(), 0);
}

// One bar at the emitter's mid-height from its centre to the centre of the
// rightmost column; none without a column. The emitter keeps no shift.
void TstSwitch::barReachesTheRightmostColumn()
{
    SwitchChart c;
    QGraphicsLineItem* bar = c.emitter->lineItem();
    auto barEnd = [&] { return bar->mapToScene(bar->line().p2()); };
    // The scene y of the emitter's mid-height, which every bar end must match.
    const double middle = c.emitter->mapToScene(QPointF(0, c.emitter->boundingRect().height() / 2)).y();

    // Checks one, two and three columns, adding a column on each pass after the first.
    for (int columns = 1; columns <= 3; ++columns) {
        if (columns > 1)
            c.addColumn(QStringLiteral("case %1").arg(columns));
        Z_VLine* rightmost = c.emitter->columns().last();
        QVERIFY(bar->isVisible());
        // The bar starts at the emitter's x 0, at the middle height mapped back into the emitter's
        // own coordinates.
        QCOMPARE(bar->mapToScene(bar->line().p1()), c.emitter->mapToScene(QPointF(0, middle - c.emitter->scenePos().y())));
        QCOMPARE(barEnd().x(), rightmost->scenePos().x());
        QCOMPARE(barEnd().y(), middle);
    }

    // A stored shift on the emitter is cleared by the refresh, and the midline does not move.
    c.emitter->manual = QPointF(0, 500);
    c.chart->doRefresh(true);
    QCOMPARE(c.emitter->manual, QPointF(0, 0));
    QCOMPARE(c.emitter->mapToScene(QPointF(0, c.emitter->boundingRect().height() / 2)).y(), middle);

    // With no right line, placeLinkLine hides the bar.
    c.emitter->rightline = nullptr;
    c.emitter->placeLinkLine();
    QVERIFY(!bar->isVisible());
}

// Registers the test class with the shared test registry.
TARVIX_TEST(TstSwitch)
#include "tst_switch.moc"
