/*
 * Tests for tracing through a chart step by step. Each test builds a small chart, selects an icon
 * through the grabber and calls traceStep. A fake shell records the trace texts, colour requests
 * and route counts, and answers direction and route questions from queued lists. A ReportRecorder
 * captures any information reports. The checks cover which icon ends up selected, what was written
 * to the pane, which icons were painted, and that paintAllWhite and restoreColors keep each icon's
 * own colour text apart from the colour it shows.
 */
#include "tests/common/fakeshell.h"
#include "tests/common/testregistry.h"
#include "tests/model/tst_layoutfixture.h"

#include "editing/blockbuilders.h"
#include "editing/chainops.h"
#include "elements/z_sideicons.h"
#include "elements/z_switch.h"
#include "model/grabber.h"
#include "model/report.h"

#include <QTest>

namespace {

using Direction = ModelShell::TraceDirection;

// A chart Begin, action, question with its branch, End, each entry written
// to the fake shell's pane.
struct TraceChart : LayoutChart {
    // Links Begin to the first action, forks below it and puts one action at the branch head. The
    // refresh lays the chart out before any test selects or paints its icons.
    TraceChart()
    {
        first = action(begin(), QStringLiteral("Boil water"));
        fork = LayoutChart::fork(first);
        branchAction = action(fork.head, QStringLiteral("Add salt"));
        chart->doRefresh(true);
    }
    // The grabber holds the current selection, which traceStep reads when it is given nullptr and
    // moves when it advances.
    Grabber* grabber() { return rep.grabber(); }
    // Reads the colour the icon is painted with now, not its own colour, which brushColorText
    // keeps.
    QColor shown(Z_Object* icon) const { return icon->brush.color(); }

    FakeShell shell;
    Z_Action* first = nullptr;
    Fork fork;
    Z_Action* branchAction = nullptr;
};

// Creates a side attachment of type T owned by host and hangs it on host's right or left. Hanging
// one on another builds chains two levels out from an icon.
template <class T>
T* hang(LayoutChart& c, Z_Object* host, bool right)
{
    auto* side = new T(host);
    side->setParent(host);
    side->setMasterChart(c.chart);
    if (right)
        host->setRightObjR(side);
    else
        host->setLeftObjL(side);
    return side;
}

// A switch below the first action, with a third case added on the right of
// the builder's second, as the insertion at a column's right dot puts it.
struct SwitchChart : TraceChart {
    SwitchChart()
    {
        const TBlock block = BlockBuilders::createBlockSwitch(line());
        // The block's first icon is cast to the vertical base and then to Z_Choice; qobject_cast
        // gives null if it is not one.
        header = qobject_cast<Z_Choice*>(static_cast<Z_ObjectVertical*>(block.first));
        ChainOps::spliceIn(first, header, static_cast<Z_ObjectVertical*>(block.last), first->belowObjV(), line());
        emitter = qobject_cast<Z_ChoiceEmitter*>(header->belowObjV());
        // The builder's first extra column; QList::value gives null if there is none.
        Z_VLine* second = emitter->columns().value(0);
        Z_VLine* third = newLine(emitter);
        auto* head = make<Z_VPrimary>(third);
        third->setFirstObjV(head);
        linkBelow(head, make<Z_VTerminator>(third));
        // The collector goes below the head of the builder's column, so the new third column
        // closes onto the same collector through rightline.
        auto* collector = insertBelow<Z_LCollector>(second->firstObjV()->belowObjV());
        third->setBelowObjV(collector);
        collector->rightline = third;
        // Both the right and the down-right links are set in each direction, so walks along either
        // chain reach the new column.
        second->setRightVLine(third);
        second->setDownRightVLine(third);
        third->setLeftVLine(second);
        third->setDownLeftVLine(second);
        chart->doRefresh(true);
    }
    Z_Choice* header = nullptr;
    Z_ChoiceEmitter* emitter = nullptr;
};

} // namespace

class TstTraceSteps : public QObject
{
    Q_OBJECT
private slots:
    void whiteThenOwnColoursTwoLevelsOut();
    void entryWithoutMoving();
    void stepMovesSelectionAndPaints();
    void stepReports_data();
    void stepReports();
    void questionDecides_data();
    void questionDecides();
    void abandonedDecisionChangesNothing();
    void switchDecides_data();
    void switchDecides();
    void iconDeletedDuringTheDecision_data();
    void iconDeletedDuringTheDecision();
};

