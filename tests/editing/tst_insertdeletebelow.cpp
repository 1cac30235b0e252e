/*
 * Tests the commands that insert a block below a dot and cut a run of icons above a dot. Each test
 * drives them through the main window on a fresh ChartFixture chart of Begin and End, sometimes
 * with a simple loop pushed first, and checks the chart, the undo stack and the grabber's handles
 * after every push, undo and redo. chartLinks snapshots taken at each stage must match again after
 * undo and redo. QPointer guards checked after runDeferredDeletes show that icons and lines held
 * by a command survive an undo and go once the stack drops that command. Several tests open a line
 * right of a loop question, which turns plain only while a run sits there.
 */
#include "editing/blockbuilders.h"
#include "editing/cmddeleteblockdown.h"
#include "editing/cmdinsertblockdown.h"
#include "elements/z_action.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QTest>
#include <QUndoStack>
#include <functional>

namespace {

// Gives the line the icon stands on, or null when the icon is null or not a Z_ObjectVertical,
// since qobject_cast returns null in both cases; used to reach the line opened right of a loop
// question from its dot's master.
Z_VLine* lineOf(Z_Object* icon)
{
    auto* vertical = qobject_cast<Z_ObjectVertical*>(icon);
    return vertical ? vertical->vLine() : nullptr;
}

} // namespace

class TstInsertDeleteBelow : public EditWindowTest
{
    Q_OBJECT
private slots:
    void insertBelowBegin_data();
    void insertBelowBegin();
    void insertBelowLastIcon();
    void everyButtonBelow_data();
    void everyButtonBelow();
    void undoneInsertionReleasedByNextPush();
    void deletionReleasedWhenStackCleared();
    void cutOfRun_data();
    void cutOfRun();
    void lineRightOfLoopQuestion();
    void unusedLineRightOfLoopQuestion_data();
    void unusedLineRightOfLoopQuestion();
    void secondRunLeavesQuestion();
    void deletingLastRunClosesLine();
    void deletingRunKeepsLineWithOtherIcons();

private:
    // A chart Begin, loop head, loop question, End, the loop pushed as one
    // insertion; returns the question.
    Z_Question* loopChart(ChartFixture& fixture);
    // Inserts an action below the icon through the slot; returns it.
    Z_Object* insertAction(Z_ObjectVertical* above);
    // Undoes and redoes the last command twice, checking the chart each
    // time and that every redo and every undo gives the same links.
    void undoRedoTwice(GXChart* chart);
};

// The action is built on the icon's own line and pushed below the icon's lower dot, one command
// per call. Calling it twice with the same icon puts the newer action directly under that icon,
// above the older one.
Z_Object* TstInsertDeleteBelow::insertAction(Z_ObjectVertical* above)
{
    const TBlock block = mw->createBlockAction(above->vLine());
    mw->cmd_insertBlockDown(block, above->dotDown());
    return qobject_cast<Z_Object*>(block.first);
}

// The loop is built on the main line and pushed below Begin as a single command, so a test starts
// with one entry on the stack. The block's last icon is the loop question; the cast gives null if
// it is not a Z_Question, which callers verify.
Z_Question* TstInsertDeleteBelow::loopChart(ChartFixture& fixture)
{
    const TBlock block = mw->createBlockSimpleLoop(fixture.line());
    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    return qobject_cast<Z_Question*>(block.last);
}

void TstInsertDeleteBelow::undoRedoTwice(GXChart* chart)
{
    ::undoRedoTwice(chart, stack);
}

// kind 0 uses the action builder, 1 a question made by hand, 2 the fork builder; "after" is the
// class list expected on the main line once the run is in.
void TstInsertDeleteBelow::insertBelowBegin_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("action") << 0 << QStringList{"Begin", "Action", "End"};
    QTest::newRow("question") << 1 << QStringList{"Begin", "Question", "End"};
    QTest::newRow("fork, two icons") << 2 << QStringList{"Begin", "Question", "LCollector", "End"};
}

