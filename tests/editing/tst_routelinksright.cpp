/*
 * Tests the route-link commands that re-route a fork's branch from its collector: to a further
 * icon, into another merge, into a loop, to a jump node, or by exchanging tails with a line to the
 * right. Charts are built by insertAction, insertFork and namedFork through the window's insertion
 * command. Each test records chartLinks, pushes one route, checks the new layout with classesOf
 * and mergeChain, and calls checkUndoRedo. The table cases in routeCases run through the window's
 * slots and their undo texts; the other tests push commands directly with pushRoute. routes() also
 * clears the stack in the done or undone state and expects every element the step owned to be
 * deleted.
 */
#include "editing/cmdbase.h"
#include "editing/blockbuilders.h"
#include "editing/cmdcreatesilhouette.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionempty.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionfull.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontallcol.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontalvterm.h"
#include "editing/cmdlinkroutefromlcolrighttoquestioncycleright.h"
#include "editing/cmdlinkroutefromlcolrighttovertnormal.h"
#include "editing/cmdlinkroutefromlcolrighttovlineright.h"
#include "editing/cmdlinkroutelcolquestionrighttorightnormal.h"
#include "elements/z_silhouette.h"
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

Z_VLine* lineOf(ZPrimaObject* link)
{
    // Null for a null link or for one that is not a line.
    return qobject_cast<Z_VLine*>(link);
}

// The lines of a merge chain from the node's first one on.
QList<Z_VLine*> mergeChain(Z_ObjectVertical* node)
{
    // Follows downRightVLine from the node's right line, so the list gives the lines merging at
    // one collector from left to right. The contains test stops the walk on a cycle, and a null
    // node gives an empty list.
    QList<Z_VLine*> lines;
    for (Z_VLine* line = node ? lineOf(node->rightline) : nullptr; line && !lines.contains(line);
         line = line->downRightVLine())
        lines << line;
    return lines;
}

using CommandMaker = std::function<CmdBase*(MainWindow*, const TRouteLink&)>;

template <class Cmd>
CommandMaker maker()
{
    // Wraps one command class so tables can hold different commands in one list.
    return [](MainWindow* mw, const TRouteLink& route) -> CmdBase* { return new Cmd(mw, route); };
}

// One route on a chart built for it: the named icons and lines the checks
// look at.
struct Route {
    // The fixture is built here, so a Route made per row starts from a fresh chart.
    explicit Route(MainWindow* mw) : fixture(mw) {}
    // Unknown names give null.
    Z_ObjectVertical* icon(const char* name) const { return icons.value(QLatin1String(name)); }
    Z_VLine* line(const char* name) const { return lines.value(QLatin1String(name)); }

    ChartFixture fixture;
    Z_ObjectVertical* source = nullptr;
    Z_ObjectVertical* target = nullptr;
    // Filled by the case's build function; verify reads the same names after the redo.
    QHash<QString, Z_ObjectVertical*> icons;
    QHash<QString, Z_VLine*> lines;
};

// Each route goes through its main-window slot, as the choice calls it.
struct RouteCase {
    // Row name in routes_data.
    const char* name;
    // Window slot that routes() calls; it reads source, target and role from the window's route
    // record.
    void (MainWindow::*slot)();
    // Must equal the text of the one step the slot pushes.
    const char* undoText;
    // Written into targetRole of the route record before the slot runs.
    int role;
    // Builds the chart and sets source and target.
    std::function<void(Route&)> build;
    // Checks the chart after the redo.
    std::function<void(const Route&)> verify;
};

} // namespace

class TstRouteLinksRight : public EditWindowTest
{
    Q_OBJECT
private slots:
    void routes_data();
    void routes();
    void collectorMovesBelowTarget();
    void loopLineDissolvedAndRestored();
    void addressForSilhouetteBottom();
    void mergeChainMovesInOrder();
    void laterLinesStayWithMovedBranch();
    void exchangeKeepsLaterLines();
    void exchangeWithoutBranchChangesNothing();
    void takingOutRefusedWithLaterLines_data();
    void takingOutRefusedWithLaterLines();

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
    // The eight routes of the table, each on a chart of its own.
    QList<RouteCase> routeCases();
    // Names a fork's question, collector and branch with the suffix; with
    // an action on the branch, named too.
    Z_Question* namedFork(Route& route, Z_ObjectVertical* above, const QString& suffix, bool withAction);
};