// paintAllWhite must whiten what is shown while keeping each icon's colour text, traceStep paints
// only the icon it is given, and restoreColors brings back the colours of attachments two levels
// out as well.
void TstTraceSteps::whiteThenOwnColoursTwoLevelsOut()
{
    TraceChart c;
    auto* right = hang<Z_CommentRight>(c, c.first, true);
    auto* rightOuter = hang<Z_CommentRight>(c, right, true);
    auto* left = hang<Z_CommentLeft>(c, c.first, false);
    auto* leftOuter = hang<Z_CommentLeft>(c, left, false);
    c.chart->doRefresh(true);

    const QList<Z_Object*> coloured{c.first, right, rightOuter, left, leftOuter, c.fork.question};
    QStringList own;
    for (int i = 0; i < coloured.size(); ++i) {
        // Gives each icon a distinct colour: i = 0 gives "10 200 30 255" and i = 5 gives "15 195
        // 30 255", checked later as QColor(15, 195, 30, 255).
        const QString text = QStringLiteral("%1 %2 30 255").arg(10 + i).arg(200 - i);
        coloured.at(i)->setBrushColor(text);
        own << text;
    }

    c.chart->paintAllWhite();
    for (int i = 0; i < coloured.size(); ++i) {
        QCOMPARE(c.shown(coloured.at(i)), QColor(Qt::white));
        QCOMPARE(coloured.at(i)->brushColorText, own.at(i));
    }
    c.chart->traceStep(c.fork.question);
    QCOMPARE(c.shown(c.fork.question), c.chart->traceColor);
    QCOMPARE(c.fork.question->brushColorText, own.last());

    c.chart->restoreColors();
    for (int i = 0; i < coloured.size(); ++i)
        QCOMPARE(c.shown(coloured.at(i)), QColor(10 + i, 200 - i, 30, 255));
    // The End never had a colour of its own, so it stays white after restoring.
    QCOMPARE(c.shown(c.end()), QColor(Qt::white));
}

// With an explicit icon, traceStep writes and paints that icon but leaves the selection on Begin
// and reports nothing.
void TstTraceSteps::entryWithoutMoving()
{
    TraceChart c;
    ReportRecorder recorder;
    c.grabber()->attachZObject(c.begin(), true);
    c.chart->traceColor = QColor(1, 2, 3);
    c.chart->paintAllWhite();

    c.chart->traceStep(c.first);
    QCOMPARE(c.shell.traceTexts, QStringList{c.first->traceText()});
    QVERIFY(c.shell.traceTexts.first().contains(QStringLiteral("Boil water")));
    QCOMPARE(c.grabber()->zObject(), c.begin());
    QCOMPARE(c.shown(c.first), QColor(1, 2, 3));
    QCOMPARE(c.shown(c.begin()), QColor(Qt::white));
    QCOMPARE(recorder.count(), 0);
}

// With nullptr, traceStep steps on from the selection, selects the next icon, writes its text and
// paints it in traceColor.
void TstTraceSteps::stepMovesSelectionAndPaints()
{
    TraceChart c;
    ReportRecorder recorder;
    c.chart->paintAllWhite();
    c.grabber()->attachZObject(c.begin(), true);

    c.chart->traceStep(nullptr);
    QCOMPARE(c.grabber()->zObject(), c.first);
    QCOMPARE(c.shell.traceTexts.size(), 1);
    QVERIFY(c.shell.traceTexts.first().contains(QStringLiteral("Boil water")));
    QCOMPARE(c.shown(c.first), c.chart->traceColor);

    // The trace goes on from wherever the selection is now.
    c.grabber()->attachZObject(c.branchAction, true);
    c.chart->traceStep(nullptr);
    QCOMPARE(c.grabber()->zObject(), c.fork.end);
    QCOMPARE(c.shell.traceTexts.size(), 2);
    QCOMPARE(recorder.count(), 0);
    // Neither step passes a question, so no trace colour is ever asked for.
    QVERIFY(c.shell.traceColours.isEmpty());
}

