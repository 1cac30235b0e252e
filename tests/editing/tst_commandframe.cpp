/*
 * Tests the frame around CmdBase and the main window's block slots. Two local commands isolate the
 * base: ValueCmd sets one int and merges by id and target, and WorkCmd runs a callback on both
 * redo and undo. The tests check that refused insertions and deletions raise one Information
 * report and push nothing, that merging follows id and target, that a push during a running
 * command is refused, that the selection never stays on a released icon, that checkChart reports
 * broken links, and that every route-link command leaves no step when the route does not fit. mw,
 * stack and recorder come from EditWindowTest.
 */
#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "editing/cmdbase.h"
#include "editing/cmdlinkroutefromaddressuptovertnormal.h"
#include "editing/cmdlinkroutefromarrowtoarrow.h"
#include "editing/cmdlinkroutefromarrowtorcol.h"
#include "editing/cmdlinkroutefromarrowtovertnormal.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionempty.h"
#include "editing/cmdlinkroutefromlcolrighttoarrowforquestionfull.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontallcol.h"
#include "editing/cmdlinkroutefromlcolrighttohorizontalvterm.h"
#include "editing/cmdlinkroutefromlcolrighttoquestioncycleright.h"
#include "editing/cmdlinkroutefromlcolrighttovertnormal.h"
#include "editing/cmdlinkroutefromlcolrighttovlineright.h"
#include "editing/cmdlinkroutefromlcoluptodownhorizontal.h"
#include "editing/cmdlinkroutefromlcoluptoleftnormal.h"
#include "editing/cmdlinkroutefromlcoluptorightnormal.h"
#include "editing/cmdlinkroutefromlcoluptovertnormal.h"
#include "editing/cmdlinkroutefromparacollectorrighttohorizontal.h"
#include "editing/cmdlinkroutefromparacollectorrighttoright.h"
#include "editing/cmdlinkroutefromparavtermrighttohorizontal.h"
#include "editing/cmdlinkroutefromrcollefttolcolvertnormal.h"
#include "editing/cmdlinkroutefromrcollefttovertnormal.h"
#include "editing/cmdlinkroutefromrcoltoarrow.h"
#include "editing/cmdlinkroutefromrcoluptovertnormal.h"
#include "editing/cmdlinkroutefromvtermrighttohorizontalvterm.h"
#include "editing/cmdlinkroutefromvtermrighttovertnormal.h"
#include "editing/cmdlinkroutefromvtermuptorightnormal.h"
#include "editing/cmdlinkroutefromvtermuptovertnormal.h"
#include "editing/cmdlinkroutelcolquestionrighttorightnormal.h"
#include "elements/z_sideicons.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QMap>
#include <QTest>
#include <QUndoStack>
#include <functional>