// The run goes between Begin and End; the push leaves the handles released
// with the run's first icon as the previous icon; an undo restores Begin,
// End with the handles on Begin; a redo puts the handles on the first icon.
void TstInsertDeleteBelow::insertBelowBegin()
{
    QFETCH(int, kind);
    QFETCH(QStringList, after);

    ChartFixture fixture(mw);
    Grabber* grabber = fixture.rep->grabber();
    Z_ObjectVertical* end = fixture.end();
    const QString before = chartLinks(fixture.chart);
    TBlock block;
    if (kind == 0) {
        block = mw->createBlockAction(fixture.line());
    } else if (kind == 1) {
        // With no builder used, the question needs its chart and line set by hand, and the block
        // names it as both first and last icon.
        auto* question = new Z_Question(fixture.line());
        question->setMasterChart(fixture.chart);
        question->setVLine(fixture.line());
        block = {Defs::tbBlock, question, question};
    } else {
        block = mw->createBlockFork(fixture.line());
    }
    // Kept from before the push so the same icons can be checked after undo, when they are out of
    // the scene, and after redo.
    auto* first = qobject_cast<Z_ObjectVertical*>(block.first);
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);

    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Insert block down"));
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(classesOf(fixture.line()), after);
    // Links are checked both ways: Begin down to the run's first icon, the run's last icon down to
    // End, End up to the last icon.
    QCOMPARE(fixture.begin()->belowObjV(), first);
    QCOMPARE(last->belowObjV(), end);
    QCOMPARE(end->aboveObjV(), last);
    // After the push no icon is grabbed; only the previous-icon slot names the run's first icon.
    QVERIFY(!grabber->zObject());
    QCOMPARE(grabber->prevZObject(), first);
    const QString inserted = chartLinks(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QCOMPARE(grabber->zObject(), fixture.begin());
    QCOMPARE(grabber->prevZObject(), fixture.begin());
    // Undo takes the run out of the scene but keeps it alive, so the redo can reuse the same first
    // icon.
    QVERIFY(!first->scene());

    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE_LINKS(chartLinks(fixture.chart), inserted);
    QCOMPARE(grabber->zObject(), first);
    QCOMPARE(grabber->prevZObject(), first);

    undoRedoTwice(fixture.chart);
}

// Inserting at End's lower dot appends the deadline pair after End, so the run's last icon has
// nothing below it and, after the undo, End is the bottom icon again.
void TstInsertDeleteBelow::insertBelowLastIcon()
{
    ChartFixture fixture(mw);
    Z_ObjectVertical* end = fixture.end();
    const TBlock block = mw->createBlockDeadline(fixture.line());
    auto* last = qobject_cast<Z_ObjectVertical*>(block.last);
    mw->cmd_insertBlockDown(block, end->dotDown());
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(classesOf(fixture.line()), (QStringList{"Begin", "End", "IntervalUp", "IntervalDown"}));
    QVERIFY(!last->belowObjV());
    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QVERIFY(!end->belowObjV());
    // The redo brings back the pushed state so that the helper's undo and redo cycles start from
    // the insertion.
    stack->redo();
    undoRedoTwice(fixture.chart);
}

