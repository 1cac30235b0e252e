/*
 * Checks GXChart::searchRouteLink, which reads the source icon and the route kind from the
 * window's TRouteLink and marks dots as candidate targets, each with a role. LoopForkChart builds
 * one fixed chart of Begin, action, fork, simple loop and End, and names its icons so a candidate
 * list compares as plain strings. Other tests bend a line for the length of one search, and check
 * the report record the search leaves when it finds nothing. The last test checks that
 * routeLinkOff hides dots according to searchOn.
 */
#include "elements/z_question.h"
#include "model/report.h"
#include "model/troutelink.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QTest>
#include <QUndoStack>

namespace {

// Begin, an action, a fork whose right line ends at its collector, a simple
// loop, End.
struct LoopForkChart {
    // Each block goes in directly below Begin, so the chart ends up in the reverse of insertion
    // order: action, fork, loop.
    explicit LoopForkChart(MainWindow* mw)
        : fixture(mw)
    {
        mw->cmd_insertBlockDown(mw->createBlockSimpleLoop(fixture.line()), fixture.begin()->dotDown());
        mw->cmd_insertBlockDown(mw->createBlockFork(fixture.line()), fixture.begin()->dotDown());
        mw->cmd_insertBlockDown(mw->createBlockAction(fixture.line()), fixture.begin()->dotDown());
        fixture.chart->doRefresh(false);
        // Walking down from Begin gives the action, the fork's question, its collector, the loop
        // head and the loop question.
        action = fixture.begin()->belowObjV();
        question = action->belowObjV();
        collector = question->belowObjV();
        upCollector = collector->belowObjV();
        loopQuestion = upCollector->belowObjV();
        // The fork's right line holds the side branch: primary is its first icon and terminator
        // the icon below it.
        auto* right = qobject_cast<Z_VLine*>(question->rightline.data());
        primary = right->firstObjV();
        terminator = primary->belowObjV();
    }

    // The icon's name for the lists below.
    QString nameOf(Z_Object* icon) const
    {
        // This is a linear lookup, and an icon outside the list reads "?", so an unexpected
        // candidate still shows in the compared list.
        const QList<QPair<Z_Object*, QString>> names = {
            {fixture.begin(), "begin"}, {action, "action"}, {question, "question"},
            {collector, "collector"}, {upCollector, "loop"}, {loopQuestion, "loopQuestion"},
            {primary, "primary"}, {terminator, "terminator"}, {fixture.end(), "end"}};
        for (const auto& name : names) {
            if (name.first == icon)
                return name.second;
        }
        return QStringLiteral("?");
    }

    // The name is matched through nameOf, and an unknown name gives nullptr, which would then be
    // used as the route source.
    Z_ObjectVertical* byName(const QString& name) const
    {
        for (Z_ObjectVertical* icon : {fixture.begin(), action, question, collector, upCollector,
                                       loopQuestion, primary, terminator, fixture.end()}) {
            if (nameOf(icon) == name)
                return icon;
        }
        return nullptr;
    }

    // The shown candidates in marking order, as "icon.side=role".
    QStringList candidates(const TRouteLink& route) const
    {
        // Dots are read in routeDots order, and cleared or hidden dots are skipped. The side comes
        // from comparing the dot with its master's down and right dots, and the role is appended,
        // which gives strings such as "question.down=8".
        QStringList out;
        for (const QPointer<ZDot>& dot : route.routeDots) {
            if (!dot || !dot->isVisible())
                continue;
            auto* master = dot->master();
            const QString side = dot == master->dotDown() ? "down" : dot == master->dotRight() ? "right" : "other";
            out << QStringLiteral("%1.%2=%3").arg(nameOf(master), side).arg(dot->role());
        }
        return out;
    }

    ChartFixture fixture;
    Z_ObjectVertical* action = nullptr;
    Z_ObjectVertical* question = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_ObjectVertical* upCollector = nullptr;
    Z_ObjectVertical* loopQuestion = nullptr;
    Z_ObjectVertical* primary = nullptr;
    Z_ObjectVertical* terminator = nullptr;
};

void startRoute(TRouteLink& route, GXChart* chart, Z_ObjectVertical* source, int kind)
{
    route.reset();
    route.routeSource = source;
    route.routeKind = kind;
    // All dots are hidden first, so that only dots the search makes visible count as candidates.
    chart->hideDots();
}

} // namespace

class TstRouteLinkSearch : public QObject
{
    Q_OBJECT
private slots:
    void candidates_data();
    void candidates();
    void upCollectorWithoutLoop();
    void jumpIntoLoopHead();
    void routeLinkOffHidesOnce();
};

