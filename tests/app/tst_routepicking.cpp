#include "tests/app/tst_silhouettefixture.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"

#include "editing/chainops.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"

#include <QSignalSpy>

namespace {

// A shown window with one chart: Begin, an action, a fork (question and its
// collector, an empty branch on the right), a second action, End.
struct PickFixture : SilhouetteFixture {
    // Without the actions: Begin, the fork, End.
    void forkChart(bool actions = true)
    {
        newChart();
        Z_VLine* line = chart->startVLine();
        if (actions)
            window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        window->cmd_insertBlockDown(window->createBlockFork(line), begin()->dotDown());
        if (actions)
            window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        stack->clear();
        const int shift = actions ? 1 : 0;
        first = actions ? at(1) : nullptr;
        question = at(1 + shift);
        collector = at(2 + shift);
        second = actions ? at(4) : nullptr;
    }

    // Begin, a loop whose question has a line on its right that ends in a
    // go-to-beginning collector, two actions below the loop, End.
    void returnChart()
    {
        newChart();
        Z_VLine* line = chart->startVLine();
        window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        window->cmd_insertBlockDown(window->createBlockSimpleLoop(line), begin()->dotDown());
        question = at(2);
        // The line made right of the loop question, put into the chart the
        // way an insertion's command opens the loop with it.
        ZDot* opened = window->createVLineRightOfQuestion(question->dotRight());
        Z_VLine* loopLine = qobject_cast<Z_ObjectVertical*>(opened->master())->vLine();
        downCollector = qobject_cast<Z_DownCollector*>(loopLine->lastObjV());
        ChainOps::reopenLoopLine(qobject_cast<Z_Question*>(question), loopLine, downCollector);
        chart->doRefresh();
        stack->clear();
        first = at(3);
        second = at(4);
    }

    int mode() const { return rep->mode(); }

    // The candidates of the route in marking order, as "icon.side=role".
    QStringList candidates() const
    {
        QStringList out;
        for (const QPointer<ZDot>& dot : window->routeLink.routeDots) {
            if (!dot || !dot->isVisible())
                continue;
            Z_Object* icon = dot->master();
            const QString side = dot == icon->dotDown() ? "down" : dot == icon->dotRight() ? "right"
                                 : dot == icon->dotUp() ? "up" : "left";
            out << QStringLiteral("%1.%2=%3").arg(nameOf(icon), side).arg(dot->role());
        }
        return out;
    }

    QString nameOf(Z_Object* icon) const
    {
        if (icon == begin())
            return "begin";
        if (icon == first)
            return "first";
        if (icon == second)
            return "second";
        if (icon == question)
            return "question";
        if (icon == collector)
            return "collector";
        return Defs::tagName(icon->id());
    }

    ZDot* roleDot(int role) const
    {
        for (const QPointer<ZDot>& dot : window->routeLink.routeDots) {
            if (dot && dot->isVisible() && dot->role() == role)
                return dot;
        }
        return nullptr;
    }

    Z_ObjectVertical* first = nullptr;
    Z_ObjectVertical* second = nullptr;
    Z_ObjectVertical* question = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_DownCollector* downCollector = nullptr;
};

} // namespace

class TstRoutePicking : public QObject
{
    Q_OBJECT
private slots:
    void routeLinkByPresses();
    void sourceWithoutCandidates();
    void messagePress_data();
    void messagePress();
    void endToggledFromTopNode();
    void supportChosen();
    void supportPressElsewhere();
};

