/*
 * Exercises the route-link commands that move a loop head, open a loop, or move or remove a jump
 * node, on small flowcharts built for each row. build() makes the chart with the window's
 * insertion commands and direct ChainOps splicing, then names its icons so the data rows can refer
 * to source and target by string. linkAndUndo pushes one command, compares shape() text and
 * chartLinks() before and after, walks undo and redo, and then clears the stack in the linked or
 * undone state. placedElements() and minus() record which elements the link took out of the scene
 * or put in, so the test can check which of them the cleared stack deleted. build() must run
 * before any named() lookup; it empties the stack so the route's step is the only one.
 */
#include "editing/chainops.h"
#include "editing/cmdlinkroutefromarrowtoarrow.h"
#include "editing/cmdlinkroutefromarrowtorcol.h"
#include "editing/cmdlinkroutefromarrowtovertnormal.h"
#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"
#include "editing/cmdlinkroutefromrcollefttovertnormal.h"
#include "editing/cmdlinkroutefromrcoltoarrow.h"
#include "editing/cmdlinkroutefromrcoluptovertnormal.h"
#include "elements/z_joins.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/report.h"
#include "model/troutelink.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QUndoStack>
#include <functional>

namespace {

// Class name without its first two characters, matching the shape strings: a class named
// Z_Question gives "Question".
QString shortClass(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()).mid(2);
}

// An icon as the shapes below show it: a loop condition is marked #44, a
// question that jumps ~J.
QString iconText(Z_ObjectVertical* icon)
{
    // The loop-condition mark is tested first, so an icon with that id gets #44 and no jump mark.
    QString text = shortClass(icon);
    if (icon->id() == Defs::idQuestionCycle)
        text += QStringLiteral("#44");
    else if (auto* jump = qobject_cast<Z_RCollector*>(icon->rightline.data()))
        text += jump->questionLeft == icon ? QStringLiteral("~J") : QStringLiteral("~J(not named back)");
    return text;
}

// The chart's lines in walk order, one text each: what the line hangs from,
// its icons, and what it leads into.
QStringList shape(GXChart* chart)
{
    QStringList out;
    // Breadth-first from the start line. The done set prints each line once even when merges or
    // loops reach it twice, in the order it is first met.
    QList<Z_VLine*> todo{chart->startVLine()};
    QSet<Z_VLine*> done;
    while (!todo.isEmpty()) {
        Z_VLine* line = todo.takeFirst();
        // Skips a null start line and any line already printed.
        if (!line || done.contains(line))
            continue;
        done.insert(line);
        QStringList icons;
        // The 50-icon cap ends the walk on a chain whose below links loop back. A broken chart
        // then fails the comparison instead of hanging.
        for (Z_ObjectVertical* icon = line->firstObjV(); icon && icons.size() < 50; icon = icon->belowObjV()) {
            icons << iconText(icon);
            auto* right = qobject_cast<Z_VLine*>(icon->rightline.data());
            // Only a right line that hangs from this icon is queued. A right line that only leads
            // into it, such as a loop condition's return line hanging from the UpCollector, is
            // reached from the icon it hangs under.
            if (right && right->aboveObjV() == icon)
                todo << right;
        }
        // For example, "Question: VPrimary Action VTerminator > LCollector" is a branch hanging
        // from a question, holding one action and leading into a collector; the start line is
        // labelled main.
        QString text = (line->aboveObjV() ? shortClass(line->aboveObjV()) : QStringLiteral("main")) + QLatin1Char(':')
                       + QLatin1Char(' ') + icons.join(QLatin1Char(' '));
        // A line with nothing below, such as the main line or a loop line closed by a
        // DownCollector, prints without the " > " part.
        if (line->belowObjV())
            text += QStringLiteral(" > ") + iconText(line->belowObjV());
        out << text;
    }
    return out;
}