// Each row gives the construct a button builds between Begin and End; an empty run leaves a list
// of two, which the test reads as nothing pushed.
void TstInsertDeleteBelow::everyButtonBelow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("after");
    auto row = [](const char* name, Defs::IDButton button, QStringList run) {
        QTest::newRow(name) << int(button) << (QStringList{"Begin"} + run + QStringList{"End"});
    };
    row("Switch", Defs::ibSwitch, {"Choice", "ChoiceEmitter", "Variant", "LCollector"});
    row("Action", Defs::ibAction, {"Action"});
    row("ConcurrentProcesses", Defs::ibConcurrentProcesses, {"ParaEmitter", "ParaCollector"});
    row("SwitchLoop", Defs::ibSwitchLoop, {"UpCollector", "Choice", "ChoiceEmitter", "Variant"});
    row("StrictForLoop", Defs::ibStrictForLoop, {"Forstart", "Forend"});
    row("SimpleLoop", Defs::ibSimpleLoop, {"UpCollector", "Question#44"});
    row("Fork", Defs::ibFork, {"Question", "LCollector"});
    row("Interaction", Defs::ibInteraction, {"ParallelProccess"});
    row("Input", Defs::ibInput, {"Input"});
    row("Output", Defs::ibOutput, {"Output"});
    row("StrictDeadline", Defs::ibStrictDeadline, {"LeftUpper", "LeftDowner"});
    row("Shelf", Defs::ibShelf, {"Shelf"});
    row("CommentLabel", Defs::ibCommentLabel, {"CommentLabel", "Label"});
    row("Label", Defs::ibLabel, {"Label"});
    row("Start", Defs::ibStart, {"Timer"});
    row("Pause", Defs::ibPause, {"Pause"});
    row("Insertion", Defs::ibInsertion, {"Insertion"});
    row("Comment", Defs::ibComment, {"Comment"});
    row("Divergent", Defs::ibDivergent, {"PPDivergent"});
    row("Convergent", Defs::ibConvergent, {"PPConvergent"});
    row("TripleShelf", Defs::ibTripleShelf, {"Shelf3"});
    row("ForLoop", Defs::ibForLoop, {"Forstart", "Forend"});
    row("Deadline", Defs::ibDeadline, {"IntervalUp", "IntervalDown"});
    row("Holder", Defs::ibHolder, {"VariantOne"});
    row("Parse", Defs::ibParse, {"Parse"});
    row("Gathering", Defs::ibGathering, {"Gathering"});
    row("Function", Defs::ibFunction, {"Function"});
    // No builder goes below for these: nothing is pushed.
    row("CreateDiagram", Defs::ibCreateDiagram, {});
    row("ConvertToSilhouette", Defs::ibConvertToSilhouette, {});
    row("Connector", Defs::ibConnector, {});
    row("Branch", Defs::ibBranch, {});
    row("ConcurrentProcess", Defs::ibConcurrentProcess, {});
    row("Parametrs", Defs::ibParametrs, {});
}

// The current palette button's construct goes below Begin as one undo step,
// and every redo and undo leaves a consistent chart.
void TstInsertDeleteBelow::everyButtonBelow()
{
    QFETCH(int, button);
    QFETCH(QStringList, after);

    ChartFixture fixture(mw);
    // Unlike cmd_insertBlockDown, which takes a ready block, insertBlockDown builds the construct
    // from the current button.
    mw->setCurIdButton(Defs::IDButton(button));
    mw->insertBlockDown(fixture.begin()->dotDown());
    QCOMPARE(classesOf(fixture.line()), after);
    QVERIFY_CHART(fixture.chart, stack);
    // Only Begin and End: no builder ran, the stack must stay empty and the cut below is skipped.
    if (after.size() == 2) {
        QCOMPARE(stack->count(), 0);
        return;
    }
    QCOMPARE(stack->count(), 1);
    undoRedoTwice(fixture.chart);
    // Both for-loop buttons give the same classes; they differ only in the first icon's left line,
    // which must be null for ForLoop and set for StrictForLoop.
    if (button == Defs::ibStrictForLoop || button == Defs::ibForLoop)
        QCOMPARE(fixture.begin()->belowObjV()->leftline.isNull(), button == Defs::ibForLoop);

    // Each construct is whole: the cut takes it out again.
    Z_ObjectVertical* first = fixture.begin()->belowObjV();
    // The run's bottom icon is the one right above End; the cut goes from Begin's lower neighbour
    // down to it.
    Z_ObjectVertical* last = fixture.line()->lastObjV()->aboveObjV();
    mw->cmd_deleteBlockDown({Defs::tbBlock, first, last}, last->dotDown());
    // Two entries: the insertion and the cut.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(classesOf(fixture.line()), (QStringList{"Begin", "End"}));
    undoRedoTwice(fixture.chart);
}