// Leaves the insertion's step on the stack; callers record links or clear the stack afterwards.
TBlock TstRouteLinksRight::insertBelow(const TBlock& block, Z_ObjectVertical* above)
{
    mw->cmd_insertBlockDown(block, above->dotDown());
    return block;
}

Z_ObjectVertical* TstRouteLinksRight::insertAction(Z_ObjectVertical* above)
{
    // The action goes on above's line, directly below it.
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
    // Sets the same route kind that routes() writes into the window's record, and marks both ends
    // as set.
    route.routeKind = 5;
    route.routeSource = source;
    route.sourceSet = true;
    route.targetRole = role;
    route.routeTarget = target;
    route.targetSet = true;
    CmdBase* command = make(mw, route);
    // Fixed text; only routes() checks the texts the slots give.
    command->setText(QStringLiteral("route"));
    return CmdBase::push(stack, command);
}

Z_Question* TstRouteLinksRight::namedFork(Route& route, Z_ObjectVertical* above, const QString& suffix,
                                          bool withAction)
{
    // Placed on above's line, directly below it.
    Z_Question* question = insertFork(above);
    Z_VLine* branch = lineOf(question->rightline);
    route.icons.insert(QStringLiteral("question") + suffix, question);
    route.icons.insert(QStringLiteral("collector") + suffix, question->belowObjV());
    // end is the branch's last icon and head its first; an action made with withAction goes right
    // below head.
    route.icons.insert(QStringLiteral("end") + suffix, branch->lastObjV());
    route.icons.insert(QStringLiteral("head") + suffix, branch->firstObjV());
    route.lines.insert(QStringLiteral("branch") + suffix, branch);
    if (withAction)
        route.icons.insert(QStringLiteral("work") + suffix, insertAction(branch->firstObjV()));
    return question;
}

