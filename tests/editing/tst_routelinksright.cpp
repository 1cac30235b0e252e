#include "editing/cmdbase.h"
#include "editing/cmdlinkroutefromlcolrighttovertnormal.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "model/report.h"
#include "model/troutelink.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QTest>
#include <QUndoStack>
#include <functional>

namespace {

QStringList classesOf(Z_VLine* line)
{
    QStringList names;
    for (Z_ObjectVertical* icon = line ? line->firstObjV() : nullptr; icon && names.size() < 50;
         icon = icon->belowObjV()) {
        QString name = QString::fromLatin1(icon->metaObject()->className()).mid(2);
        if (icon->id() == Defs::idQuestionCycle)
            name += QStringLiteral("#44");
        names << name;
    }
    return names;
}

Z_VLine* lineOf(ZPrimaObject* link)
{
    return qobject_cast<Z_VLine*>(link);
}

using CommandMaker = std::function<CmdBase*(MainWindow*, const TRouteLink&)>;

template <class Cmd>
CommandMaker maker()
{
    return [](MainWindow* mw, const TRouteLink& route) -> CmdBase* { return new Cmd(mw, route); };
}

} // namespace

class TstRouteLinksRight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void collectorMovesBelowTarget();
    void loopLineDissolvedAndRestored();

private:
    // Inserts the block below the icon through the slot; returns the block.
    TBlock insertBelow(const TBlock& block, Z_ObjectVertical* above);
    Z_ObjectVertical* insertAction(Z_ObjectVertical* above);
    // Begin, a question whose branch merges at its collector, End; the
    // question is returned, its collector is the one below it.
    Z_Question* insertFork(Z_ObjectVertical* above);
    // Pushes the route command made from source, role and target; true when
    // it went on the stack.
    bool pushRoute(const CommandMaker& make, Z_ObjectVertical* source, int role, Z_ObjectVertical* target);
    // After the push: undo gives back before exactly, a redo gives back the
    // first redo, every state consistent.
    void checkUndoRedo(GXChart* chart, const QString& before);

    std::unique_ptr<EditWindow> window;
    MainWindow* mw = nullptr;
    QUndoStack* stack = nullptr;
    std::unique_ptr<ReportRecorder> recorder;
};

void TstRouteLinksRight::initTestCase()
{
    openEditWindow(window, mw, stack);
}

void TstRouteLinksRight::cleanupTestCase()
{
    closeEditWindow(window);
}

void TstRouteLinksRight::init()
{
    recorder = std::make_unique<ReportRecorder>();
}

void TstRouteLinksRight::cleanup()
{
    const QStringList reports = endEditTest(recorder, stack);
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
}

TBlock TstRouteLinksRight::insertBelow(const TBlock& block, Z_ObjectVertical* above)
{
    mw->cmd_insertBlockDown(block, above->dotDown);
    return block;
}

Z_ObjectVertical* TstRouteLinksRight::insertAction(Z_ObjectVertical* above)
{
    return qobject_cast<Z_ObjectVertical*>(insertBelow(mw->createBlockAction(above->vLine()), above).first);
}

Z_Question* TstRouteLinksRight::insertFork(Z_ObjectVertical* above)
{
    return qobject_cast<Z_Question*>(insertBelow(mw->createBlockFork(above->vLine()), above).first);
}

bool TstRouteLinksRight::pushRoute(const CommandMaker& make, Z_ObjectVertical* source, int role,
                                   Z_ObjectVertical* target)
{
    TRouteLink route;
    route.routeKind = 5;
    route.routeSource = source;
    route.sourceSet = true;
    route.targetRole = role;
    route.routeTarget = target;
    route.targetSet = true;
    CmdBase* command = make(mw, route);
    command->setText(QStringLiteral("route"));
    return CmdBase::push(stack, command);
}

