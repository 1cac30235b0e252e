#include "tests/app/tst_routepressfixture.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"

#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/report.h"

#include <QSignalSpy>

namespace {

// A shown window with one chart: Begin, an action, a simple loop (its head,
// its condition), a second action, End.
struct LoopPressFixture : KeyFixture {
    LoopPressFixture()
    {
        newChart();
        Z_VLine* line = chart->startVLine();
        window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        window->cmd_insertBlockDown(window->createBlockSimpleLoop(line), begin()->dotDown());
        window->cmd_insertBlockDown(window->createBlockAction(line), begin()->dotDown());
        stack->clear();
        first = at(1);
        head = at(2);
        condition = at(3);
        second = at(4);
    }

    Z_ObjectVertical* byName(const QString& name) const
    {
        return name == "begin" ? begin() : name == "condition" ? condition : name == "second" ? second : nullptr;
    }

    Z_ObjectVertical* first = nullptr;
    Z_ObjectVertical* head = nullptr;
    Z_ObjectVertical* condition = nullptr;
    Z_ObjectVertical* second = nullptr;
};

} // namespace

class TstRouteLoopsPress : public QObject
{
    Q_OBJECT
private slots:
    void loopHeadRoutedByPresses_data();
    void loopHeadRoutedByPresses();
};

void TstRouteLoopsPress::loopHeadRoutedByPresses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("text");

    QTest::newRow("loop head moved up") << "begin" << 7 << "cmd_linkRouteFromArrowToArrow"
                                        << "Route link from arrow to arrow";
    QTest::newRow("loop opened below its condition")
        << "condition" << 8 << "cmd_linkRouteFromArrowToVertNormal" << "Route link from arrow to normal";
}

// Hover, a press on the loop head's right dot (mode 19), a press on a
// candidate (mode 20): one route-link step, undone and redone whole.
void TstRouteLoopsPress::loopHeadRoutedByPresses()
{
    QFETCH(QString, target);
    QFETCH(int, role);
    QFETCH(QString, slot);
    QFETCH(QString, text);

    LoopPressFixture f;
    QVERIFY(f.active);
    ReportRecorder recorder;
    const QString before = chartLinks(f.chart);
    auto* sideLine = qobject_cast<Z_VLine*>(f.head->rightline.data());
    QVERIFY(sideLine);

    f.hover(f.first);
    RoutePresses::link(f, f.head->dotRight(), 5, f.byName(target)->dotDown(), role, slot, text);
    if (role == 7) {
        // The loop now begins right below Begin, above the first action.
        QCOMPARE(f.at(1), f.head);
        QCOMPARE(f.at(2), f.first);
        QCOMPARE(f.condition->id(), int(Defs::idQuestionCycle));
    } else {
        // The loop head is gone; its return line is the condition's branch,
        // merging at a new collector right below it.
        QVERIFY(!f.head->scene());
        QCOMPARE(f.condition->id(), int(Defs::idQuestion));
        QCOMPARE(f.condition->rightline.data(), sideLine);
        auto* collector = qobject_cast<Z_LCollector*>(f.condition->belowObjV());
        QVERIFY(collector);
        QCOMPARE(collector->rightline.data(), sideLine);
        QCOMPARE(sideLine->belowObjV(), collector);
    }
    RoutePresses::undoRedo(f, before);
    QCOMPARE(recorder.count(), 0);
}

TARVIX_TEST(TstRouteLoopsPress)
#include "tst_routeloopspress.moc"
