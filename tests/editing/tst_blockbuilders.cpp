/*
 * Checks each block builder in isolation: a table maps every data tag to its builder and to the
 * argument that builder is handed, builders_data gives each tag the expected block type and
 * description, and builders runs the matching builder on a fresh fixture and compares the result.
 * init and cleanup wrap every test function and data row in a ReportRecorder, and cleanup fails
 * the test if any report was caught. Further tests check null arguments, the exit labels of
 * questions, and the Qt parents of switch-loop lines.
 */
#include "editing/blockbuilders.h"
#include "elements/z_question.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/report.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/blockdescription.h"
#include "tests/editing/editfixture.h"

#include <QMap>
#include <QTest>
#include <functional>

namespace {

using Builder = std::function<TBlock(ChartFixture&)>;

// Every builder with the argument it takes: the chart's line, its Begin as
// the host, or the Begin's dot below.
const QMap<QString, Builder>& builderTable()
{
    using namespace BlockBuilders;
    // Built once, on the first call. builders() looks a row up by QTest::currentDataTag(), so
    // every key must equal a row name in builders_data exactly; otherwise value() returns an empty
    // std::function, and calling that throws std::bad_function_call. "ForLoop strict" and "ForLoop
    // simple" call the same builder with true and false.
    static const QMap<QString, Builder> all = {
        {"Function", [](ChartFixture& f) { return createBlockFunction(f.line()); }},
        {"Action", [](ChartFixture& f) { return createBlockAction(f.line()); }},
        {"Impact", [](ChartFixture& f) { return createBlockImpact(f.begin()); }},
        {"CommentLeft", [](ChartFixture& f) { return createBlockCommentLeft(f.begin()); }},
        {"CommentRight", [](ChartFixture& f) { return createBlockCommentRight(f.begin()); }},
        {"Input", [](ChartFixture& f) { return createBlockInput(f.line()); }},
        {"Output", [](ChartFixture& f) { return createBlockOutput(f.line()); }},
        {"ParallelProccess", [](ChartFixture& f) { return createBlockParallelProccess(f.line()); }},
        {"Shelf", [](ChartFixture& f) { return createBlockShelf(f.line()); }},
        {"Shelf3", [](ChartFixture& f) { return createBlockShelf3(f.line()); }},
        {"Pause", [](ChartFixture& f) { return createBlockPause(f.line()); }},
        {"Timer", [](ChartFixture& f) { return createBlockTimer(f.line()); }},
        {"Synchro", [](ChartFixture& f) { return createBlockSynchro(f.begin()); }},
        {"Wait", [](ChartFixture& f) { return createBlockWait(f.begin()); }},
        {"Insertion", [](ChartFixture& f) { return createBlockInsertion(f.line()); }},
        {"VariantOne", [](ChartFixture& f) { return createBlockVariantOne(f.line()); }},
        {"PPDivergent", [](ChartFixture& f) { return createBlockPPDivergent(f.line()); }},
        {"PPConvergent", [](ChartFixture& f) { return createBlockPPConvergent(f.line()); }},
        {"Label", [](ChartFixture& f) { return createBlockLabel(f.line()); }},
        {"Parse", [](ChartFixture& f) { return createBlockParse(f.line()); }},
        {"Gathering", [](ChartFixture& f) { return createBlockGathering(f.line()); }},
        {"Param", [](ChartFixture& f) { return createBlockParam(f.begin()); }},
        {"Comment", [](ChartFixture& f) { return createBlockComment(f.line()); }},
        {"CommentLabel", [](ChartFixture& f) { return createBlockCommentLabel(f.line()); }},
        {"Deadline", [](ChartFixture& f) { return createBlockDeadline(f.line()); }},
        {"Fork", [](ChartFixture& f) { return createBlockFork(f.line()); }},
        {"Switch", [](ChartFixture& f) { return createBlockSwitch(f.line()); }},
        {"SwitchLoop", [](ChartFixture& f) { return createBlockSwitchLoop(f.line()); }},
        {"SimpleLoop", [](ChartFixture& f) { return createBlockSimpleLoop(f.line()); }},
        {"ForLoop strict", [](ChartFixture& f) { return createBlockForLoop(f.line(), true); }},
        {"ForLoop simple", [](ChartFixture& f) { return createBlockForLoop(f.line(), false); }},
        {"StrictDeadline", [](ChartFixture& f) { return createBlockStrictDeadline(f.line()); }},
        {"StrictDeadlineRight", [](ChartFixture& f) { return createBlockStrictDeadlineRight(f.line()); }},
        {"ConcurrentProcesses", [](ChartFixture& f) { return createBlockConcurrentProcesses(f.line()); }},
        {"Branch", [](ChartFixture& f) { return createBlockBranch(f.begin()); }},
        {"Connector", [](ChartFixture& f) { return createBlockConnector(f.begin()); }},
        {"Variant", [](ChartFixture& f) { return createBlockVariant(f.begin()->dotDown()); }},
        {"LinePP", [](ChartFixture& f) { return createBlockLinePP(f.begin()->dotDown()); }},
    };
    return all;
}

} // namespace