// Every element of the chart that stands in its scene now.
QList<QPointer<ZPrimaObject>> placedElements(GXChart* chart)
{
    // Only items in the chart's scene whose master chart is this chart count. An element a command
    // took out of the scene but kept alive is left out, which lets two snapshots show what a link
    // removed or added.
    QList<QPointer<ZPrimaObject>> elements;
    for (QGraphicsItem* item : chart->rep()->items()) {
        // toGraphicsObject() is null for plain graphics items, and qobject_cast of null is null,
        // so those items drop out.
        auto* element = qobject_cast<ZPrimaObject*>(item->toGraphicsObject());
        if (element && element->masterChart() == chart)
            elements << element;
    }
    return elements;
}

// Keeps the elements of a that are not in b, in a's order. QPointer equality compares the guarded
// objects, so an element in both lists cancels.
QList<QPointer<ZPrimaObject>> minus(const QList<QPointer<ZPrimaObject>>& a, const QList<QPointer<ZPrimaObject>>& b)
{
    QList<QPointer<ZPrimaObject>> out;
    for (const QPointer<ZPrimaObject>& element : a) {
        if (!b.contains(element))
            out << element;
    }
    return out;
}

using CommandMaker = std::function<CmdRouteLink*(MainWindow*, const TRouteLink&)>;

// A factory for one command class, so data rows can name commands by string.
template <class C> CommandMaker maker()
{
    return [](MainWindow* mw, const TRouteLink& route) -> CmdRouteLink* { return new C(mw, route); };
}

const QHash<QString, CommandMaker>& commands()
{
    // Built once, on first use. value() on an unknown name returns an empty std::function, and
    // calling that throws std::bad_function_call, so every command string in the data must be one
    // of these keys.
    static const QHash<QString, CommandMaker> all{
        {"ArrowToArrow", maker<CmdLinkRouteFromArrowToArrow>()},
        {"ArrowToVertNormal", maker<CmdLinkRouteFromArrowToVertNormal>()},
        {"ArrowToRCol", maker<CmdLinkRouteFromArrowToRCol>()},
        {"RColToArrow", maker<CmdLinkRouteFromRColToArrow>()},
        {"RColLeftToVertNormal", maker<CmdLinkRouteFromRColLeftToVertNormal>()},
        {"RColLeftToLColVertNormal", maker<CmdLinkRouteFromRColLeftToLColVertNormal>()},
        {"RColUpToVertNormal", maker<CmdLinkRouteFromRColUpToVertNormal>()},
    };
    return all;
}

} // namespace

class TstRouteLinksLoops : public EditWindowTest
{
    Q_OBJECT
private slots:
    void linkAndUndo_data();
    void linkAndUndo();
    void slotPushesItsCommand_data();
    void slotPushesItsCommand();
    void madeElementDeletedLater();

private:
    // Builds one of the charts below into the fixture and names its icons.
    void build(const QString& which, ChartFixture& fixture);
    Z_ObjectVertical* insert(const TBlock& block, Z_ObjectVertical* above);
    // Replaces the question's empty branch and collector by a jump to a new
    // jump node below t, as a route link would.
    Z_RCollector* makeJump(Z_Question* question, Z_ObjectVertical* t);
    // Returns null for a name the current chart did not set; linkAndUndo checks both ends for null
    // before pushing.
    Z_ObjectVertical* named(const QString& name) const { return names.value(name); }

    // Icons of the chart most recently built, keyed by the names in the chart descriptions above
    // build().
    QHash<QString, Z_ObjectVertical*> names;
};

// Inserts through the window's command, which leaves a step on the stack; build() clears those
// steps at its end.
Z_ObjectVertical* TstRouteLinksLoops::insert(const TBlock& block, Z_ObjectVertical* above)
{
    // The block goes directly below above, on above's line.
    mw->cmd_insertBlockDown(block, above->dotDown());
    return qobject_cast<Z_ObjectVertical*>(block.first);
}