// Hover, a press on the collector's right dot, a press on the source again,
// a press on a candidate below the second action: one route-link step.
void TstRoutePicking::routeLinkByPresses()
{
    PickFixture f;
    QVERIFY(f.active);
    f.forkChart();
    ReportRecorder recorder;

    f.hover(f.first);
    QCOMPARE(f.mode(), int(Defs::rmRouteBreak));
    ZDot* source = f.collector->dotRight();
    QVERIFY(source->isVisible());

    f.clickDot(source);
    QCOMPARE(f.mode(), int(Defs::rmRouteLink));
    QCOMPARE(f.status(), QStringLiteral(" Specify dot route link "));
    QCOMPARE(source->role(), 1);
    QVERIFY(source->isVisible());
    QVERIFY(f.window->routeLink.sourceSet);
    QVERIFY(f.window->routeLink.searchOn);
    QCOMPARE(f.window->routeLink.routeKind, 5);
    QCOMPARE(f.window->routeLink.routeSource.data(), f.collector);
    QCOMPARE(f.candidates(), (QStringList{"second.down=8", "first.down=7", "begin.down=7"}));

    // The source itself: nothing happens.
    QSignalSpy chosen(f.window.get(), &MainWindow::routeLinkChosen);
    f.clickDot(source);
    QCOMPARE(f.mode(), int(Defs::rmRouteLink));
    QCOMPARE(chosen.count(), 0);

    const QString before = chartLinks(f.chart);
    ZDot* target = f.second->dotDown();
    f.clickDot(target);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("cmd_linkRouteFromLColRightToVertNormal"));
    QCOMPARE(f.window->routeLink.routeTarget.data(), f.second);
    QCOMPARE(f.window->routeLink.targetRole, 8);
    QVERIFY(f.window->routeLink.targetSet);
    QCOMPARE(f.mode(), int(Defs::rmNotSelected));
    QVERIFY(f.shownDots().isEmpty());
    // One step: the collector now stands below the second action.
    QCOMPARE(f.undoTexts(), QStringList{"Route link from right to normal"});
    QCOMPARE(f.collector->aboveObjV(), f.second);
    QCOMPARE(f.question->belowObjV(), f.second);
    QCOMPARE(recorder.count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
    const QString linked = chartLinks(f.chart);
    f.stack->undo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE_LINKS(chartLinks(f.chart), before);
    f.stack->redo();
    QVERIFY_CHART(f.chart, f.stack);
    QCOMPARE_LINKS(chartLinks(f.chart), linked);
    QCOMPARE(recorder.count(), 0);
}

// A route that can reach no dot: the source keeps role 15 and mode 19 stays;
// the other sources are offered again, so another one can be pressed.
void TstRoutePicking::sourceWithoutCandidates()
{
    PickFixture f;
    QVERIFY(f.active);
    f.forkChart(false);
    ReportRecorder recorder;
    f.hover(f.question);
    const QList<ZDot*> offered = f.shownDots();
    QVERIFY(offered.size() > 1);
    // With End right below it, the collector has nowhere to move to.
    ZDot* source = f.collector->dotUp();
    QVERIFY(offered.contains(source));
    f.clickDot(source);
    QCOMPARE(f.candidates(), QStringList());
    QCOMPARE(source->role(), 15);
    QVERIFY(source->isVisible());
    QCOMPARE(f.shownDots(), offered);
    QCOMPARE(f.mode(), int(Defs::rmRouteBreak));
    QCOMPARE(f.window->routeLink.routeSource.data(), f.collector);
    QCOMPARE(f.window->routeLink.routeKind, 6);
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(recorder.count(), 0);
}

void TstRoutePicking::messagePress_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("text");

    QTest::newRow("below an action") << "first" << int(ZDot::SideBelow) << "UNKNOW locAtMaster";
    QTest::newRow("left of a collector") << "collector" << int(ZDot::SideLeft) << "UNKNOW locAtMaster";
    QTest::newRow("right of an action") << "first" << int(ZDot::SideRight) << "UNKNOW master id";
    QTest::newRow("above a question") << "question" << int(ZDot::SideAbove) << "UNKNOW master id for UP";
}

// A press on a dot no route leaves from: the message, an empty record, and
// mode 19 still.
void TstRoutePicking::messagePress()
{
    QFETCH(QString, icon);
    QFETCH(int, side);
    QFETCH(QString, text);

    PickFixture f;
    QVERIFY(f.active);
    f.forkChart();
    f.hover(f.first);
    Z_ObjectVertical* owner = icon == "first" ? f.first : icon == "question" ? f.question : f.collector;
    ZDot* dot = side == ZDot::SideBelow ? owner->dotDown() : side == ZDot::SideLeft ? owner->dotLeft()
              : side == ZDot::SideRight ? owner->dotRight() : owner->dotUp();
    QCOMPARE(dot->locAtMaster(), side);
    dot->setDotVisible(true);
    TRouteLink& route = f.window->routeLink;
    route.routeSource = f.collector;
    route.routeTarget = f.second;
    route.routeKind = 5;
    route.targetRole = 8;
    route.sourceSet = route.targetSet = true;
    route.routeDots << f.second->dotDown();
    route.searchOn = true;

    ReportRecorder recorder;
    f.clickDot(dot);
    QCOMPARE(recorder.titles(), QStringList{"ZDot::mousePressEvent"});
    QCOMPARE(recorder.texts(), QStringList{text});
    QCOMPARE(recorder.records.at(0).kind, ReportKind::Information);
    QVERIFY(!route.routeSource);
    QVERIFY(!route.routeTarget);
    QVERIFY(route.routeDots.isEmpty());
    QCOMPARE(route.routeKind, 0);
    QCOMPARE(route.targetRole, 0);
    QVERIFY(!route.sourceSet);
    QVERIFY(!route.targetSet);
    // The search flag belongs to the mode, not to one route.
    QVERIFY(route.searchOn);
    QCOMPARE(f.mode(), int(Defs::rmRouteBreak));
    QCOMPARE(f.stack->count(), 0);
}