QList<RouteCase> TstRouteLinksRight::routeCases()
{
    // Begin, a fork, an action, End.
    auto forkAction = [this](Route& r, bool work) {
        // The action goes in first and the fork above it, so main reads "Begin Question LCollector
        // Action End" and the collector is the source.
        r.icons.insert("action", insertAction(r.fixture.begin()));
        namedFork(r, r.fixture.begin(), "", work);
        r.source = r.icon("collector");
    };
    // Begin, an outer fork around an inner fork, End.
    auto nested = [this](Route& r, bool work) {
        // The outer fork, suffix 2, always gets an action. The inner fork goes directly below the
        // outer question, so main holds both questions and then both collectors; the inner
        // collector is the source.
        Z_Question* outer = namedFork(r, r.fixture.begin(), "2", true);
        namedFork(r, outer, "", work);
        r.source = r.icon("collector");
    };
    // Class names of a line's icons, in order.
    auto line = [](Z_VLine* l) { return classesOf(l); };

    return {
        {"below an icon further down",
         &MainWindow::cmd_linkRouteFromLColRightToVertNormal, "Route link from right to normal", 8,
         [=](Route& r) {
             forkAction(r, true);
             r.target = r.icon("action");
         },
         [=](const Route& r) {
             // The collector now stands below the action, and the branch still leads into it.
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "Question", "Action", "LCollector", "End"}));
             QCOMPARE(r.line("branch")->belowObjV(), r.source);
         }},
        {"empty branch to a jump",
         &MainWindow::cmd_linkRouteFromLColRightToRightNormal, "Route link from question right to normal", 9,
         [=](Route& r) {
             nested(r, false);
             r.target = r.icon("work2");
         },
         [=](const Route& r) {
             // The inner question now jumps to a node right below work2 in the outer branch. Its
             // old collector and branch leave the scene, so main keeps one LCollector.
             auto* jump = qobject_cast<Z_RCollector*>(r.icon("question")->rightline.data());
             QVERIFY(jump);
             QCOMPARE(jump->questionLeft.data(), r.icon("question"));
             QCOMPARE(r.target->belowObjV(), jump);
             QCOMPARE(line(r.line("branch2")), (QStringList{"VPrimary", "Action", "RCollector", "VTerminator"}));
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "Question", "Question", "LCollector", "End"}));
             QVERIFY(!r.source->scene());
             QVERIFY(!r.line("branch")->scene());
         }},
        {"full branch to a loop",
         &MainWindow::cmd_linkRouteFromLColRightToArrowForQuestionFull, "Route link from right LCol to arrow for route full", 7,
         [=](Route& r) {
             forkAction(r, true);
             r.target = r.fixture.begin();
         },
         [=](const Route& r) {
             // An UpCollector appears below Begin. The branch keeps its action and ends in a
             // DownCollector with nothing below it; the old branch end leaves the scene.
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "UpCollector", "Question", "Action", "End"}));
             QCOMPARE(line(r.line("branch")), (QStringList{"VPrimary", "Action", "DownCollector"}));
             QVERIFY(!r.line("branch")->belowObjV());
             // The new loop's line, the right line of the icon below Begin, leads into the
             // branch's last icon.
             Z_VLine* back = lineOf(r.fixture.begin()->belowObjV()->rightline);
             QVERIFY(back);
             QCOMPARE(back->belowObjV(), r.line("branch")->lastObjV());
             QVERIFY(!r.icon("end")->scene());
         }},
        {"empty branch to a loop",
         &MainWindow::cmd_linkRouteFromLColRightToArrowForQuestionEmpty, "Route link from right LCol to arrow for route empty", 7,
         [=](Route& r) {
             forkAction(r, false);
             r.target = r.fixture.begin();
         },
         [=](const Route& r) {
             // With an empty branch the question itself becomes the loop condition, and its branch
             // becomes the line from the UpCollector into it.
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "UpCollector", "Question#44", "Action", "End"}));
             Z_VLine* branch = r.line("branch");
             QCOMPARE(branch->aboveObjV(), r.fixture.begin()->belowObjV());
             QCOMPARE(branch->belowObjV(), r.icon("question"));
             QCOMPARE(r.icon("question")->rightline.data(), branch);
         }},
        {"into a side line's merge",
         &MainWindow::cmd_linkRouteFromLColRightToHorizontalVTerm, "Route link from right LCol to horizontal VTerm", 9,
         [=](Route& r) {
             // Fork 2 is inserted first, so the unsuffixed fork ends up above it on main.
             namedFork(r, r.fixture.begin(), "2", false);
             namedFork(r, r.fixture.begin(), "", true);
             r.source = r.icon("collector");
             r.target = r.icon("end2");
         },
         [=](const Route& r) {
             // The source branch merges after branch2 at collector2, and its own collector leaves
             // the scene.
             QCOMPARE(mergeChain(r.icon("collector2")), (QList<Z_VLine*>{r.line("branch2"), r.line("branch")}));
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "Question", "Question", "LCollector", "End"}));
             QVERIFY(!r.source->scene());
         }},
        {"into a collector",
         &MainWindow::cmd_linkRouteFromLColRightToHorizontalLCol, "Route link from right LCol to horizontal LCol", 9,
         [=](Route& r) {
             nested(r, true);
             r.target = r.icon("collector2");
         },
         [=](const Route& r) {
             // The inner branch is first in collector2's chain, and the outer branch follows it.
             QCOMPARE(mergeChain(r.target), (QList<Z_VLine*>{r.line("branch"), r.line("branch2")}));
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "Question", "Question", "LCollector", "End"}));
         }},
        {"to a loop question's right",
         &MainWindow::cmd_linkRouteFromLColRightToQuestionCycleRight, "Route link from right LCol to right loop", 9,
         [=](Route& r) {
             // The fork goes directly below the loop head, inside the loop; the target is the loop
             // condition.
             const TBlock loop = insertBelow(mw->createBlockSimpleLoop(r.fixture.line()), r.fixture.begin());
             r.icons.insert("loop", qobject_cast<Z_ObjectVertical*>(loop.first));
             r.lines.insert("return", lineOf(r.icon("loop")->rightline));
             namedFork(r, r.icon("loop"), "", true);
             r.source = r.icon("collector");
             r.target = qobject_cast<Z_ObjectVertical*>(loop.last);
         },
         [=](const Route& r) {
             // The loop condition becomes a plain question. The branch gets a jump node and then
             // the loop line's end, and the return line now leads into that end.
             QCOMPARE(r.target->id(), int(Defs::idQuestion));
             QCOMPARE(line(r.fixture.line()), (QStringList{"Begin", "UpCollector", "Question", "Question", "End"}));
             Z_VLine* branch = r.line("branch");
             QCOMPARE(line(branch), (QStringList{"VPrimary", "Action", "RCollector", "DownCollector"}));
             Z_ObjectVertical* jumpBack = branch->lastObjV();
             // The former loop condition's right line is the jump node above the branch's end.
             QCOMPARE(r.target->rightline.data(), jumpBack->aboveObjV());
             QCOMPARE(jumpBack->rightline.data(), r.line("return"));
             QCOMPARE(r.line("return")->belowObjV(), jumpBack);
             QVERIFY(!branch->belowObjV());
         }},
        {"exchange with a line to the right",
         &MainWindow::cmd_linkRouteFromLColRightToVLineRight, "Route link from right LCol to VLine right", 9,
         [=](Route& r) {
             nested(r, true);
             r.target = r.icon("head2");
         },
         [=](const Route& r) {
             // The two branches exchange tails: work2 moves onto the inner branch below its
             // collector, and each branch now merges at the other's collector.
             QCOMPARE(line(r.line("branch")),
                      (QStringList{"VPrimary", "Action", "LCollector", "Action", "VTerminator"}));
             QCOMPARE(line(r.line("branch2")), (QStringList{"VPrimary", "VTerminator"}));
             QCOMPARE(r.line("branch")->belowObjV(), r.icon("collector2"));
             QCOMPARE(r.line("branch2")->belowObjV(), r.source);
             QCOMPARE(mergeChain(r.source), QList<Z_VLine*>{r.line("branch2")});
             QCOMPARE(mergeChain(r.icon("collector2")), QList<Z_VLine*>{r.line("branch")});
             QCOMPARE(r.icon("work2")->vLine(), r.line("branch"));
         }},
    };
}