Z_RCollector* TstRouteLinksLoops::makeJump(Z_Question* question, Z_ObjectVertical* t)
{
    // Assumes the fork shape: the question's right line is a branch whose below icon is its
    // collector.
    auto* branch = qobject_cast<Z_VLine*>(question->rightline.data());
    Z_ObjectVertical* collector = branch->belowObjV();
    auto* jump = new Z_RCollector();
    jump->setMasterChart(question->masterChart());
    // The new jump node goes directly below t, on t's line, before the question is pointed at it
    // and named as its questionLeft.
    ChainOps::spliceIn(t, jump, jump, t->belowObjV(), t->vLine());
    question->rightline = jump;
    jump->questionLeft = question;
    // The collector is cut out between its neighbours, and the branch is taken out of the chart.
    // Both are only scheduled for deletion; build()'s runDeferredDeletes() ends them after the
    // chart is rewired.
    ChainOps::spliceOut(collector->aboveObjV(), collector, collector, collector->belowObjV());
    ChainOps::takeOut(branch);
    branch->deleteLater();
    collector->deleteLater();
    return jump;
}

// "loopFork": Begin a1 [loop head, a2, loop condition] fork(branch: b1) End.
// "loopInBranch": Begin a1 fork(branch: loop head, loop condition) End.
// "loopLine": Begin [loop head, a2, question with a loop line holding x] End.
// "jump": Begin a0 fork(branch: b1, jump node, b2) with the question q,
// which jumps into the branch, between the fork and its collector.
// "jumpChainLeft", "jumpChainRight": Begin a0 outer fork(branch: c1 c2)
// fork(branch: b1) q, both branches merging at the fork's collector; q jumps
// into the inner (left) or the outer (right) branch.
// "jumpOnLoopLine": Begin [loop head, q, question whose loop line holds only
// the jump node of q] End.
void TstRouteLinksLoops::build(const QString& which, ChartFixture& fixture)
{
    // Clears names left by a previous row before naming begin and end.
    names.clear();
    Z_VLine* main = fixture.line();
    names["begin"] = fixture.begin();
    names["end"] = fixture.end();
    // Puts a simple loop directly below above on the main line, names its head and loop condition,
    // and puts a2 just below the head, inside the loop.
    auto loopAt = [&](Z_ObjectVertical* above) {
        const TBlock loop = mw->createBlockSimpleLoop(main);
        insert(loop, above);
        names["head"] = qobject_cast<Z_ObjectVertical*>(loop.first);
        names["loopQuestion"] = qobject_cast<Z_ObjectVertical*>(loop.last);
        names["a2"] = insert(mw->createBlockAction(main), names["head"]);
    };
    // Inserts a fork below above and names its question and collector under name and name +
    // "Collector". Returns the branch's first icon, so callers can put actions into the branch
    // below it.
    auto forkAt = [&](Z_ObjectVertical* above, const QString& name) {
        const TBlock fork = mw->createBlockFork(main);
        insert(fork, above);
        names[name] = qobject_cast<Z_ObjectVertical*>(fork.first);
        names[name + "Collector"] = qobject_cast<Z_ObjectVertical*>(fork.last);
        auto* branch = qobject_cast<Z_VLine*>(names[name]->rightline.data());
        return branch->firstObjV();
    };

    // Each insertion below begin lands directly under it, pushing earlier ones down, so the blocks
    // end up in the reverse order of these calls.
    if (which == "loopInBranch") {
        Z_ObjectVertical* head = forkAt(fixture.begin(), "fork");
        // The loop is built on the branch line, so it stands inside the branch, not on main.
        const TBlock loop = mw->createBlockSimpleLoop(head->vLine());
        insert(loop, head);
        names["head"] = qobject_cast<Z_ObjectVertical*>(loop.first);
        names["a1"] = insert(mw->createBlockAction(main), fixture.begin());
    } else if (which == "loopFork") {
        // Fork first, loop above it, then a1 above both; this gives "main: Begin Action
        // UpCollector Action Question#44 Question LCollector End".
        Z_ObjectVertical* head = forkAt(fixture.begin(), "fork");
        names["b1"] = insert(mw->createBlockAction(head->vLine()), head);
        loopAt(fixture.begin());
        names["a1"] = insert(mw->createBlockAction(main), fixture.begin());
    } else if (which == "loopLine") {
        loopAt(fixture.begin());
        // The returned dot's master is the new line's head. With the action button current,
        // insertBlockDown puts one action below that dot, and x is the icon right below the head.
        ZDot* dot = mw->createVLineRightOfQuestion(names["loopQuestion"]->dotRight());
        mw->setCurIdButton(Defs::ibAction);
        mw->insertBlockDown(dot);
        names["x"] = qobject_cast<Z_ObjectVertical*>(dot->master())->belowObjV();
    } else if (which == "jump") {
        Z_ObjectVertical* head = forkAt(fixture.begin(), "fork");
        names["b1"] = insert(mw->createBlockAction(head->vLine()), head);
        names["b2"] = insert(mw->createBlockAction(head->vLine()), names["b1"]);
        // q goes directly below the fork's question on main, so it sits between the fork and the
        // fork's collector; makeJump then removes q's own collector.
        forkAt(names["fork"], "q");
        names["a0"] = insert(mw->createBlockAction(main), fixture.begin());
        names["jump"] = makeJump(qobject_cast<Z_Question*>(names["q"]), names["b1"]);
    } else if (which.startsWith("jumpChain")) {
        // Both jump-chain charts first build an outer fork with c1 and c2, then an inner fork with
        // b1 inside it, and q directly below the inner fork.
        Z_ObjectVertical* outerHead = forkAt(fixture.begin(), "outer");
        names["c1"] = insert(mw->createBlockAction(outerHead->vLine()), outerHead);
        names["c2"] = insert(mw->createBlockAction(outerHead->vLine()), names["c1"]);
        Z_ObjectVertical* head = forkAt(names["outer"], "fork");
        names["b1"] = insert(mw->createBlockAction(head->vLine()), head);
        forkAt(names["fork"], "q");
        names["a0"] = insert(mw->createBlockAction(main), fixture.begin());
        // The outer branch merges at the inner fork's collector, right of
        // the inner branch.
        Z_VLine* outer = outerHead->vLine();
        Z_VLine* inner = head->vLine();
        Z_ObjectVertical* outerCollector = names["outerCollector"];
        // The outer collector leaves the chain. The outer branch is rewired to lead into the inner
        // fork's collector and is linked as the inner branch's right neighbour, so two lines merge
        // at one collector: inner first, then outer.
        ChainOps::spliceOut(outerCollector->aboveObjV(), outerCollector, outerCollector, outerCollector->belowObjV());
        outerCollector->deleteLater();
        outer->setBelowObjV(names["forkCollector"]);
        inner->setDownRightVLine(outer);
        outer->setDownLeftVLine(inner);
        // jumpChainLeft puts the jump node into the inner branch below b1; jumpChainRight puts it
        // into the outer branch below c1.
        Z_ObjectVertical* t = which == "jumpChainLeft" ? names["b1"] : names["c1"];
        names["jump"] = makeJump(qobject_cast<Z_Question*>(names["q"]), t);
    } else if (which == "jumpOnLoopLine") {
        loopAt(fixture.begin());
        // q goes directly below the loop head, inside the loop, ahead of a2.
        forkAt(names["head"], "q");
        // The line made right of the loop question, put into the chart the
        // way an insertion's command opens the loop with it.
        ZDot* dot = mw->createVLineRightOfQuestion(names["loopQuestion"]->dotRight());
        auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
        ChainOps::reopenLoopLine(qobject_cast<Z_Question*>(names["loopQuestion"]), head->vLine(), head->belowObjV());
        // The jump node goes below the new line's head, so the loop line holds only it: "Question:
        // VPrimary RCollector DownCollector".
        names["jump"] = makeJump(qobject_cast<Z_Question*>(names["q"]), head);
    }
    // Dropping the build steps leaves the route as the only step. Running deferred deletes ends
    // what makeJump and the rewiring scheduled, before the chart is laid out again.
    stack->clear();
    runDeferredDeletes();
    fixture.chart->doRefresh(false);
}