// The right dot of a silhouette's top node in mode 19: the End branch is
// hidden, then shown again from the top node left of it.
void TstRoutePicking::endToggledFromTopNode()
{
    PickFixture f;
    QVERIFY(f.active);
    f.convert();
    f.stack->clear();
    Z_SilhouetteUp* last = f.head(1);
    QVERIFY(last);
    QCOMPARE(last->vLine()->lastObjV()->id(), int(Defs::idEnd));
    ReportRecorder recorder;

    f.hover(f.begin());
    QVERIFY(last->dotRight()->isVisible());
    f.clickDot(last->dotRight());
    QCOMPARE(f.undoTexts(), QStringList{"Hide end"});
    QVERIFY(!last->vLine()->isVisible());
    // The press sets no mode; the command puts the handles on the branch
    // left of the hidden one, which is Block mode.
    QCOMPARE(f.selected(), f.head(0)->belowObjV());
    QCOMPARE(f.mode(), int(Defs::rmBlock));

    f.hover(f.begin());
    Z_SilhouetteUp* before = f.head(0);
    QVERIFY(before->dotRight()->isVisible());
    f.clickDot(before->dotRight());
    QCOMPARE(f.undoTexts(), (QStringList{"Hide end", "Show end"}));
    QVERIFY(last->vLine()->isVisible());
    QCOMPARE(f.selected(), last->belowObjV());
    QCOMPARE(f.mode(), int(Defs::rmBlock));
    QCOMPARE(recorder.count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
}

// A press on the collector offers its supports; a press on one of them
// moves the collector to its dc list, outside the undo stack.
void TstRoutePicking::supportChosen()
{
    PickFixture f;
    QVERIFY(f.active);
    f.returnChart();
    Z_DownCollector* collector = f.downCollector;
    QVERIFY(collector);
    ReportRecorder recorder;
    QCOMPARE(collector->support.data(), f.first);

    f.clickIcon(collector);
    QCOMPARE(f.selected(), collector);
    QCOMPARE(f.mode(), int(Defs::rmSupport));
    QCOMPARE(f.status(), QStringLiteral(" Support "));
    QCOMPARE(f.first->dotUp()->role(), 14);
    QVERIFY(f.first->dotUp()->isVisible());
    QCOMPARE(f.second->dotUp()->role(), 13);
    QVERIFY(f.second->dotUp()->isVisible());

    // No undo step, but a change of the chart: the project is stamped modified.
    QSignalSpy stamped(f.rep, &GXRep::changedRep);
    f.clickDot(f.second->dotUp());
    QCOMPARE(collector->support.data(), f.second);
    QCOMPARE(stamped.count(), 1);
    QCOMPARE(f.mode(), int(Defs::rmBlock));
    QVERIFY(!f.second->dotUp()->isVisible());
    f.chart->doRefresh();
    QCOMPARE(f.first->dc, QList<QPointer<Z_ObjectVertical>>());
    QCOMPARE(f.second->dc, QList<QPointer<Z_ObjectVertical>>{collector});
    // The loop now returns below the collector to the second action.
    QVERIFY(f.second->mapToScene(QPointF()).y() > collector->mapToScene(QPointF()).y());
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(recorder.count(), 0);
    QVERIFY_CHART(f.chart, f.stack);
}

// Any other dot ends the choice and changes nothing.
void TstRoutePicking::supportPressElsewhere()
{
    PickFixture f;
    QVERIFY(f.active);
    f.returnChart();
    Z_DownCollector* collector = f.downCollector;
    ReportRecorder recorder;
    f.clickIcon(collector);
    QCOMPARE(f.mode(), int(Defs::rmSupport));
    f.clickDot(f.first->dotUp());
    QCOMPARE(collector->support.data(), f.first);
    QCOMPARE(f.first->dc, QList<QPointer<Z_ObjectVertical>>{collector});
    QCOMPARE(f.mode(), int(Defs::rmBlock));
    QVERIFY(f.shownDots().isEmpty());
    QCOMPARE(recorder.count(), 0);
}

TARVIX_TEST(TstRoutePicking)
#include "tst_routepicking.moc"