// The selection column indexes a list in the test: 0 selects nothing, 1 a side attachment, 2 the
// End.
void TstTraceSteps::stepReports_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing selected") << 0 << QStringLiteral("Not found selected object.");
    QTest::newRow("side attachment") << 1 << QStringLiteral("Not found vertical object.");
    QTest::newRow("at the End") << 2 << QStringLiteral("Trace complete.");
}

void TstTraceSteps::stepReports()
{
    QFETCH(int, selection);
    QFETCH(QString, message);
    TraceChart c;
    auto* side = hang<Z_CommentRight>(c, c.first, true);
    c.chart->doRefresh(true);
    Z_Object* selected = QList<Z_Object*>{nullptr, side, c.end()}.at(selection);
    c.grabber()->attachZObject(selected, true);
    c.chart->paintAllWhite();
    ReportRecorder recorder;

    // Two steps check that the same report comes each time and the trace never moves on.
    for (int repeat = 0; repeat < 2; ++repeat)
        c.chart->traceStep(nullptr);

    QCOMPARE(recorder.count(), 2);
    for (const ReportRecord& record : recorder.records) {
        QCOMPARE(record.title, QStringLiteral("Tarvix"));
        QCOMPARE(record.text, message);
        QCOMPARE(record.kind, ReportKind::Information);
        QCOMPARE(record.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(c.grabber()->zObject(), selected);
    QVERIFY(c.shell.traceTexts.isEmpty());
    // No step succeeded, so nothing was painted and the End stays white.
    QCOMPARE(c.shown(c.end()), QColor(Qt::white));
}

void TstTraceSteps::questionDecides_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("rightExit");
    QTest::addColumn<QString>("expected");
    // Down always leads to the fork's collector. Right leads where the right exit goes: the branch
    // head, a jump collector, or the end of a line the branch is joined to.
    QTest::newRow("down") << int(Direction::Down) << "own branch" << "collector";
    QTest::newRow("right into its own branch") << int(Direction::Right) << "own branch" << "branch head";
    QTest::newRow("right to a jump target") << int(Direction::Right) << "jump" << "jump target";
    QTest::newRow("right into a line it joins") << int(Direction::Right) << "joined line" << "line end";
    QTest::newRow("down past a jump") << int(Direction::Down) << "jump" << "collector";
}

void TstTraceSteps::questionDecides()
{
    QFETCH(int, direction);
    QFETCH(QString, rightExit);
    QFETCH(QString, expected);
    TraceChart c;
    Z_Question* q = c.fork.question;
    Z_RCollector* jump = nullptr;
    if (rightExit == QLatin1String("jump")) {
        // A collector below the fork's collector becomes the question's right exit, so Right must
        // jump there.
        jump = c.insertBelow<Z_RCollector>(c.fork.collector);
        q->rightline = jump;
    } else if (rightExit == QLatin1String("joined line")) {
        // Hangs the branch line below the first action, and the test then expects Right to reach
        // the fork's end.
        c.fork.branch->setAboveObjV(c.first);
    }
    const QHash<QString, Z_ObjectVertical*> targets{
        {QStringLiteral("collector"), c.fork.collector},
        {QStringLiteral("branch head"), c.fork.head},
        {QStringLiteral("jump target"), jump},
        {QStringLiteral("line end"), c.fork.end}};
    c.chart->traceColor = QColor(9, 99, 199);
    c.grabber()->attachZObject(q, true);
    // The fake shell answers the one direction question from this queue.
    c.shell.directions = {Direction(direction)};
    ReportRecorder recorder;

    c.chart->traceStep(nullptr);

    // Exactly one colour request is expected, carrying the chart's traceColor.
    QCOMPARE(c.shell.traceColours, QList<QColor>{QColor(9, 99, 199)});
    Z_ObjectVertical* target = targets.value(expected);
    // Guards against a row whose expected key maps to null, such as the jump target in rows
    // without a jump.
    QVERIFY(target);
    QCOMPARE(c.grabber()->zObject(), target);
    QCOMPARE(c.shell.traceTexts, QStringList{target->traceText()});
    QCOMPARE(c.shown(target), QColor(9, 99, 199));
    QCOMPARE(recorder.count(), 0);
}

// With no direction queued the decision is abandoned: the colour was still asked for once, but the
// selection, pane and colours stay as they were.
void TstTraceSteps::abandonedDecisionChangesNothing()
{
    TraceChart c;
    c.chart->paintAllWhite();
    c.grabber()->attachZObject(c.fork.question, true);
    ReportRecorder recorder;

    c.chart->traceStep(nullptr);

    QCOMPARE(c.shell.traceColours.size(), 1);
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(c.grabber()->zObject(), c.fork.question);
    QVERIFY(c.shell.traceTexts.isEmpty());
    QCOMPARE(c.shown(c.fork.collector), QColor(Qt::white));

    // The next decision is not taken for abandoned.
    c.shell.directions = {Direction::Down};
    c.chart->traceStep(nullptr);
    QCOMPARE(c.grabber()->zObject(), c.fork.collector);
}

void TstTraceSteps::switchDecides_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("expected");
    QTest::newRow("1: on down the main case") << 0 << 0;
    QTest::newRow("2: the leftmost further column") << 1 << 1;
    QTest::newRow("3: the rightmost column") << 2 << 2;
    // Only three routes exist, numbered 0 to 2, so both -1 and 3 must leave the trace where it
    // was.
    QTest::newRow("no answer: abandoned") << -1 << -1;
    QTest::newRow("no such route: abandoned") << 3 << -1;
}