namespace {

// A command that changes one value of one object, the way the property and
// view commands do: it carries an id and merges per object.
class ValueCmd : public CmdBase
{
public:
    // The old value is read from *value here, at construction, so the pointer must already be
    // valid; for a push, redo then writes newValue.
    ValueCmd(int commandId, QObject* target, int* value, int newValue)
        : CmdBase(nullptr), commandId(commandId), target(target), value(value), oldValue(*value),
          newValue(newValue)
    {
    }
    // QUndoStack offers a merge only between commands with equal ids, and never when the id is -1.
    int id() const override { return commandId; }
    int oldOne() const { return oldValue; }

protected:
    void redoCommand() override { *value = newValue; }
    void undoCommand() override { *value = oldValue; }
    // Null for idInsertBlockDown, which the "insertions never merge" row relies on; any other id
    // merges per target object.
    const QObject* mergeTarget() const override { return commandId == idInsertBlockDown ? nullptr : target; }
    // The older command keeps its own oldValue and takes only the later one's newValue. The
    // static_cast holds because the merges here happen only between ValueCmds.
    void takeNewValues(const CmdBase* later) override
    {
        newValue = static_cast<const ValueCmd*>(later)->newValue;
    }

private:
    int commandId;
    QObject* target;
    int* value;
    int oldValue;
    int newValue;
};

// A command whose redo and undo run a given piece of work.
class WorkCmd : public CmdBase
{
public:
    // Redo and undo run the same callback, so one push runs it once and one undo runs it again.
    explicit WorkCmd(std::function<void()> work) : CmdBase(nullptr), work(std::move(work)) {}

protected:
    void redoCommand() override { work(); }
    void undoCommand() override { work(); }

private:
    std::function<void()> work;
};

// Every route-link command, by the route it makes.
using RouteMaker = std::function<CmdBase*(MainWindow*, const TRouteLink&)>;
// A maker that constructs command C on the heap; the caller hands it to CmdBase::push.
template <class C> RouteMaker make()
{
    return [](MainWindow* mw, const TRouteLink& route) { return new C(mw, route); };
}
// The keys feed unfitRouteLinkLeavesNoStep_data: 27 commands times three routes make 81 rows.
const QMap<QString, RouteMaker>& routeCommands()
{
    static const QMap<QString, RouteMaker> all{
        {"AddressUpToVertNormal", make<CmdLinkRouteFromAddressUpToVertNormal>()},
        {"ArrowToArrow", make<CmdLinkRouteFromArrowToArrow>()},
        {"ArrowToRCol", make<CmdLinkRouteFromArrowToRCol>()},
        {"ArrowToVertNormal", make<CmdLinkRouteFromArrowToVertNormal>()},
        {"LColRightToArrowForQuestionEmpty", make<CmdLinkRouteFromLColRightToArrowForQuestionEmpty>()},
        {"LColRightToArrowForQuestionFull", make<CmdLinkRouteFromLColRightToArrowForQuestionFull>()},
        {"LColRightToHorizontalLCol", make<CmdLinkRouteFromLColRightToHorizontalLCol>()},
        {"LColRightToHorizontalVTerm", make<CmdLinkRouteFromLColRightToHorizontalVTerm>()},
        {"LColRightToQuestionCycleRight", make<CmdLinkRouteFromLColRightToQuestionCycleRight>()},
        {"LColRightToVertNormal", make<CmdLinkRouteFromLColRightToVertNormal>()},
        {"LColRightToVLineRight", make<CmdLinkRouteFromLColRightToVLineRight>()},
        {"LColUpToDownHorizontal", make<CmdLinkRouteFromLColUpToDownHorizontal>()},
        {"LColUpToLeftNormal", make<CmdLinkRouteFromLColUpToLeftNormal>()},
        {"LColUpToRightNormal", make<CmdLinkRouteFromLColUpToRightNormal>()},
        {"LColUpToVertNormal", make<CmdLinkRouteFromLColUpToVertNormal>()},
        {"ParaCollectorRightToHorizontal", make<CmdLinkRouteFromParaCollectorRightToHorizontal>()},
        {"ParaCollectorRightToRight", make<CmdLinkRouteFromParaCollectorRightToRight>()},
        {"ParaVTermRightToHorizontal", make<CmdLinkRouteFromParaVTermRightToHorizontal>()},
        {"RColLeftToLColVertNormal", make<CmdLinkRouteFromRColLeftToLColVertNormal>()},
        {"RColLeftToVertNormal", make<CmdLinkRouteFromRColLeftToVertNormal>()},
        {"RColToArrow", make<CmdLinkRouteFromRColToArrow>()},
        {"RColUpToVertNormal", make<CmdLinkRouteFromRColUpToVertNormal>()},
        {"VTermRightToHorizontalVTerm", make<CmdLinkRouteFromVTermRightToHorizontalVTerm>()},
        {"VTermRightToVertNormal", make<CmdLinkRouteFromVTermRightToVertNormal>()},
        {"VTermUpToRightNormal", make<CmdLinkRouteFromVTermUpToRightNormal>()},
        {"VTermUpToVertNormal", make<CmdLinkRouteFromVTermUpToVertNormal>()},
        {"LColQuestionRightToRightNormal", make<CmdLinkRouteLColQuestionRightToRightNormal>()},
    };
    return all;
}

} // namespace

class TstCommandFrame : public EditWindowTest
{
    Q_OBJECT
private slots:
    void refusedBlocks_data();
    void refusedBlocks();
    void twoInsertionsStayTwoEntries();
    void mergingByIdAndTarget_data();
    void mergingByIdAndTarget();
    void nothingPushedWhileRunning();
    void selectionNeverOnReleased();
    void checkerFindsFaults();
    void unfitRouteLinkLeavesNoStep_data();
    void unfitRouteLinkLeavesNoStep();
};