// QTest runs each private slot as a test function and calls init before and cleanup after each
// one, once per data row for the data-driven ones.
class TstBlockBuilders : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builders_data();
    void builders();
    void nullArgumentBuildsNothing();
    void questionsShowTheirExitLabels();
    void switchLoopLinesAreQtChildren();

private:
    // Catches every box, so that none waits for a user.
    std::unique_ptr<ReportRecorder> recorder;
};

// A new recorder for each test function or row, so reports from one row never reach the check of
// another.
void TstBlockBuilders::init()
{
    recorder = std::make_unique<ReportRecorder>();
}

void TstBlockBuilders::cleanup()
{
    // The texts are copied out before the recorder is dropped. The check comes last because
    // QVERIFY2 returns from the function on failure, and the recorder and the pending deletions
    // must be cleared in either case.
    const QStringList reports = recorder->texts();
    recorder.reset();
    runDeferredDeletes();
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
}

// The type column holds the enum as an int so QFETCH reads it back as int. Row names double as
// keys into builderTable, and ends and links are compared verbatim with describeBlock's output.
void TstBlockBuilders::builders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QString>("links");

    auto row = [](const char* name, Defs::TypeBlock type, const char* ends, const char* links) {
        QTest::newRow(name) << int(type) << QString::fromLatin1(ends) << QString::fromLatin1(links);
    };
    // Rows up to ConcurrentProcesses expect tbBlock; the rows after them expect the side, branch,
    // variant and LinePP types.
    const Defs::TypeBlock run = Defs::tbBlock;
    row("Function", run, "first=Function last=Function", "L[Function]");
    row("Action", run, "first=Action last=Action", "L[Action]");
    row("Input", run, "first=Input last=Input", "L[Input]");
    row("Output", run, "first=Output last=Output", "L[Output]");
    row("ParallelProccess", run, "first=ParallelProccess last=ParallelProccess", "L[ParallelProccess]");
    row("Shelf", run, "first=Shelf last=Shelf", "L[Shelf]");
    row("Shelf3", run, "first=Shelf3 last=Shelf3", "L[Shelf3]");
    row("Pause", run, "first=Pause last=Pause", "L[Pause]");
    row("Timer", run, "first=Timer last=Timer", "L[Timer]");
    row("Insertion", run, "first=Insertion last=Insertion", "L[Insertion]");
    row("VariantOne", run, "first=VariantOne last=VariantOne", "L[VariantOne]");
    row("PPDivergent", run, "first=PPDivergent last=PPDivergent", "L[PPDivergent]");
    row("PPConvergent", run, "first=PPConvergent last=PPConvergent", "L[PPConvergent]");
    row("Label", run, "first=Label last=Label", "L[Label]");
    row("Parse", run, "first=Parse last=Parse", "L[Parse]");
    row("Gathering", run, "first=Gathering last=Gathering", "L[Gathering]");
    row("Comment", run, "first=Comment last=Comment", "L[Comment]");
    // The first row whose first and last elements differ: CommentLabel builds two elements in its
    // line, CommentLabel then Label.
    row("CommentLabel", run, "first=CommentLabel last=Label", "L[CommentLabel Label]");
    row("Deadline", run, "first=IntervalUp last=IntervalDown", "L[IntervalUp IntervalDown]");
    row("Fork", run, "first=Question last=LCollector",
        "L[Question LCollector] Question.right=S1 LCollector.right=S1 "
        "S1(up=Question down=LCollector parent=Question)[VPrimary VTerminator]");
    row("Switch", run, "first=Choice last=LCollector",
        "L[Choice ChoiceEmitter Variant1 LCollector] ChoiceEmitter.right=S1 LCollector.right=S1 "
        "S1(up=ChoiceEmitter down=LCollector parent=ChoiceEmitter)[VPrimary Variant2 VTerminator]");
    // Here first and last are UpCollector and Variant1, while DownCollector sits in the second
    // side chain S2, not in the main line.
    row("SwitchLoop", run, "first=UpCollector last=Variant1",
        "L[UpCollector Choice ChoiceEmitter Variant1] UpCollector.right=S1 ChoiceEmitter.right=S2 "
        "S1(up=UpCollector down=DownCollector parent=UpCollector)[VPrimary1 VTerminator] "
        "S2(up=ChoiceEmitter down=- parent=ChoiceEmitter)[VPrimary2 Variant2 DownCollector] DownCollector.right=S1");
    row("SimpleLoop", run, "first=UpCollector last=Question#44",
        "L[UpCollector Question#44] UpCollector.right=S1 Question#44.right=S1 "
        "S1(up=UpCollector down=Question#44 parent=UpCollector)[VPrimary VTerminator]");
    row("ForLoop strict", run, "first=Forstart last=Forend",
        "L[Forstart Forend] Forstart.left=S1 Forstart.partner=Forend Forend.left=S1 Forend.partner=Forstart "
        "S1(up=Forstart down=Forend parent=Forstart loop)[VPrimary VTerminator]");
    row("ForLoop simple", run, "first=Forstart last=Forend",
        "L[Forstart Forend] Forstart.partner=Forend Forend.partner=Forstart");
    row("StrictDeadline", run, "first=LeftUpper last=LeftDowner",
        "L[LeftUpper LeftDowner] LeftUpper.left=S1 LeftDowner.left=S1 "
        "S1(up=LeftUpper down=LeftDowner parent=LeftUpper loop)[VPrimary Pause VTerminator]");
    row("StrictDeadlineRight", run, "first=LeftUpper#58 last=LeftDowner#59",
        "L[LeftUpper#58 LeftDowner#59] LeftUpper#58.right=S1 LeftDowner#59.right=S1 "
        "S1(up=LeftUpper#58 down=LeftDowner#59 parent=LeftUpper#58)[VPrimary Pause VTerminator]");
    row("ConcurrentProcesses", run, "first=ParaEmitter last=ParaCollector",
        "L[ParaEmitter ParaCollector] ParaEmitter.right=S1 ParaCollector.right=S1 "
        "S1(up=ParaEmitter down=ParaCollector parent=ParaEmitter)[ParaVPrimary ParaVTerminator]");
    // The side builders are handed the Begin, and the expected text names Begin as their parent.
    row("Impact", Defs::tbLeft, "first=Impact last=Impact", "Impact(parent=Begin kind=2)");
    row("CommentLeft", Defs::tbLeft, "first=CommentLeft last=CommentLeft", "CommentLeft(parent=Begin kind=2)");
    row("Synchro", Defs::tbLeft, "first=Synchro last=Synchro", "Synchro(parent=Begin kind=2)");
    row("CommentRight", Defs::tbRight, "first=CommentRight last=CommentRight", "CommentRight(parent=Begin kind=3)");
    row("Wait", Defs::tbRight, "first=Wait last=Wait", "Wait(parent=Begin kind=3)");
    row("Param", Defs::tbRight, "first=Param last=Param", "Param(parent=Begin kind=3)");
    // For Branch, Connector and LinePP the expected ends text shows "-" for last.
    row("Branch", Defs::tbBranch, "first=S1 last=-",
        "S1(up=- down=- parent=-)[SilhouetteUp NameBranch Address SilhouetteDown]");
    row("Connector", Defs::tbBranch, "first=S1 last=-", "S1(up=- down=- parent=-)[ConnectorUp ConnectorDown]");
    // Variant and LinePP are handed the Begin's dot below, not the line.
    row("Variant", Defs::tbVariant, "first=S1 last=LCollector",
        "S1(up=- down=LCollector parent=-)[VPrimary Variant VTerminator] LCollector(line=- parent=-) LCollector.right=S1");
    row("LinePP", Defs::tbLinePP, "first=S1 last=-", "S1(up=- down=- parent=-)[ParaVPrimary ParaVTerminator]");
}