void TstRouteLinksLoops::linkAndUndo_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("dropUndone");

    // Every case twice: the stack dropped while linked and while undone.
    auto row = [](const char* name, const char* chart, const char* command, const char* source,
                  const char* target, const QStringList& before, const QStringList& after) {
        // false adds the row that clears the stack while linked; true adds the row that clears it
        // after an undo.
        for (const bool undone : {false, true}) {
            QTest::addRow("%s / dropped %s", name, undone ? "undone" : "linked")
                << QString(chart) << QString(command) << QString(source) << QString(target) << before << after
                << undone;
        }
    };

    // Expected shapes of the built charts. A row whose after list equals before expects the
    // command to refuse and leave no step.
    const QStringList loopFork{
        "main: Begin Action UpCollector Action Question#44 Question LCollector End",
        "UpCollector: VPrimary VTerminator > Question#44", "Question: VPrimary Action VTerminator > LCollector"};
    const QStringList loopLine{"main: Begin UpCollector Action Question End",
                               "UpCollector: VPrimary VTerminator > DownCollector",
                               "Question: VPrimary Action DownCollector"};
    const QStringList jump{"main: Begin Action Question Question~J LCollector End",
                           "Question: VPrimary Action RCollector Action VTerminator > LCollector"};
    const QStringList jumpOnLoopLine{"main: Begin UpCollector Question~J Action Question End",
                                     "UpCollector: VPrimary VTerminator > DownCollector",
                                     "Question: VPrimary RCollector DownCollector"};

    // The loop head moves above a1: "Begin Action UpCollector" becomes "Begin UpCollector Action",
    // and the other lines are unchanged.
    row("loop head up", "loopFork", "ArrowToArrow", "head", "begin", loopFork,
        {"main: Begin UpCollector Action Action Question#44 Question LCollector End", loopFork[1], loopFork[2]});
    row("loop head into the body", "loopFork", "ArrowToArrow", "head", "a2", loopFork,
        {"main: Begin Action Action UpCollector Question#44 Question LCollector End", loopFork[1], loopFork[2]});
    row("loop head onto another line", "loopInBranch", "ArrowToArrow", "head", "a1",
        {"main: Begin Action Question LCollector End",
         "Question: VPrimary UpCollector Question#44 VTerminator > LCollector",
         "UpCollector: VPrimary VTerminator > Question#44"},
        {"main: Begin Action UpCollector Question LCollector End",
         "UpCollector: VPrimary VTerminator > Question#44",
         "Question: VPrimary Question#44 VTerminator > LCollector"});
    // Opening the loop removes the UpCollector's line; the loop condition becomes a plain question
    // with a new collector below it.
    row("loop opened below its condition", "loopFork", "ArrowToVertNormal", "head", "loopQuestion", loopFork,
        {"main: Begin Action Action Question LCollector Question LCollector End",
         "Question: VPrimary VTerminator > LCollector", loopFork[2]});
    row("loop opened further down", "loopFork", "ArrowToVertNormal", "head", "forkCollector", loopFork,
        {"main: Begin Action Action Question Question LCollector LCollector End",
         "Question: VPrimary VTerminator > LCollector", loopFork[2]});
    // The loop line leaves the chart, and its action stays on the branch of a plain question whose
    // collector now stands on main.
    row("loop line opened", "loopLine", "ArrowToVertNormal", "head", "loopQuestion", loopLine,
        {"main: Begin Action Question LCollector End", "Question: VPrimary Action VTerminator > LCollector"});
    row("loop to jump", "loopFork", "ArrowToRCol", "head", "b1", loopFork,
        {"main: Begin Action Action Question~J Question LCollector End",
         "Question: VPrimary Action RCollector VTerminator > LCollector"});
    // A loop ended by a go-to-beginning collector has no condition to jump.
    row("loop line to jump", "loopLine", "ArrowToRCol", "head", "x", loopLine, loopLine);
    // The jump turns into a loop: the fork question becomes the loop condition (#44), and b1
    // returns to the fork's branch as a plain action.
    row("jump to loop", "jump", "RColToArrow", "q", "fork", jump,
        {"main: Begin Action Question UpCollector Question#44 LCollector End",
         "Question: VPrimary Action Action VTerminator > LCollector",
         "UpCollector: VPrimary VTerminator > Question#44"});
    row("jump moved", "jump", "RColLeftToVertNormal", "q", "b2", jump,
        {jump[0], "Question: VPrimary Action Action RCollector VTerminator > LCollector"});
    // Source and target are the same question: its jump is replaced by a branch of its own that
    // merges at a new collector.
    row("jump to branch", "jump", "RColLeftToLColVertNormal", "q", "q", jump,
        {"main: Begin Action Question Question LCollector LCollector End",
         "Question: VPrimary Action Action VTerminator > LCollector", "Question: VPrimary VTerminator > LCollector"});
    row("jump off a loop line", "jumpOnLoopLine", "RColLeftToLColVertNormal", "q", "q", jumpOnLoopLine,
        {"main: Begin UpCollector Question LCollector Action Question#44 End",
         "UpCollector: VPrimary VTerminator > Question#44", "Question: VPrimary VTerminator > LCollector"});
    // These rows start from the jump node itself rather than from its question.
    row("flow above a jump re-routed", "jump", "RColUpToVertNormal", "jump", "fork", jump,
        {"main: Begin Action Question LCollector Question LCollector End",
         "Question: VPrimary Action VTerminator > LCollector", "Question: VPrimary Action VTerminator > LCollector"});
    row("flow above a jump re-routed below it", "jump", "RColUpToVertNormal", "jump", "b2", jump,
        {"main: Begin Action Question Question LCollector End", "Question: VPrimary Action VTerminator > LCollector",
         "Question: VPrimary Action LCollector VTerminator > LCollector"});
    // With the jump in the first line of a merge chain, the re-route gives q its own branch and
    // collector and leaves both chain branches in place.
    row("flow above a jump re-routed, first in a merge chain", "jumpChainLeft", "RColUpToVertNormal", "jump", "fork",
        {"main: Begin Action Question Question Question~J LCollector End",
         "Question: VPrimary Action Action VTerminator > LCollector",
         "Question: VPrimary Action RCollector VTerminator > LCollector"},
        {"main: Begin Action Question Question LCollector Question LCollector End",
         "Question: VPrimary Action Action VTerminator > LCollector",
         "Question: VPrimary Action VTerminator > LCollector", "Question: VPrimary VTerminator > LCollector"});
    row("flow above a jump re-routed, second in a merge chain", "jumpChainRight", "RColUpToVertNormal", "jump", "fork",
        {"main: Begin Action Question Question Question~J LCollector End",
         "Question: VPrimary Action RCollector Action VTerminator > LCollector",
         "Question: VPrimary Action VTerminator > LCollector"},
        {"main: Begin Action Question Question LCollector Question LCollector End",
         "Question: VPrimary Action VTerminator > LCollector", "Question: VPrimary Action VTerminator > LCollector",
         "Question: VPrimary Action VTerminator > LCollector"});
    // The jump on the loop line returns to the loop's head: the loop question becomes a loop
    // condition again, and q gets an empty branch with a collector.
    row("flow above a jump back to its loop", "jumpOnLoopLine", "RColUpToVertNormal", "jump", "head", jumpOnLoopLine,
        {"main: Begin UpCollector LCollector Question#44 Action Question End",
         "UpCollector: VPrimary VTerminator > Question#44", "Question: VPrimary VTerminator > LCollector"});
}