// An undone fork insertion keeps the fork and its side line alive even after deferred deletes,
// since the command still sits on the stack above its index. The next push drops that command,
// leaving a count of 1, and both objects are then deleted.
void TstInsertDeleteBelow::undoneInsertionReleasedByNextPush()
{
    ChartFixture fixture(mw);
    QPointer<Z_Object> fork = nullptr;
    const TBlock block = mw->createBlockFork(fixture.line());
    fork = qobject_cast<Z_Object*>(block.first);
    // The side line is taken from the fork's first icon before the push, while the block is known.
    QPointer<Z_VLine> sideLine = qobject_cast<Z_VLine*>(qobject_cast<Z_ObjectVertical*>(block.first)->rightline.data());
    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    stack->undo();
    runDeferredDeletes();
    QVERIFY(fork);
    QVERIFY(sideLine);

    insertAction(fixture.begin());
    QCOMPARE(stack->count(), 1);
    runDeferredDeletes();
    QVERIFY(!fork);
    QVERIFY(!sideLine);
    QVERIFY_CHART(fixture.chart, stack);
}

// The cut's command holds the removed action: it lives on while the command is on the stack, and
// clearing the stack releases it.
void TstInsertDeleteBelow::deletionReleasedWhenStackCleared()
{
    ChartFixture fixture(mw);
    QPointer<Z_Object> action = insertAction(fixture.begin());
    auto* vertical = qobject_cast<Z_ObjectVertical*>(action.data());
    mw->cmd_deleteBlockDown({Defs::tbBlock, vertical, vertical}, vertical->dotDown());
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->undoText(), QStringLiteral("Delete block down"));
    QVERIFY_CHART(fixture.chart, stack);
    stack->clear();
    runDeferredDeletes();
    QVERIFY(!action);
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(classesOf(fixture.line()), (QStringList{"Begin", "End"}));
}

// icons[0] is Begin and 1 to 3 are actions; from is the grabbed icon and to the icon whose lower
// dot is used. For example "two icons", 1 to 2, removes the first two actions and leaves one.
void TstInsertDeleteBelow::cutOfRun_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("one icon") << 1 << 1 << QStringList{"Begin", "Action", "Action", "End"};
    QTest::newRow("two icons") << 1 << 2 << QStringList{"Begin", "Action", "End"};
    QTest::newRow("run above End") << 2 << 3 << QStringList{"Begin", "Action", "End"};
}

// The cut takes the run from the selected icon down to the dot's icon; the
// handles end on the icon above it, and back on the run's first icon after
// an undo.
void TstInsertDeleteBelow::cutOfRun()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, after);

    ChartFixture fixture(mw);
    QList<Z_ObjectVertical*> icons{fixture.begin()};
    // Each action goes below the previous one, so the list follows the line's order from top to
    // bottom.
    for (int i = 0; i < 3; ++i)
        icons << qobject_cast<Z_ObjectVertical*>(insertAction(icons.last()));
    // Cleared so the cut is the only command and the counts below start at zero.
    stack->clear();
    Grabber* grabber = fixture.rep->grabber();
    // The grabbed icon marks the top of the run that deleteBlockDown removes.
    grabber->attachZObject(icons.at(from), true);

    mw->deleteBlockDown(icons.at(to)->dotDown());
    QCOMPARE(stack->count(), 1);
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(classesOf(fixture.line()), after);
    // The handles move to the icon right above the run: Begin when from is 1, the first action
    // when from is 2.
    QCOMPARE(grabber->zObject(), icons.at(from - 1));
    QCOMPARE(grabber->prevZObject(), icons.at(from - 1));

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    // Five classes: Begin, the three actions and End.
    QCOMPARE(classesOf(fixture.line()).size(), 5);
    QCOMPARE(grabber->zObject(), icons.at(from));
    QCOMPARE(grabber->prevZObject(), icons.at(from));
    stack->redo();
    undoRedoTwice(fixture.chart);
}