void TstRouteLinksRight::checkUndoRedo(GXChart* chart, const QString& before)
{
    QVERIFY_CHART(chart, stack);
    const QString done = chartLinks(chart);
    QVERIFY(done != before);
    stack->undo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), before);
    stack->redo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), done);
    undoRedoTwice(chart, stack);
}

// A collector whose branch holds an action moves from below its question to
// below an action further down; the branch merges there.
void TstRouteLinksRight::collectorMovesBelowTarget()
{
    ChartFixture fixture(mw);
    Z_ObjectVertical* action = insertAction(fixture.begin());
    Z_Question* question = insertFork(fixture.begin());
    Z_ObjectVertical* collector = question->belowObjV();
    Z_VLine* branch = lineOf(question->rightline);
    insertAction(branch->firstObjV());
    const QString before = chartLinks(fixture.chart);

    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, action));
    QCOMPARE(classesOf(fixture.line()), (QStringList{"Begin", "Question", "Action", "LCollector", "End"}));
    QCOMPARE(action->belowObjV(), collector);
    QCOMPARE(branch->belowObjV(), collector);
    QCOMPARE(collector->gap(), 0.0);
    checkUndoRedo(fixture.chart, before);
    stack->undo();
    QCOMPARE(question->belowObjV(), collector);
    QCOMPARE(collector->belowObjV(), action);
    QCOMPARE(collector->gap(), 0.0);
}

// The collector that is the only icon of a loop line besides its head and
// its jump back leaves it: the line goes and its question is a loop question
// again; undo brings the line back under the plain question.
void TstRouteLinksRight::loopLineDissolvedAndRestored()
{
    ChartFixture fixture(mw);
    const TBlock loop = insertBelow(mw->createBlockSimpleLoop(fixture.line()), fixture.begin());
    auto* loopQuestion = qobject_cast<Z_Question*>(loop.last);
    Z_VLine* returnLine = lineOf(loopQuestion->rightline);
    ZDot* dot = mw->createVLineRightOfQuestion(loopQuestion->dotRight);
    QVERIFY(dot);
    auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
    Z_VLine* loopLine = head->vLine();
    Z_ObjectVertical* filler = insertAction(head);
    Z_Question* question = insertFork(fixture.begin());
    Z_ObjectVertical* collector = question->belowObjV();

    // The collector goes onto the loop line, then the line's action goes.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, head));
    QVERIFY_CHART(fixture.chart, stack);
    mw->cmd_deleteBlockDown({Defs::tbBlock, filler, filler}, filler->dotDown);
    QCOMPARE(classesOf(loopLine), (QStringList{"VPrimary", "LCollector", "DownCollector"}));
    QCOMPARE(loopQuestion->id(), int(Defs::idQuestion));
    QVERIFY_CHART(fixture.chart, stack);
    const QString before = chartLinks(fixture.chart);

    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, loopQuestion));
    QVERIFY(!loopLine->scene());
    QCOMPARE(loopQuestion->id(), int(Defs::idQuestionCycle));
    QCOMPARE(loopQuestion->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), loopQuestion);
    QCOMPARE(classesOf(fixture.line()),
             (QStringList{"Begin", "Question", "UpCollector", "Question#44", "LCollector", "End"}));
    checkUndoRedo(fixture.chart, before);

    stack->undo();
    QCOMPARE(loopQuestion->id(), int(Defs::idQuestion));
    QCOMPARE(loopQuestion->rightline.data(), loopLine);
    QCOMPARE(returnLine->belowObjV(), loopLine->lastObjV());
    QVERIFY(loopLine->isVisible());

    // Both route steps and the deletion back: the chart as it was built.
    stack->undo();
    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(classesOf(loopLine), (QStringList{"VPrimary", "Action", "DownCollector"}));
    for (int i = 0; i < 3; ++i)
        stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY(!loopLine->scene());
}

TARVIX_TEST(TstRouteLinksRight)
#include "tst_routelinksright.moc"