void TstRouteLinkSearch::candidates_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");

    // Each row gives the source icon's name, the route kind and the expected candidates in marking
    // order.
    QTest::newRow("question right") << "question" << 5
                                    << QStringList{"question.down=8", "collector.down=9", "loopQuestion.down=9"};
    QTest::newRow("collector right")
        << "collector" << 5 << QStringList{"loopQuestion.down=8", "action.down=7", "begin.down=7"};
    QTest::newRow("loop head right")
        << "loop" << 5 << QStringList{"action.down=7", "begin.down=7", "loopQuestion.down=8"};
    QTest::newRow("side line end right")
        << "terminator" << 5
        << QStringList{"collector.down=8", "loopQuestion.down=8", "primary.down=8", "action.down=8", "begin.down=8"};
    QTest::newRow("side line end up") << "terminator" << 6 << QStringList{"question.down=8"};
    // The branch's own last icon is dropped at the end.
    QTest::newRow("collector up") << "collector" << 6 << QStringList{"loopQuestion.down=8"};
}

void TstRouteLinkSearch::candidates()
{
    QFETCH(QString, source);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);

    EditWindow window;
    MainWindow* mw = window.get();
    LoopForkChart chart(mw);
    ReportRecorder recorder;
    startRoute(mw->routeLink, chart.fixture.chart, chart.byName(source), kind);
    chart.fixture.chart->searchRouteLink();

    QCOMPARE(chart.candidates(mw->routeLink), expected);
    // A search that marks candidates sets targetSet and leaves no report record.
    QVERIFY(mw->routeLink.targetSet);
    QVERIFY(recorder.records.isEmpty());
    QVERIFY_CHART(chart.fixture.chart, mw->undoStack);
}

void TstRouteLinkSearch::upCollectorWithoutLoop()
{
    EditWindow window;
    MainWindow* mw = window.get();
    LoopForkChart chart(mw);
    ReportRecorder recorder;
    // A loop head whose right line leads nowhere offers nothing.
    QPointer<ZPrimaObject> right = chart.upCollector->rightline;
    auto* line = qobject_cast<Z_VLine*>(right.data());
    Z_ObjectVertical* into = line->belowObjV();
    // The loop head's right line is cut off from the icon below it only for this search, and
    // restored straight after so the chart is whole again.
    line->setBelowObjV(nullptr);
    startRoute(mw->routeLink, chart.fixture.chart, chart.upCollector, 5);
    chart.fixture.chart->searchRouteLink();
    line->setBelowObjV(into);

    // The search marks nothing, leaves targetSet unset and leaves exactly one Information record.
    QVERIFY(mw->routeLink.routeDots.isEmpty());
    QVERIFY(!mw->routeLink.targetSet);
    QCOMPARE(recorder.records.size(), 1);
    QCOMPARE(recorder.records.at(0).title, QStringLiteral("GXChart::searchRouteLink"));
    QCOMPARE(recorder.records.at(0).text, QStringLiteral("NOTHING do"));
    QCOMPARE(recorder.records.at(0).kind, ReportKind::Information);
}

void TstRouteLinkSearch::jumpIntoLoopHead()
{
    EditWindow window;
    MainWindow* mw = window.get();
    LoopForkChart chart(mw);
    ReportRecorder recorder;
    // A side line that ends straight at a loop head: the walk down stops
    // there with its box, the walk up still runs.
    Z_VLine* line = chart.terminator->vLine();
    Z_ObjectVertical* into = line->belowObjV();
    // The side line's end is pointed at the loop head for this search only.
    line->setBelowObjV(chart.upCollector);
    startRoute(mw->routeLink, chart.fixture.chart, chart.terminator, 5);
    chart.fixture.chart->searchRouteLink();
    line->setBelowObjV(into);

    // Only the upward candidates remain. The collector and the loop question from the plain
    // side-line row are gone, and the walk down leaves one Critical record.
    QCOMPARE(chart.candidates(mw->routeLink), (QStringList{"primary.down=8", "action.down=8", "begin.down=8"}));
    QCOMPARE(recorder.records.size(), 1);
    QCOMPARE(recorder.records.at(0).title, QStringLiteral("searchRL_DescentRight"));
    QCOMPARE(recorder.records.at(0).text, QStringLiteral("NOTHING !!!"));
    QCOMPARE(recorder.records.at(0).kind, ReportKind::Critical);
}

void TstRouteLinkSearch::routeLinkOffHidesOnce()
{
    EditWindow window;
    MainWindow* mw = window.get();
    LoopForkChart chart(mw);
    ZDot* dot = chart.action->dotDown();
    dot->setDotVisible(true);
    // While searchOn is true, routeLinkOff leaves a shown dot visible.
    mw->routeLink.searchOn = true;
    chart.fixture.chart->routeLinkOff();
    QVERIFY(dot->isVisible());

    mw->routeLink.searchOn = false;
    // With searchOn false, the call hides the dot and sets searchOn to true again.
    chart.fixture.chart->routeLinkOff();
    QVERIFY(!dot->isVisible());
    QVERIFY(mw->routeLink.searchOn);
}

TARVIX_TEST(TstRouteLinkSearch)
#include "tst_routelinksearch.moc"