void TstCommandFrame::refusedBlocks_data()
{
    // insert picks cmd_insertBlockDown over cmd_deleteBlockDown; block names the construct
    // refusedBlocks builds or picks, dot names where it goes, and text is the expected report.
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, bool insert, const char* block, const char* dot, const char* text) {
        QTest::newRow(name) << insert << QString::fromLatin1(block) << QString::fromLatin1(dot)
                            << QString::fromLatin1(text);
    };
    row("insert switch column", true, "variant", "begin", "WRONG type of block");
    row("insert side icon", true, "impact", "begin", "WRONG type of block");
    row("insert branch", true, "branch", "begin", "WRONG type of block");
    row("insert nothing", true, "none", "begin", "WRONG type of block");
    row("insert run of the chart", true, "end", "begin", "WRONG type of block");
    row("insert run at right icon", true, "action", "side", "WRONG kind of object");
    row("insert run without dot", true, "action", "none", "WRONG kind of object");
    row("palette action at right icon", true, "palette", "side", "WRONG kind of object");
    row("delete process line", false, "linepp", "end", "WRONG type of block");
    row("delete first icon", false, "begin", "begin", "WRONG type of block");
    row("delete new run", false, "action", "end", "WRONG type of block");
    row("delete run at right icon", false, "placed", "side", "WRONG kind of object");
}

// A refused block shows its box, titled after the slot, with the main window
// as parent; nothing is pushed, the chart is unchanged, and a new block the
// insertion refused is released.
void TstCommandFrame::refusedBlocks()
{
    QFETCH(bool, insert);
    QFETCH(QString, block);
    QFETCH(QString, dot);
    QFETCH(QString, text);

    ChartFixture fixture(mw);
    Z_ObjectVertical* begin = fixture.begin();
    Z_ObjectVertical* end = fixture.end();
    // A right-side comment attached to the Begin, linked both ways; it supplies the "side" dot.
    auto* side = new Z_CommentRight(begin);
    side->setMasterChart(fixture.chart);
    begin->setRightObjR(side);
    side->setLeftObj(begin);

    // Stays an empty TBlock for "none", "palette" and "placed"; "placed" is filled below.
    TBlock made;
    if (block == QLatin1String("variant"))
        made = BlockBuilders::createBlockVariant(begin->dotDown());
    else if (block == QLatin1String("impact"))
        made = BlockBuilders::createBlockImpact(begin);
    else if (block == QLatin1String("branch"))
        made = BlockBuilders::createBlockBranch(begin);
    else if (block == QLatin1String("linepp"))
        made = BlockBuilders::createBlockLinePP(begin->dotDown());
    else if (block == QLatin1String("action"))
        made = BlockBuilders::createBlockAction(fixture.line());
    else if (block == QLatin1String("end"))
        made = {Defs::tbBlock, end, end};
    else if (block == QLatin1String("begin"))
        made = {Defs::tbBlock, begin, begin};
    // True only for a construct built just now, not the chart's own Begin or End: "action" gives
    // true, while "end", "begin" and "none" (null first) give false.
    bool fresh = made.first && made.first != begin && made.first != end;
    // Spliced between Begin and End, the action becomes part of the chart, so it is not fresh and
    // must survive the refusal.
    if (block == QLatin1String("placed")) {
        // An action already between Begin and End: a whole run to cut.
        made = BlockBuilders::createBlockAction(fixture.line());
        auto* action = qobject_cast<Z_ObjectVertical*>(made.first);
        ChainOps::spliceIn(begin, action, action, end, fixture.line());
        fresh = false;
    }
    QPointer<ZPrimaObject> first = made.first;
    ZDot* at = dot == QLatin1String("begin") ? begin->dotDown()
        : dot == QLatin1String("end")        ? end->dotDown()
        : dot == QLatin1String("side")       ? side->dotDown()
                                             : nullptr;
    const QString before = chartLinks(fixture.chart);

    // The palette path goes through insertBlockDown with the Action button current, yet the report
    // it raises is titled after cmd_insertBlockDown.
    if (block == QLatin1String("palette")) {
        mw->setCurIdButton(Defs::ibAction);
        mw->insertBlockDown(at);
    } else if (insert) {
        mw->cmd_insertBlockDown(made, at);
    } else {
        mw->cmd_deleteBlockDown(made, at);
    }

    // Exactly one report; it is cleared from the recorder after being read so it is not left there
    // for later checks.
    QCOMPARE(recorder->count(), 1);
    const ReportRecord record = recorder->records.first();
    recorder->clear();
    QCOMPARE(record.title, insert ? QStringLiteral("MainWindow::cmd_insertBlockDown")
                                  : QStringLiteral("MainWindow::cmd_deleteBlockDown"));
    QCOMPARE(record.text, text);
    QCOMPARE(int(record.kind), int(ReportKind::Information));
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);

    // A refused insertion releases its own fresh block; after a refused deletion the test releases
    // it.
    if (!insert && fresh)
        BlockBuilders::releaseBlock(made);
    runDeferredDeletes();
    // After the deferred deletions the first element is gone exactly when it was fresh;
    // chart-owned ones such as the placed action remain.
    if (made.first)
        QCOMPARE(first.isNull(), fresh);
    QVERIFY_CHART(fixture.chart, stack);
}