// Each route link made on a chart: the chart is whole after every step, undo
// gives back every link, and every redo gives the links of the first one.
void TstRouteLinksLoops::linkAndUndo()
{
    QFETCH(QString, chart);
    QFETCH(QString, command);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, dropUndone);

    ChartFixture fixture(mw);
    build(chart, fixture);
    // The built chart must already pass the consistency and layout checks, so that a later failure
    // points at the command.
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY_LAYOUT(fixture.chart);
    QCOMPARE(shape(fixture.chart), before);
    // Link text and placed elements before the push; the undo check and the drop check below
    // compare against them.
    const QString links = chartLinks(fixture.chart);
    const QList<QPointer<ZPrimaObject>> placed = placedElements(fixture.chart);

    TRouteLink route;
    route.routeSource = named(source);
    route.routeTarget = named(target);
    QVERIFY(route.routeSource && route.routeTarget);
    // The push is expected to report success even for a route the chart does not fit; the count
    // check below tells the two outcomes apart.
    QVERIFY(CmdBase::push(stack, commands().value(command)(mw, route)));
    // A route the chart does not fit changes nothing and leaves no step.
    QCOMPARE(stack->count(), before == after ? 0 : 1);
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY_LAYOUT(fixture.chart);
    QCOMPARE(shape(fixture.chart), after);
    const QString linked = chartLinks(fixture.chart);
    const QList<QPointer<ZPrimaObject>> placedLinked = placedElements(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY_LAYOUT(fixture.chart);
    QCOMPARE_LINKS(chartLinks(fixture.chart), links);
    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), linked);
    // Further undo and redo rounds must still end on the first redo's links.
    undoRedoTwice(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), linked);
    QVERIFY_LAYOUT_OF_DOCUMENT(fixture.chart);

    // The stack dropped while linked releases what the link took out and
    // keeps what it put in; dropped while undone, the reverse.
    const QList<QPointer<ZPrimaObject>> removed = minus(placed, placedLinked);
    const QList<QPointer<ZPrimaObject>> added = minus(placedLinked, placed);
    // Undoing first makes the cleared stack the owner of what the link had put in, instead of what
    // it had taken out.
    if (dropUndone)
        stack->undo();
    stack->clear();
    runDeferredDeletes();
    QVERIFY_CHART(fixture.chart, stack);
    // A QPointer turns null once its element is deleted, so null means the cleared step released
    // that element and non-null means the chart still holds it.
    for (const QPointer<ZPrimaObject>& element : dropUndone ? added : removed)
        QVERIFY(!element);
    for (const QPointer<ZPrimaObject>& element : dropUndone ? removed : added)
        QVERIFY(element);
    // The shape after the drop is the one the stack was left in: before if undone, after if
    // linked.
    QCOMPARE(shape(fixture.chart), dropUndone ? before : after);
}