// Each builder makes its construct complete and linked within itself, gives
// every new element the chart, and touches no link of the chart; released
// unused, the new elements leave no trace.
void TstBlockBuilders::builders()
{
    QFETCH(int, type);
    QFETCH(QString, ends);
    QFETCH(QString, links);

    // Each row gets its own fixture, so the builders never see each other's elements.
    ChartFixture fixture;
    // A snapshot of the chart's links before building, compared twice later: after building and
    // after releasing.
    const QString chartBefore = chartLinks(fixture.chart);
    const TBlock block = builderTable().value(QString::fromLatin1(QTest::currentDataTag()))(fixture);

    QCOMPARE(int(block.type), type);
    // The description is taken against the fixture's line, and its element list is kept as
    // QPointers for the checks after release.
    const BlockDescription description = describeBlock(block, fixture.line());
    QCOMPARE(description.ends, ends);
    QCOMPARE(description.text, links);
    for (const QPointer<ZPrimaObject>& element : description.elements)
        QCOMPARE(element->masterChart(), fixture.chart);
    QCOMPARE(chartLinks(fixture.chart), chartBefore);

    // Release is checked only after runDeferredDeletes, since a QPointer turns null only once its
    // object has been destroyed.
    BlockBuilders::releaseBlock(block);
    runDeferredDeletes();
    for (const QPointer<ZPrimaObject>& element : description.elements)
        QVERIFY(element.isNull());
    // The chart check here gets no undo stack.
    QVERIFY_CHART(fixture.chart, nullptr);
    QCOMPARE(chartLinks(fixture.chart), chartBefore);
}