void TstRouteLinksRight::routes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("dropUndone");
    const QList<RouteCase> cases = routeCases();
    // Two rows per case, one clearing the stack while done and one after an undo; index selects
    // the case.
    for (int i = 0; i < cases.size(); ++i) {
        QTest::addRow("%s, dropped done", cases.at(i).name) << i << false;
        QTest::addRow("%s, dropped undone", cases.at(i).name) << i << true;
    }
}

// Each route on its chart: the redo makes the route, undo gives back every
// link, a redo after an undo equals the first, every state is consistent;
// the stack dropped in either state releases exactly what is out of the
// chart then.
void TstRouteLinksRight::routes()
{
    QFETCH(int, index);
    QFETCH(bool, dropUndone);
    // routeCases() is rebuilt for each row, so the captured build and verify functions act on this
    // row's Route.
    const RouteCase routeCase = routeCases().at(index);
    Route route(mw);
    routeCase.build(route);
    QVERIFY(route.source && route.target);
    GXChart* chart = route.fixture.chart;
    // Drops the build steps, so the slot's step is the only one.
    stack->clear();
    const QString before = chartLinks(chart);

    mw->resetRouteLink();
    mw->routeLink.routeKind = 5;
    mw->routeLink.routeSource = route.source;
    mw->routeLink.targetRole = routeCase.role;
    mw->routeLink.routeTarget = route.target;
    // Called through a local: GCC's alignment check misreads a member
    // function pointer called on a base class's member.
    MainWindow* shell = mw;
    (shell->*routeCase.slot)();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QString::fromLatin1(routeCase.undoText));
    routeCase.verify(route);
    // A failed QCOMPARE inside verify returns only from that lambda, so the failure is checked
    // here before going on.
    if (QTest::currentTestFailed())
        return;
    checkUndoRedo(chart, before);
    if (QTest::currentTestFailed())
        return;

    if (dropUndone)
        stack->undo();
    const QString kept = chartLinks(chart);
    QList<QPointer<ZPrimaObject>> owned;
    // The step's owned elements are taken into QPointers before the clear, so the checks below can
    // see whether each was deleted.
    for (ZPrimaObject* element : dynamic_cast<const CmdBase*>(stack->command(0))->ownedElements())
        owned << element;
    stack->clear();
    runDeferredDeletes();
    for (const QPointer<ZPrimaObject>& element : qAsConst(owned))
        QVERIFY(!element);
    QVERIFY_CHART(chart, stack);
    // Clearing the stack must not change the chart it leaves, whether done or undone.
    QCOMPARE_LINKS(chartLinks(chart), kept);
}