// Key 6 at the right dot of a loop question: the line made for it (head,
// jump back) stays out of the chart until the insertion's command puts it
// there with the action below the head, the question a plain one then; one
// undo gives the loop question back with its return line.
void TstInsertDeleteBelow::lineRightOfLoopQuestion()
{
    ChartFixture fixture(mw);
    Z_Question* question = loopChart(fixture);
    QVERIFY(question);
    auto* returnLine = qobject_cast<Z_VLine*>(question->rightline.data());
    QVERIFY(returnLine);
    const QString loop = chartLinks(fixture.chart);

    // Making the line pushes nothing and leaves the chart's links, the question's kind and its
    // return line as they were; only the dot on the new line's head is returned.
    ZDot* dot = mw->createVLineRightOfQuestion(question->dotRight());
    QVERIFY(dot);
    QCOMPARE(dot->role(), 22);
    Z_VLine* opened = lineOf(dot->master());
    QCOMPARE(classesOf(opened), (QStringList{"VPrimary", "DownCollector"}));
    QVERIFY(!opened->scene());
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(question->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), question);
    QCOMPARE_LINKS(chartLinks(fixture.chart), loop);
    QVERIFY_CHART(fixture.chart, stack);

    mw->setCurIdButton(Defs::ibAction);
    // The second entry is the insertion, which also puts the opened line into the chart, turns the
    // question plain and moves the return line down to the opened line's last icon.
    mw->insertBlockDown(dot);
    QCOMPARE(stack->count(), 2);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE(question->rightline.data(), opened);
    QCOMPARE(returnLine->belowObjV(), opened->lastObjV());
    QCOMPARE(classesOf(opened), (QStringList{"VPrimary", "Action", "DownCollector"}));
    QVERIFY_CHART(fixture.chart, stack);
    const QString opening = chartLinks(fixture.chart);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(question->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), question);
    QVERIFY(!opened->scene());
    QCOMPARE_LINKS(chartLinks(fixture.chart), loop);
    // After the undo the question holds the handles.
    QCOMPARE(fixture.rep->grabber()->zObject(), question);

    stack->redo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE_LINKS(chartLinks(fixture.chart), opening);
    undoRedoTwice(fixture.chart);

    // Released with the command once a new push discards the undone step.
    QPointer<Z_VLine> openedLine = opened;
    stack->undo();
    insertAction(fixture.begin());
    runDeferredDeletes();
    QVERIFY(!openedLine);
    QVERIFY_CHART(fixture.chart, stack);
}

// Rows whose insertion at the opened line pushes nothing, -1 standing for no button; after each,
// the line must be gone and the loop unchanged.
void TstInsertDeleteBelow::unusedLineRightOfLoopQuestion_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("branch") << int(Defs::ibBranch);
    QTest::newRow("process line") << int(Defs::ibConcurrentProcess);
    QTest::newRow("parameters") << int(Defs::ibParametrs);
    QTest::newRow("none") << -1;
}

// A line made right of a loop question that no insertion takes is
// released: the loop stays as it was and nothing is left outside the undo
// steps.
void TstInsertDeleteBelow::unusedLineRightOfLoopQuestion()
{
    QFETCH(int, button);
    ChartFixture fixture(mw);
    Z_Question* question = loopChart(fixture);
    QVERIFY(question);
    auto* returnLine = qobject_cast<Z_VLine*>(question->rightline.data());
    const QString loop = chartLinks(fixture.chart);
    // The loop's one entry; the stack must end with the same count.
    const int entries = stack->count();

    ZDot* dot = mw->createVLineRightOfQuestion(question->dotRight());
    QVERIFY(dot);
    QPointer<Z_VLine> opened = lineOf(dot->master());
    // A hover may lay the chart out, and its lists take in the new icons.
    fixture.chart->doRefresh(true);
    mw->setCurIdButton(Defs::IDButton(button));
    mw->insertBlockDown(dot);
    // The released line is deleted only when deferred deletes run, which the QPointer check below
    // needs.
    runDeferredDeletes();
    fixture.chart->hideDots();

    QCOMPARE(stack->count(), entries);
    QVERIFY(!opened);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(question->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), question);
    QCOMPARE_LINKS(chartLinks(fixture.chart), loop);
    QVERIFY_CHART(fixture.chart, stack);
}