// The switch offers one route per column, counted from the left; the first
// goes on to the emitter, the others to their column's head.
void TstTraceSteps::switchDecides()
{
    QFETCH(int, route);
    QFETCH(int, expected);
    SwitchChart c;
    c.chart->traceColor = QColor(1, 2, 3);
    c.chart->paintAllWhite();
    c.grabber()->attachZObject(c.header, true);
    c.shell.routeAnswers = {route};
    ReportRecorder recorder;

    c.chart->traceStep(nullptr);

    // Three routes are offered: on down the main case plus one for each of the emitter's two
    // columns.
    QCOMPARE(c.shell.routeCounts, QList<int>{3});
    QCOMPARE(c.shell.traceColours, QList<QColor>{QColor(1, 2, 3)});
    QCOMPARE(recorder.count(), 0);
    const QList<Z_VLine*> columns = c.emitter->columns();
    QCOMPARE(columns.size(), 2);
    if (expected < 0) {
        QCOMPARE(c.grabber()->zObject(), c.header);
        QVERIFY(c.shell.traceTexts.isEmpty());
        return;
    }
    // Route 0 leads to the emitter; route n above 0 leads to the head of column n - 1, e.g. route
    // 2 to columns.at(1), the added third column.
    Z_ObjectVertical* target = expected == 0 ? c.emitter : columns.at(expected - 1)->firstObjV();
    QCOMPARE(c.grabber()->zObject(), target);
    QCOMPARE(c.shell.traceTexts, QStringList{target->traceText()});
    QCOMPARE(c.shown(target), QColor(1, 2, 3));
}

void TstTraceSteps::iconDeletedDuringTheDecision_data()
{
    QTest::addColumn<bool>("atSwitch");
    QTest::newRow("question") << false;
    QTest::newRow("switch") << true;
}

// An icon that goes while its decision waits ends the step quietly, even
// when the user then answers.
void TstTraceSteps::iconDeletedDuringTheDecision()
{
    QFETCH(bool, atSwitch);
    SwitchChart c;
    // SwitchChart still has the question fork from TraceChart, so one fixture serves both rows.
    Z_ObjectVertical* asking = atSwitch ? static_cast<Z_ObjectVertical*>(c.header) : c.fork.question;
    Z_ObjectVertical* above = asking->aboveObjV();
    c.grabber()->attachZObject(asking, true);
    // Both answers are queued, so the step would go on if the icon were still there.
    c.shell.routeAnswers = {1};
    c.shell.directions = {Direction::Down};
    // Runs while the decision waits: clears the selection, links the icons above and below past
    // the asking icon, then deletes it.
    c.shell.duringDecision = [&] {
        c.grabber()->detachZObject(false);
        Z_ObjectVertical* below = asking->belowObjV();
        above->setBelowObjV(below);
        below->setAboveObjV(above);
        delete asking;
    };
    ReportRecorder recorder;

    c.chart->traceStep(nullptr);

    QCOMPARE(recorder.count(), 0);
    QVERIFY(c.shell.traceTexts.isEmpty());
    QVERIFY(!c.grabber()->zObject());
}

TARVIX_TEST(TstTraceSteps)
#include "tst_tracesteps.moc"