void TstRouteLinksRight::checkUndoRedo(GXChart* chart, const QString& before)
{
    QVERIFY_CHART(chart, stack);
    const QString done = chartLinks(chart);
    // A push that changed nothing would make the undo check prove nothing.
    QVERIFY(done != before);
    stack->undo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), before);
    stack->redo();
    QVERIFY_CHART(chart, stack);
    QCOMPARE_LINKS(chartLinks(chart), done);
    // Repeated rounds must leave the chart where the redo left it.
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

    // The collector goes below the action, which stands further down the main line.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, action));
    QCOMPARE(classesOf(fixture.line()), (QStringList{"Begin", "Question", "Action", "LCollector", "End"}));
    QCOMPARE(action->belowObjV(), collector);
    QCOMPARE(branch->belowObjV(), collector);
    // The moved collector's gap is 0.0, and it is again 0.0 after undo.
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
    // Makes a line right of the loop condition; the head is the dot's master, and an action filler
    // goes below it.
    ZDot* dot = mw->createVLineRightOfQuestion(loopQuestion->dotRight());
    QVERIFY(dot);
    auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
    Z_VLine* loopLine = head->vLine();
    Z_ObjectVertical* filler = insertAction(head);
    Z_Question* question = insertFork(fixture.begin());
    Z_ObjectVertical* collector = question->belowObjV();

    // The collector goes onto the loop line, then the line's action goes.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, head));
    QVERIFY_CHART(fixture.chart, stack);
    mw->cmd_deleteBlockDown({Defs::tbBlock, filler, filler}, filler->dotDown());
    QCOMPARE(classesOf(loopLine), (QStringList{"VPrimary", "LCollector", "DownCollector"}));
    QCOMPARE(loopQuestion->id(), int(Defs::idQuestion));
    QVERIFY_CHART(fixture.chart, stack);
    const QString before = chartLinks(fixture.chart);

    // Routing the collector to the plain question takes it off the loop line. The line leaves the
    // scene, and the question gets its return line back as a loop condition.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVertNormal>(), collector, 8, loopQuestion));
    QVERIFY(!loopLine->scene());
    QCOMPARE(loopQuestion->id(), int(Defs::idQuestionCycle));
    QCOMPARE(loopQuestion->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), loopQuestion);
    QCOMPARE(classesOf(fixture.line()),
             (QStringList{"Begin", "Question", "UpCollector", "Question#44", "LCollector", "End"}));
    checkUndoRedo(fixture.chart, before);

    // The undo gives back the plain question, the loop line as its right line, and the return line
    // leading into the loop line's end.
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