void TstRouteLinksLoops::slotPushesItsCommand_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("main");

    // Each row names a window slot by its text for invokeMethod, plus the undo text and main-line
    // shape it should produce.
    QTest::newRow("arrow to arrow") << "cmd_linkRouteFromArrowToArrow" << "loopFork" << "head" << "begin"
                                    << "Route link from arrow to arrow"
                                    << "main: Begin UpCollector Action Action Question#44 Question LCollector End";
    QTest::newRow("arrow to normal") << "cmd_linkRouteFromArrowToVertNormal" << "loopFork" << "head" << "loopQuestion"
                                     << "Route link from arrow to normal"
                                     << "main: Begin Action Action Question LCollector Question LCollector End";
    QTest::newRow("arrow to jump") << "cmd_linkRouteFromArrowToRCol" << "loopFork" << "head" << "b1"
                                   << "Route link from arrow to RCol"
                                   << "main: Begin Action Action Question~J Question LCollector End";
    QTest::newRow("jump to arrow") << "cmd_linkRouteFromRColToArrow" << "jump" << "q" << "fork"
                                   << "Route link from RCol to Arrow"
                                   << "main: Begin Action Question UpCollector Question#44 LCollector End";
    QTest::newRow("jump moved") << "cmd_linkRouteFromRColLeftToVertNormal" << "jump" << "q" << "b2"
                                << "Route link from left RCol to normal"
                                << "main: Begin Action Question Question~J LCollector End";
    QTest::newRow("jump to branch") << "cmd_linkRouteFromRColLeftToLColVertNormal" << "jump" << "q" << "q"
                                    << "Route link from left RCol to LCol normal"
                                    << "main: Begin Action Question Question LCollector LCollector End";
    QTest::newRow("above a jump") << "cmd_linkRouteFromRColUpToVertNormal" << "jump" << "jump" << "fork"
                                  << "Route link from up RCol to vert normal"
                                  << "main: Begin Action Question LCollector Question LCollector End";
}