// A second action on the opened line is its own command: undoing it removes only that action,
// while the line stays in the chart and the question stays plain because one action remains.
void TstInsertDeleteBelow::secondRunLeavesQuestion()
{
    ChartFixture fixture(mw);
    Z_Question* question = loopChart(fixture);
    ZDot* dot = mw->createVLineRightOfQuestion(question->dotRight());
    auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
    insertAction(head);
    insertAction(head);
    QCOMPARE(classesOf(head->vLine()), (QStringList{"VPrimary", "Action", "Action", "DownCollector"}));

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE(question->rightline.data(), head->vLine());
    QCOMPARE(classesOf(head->vLine()), (QStringList{"VPrimary", "Action", "DownCollector"}));
    undoRedoTwice(fixture.chart);
}

// Cutting the only action on the opened line closes the line in the same command: the question
// turns back into a loop question, the return line ends at it again and the links equal the loop
// snapshot.
void TstInsertDeleteBelow::deletingLastRunClosesLine()
{
    ChartFixture fixture(mw);
    Z_Question* question = loopChart(fixture);
    auto* returnLine = qobject_cast<Z_VLine*>(question->rightline.data());
    const QString loop = chartLinks(fixture.chart);
    ZDot* dot = mw->createVLineRightOfQuestion(question->dotRight());
    auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
    Z_VLine* opened = head->vLine();
    auto* action = qobject_cast<Z_ObjectVertical*>(insertAction(head));
    // Cleared so the cut is command 1 of 1 and the insertion no longer owns anything.
    stack->clear();
    const QString filled = chartLinks(fixture.chart);

    mw->cmd_deleteBlockDown({Defs::tbBlock, action, action}, action->dotDown());
    QCOMPARE(stack->count(), 1);
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestionCycle));
    QCOMPARE(question->rightline.data(), returnLine);
    QCOMPARE(returnLine->belowObjV(), question);
    QVERIFY(!opened->scene());
    QCOMPARE_LINKS(chartLinks(fixture.chart), loop);
    // The head above the run left with the line: the question is selected.
    QCOMPARE(fixture.rep->grabber()->zObject(), question);

    stack->undo();
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE(classesOf(opened), (QStringList{"VPrimary", "Action", "DownCollector"}));
    QCOMPARE_LINKS(chartLinks(fixture.chart), filled);
    stack->redo();
    undoRedoTwice(fixture.chart);

    // A closed line goes with the deletion when the stack forgets it.
    QPointer<Z_VLine> closed = opened;
    stack->clear();
    runDeferredDeletes();
    QVERIFY(!closed);
    QVERIFY_CHART(fixture.chart, stack);
}

// With two actions on the opened line, cutting the upper one, the newer, leaves the lower one
// below the head; the line stays open, so the command records no closed line before or after the
// undo and redo cycles.
void TstInsertDeleteBelow::deletingRunKeepsLineWithOtherIcons()
{
    ChartFixture fixture(mw);
    Z_Question* question = loopChart(fixture);
    ZDot* dot = mw->createVLineRightOfQuestion(question->dotRight());
    auto* head = qobject_cast<Z_ObjectVertical*>(dot->master());
    auto* lower = qobject_cast<Z_ObjectVertical*>(insertAction(head));
    auto* upper = qobject_cast<Z_ObjectVertical*>(insertAction(head));
    stack->clear();

    mw->cmd_deleteBlockDown({Defs::tbBlock, upper, upper}, upper->dotDown());
    // The stack was cleared before the cut, so index 0 is the cut's command.
    auto* command = dynamic_cast<const CmdDeleteBlockDown*>(stack->command(0));
    QVERIFY(command);
    QVERIFY(!command->closedLine());
    QVERIFY_CHART(fixture.chart, stack);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QCOMPARE(classesOf(head->vLine()), (QStringList{"VPrimary", "Action", "DownCollector"}));
    QCOMPARE(head->belowObjV(), lower);
    undoRedoTwice(fixture.chart);
    QCOMPARE(question->id(), int(Defs::idQuestion));
    QVERIFY(!command->closedLine());
}

TARVIX_TEST(TstInsertDeleteBelow)
#include "tst_insertdeletebelow.moc"