// A branch re-routed to the bottom of a silhouette branch merges there first
// and gets an address above its end; undo takes the address out.
void TstRouteLinksRight::addressForSilhouetteBottom()
{
    ChartFixture fixture(mw);
    Z_Question* question = insertFork(fixture.begin());
    Z_ObjectVertical* collector = question->belowObjV();
    Z_VLine* branch = lineOf(question->rightline);
    // The silhouette is made by its own command, so its creation is a step below the route; bottom
    // is the main line's last icon.
    const BlockBuilders::SilhouetteParts parts = BlockBuilders::createSilhouetteParts(fixture.line());
    QVERIFY(CmdBase::push(stack, new CmdCreateSilhouette(mw, fixture.line(), parts.head, parts.foot)));
    Z_ObjectVertical* bottom = fixture.line()->lastObjV();
    QCOMPARE(bottom->id(), int(Defs::idSilhouetteDown));
    QVERIFY_CHART(fixture.chart, stack);
    const QString before = chartLinks(fixture.chart);

    // The branch joins the merge at the silhouette bottom; an Address is put between its head and
    // end, and its collector leaves the scene.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalVTerm>(), collector, 9, bottom));
    QCOMPARE(classesOf(branch), (QStringList{"VPrimary", "Address", "VTerminator"}));
    QCOMPARE(branch->belowObjV(), bottom);
    QCOMPARE(mergeChain(bottom), QList<Z_VLine*>{branch});
    QVERIFY(!collector->scene());
    // Guarded, so the checks below can see the address leave the scene on undo and be deleted when
    // the stack is dropped.
    QPointer<Z_ObjectVertical> address = branch->firstObjV()->belowObjV();
    checkUndoRedo(fixture.chart, before);

    stack->undo();
    QCOMPARE(classesOf(branch), (QStringList{"VPrimary", "VTerminator"}));
    QCOMPARE(branch->belowObjV(), collector);
    QVERIFY(!address->scene());
    // Dropped while undone, the command takes the address with it.
    stack->clear();
    runDeferredDeletes();
    QVERIFY(!address);
    QVERIFY_CHART(fixture.chart, stack);
}

// Two lines merging at a collector, re-routed to another collector, lead
// into it in their order ahead of its own line; undo gives each its node.
void TstRouteLinksRight::mergeChainMovesInOrder()
{
    // Three forks nested on main; their collectors stand in order below the innermost question:
    // inner, middle, outer.
    ChartFixture fixture(mw);
    Z_Question* outer = insertFork(fixture.begin());
    Z_Question* middle = insertFork(outer);
    Z_Question* inner = insertFork(middle);
    Z_ObjectVertical* innerCollector = inner->belowObjV();
    Z_ObjectVertical* middleCollector = innerCollector->belowObjV();
    Z_ObjectVertical* outerCollector = middleCollector->belowObjV();
    Z_VLine* outerBranch = lineOf(outer->rightline);
    Z_VLine* middleBranch = lineOf(middle->rightline);
    Z_VLine* innerBranch = lineOf(inner->rightline);
    // The first route makes inner and middle merge at the middle collector, giving a chain of two
    // lines.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalLCol>(), innerCollector, 9, middleCollector));
    QCOMPARE(mergeChain(middleCollector), (QList<Z_VLine*>{innerBranch, middleBranch}));
    const QString before = chartLinks(fixture.chart);

    // Moving the middle collector's merge appends both of its lines, in order, ahead of the outer
    // branch at the outer collector.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalLCol>(), middleCollector, 9, outerCollector));
    QCOMPARE(mergeChain(outerCollector), (QList<Z_VLine*>{innerBranch, middleBranch, outerBranch}));
    for (Z_VLine* line : {innerBranch, middleBranch, outerBranch})
        QCOMPARE(line->belowObjV(), outerCollector);
    QCOMPARE(classesOf(fixture.line()),
             (QStringList{"Begin", "Question", "Question", "Question", "LCollector", "End"}));
    checkUndoRedo(fixture.chart, before);

    stack->undo();
    QCOMPARE(mergeChain(middleCollector), (QList<Z_VLine*>{innerBranch, middleBranch}));
    QCOMPARE(mergeChain(outerCollector), QList<Z_VLine*>{outerBranch});
    QCOMPARE(innerBranch->belowObjV(), middleCollector);
    QCOMPARE(middleBranch->belowObjV(), middleCollector);
    QCOMPARE(outerBranch->belowObjV(), outerCollector);
}