// Each slot pushes its command from the window's record, with its undo text,
// as one step.
void TstRouteLinksLoops::slotPushesItsCommand()
{
    QFETCH(QString, slot);
    QFETCH(QString, chart);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QString, main);

    ChartFixture fixture(mw);
    build(chart, fixture);
    const QString links = chartLinks(fixture.chart);
    // Clears whatever an earlier row left in the window's route record before filling source and
    // target.
    mw->resetRouteLink();
    mw->routeLink.routeSource = named(source);
    mw->routeLink.routeTarget = named(target);
    // invokeMethod returns false when the window has no invokable method of that name, which fails
    // the row.
    QVERIFY(QMetaObject::invokeMethod(mw, slot.toLatin1().constData()));
    QCOMPARE(stack->count(), 1);
    // text(0) is the undo text of the only step, so the slot must name its command exactly this
    // way.
    QCOMPARE(stack->text(0), text);
    QVERIFY_CHART(fixture.chart, stack);
    // Only the main line is compared; value(0) gives an empty string if the walk finds no line.
    QCOMPARE(shape(fixture.chart).value(0), main);
    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), links);
}

// A collector the route made and a later deletion took out belongs to that
// deletion alone: dropping the route's step must not take it from the
// deletion, whose undo brings it back.
void TstRouteLinksLoops::madeElementDeletedLater()
{
    ChartFixture fixture(mw);
    build("loopFork", fixture);
    TRouteLink route;
    route.routeSource = named("head");
    route.routeTarget = named("loopQuestion");
    QVERIFY(CmdBase::push(stack, new CmdLinkRouteFromArrowToVertNormal(mw, route)));
    Z_ObjectVertical* question = named("loopQuestion");
    // Guarded, so the check after the deletion can tell the collector was taken out of the scene
    // and not deleted.
    QPointer<Z_ObjectVertical> collector = question->belowObjV();
    QVERIFY(qobject_cast<Z_LCollector*>(collector.data()));
    const QString linked = chartLinks(fixture.chart);

    // Deletes the block from the loop question down to the new collector: a second step above the
    // route's step.
    mw->cmd_deleteBlockDown({Defs::tbBlock, question, collector}, collector->dotDown());
    QCOMPARE(stack->count(), 2);
    QVERIFY(!collector->scene());
    QVERIFY_CHART(fixture.chart, stack);

    // Drop the route's step alone, as an undo limit would.
    const QList<ZPrimaObject*> routeOwns = dynamic_cast<const CmdBase*>(stack->command(0))->ownedElements();
    QVERIFY(!routeOwns.contains(collector.data()));
    // This undo reverts the deletion, the top step, which must put the collector back as the route
    // left it.
    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), linked);
}

TARVIX_TEST(TstRouteLinksLoops)
#include "tst_routelinksloops.moc"