// One builder of each argument kind (line, host, dot) plus ForLoop; each must return tbNone with
// null first and last when handed null.
void TstBlockBuilders::nullArgumentBuildsNothing()
{
    using namespace BlockBuilders;
    for (const TBlock& block : {createBlockAction(nullptr), createBlockFork(nullptr), createBlockImpact(nullptr),
                                createBlockBranch(nullptr), createBlockVariant(nullptr), createBlockLinePP(nullptr),
                                createBlockForLoop(nullptr, true)}) {
        QCOMPARE(int(block.type), int(Defs::tbNone));
        QVERIFY(!block.first);
        QVERIFY(!block.last);
    }
}

void TstBlockBuilders::questionsShowTheirExitLabels()
{
    ChartFixture fixture;
    for (const TBlock& block : {BlockBuilders::createBlockFork(fixture.line()),
                                BlockBuilders::createBlockSimpleLoop(fixture.line())}) {
        // Fork's question is its first element and SimpleLoop's is its last (first=Question and
        // last=Question#44 in builders_data), so both ends are tried.
        auto* question = qobject_cast<Z_Question*>(block.first);
        if (!question)
            question = qobject_cast<Z_Question*>(block.last);
        QVERIFY(question);
        // Both exit labels, text_cr and text_bcl, must be visible as soon as the block is built.
        QVERIFY(question->text_cr()->baseText()->isVisible());
        QVERIFY(question->text_bcl()->baseText()->isVisible());
        // Both blocks are released inside the loop; the single runDeferredDeletes after it clears
        // the two at once.
        BlockBuilders::releaseBlock(block);
    }
    runDeferredDeletes();
}

void TstBlockBuilders::switchLoopLinesAreQtChildren()
{
    ChartFixture fixture;
    const TBlock block = BlockBuilders::createBlockSwitchLoop(fixture.line());
    auto* loopHead = qobject_cast<Z_UpCollector*>(block.first);
    QVERIFY(loopHead);
    // Two steps down from the head: per the SwitchLoop row the line runs UpCollector, Choice,
    // ChoiceEmitter, so belowObjV twice lands on the emitter.
    auto* emitter = loopHead->belowObjV()->belowObjV();
    QVERIFY(qobject_cast<Z_ChoiceEmitter*>(emitter));
    // Each rightline must have its owner as QObject parent, for the head and the emitter alike.
    QCOMPARE(loopHead->rightline->parent(), loopHead);
    QCOMPARE(emitter->rightline->parent(), emitter);
    BlockBuilders::releaseBlock(block);
    runDeferredDeletes();
}

TARVIX_TEST(TstBlockBuilders)
#include "tst_blockbuilders.moc"