// A collector at which two lines merge: its first branch joins a side
// line's merge elsewhere, the collector moves onto that branch's end and
// the other line keeps merging at it.
void TstRouteLinksRight::laterLinesStayWithMovedBranch()
{
    ChartFixture fixture(mw);
    // The target fork is inserted first, so it ends up below the nested pair on main.
    Z_Question* target = insertFork(fixture.begin());
    Z_Question* outer = insertFork(fixture.begin());
    Z_Question* inner = insertFork(outer);
    insertAction(lineOf(inner->rightline)->firstObjV());
    Z_ObjectVertical* innerCollector = inner->belowObjV();
    Z_ObjectVertical* outerCollector = innerCollector->belowObjV();
    Z_VLine* innerBranch = lineOf(inner->rightline);
    Z_VLine* outerBranch = lineOf(outer->rightline);
    Z_VLine* targetBranch = lineOf(target->rightline);
    // The inner branch now merges at the outer collector, first in a chain ahead of the outer
    // branch.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalLCol>(), innerCollector, 9, outerCollector));
    const QString before = chartLinks(fixture.chart);

    // The inner branch, first at the outer collector, joins the target branch's merge. The outer
    // collector moves onto the inner branch below its action, and the outer branch keeps merging
    // at it.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalVTerm>(), outerCollector, 9,
                      targetBranch->lastObjV()));
    QCOMPARE(classesOf(innerBranch), (QStringList{"VPrimary", "Action", "LCollector", "VTerminator"}));
    QCOMPARE(outerCollector->vLine(), innerBranch);
    QCOMPARE(mergeChain(outerCollector), QList<Z_VLine*>{outerBranch});
    QCOMPARE(mergeChain(target->belowObjV()), (QList<Z_VLine*>{targetBranch, innerBranch}));
    checkUndoRedo(fixture.chart, before);
    stack->undo();
    QCOMPARE(mergeChain(outerCollector), (QList<Z_VLine*>{innerBranch, outerBranch}));
    QCOMPARE(outerCollector->vLine(), fixture.line());
}

// The exchange of tails with a collector at which a second line merges after
// the branch: that line keeps merging at the collector, behind the target's
// line, and undo gives it back its place behind the branch.
void TstRouteLinksRight::exchangeKeepsLaterLines()
{
    ChartFixture fixture(mw);
    Z_Question* outer = insertFork(fixture.begin());
    Z_Question* middle = insertFork(outer);
    Z_Question* inner = insertFork(middle);
    insertAction(lineOf(inner->rightline)->firstObjV());
    Z_ObjectVertical* innerCollector = inner->belowObjV();
    Z_ObjectVertical* middleCollector = innerCollector->belowObjV();
    Z_ObjectVertical* outerCollector = middleCollector->belowObjV();
    Z_VLine* innerBranch = lineOf(inner->rightline);
    Z_VLine* middleBranch = lineOf(middle->rightline);
    Z_VLine* outerBranch = lineOf(outer->rightline);
    // The inner branch now merges first at the middle collector, with the middle branch after it.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalLCol>(), innerCollector, 9, middleCollector));
    const QString before = chartLinks(fixture.chart);
    const int entries = stack->count();

    // The exchange with the outer branch needs exactly one new step.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVLineRight>(), middleCollector, 9,
                      outerBranch->firstObjV()));
    QCOMPARE(stack->count(), entries + 1);
    // The outer branch takes the inner branch's place ahead of the middle branch; the middle
    // collector moves onto the inner branch, which now leads into the outer collector.
    QCOMPARE(mergeChain(middleCollector), (QList<Z_VLine*>{outerBranch, middleBranch}));
    for (Z_VLine* line : {outerBranch, middleBranch})
        QCOMPARE(line->belowObjV(), middleCollector);
    QCOMPARE(middleCollector->vLine(), innerBranch);
    QCOMPARE(mergeChain(outerCollector), QList<Z_VLine*>{innerBranch});
    checkUndoRedo(fixture.chart, before);
    stack->undo();
    QCOMPARE(mergeChain(middleCollector), (QList<Z_VLine*>{innerBranch, middleBranch}));
    QCOMPARE(mergeChain(outerCollector), QList<Z_VLine*>{outerBranch});
}