void TstCommandFrame::twoInsertionsStayTwoEntries()
{
    ChartFixture fixture(mw);
    // Two insertions at the same dot stay two entries, since the insertion id never merges.
    for (int i = 0; i < 2; ++i)
        mw->cmd_insertBlockDown(mw->createBlockAction(fixture.line()), fixture.begin()->dotDown());
    QCOMPARE(stack->count(), 2);
    QVERIFY_CHART(fixture.chart, stack);
}

void TstCommandFrame::mergingByIdAndTarget_data()
{
    QTest::addColumn<QString>("pushes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("firstOld");
    // Each push: id and target (a or b); each sets the value one higher.
    QTest::newRow("same id, same icon") << "1a 1a" << 1 << 0;
    QTest::newRow("another icon between") << "1a 1b 1a" << 3 << 0;
    QTest::newRow("same icon, other id") << "1a 7a" << 2 << 0;
    QTest::newRow("a run of one view") << "5a 5a 5a 5a" << 1 << 0;
    QTest::newRow("insertions never merge") << "11a 11a" << 2 << 0;
    QTest::newRow("no id never merges") << "-1a -1a" << 2 << 0;
}

// Commands of one id merge when they change the same object: the older one
// keeps its old value and takes the newer one's new value.
void TstCommandFrame::mergingByIdAndTarget()
{
    QFETCH(QString, pushes);
    QFETCH(int, entries);
    QFETCH(int, firstOld);

    QUndoStack local;
    QObject a;
    QObject b;
    int value = 0;
    int next = 0;
    for (const QString& push : pushes.split(QLatin1Char(' '))) {
        // The id is everything but the last character: "1a" gives 1, "-1a" gives -1, "11a" gives
        // 11.
        const int commandId = push.left(push.size() - 1).toInt();
        QObject* target = push.endsWith(QLatin1Char('a')) ? &a : &b;
        // ++next makes each push set the value one higher, so after all pushes value equals next,
        // merged or not.
        local.push(new ValueCmd(commandId, target, &value, ++next));
    }
    QCOMPARE(local.count(), entries);
    QCOMPARE(value, next);
    // The oldest entry still holds the starting 0 as its old value, even after merges.
    QCOMPARE(static_cast<const ValueCmd*>(local.command(0))->oldOne(), firstOld);
    // Undoing everything must come back to 0, and redoing everything to next again.
    while (local.canUndo())
        local.undo();
    QCOMPARE(value, 0);
    while (local.canRedo())
        local.redo();
    QCOMPARE(value, next);
}

// While a command's redo or undo runs, the slots push nothing (a push would
// destroy the running command) and release the block they were given.
void TstCommandFrame::nothingPushedWhileRunning()
{
    ChartFixture fixture(mw);
    const QString before = chartLinks(fixture.chart);
    QPointer<ZPrimaObject> madeInside;
    bool runningInside = false;
    bool pushedInside = true;
    // The callback records isRunning, builds an action, tries to insert it, and tries a push of
    // its own; it runs on the push's redo and again on undo.
    auto* command = new WorkCmd([&] {
        runningInside = CmdBase::isRunning();
        const TBlock block = mw->createBlockAction(fixture.line());
        madeInside = block.first;
        mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
        pushedInside = CmdBase::push(stack, new WorkCmd([] {}));
    });
    // Push runs redo at once, so the captured flags are already set when it returns.
    QVERIFY(CmdBase::push(stack, command));
    QVERIFY(runningInside);
    QVERIFY(!pushedInside);
    QVERIFY(!CmdBase::isRunning());
    QCOMPARE(stack->count(), 1);
    stack->undo();
    // The undo runs the callback again; its inner insertion and push must still add nothing, so
    // the count stays 1.
    QCOMPARE(stack->count(), 1);
    runDeferredDeletes();
    // madeInside is the action built on the undo pass; it has been released and, after
    // runDeferredDeletes, destroyed.
    QVERIFY(!madeInside);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QVERIFY_CHART(fixture.chart, stack);
}

// The selected dot and the previous icon never stay on an icon that an undo
// took out and a later push released.
void TstCommandFrame::selectionNeverOnReleased()
{
    ChartFixture fixture(mw);
    GXRep* rep = fixture.rep.get();
    const TBlock block = mw->createBlockAction(fixture.line());
    auto* action = qobject_cast<Z_ObjectVertical*>(block.first);
    mw->cmd_insertBlockDown(block, fixture.begin()->dotDown());
    // Both the selected dot and the grabber are put on the inserted action before the undo.
    rep->setSelectedDot(action->dotDown());
    rep->grabber()->attachZObject(action, true);

    stack->undo();
    QVERIFY(!rep->selectedDot());
    QVERIFY(rep->grabber()->zObject() != action);
    QVERIFY(rep->grabber()->prevZObject() != action);
    QVERIFY_CHART(fixture.chart, stack);

    // This push drops the undone insertion and so releases the action; the selected dot must still
    // be empty afterwards.
    mw->cmd_insertBlockDown(mw->createBlockAction(fixture.line()), fixture.begin()->dotDown());
    runDeferredDeletes();
    QVERIFY(!rep->selectedDot());
    QVERIFY_CHART(fixture.chart, stack);
}

// The checker itself: a few broken links it must report.
void TstCommandFrame::checkerFindsFaults()
{
    ChartFixture fixture(mw);
    QVERIFY_CHART(fixture.chart, stack);
    Z_ObjectVertical* begin = fixture.begin();
    Z_ObjectVertical* end = fixture.end();

    // Each link is broken, checked and then restored, so every check sees exactly one broken link.
    end->setAboveObjV(nullptr);
    QVERIFY(!checkChart(fixture.chart, stack).isEmpty());
    end->setAboveObjV(begin);

    end->setBelowObjV(begin);
    QVERIFY(!checkChart(fixture.chart, stack).isEmpty());
    end->setBelowObjV(nullptr);

    // A built but unlinked action must be reported while it exists.
    const TBlock stray = BlockBuilders::createBlockAction(fixture.line());
    QVERIFY(!checkChart(fixture.chart, stack).isEmpty());
    BlockBuilders::releaseBlock(stray);

    // A line that is owned by no one, hung on the Begin as its rightline.
    auto* line = new Z_VLine(nullptr);
    begin->rightline = line;
    QVERIFY(!checkChart(fixture.chart, stack).isEmpty());
    begin->rightline = nullptr;
    delete line;

    // Given {{begin}} in place of the stack, the checker must also report.
    QVERIFY(!checkChart(fixture.chart, {{begin}}).isEmpty());
    QVERIFY_CHART(fixture.chart, stack);
}

void TstCommandFrame::unfitRouteLinkLeavesNoStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("route");
    // Row names join command and route, for example "ArrowToArrow no target"; QMap yields the keys
    // in sorted order.
    for (const QString& command : routeCommands().keys()) {
        for (const char* route : {"no target", "no source", "from Begin to End"})
            QTest::newRow(qPrintable(command + QLatin1Char(' ') + QLatin1String(route)))
                << command << QString::fromLatin1(route);
    }
}

// A route-link command that finds the chart unfit for its link changes
// nothing and leaves no undo step.
void TstCommandFrame::unfitRouteLinkLeavesNoStep()
{
    QFETCH(QString, command);
    QFETCH(QString, route);
    ChartFixture fixture(mw);
    const QString before = chartLinks(fixture.chart);
    TRouteLink link;
    link.routeKind = 6;
    link.targetRole = 8;
    // "no source" leaves routeSource unset, "no target" leaves routeTarget unset, and "from Begin
    // to End" sets both.
    if (route != QLatin1String("no source"))
        link.routeSource = fixture.begin();
    if (route != QLatin1String("no target"))
        link.routeTarget = fixture.end();
    // Push still returns true, yet the stack stays empty and the links are unchanged.
    QVERIFY(CmdBase::push(stack, routeCommands().value(command)(mw, link)));
    QCOMPARE(stack->count(), 0);
    QCOMPARE_LINKS(chartLinks(fixture.chart), before);
    QVERIFY_CHART(fixture.chart, stack);
}

TARVIX_TEST(TstCommandFrame)
#include "tst_commandframe.moc"