// A source with no branch of its own (the end of a side line) has nothing to
// exchange: no change and no undo step.
void TstRouteLinksRight::exchangeWithoutBranchChangesNothing()
{
    ChartFixture fixture(mw);
    Z_Question* outer = insertFork(fixture.begin());
    Z_Question* inner = insertFork(outer);
    const int entries = stack->count();
    const QString before = chartLinks(fixture.chart);

    // The source is the inner branch's end icon, not a collector heading a branch.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToVLineRight>(), lineOf(inner->rightline)->lastObjV(), 9,
                      lineOf(outer->rightline)->firstObjV()));
    QCOMPARE(stack->count(), entries);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QVERIFY_CHART(fixture.chart, stack);
}

void TstRouteLinksRight::takingOutRefusedWithLaterLines_data()
{
    // Index into the route list below, in the same order as these rows.
    QTest::addColumn<int>("command");
    QTest::newRow("full branch to a loop") << 0;
    QTest::newRow("empty branch to a loop") << 1;
    QTest::newRow("to a loop question's right") << 2;
    QTest::newRow("empty branch to a jump") << 3;
}

// The routes that take the collector out of the chart would leave a second
// line merging at it with nothing to merge at: they change nothing then and
// leave no undo step.
void TstRouteLinksRight::takingOutRefusedWithLaterLines()
{
    QFETCH(int, command);
    ChartFixture fixture(mw);
    const TBlock loop = insertBelow(mw->createBlockSimpleLoop(fixture.line()), fixture.begin());
    auto* loopHead = qobject_cast<Z_ObjectVertical*>(loop.first);
    // Both forks stand inside a loop, so the loop condition is there as a target for the third
    // route.
    Z_Question* outer = insertFork(loopHead);
    Z_Question* inner = insertFork(outer);
    Z_ObjectVertical* innerCollector = inner->belowObjV();
    Z_ObjectVertical* outerCollector = innerCollector->belowObjV();
    // Makes the inner branch merge at the outer collector ahead of the outer branch, so two lines
    // merge there.
    QVERIFY(pushRoute(maker<CmdLinkRouteFromLColRightToHorizontalLCol>(), innerCollector, 9, outerCollector));
    QCOMPARE(mergeChain(outerCollector).size(), 2);
    const int entries = stack->count();
    const QString before = chartLinks(fixture.chart);

    // Routes tried from the outer collector, in row order, each with its target.
    const QList<QPair<CommandMaker, Z_ObjectVertical*>> routes = {
        {maker<CmdLinkRouteFromLColRightToArrowForQuestionFull>(), fixture.begin()},
        {maker<CmdLinkRouteFromLColRightToArrowForQuestionEmpty>(), fixture.begin()},
        {maker<CmdLinkRouteFromLColRightToQuestionCycleRight>(), qobject_cast<Z_ObjectVertical*>(loop.last)},
        {maker<CmdLinkRouteLColQuestionRightToRightNormal>(), fixture.begin()}};
    // The push is expected to report success; the unchanged count and links show that nothing was
    // done.
    QVERIFY(pushRoute(routes.at(command).first, outerCollector, 9, routes.at(command).second));
    QCOMPARE(stack->count(), entries);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QVERIFY_CHART(fixture.chart, stack);
}

TARVIX_TEST(TstRouteLinksRight)
#include "tst_routelinksright.moc"
