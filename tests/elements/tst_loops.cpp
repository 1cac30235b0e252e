/*
 * Checks the loop elements: the up collector that heads a loop, the down collector that returns to
 * a support icon it picks below itself, and the FOR start and end pair. A LoopChart is built with
 * its helpers (below, put, hang, branch, attach); Shape keeps that chart with test names for its
 * icons, and build() lays out the named shapes that the candidate tests walk. The slots then check
 * insertion id sets from generateLins, which dots are shown, the candidate walk behind
 * collectSupports and refreshSupport, the dc lists that record which collectors lean on an icon,
 * when reports are shown, geometry after doRefresh, traceNext, the support in the XML, and a chart
 * read back from its XML. A ReportRecorder captures the reports made while it lives.
 */
#include "tests/common/testregistry.h"
#include "tests/elements/tst_loopschart.h"

#include "elements/elementfactory.h"
#include "elements/z_action.h"
#include "elements/z_begin.h"
#include "elements/z_forloop.h"
#include "elements/z_parallel.h"
#include "elements/z_pause.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "elements/z_simpleloop.h"
#include "elements/z_switch.h"
#include "model/report.h"
#include "model/zdot.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QHash>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

using IdSet = QSet<int>;
// Lets QTest columns and QFETCH carry sets of element ids.
Q_DECLARE_METATYPE(IdSet)

class TstLoops : public QObject
{
    Q_OBJECT
private slots:
    void refreshReportsAfterItsWalk();
    void insertionSets_data();
    void insertionSets();
    void upCollectorRightDot_data();
    void upCollectorRightDot();
    void routeLinkDots();
    void candidates_data();
    void candidates();
    void walkStopsAt_data();
    void walkStopsAt();
    void supportKeptOrChanged_data();
    void supportKeptOrChanged();
    void noCandidateLeavesTheSupport();
    void noCandidateDropsASupportOutOfTheChart();
    void damagedChartEndsTheWalk();
    void dcListsAfterTheNextRefresh();
    void upCollectorArrowHead();
    void simpleLoopLaidOut();
    void traceFromTheCollector();
    void supportInTheItem();
    void readBackFromADocument();
};

namespace {

// A chart built for one test, with the icons the test names.
struct Shape {
    // Owns the chart; every icon below lives in it.
    LoopChart chart;
    // The down collector whose candidates and support the slots check; build() may replace it with
    // a newer one.
    Z_DownCollector* collector = nullptr;
    // Test name to icon; names() maps candidates back through it.
    QHash<QString, Z_ObjectVertical*> icons;

    // An unknown name, the empty one included, gives nullptr, which supportKeptOrChanged uses for
    // "no support yet".
    Z_ObjectVertical* icon(const QString& name) const { return icons.value(name); }
    // Candidates that carry no test name come out as "?", so an unexpected icon shows up in the
    // compared list.
    QStringList names(const QList<QPointer<Z_ObjectVertical>>& list) const
    {
        QStringList out;
        for (const auto& obj : list)
            out << icons.key(obj.data(), QStringLiteral("?"));
        return out;
    }
};

// A loop head U below `above` with its return line R.
Z_VLine* loopHead(Shape& s, Z_ObjectVertical* above, const QString& name)
{
    // Puts the head below `above`, then branches its return line and sets it as the head's right
    // line; the caller links the line's lower end to whatever returns along it.
    auto* head = s.chart.below<Z_UpCollector>(above);
    s.icons.insert(name, head);
    Z_VLine* returnLine = s.chart.branch(head);
    head->rightline = returnLine;
    return returnLine;
}

// Begin, U, a1, Q (a question made from the loop question), a2, End; Q's right
// branch holds a head node and the collector, which returns along U's line.
void branchOfLoopQuestion(Shape& s)
{
    LoopChart& c = s.chart;
    s.icons.insert(QStringLiteral("Begin"), c.begin());
    // End is taken before anything else is inserted; the later icons go between Begin and End, as
    // the candidate lists with End last expect.
    s.icons.insert(QStringLiteral("End"), c.begin()->belowObjV());
    Z_VLine* returnLine = loopHead(s, c.begin(), QStringLiteral("U"));
    auto* a1 = c.below<Z_Action>(s.icon(QStringLiteral("U")));
    auto* q = c.below<Z_Question>(a1);
    auto* a2 = c.below<Z_Action>(q);
    Z_VLine* branch = c.hang(q);
    q->rightline = branch;
    // With nullptr as the anchor the head node comes first on the branch; the collector goes below
    // it.
    auto* head = c.put<Z_VPrimary>(branch, nullptr);
    s.collector = c.put<Z_DownCollector>(branch, head);
    // Both ends are linked: the collector's right line is U's return line, and the line's
    // belowObjV is the collector.
    s.collector->rightline = returnLine;
    returnLine->setBelowObjV(s.collector);
    s.icons.insert(QStringLiteral("a1"), a1);
    s.icons.insert(QStringLiteral("Q"), q);
    s.icons.insert(QStringLiteral("a2"), a2);
}

// Begin, U, C, E, V1, a1, a2, End; E's column holds a head, V2, x1 and the
// collector, which returns along U's line.
void switchLoop(Shape& s)
{
    LoopChart& c = s.chart;
    s.icons.insert(QStringLiteral("End"), c.begin()->belowObjV());
    Z_VLine* returnLine = loopHead(s, c.begin(), QStringLiteral("U"));
    auto* choice = c.below<Z_Choice>(s.icon(QStringLiteral("U")));
    auto* emitter = c.below<Z_ChoiceEmitter>(choice);
    auto* v1 = c.below<Z_Variant>(emitter);
    auto* a1 = c.below<Z_Action>(v1);
    auto* a2 = c.below<Z_Action>(a1);
    Z_VLine* column = c.hang(emitter);
    emitter->rightline = column;
    auto* head = c.put<Z_VPrimary>(column, nullptr);
    auto* v2 = c.put<Z_Variant>(column, head);
    auto* x1 = c.put<Z_Action>(column, v2);
    s.collector = c.put<Z_DownCollector>(column, x1);
    s.collector->rightline = returnLine;
    returnLine->setBelowObjV(s.collector);
    // Names given after building, so the lambda in build() need not know this shape.
    const QList<QPair<QString, Z_ObjectVertical*>> named{
        {"C", choice}, {"E", emitter}, {"V1", v1}, {"a1", a1}, {"a2", a2}, {"V2", v2}, {"x1", x1}};
    for (const auto& pair : named)
        s.icons.insert(pair.first, pair.second);
}

enum class Build {
    SwitchLoop,
    SecondColumn,
    BranchOfLoopQuestion,
    QuestionOnTheWay,
    SwitchOnTheWay,
    ForkOnTheWay,
    LoopHeadOnTheWay,
    LoopHeadWithCollectorOnTheWay,
    EndNodeWithDownRightLine,
    JumpTargetAbove,
    QuestionJumpingRight,
};

// Builds one shape into s and sets s.collector to the collector whose walk candidates() checks;
// the cases that start with another shape add their icons below or beside it.
void build(Shape& s, Build shape)
{
    LoopChart& c = s.chart;
    // Returns its argument so a creating call can be named inline.
    auto name = [&](const char* n, Z_ObjectVertical* obj) { s.icons.insert(QString::fromLatin1(n), obj); return obj; };
    switch (shape) {
    case Build::SwitchLoop:
        switchLoop(s);
        return;
    case Build::SecondColumn: {
        switchLoop(s);
        // A third case to the right of E's column, ending in a collector too.
        Z_ObjectVertical* emitter = s.icon(QStringLiteral("E"));
        // rightline holds a general pointer; the column is a Z_VLine in this shape.
        auto* column = qobject_cast<Z_VLine*>(emitter->rightline.data());
        Z_VLine* third = c.hang(emitter);
        // Columns are linked both ways, the new one to the right of E's first column.
        column->setRightVLine(third);
        third->setLeftVLine(column);
        auto* head = c.put<Z_VPrimary>(third, nullptr);
        auto* v3 = c.put<Z_Variant>(third, head);
        name("z1", c.put<Z_Action>(third, v3));
        // The first collector becomes D2; the new one, below z1, returns along the same line as
        // D2.
        name("D2", s.collector);
        s.collector = c.put<Z_DownCollector>(third, s.icon(QStringLiteral("z1")));
        s.collector->rightline = s.icon(QStringLiteral("D2"))->rightline;
        return;
    }
    case Build::BranchOfLoopQuestion:
        branchOfLoopQuestion(s);
        return;
    case Build::QuestionOnTheWay: {
        branchOfLoopQuestion(s);
        auto* fork = c.below<Z_Question>(s.icon(QStringLiteral("a2")));
        auto* c1 = c.below<Z_Action>(fork);
        auto* join = c.below<Z_LCollector>(c1);
        name("a3", c.below<Z_Action>(join));
        Z_VLine* side = c.branch(fork);
        fork->rightline = side;
        // The fork and its join share one side line whose belowObjV is the join, closing the
        // branch.
        join->rightline = side;
        side->setBelowObjV(join);
        name("b1", c.put<Z_Action>(side, side->firstObjV()));
        name("F", fork);
        name("c1", c1);
        name("K", join);
        return;
    }
    case Build::SwitchOnTheWay: {
        branchOfLoopQuestion(s);
        auto* choice = c.below<Z_Choice>(s.icon(QStringLiteral("a2")));
        auto* emitter = c.below<Z_ChoiceEmitter>(choice);
        auto* v1 = c.below<Z_Variant>(emitter);
        auto* c1 = c.below<Z_Action>(v1);
        auto* join = c.below<Z_LCollector>(c1);
        name("a3", c.below<Z_Action>(join));
        Z_VLine* column = c.branch(emitter);
        emitter->rightline = column;
        join->rightline = column;
        column->setBelowObjV(join);
        // Added right below the column's first icon.
        auto* v2 = c.put<Z_Variant>(column, column->firstObjV());
        name("y1", c.put<Z_Action>(column, v2));
        name("C", choice);
        name("c1", c1);
        return;
    }
    case Build::ForkOnTheWay: {
        branchOfLoopQuestion(s);
        auto* fork = c.below<Z_ParaEmitter>(s.icon(QStringLiteral("a2")));
        auto* t1 = c.below<Z_Action>(fork);
        auto* join = c.below<Z_ParaCollector>(t1);
        name("a3", c.below<Z_Action>(join));
        Z_VLine* process = c.hang(fork);
        fork->rightline = process;
        auto* head = c.put<Z_ParaVPrimary>(process, nullptr);
        auto* t2 = c.put<Z_Action>(process, head);
        // The branch ends in a terminator; its belowObjV names the join below the fork.
        c.put<Z_ParaVTerminator>(process, t2);
        process->setBelowObjV(join);
        name("P", fork);
        name("t1", t1);
        name("t2", t2);
        return;
    }
    case Build::LoopHeadOnTheWay: {
        branchOfLoopQuestion(s);
        Z_VLine* returnLine = loopHead(s, s.icon(QStringLiteral("a2")), QStringLiteral("U2"));
        auto* w1 = c.below<Z_Action>(s.icon(QStringLiteral("U2")));
        auto* condition = c.below<Z_Question>(w1);
        // Turned into a loop condition that returns along U2's line, so the walk passes the whole
        // loop over.
        condition->setID(Defs::idQuestionCycle);
        condition->rightline = returnLine;
        returnLine->setBelowObjV(condition);
        name("a3", c.below<Z_Action>(condition));
        name("w1", w1);
        name("Q2", condition);
        return;
    }
    case Build::LoopHeadWithCollectorOnTheWay: {
        branchOfLoopQuestion(s);
        Z_VLine* returnLine = loopHead(s, s.icon(QStringLiteral("a2")), QStringLiteral("U2"));
        auto* choice = c.below<Z_Choice>(s.icon(QStringLiteral("U2")));
        auto* emitter = c.below<Z_ChoiceEmitter>(choice);
        auto* v1 = c.below<Z_Variant>(emitter);
        name("a3", c.below<Z_Action>(v1));
        Z_VLine* column = c.hang(emitter);
        emitter->rightline = column;
        auto* head = c.put<Z_VPrimary>(column, nullptr);
        auto* v2 = c.put<Z_Variant>(column, head);
        // The inner collector returns to U2, so this switch is itself a loop.
        auto* inner = c.put<Z_DownCollector>(column, v2);
        inner->rightline = returnLine;
        returnLine->setBelowObjV(inner);
        name("C2", choice);
        name("D2", inner);
        return;
    }
    case Build::EndNodeWithDownRightLine: {
        // Starts from QuestionOnTheWay and adds a line hanging down-right from the side line; T is
        // that side line's last icon, at which the walk ends.
        build(s, Build::QuestionOnTheWay);
        auto* side = qobject_cast<Z_VLine*>(s.icon(QStringLiteral("F"))->rightline.data());
        side->setDownRightVLine(c.hang(s.icon(QStringLiteral("F"))));
        name("T", side->lastObjV());
        return;
    }
    case Build::JumpTargetAbove: {
        branchOfLoopQuestion(s);
        // The collector stands below a jump target on a line that hangs from
        // an action: the walk starts below the question that jumps there.
        Z_ObjectVertical* q = s.icon(QStringLiteral("Q"));
        Z_VLine* jumpLine = c.hang(s.icon(QStringLiteral("a1")));
        auto* jump = c.put<Z_RCollector>(jumpLine, nullptr);
        // The jump target names Q as the question that jumps to it; the walk from a collector
        // below it starts below Q.
        jump->questionLeft = q;
        auto* x1 = c.put<Z_Action>(jumpLine, jump);
        Z_ObjectVertical* returnTo = s.collector;
        s.collector = c.put<Z_DownCollector>(jumpLine, x1);
        // The new collector returns along the line of the collector it replaces.
        s.collector->rightline = returnTo->rightline;
        name("x1", x1);
        return;
    }
    case Build::QuestionJumpingRight: {
        branchOfLoopQuestion(s);
        auto* q = c.below<Z_Question>(s.icon(QStringLiteral("a2")));
        name("a3", c.below<Z_Action>(q));
        Z_VLine* jumpLine = c.hang(q);
        auto* jump = c.put<Z_RCollector>(jumpLine, nullptr);
        jump->questionLeft = q;
        // Here the question's right link is the jump target itself, not a line.
        q->rightline = jump;
        name("y1", c.put<Z_Action>(jumpLine, jump));
        name("End2", c.put<Z_End>(jumpLine, s.icon(QStringLiteral("y1"))));
        name("Qj", q);
        return;
    }
    }
}

} // namespace

// Lets a Build value sit in a QTest column.
Q_DECLARE_METATYPE(Build)

void TstLoops::insertionSets_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("attached");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("chartKind");
    QTest::addColumn<IdSet>("down");
    QTest::addColumn<IdSet>("left");
    QTest::addColumn<IdSet>("right");

    // Every row but the collector's expects all vertical block ids below; left and right vary.
    const IdSet vertical = Defs::verticalBlockIds;
    const IdSet none;
    // 23 and 21 are the ids of para_emitter and wait in the kind table; a left comment clears the
    // left set and an attached wait clears the right set.
    QTest::newRow("loop head") << "arrow_emitter" << "" << false << 1 << vertical << IdSet{23} << IdSet{21};
    QTest::newRow("loop head, left comment") << "arrow_emitter" << "comment_left" << false << 1 << vertical << none << IdSet{21};
    QTest::newRow("loop head, wait") << "arrow_emitter" << "wait" << false << 1 << vertical << IdSet{23} << none;
    QTest::newRow("loop head, chart kind 2") << "arrow_emitter" << "" << false << 2 << vertical << IdSet{23} << IdSet{21};
    // The go-to-beginning collector allows nothing on any side.
    QTest::newRow("go-to-beginning collector") << "down_collector" << "" << false << 1 << none << none << none;
    QTest::newRow("simple FOR start") << "for" << "" << false << 1 << vertical << IdSet{5, 21, 23} << IdSet{16, 23};
    // createLoop makes the FOR loop strict, which leaves its left set empty while the right set
    // stays the same.
    QTest::newRow("strict FOR start") << "for" << "" << true << 1 << vertical << none << IdSet{16, 23};
    QTest::newRow("simple FOR end") << "for_end" << "" << false << 1 << vertical << IdSet{5, 21, 23} << IdSet{16, 23};
    QTest::newRow("strict FOR end") << "for_end" << "" << true << 1 << vertical << none << IdSet{16, 23};
}

void TstLoops::insertionSets()
{
    QFETCH(QString, item);
    QFETCH(QString, attached);
    QFETCH(bool, strict);
    QFETCH(int, chartKind);
    QFETCH(IdSet, down);
    QFETCH(IdSet, left);
    QFETCH(IdSet, right);

    LoopChart c;
    ReportRecorder recorder;
    // The FOR pair is built in every row since two rows check its ends; the loop-head rows add
    // their own icon below Begin.
    auto* start = c.below<Z_Forstart>(c.begin());
    auto* end = c.below<Z_Forend>(start);
    // The partner link is set both ways, as a read chart has it.
    start->setPartner(end);
    end->partner = start;
    if (strict)
        start->createLoop();
    Z_ObjectVertical* icon = start;
    if (item == QLatin1String("for_end"))
        icon = end;
    else if (item == QLatin1String("arrow_emitter"))
        icon = c.below<Z_UpCollector>(c.begin());
    else if (item == QLatin1String("down_collector"))
        icon = c.below<Z_DownCollector>(c.begin());
    if (attached == QLatin1String("comment_left"))
        icon->setLeftObjL(c.attach<Z_CommentLeft>(icon));
    else if (attached == QLatin1String("wait"))
        icon->setRightObjR(c.attach<Z_Wait>(icon));
    // The chart kind is set last, just before generateLins reads it.
    c.chart->setKind(chartKind);

    // Fills the three insertion id sets that the next lines compare; none of this may report.
    icon->generateLins();
    QCOMPARE(icon->linsDown(), down);
    QCOMPARE(icon->linsLeft(), left);
    QCOMPARE(icon->linsRight(), right);
    QCOMPARE(recorder.count(), 0);
}

void TstLoops::upCollectorRightDot_data()
{
    QTest::addColumn<QString>("clipType");
    QTest::addColumn<bool>("withWait");
    QTest::addColumn<bool>("shown");
    // The right dot is shown only for a right-wait fragment on the clipboard, and only while no
    // wait is attached.
    QTest::newRow("right wait fragment") << "text/gx-rwait" << false << true;
    QTest::newRow("right wait fragment, wait attached") << "text/gx-rwait" << true << false;
    QTest::newRow("right comment fragment") << "text/gx-rcomment" << false << false;
}

void TstLoops::upCollectorRightDot()
{
    QFETCH(QString, clipType);
    QFETCH(bool, withWait);
    QFETCH(bool, shown);

    LoopChart c;
    auto* head = c.below<Z_UpCollector>(c.begin());
    if (withWait)
        head->setRightObjR(c.attach<Z_Wait>(head));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(clipType, QByteArray("<gxstruct/>"));
    QApplication::clipboard()->setMimeData(mime);

    head->generateLins();
    head->showDotsForRight();
    // Cleared before the check so later slots do not see the fragment.
    QApplication::clipboard()->clear();
    QCOMPARE(head->dotRight()->isVisible(), shown);
}

void TstLoops::routeLinkDots()
{
    LoopChart c;
    auto* head = c.below<Z_UpCollector>(c.begin());
    auto* collector = c.below<Z_DownCollector>(head);
    // In route-link mode only the head's right dot is shown; the collector shows none.
    head->showDotsForRouteLink();
    collector->showDotsForRouteLink();

    QVERIFY(head->dotRight()->isVisible());
    for (ZDot* dot : {head->dotUp(), head->dotDown(), head->dotLeft()})
        QVERIFY(!dot->isVisible());
    for (ZDot* dot : {collector->dotUp(), collector->dotDown(), collector->dotLeft(), collector->dotRight()})
        QVERIFY(!dot->isVisible());
}

void TstLoops::candidates_data()
{
    QTest::addColumn<Build>("shape");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("switch loop: from inside the first case")
        << Build::SwitchLoop << QStringList{"a1", "a2", "End"};
    QTest::newRow("later column: from inside the column on the left")
        << Build::SecondColumn << QStringList{"x1", "D2"};
    QTest::newRow("branch of a loop question: from below the question")
        << Build::BranchOfLoopQuestion << QStringList{"a2", "End"};
    QTest::newRow("question: taken, right branch entered, on below its collector")
        << Build::QuestionOnTheWay << QStringList{"a2", "F", "b1", "a3", "End"};
    QTest::newRow("switch: taken, last column entered, cases skipped")
        << Build::SwitchOnTheWay << QStringList{"a2", "C", "y1", "a3", "End"};
    QTest::newRow("parallel fork: passed over")
        << Build::ForkOnTheWay << QStringList{"a2", "P", "a3", "End"};
    QTest::newRow("simple loop: passed over")
        << Build::LoopHeadOnTheWay << QStringList{"a2", "U2", "a3", "End"};
    QTest::newRow("switch loop: passed over to its first case")
        << Build::LoopHeadWithCollectorOnTheWay << QStringList{"a2", "U2", "a3", "End"};
    QTest::newRow("end node with a down-right line: taken, walk ends")
        << Build::EndNodeWithDownRightLine << QStringList{"a2", "F", "b1", "T"};
    QTest::newRow("below a jump target: from below its question")
        << Build::JumpTargetAbove << QStringList{"a2", "End"};
    QTest::newRow("question jumping right: on below the jump target")
        << Build::QuestionJumpingRight << QStringList{"a2", "Qj", "y1", "End2"};
}

void TstLoops::candidates()
{
    QFETCH(Build, shape);
    QFETCH(QStringList, expected);

    // Shape is built before the recorder, so only reports from the refresh are counted.
    Shape s;
    build(s, shape);
    ReportRecorder recorder;
    // Walks the candidates and, when there is no support yet, takes the first.
    s.collector->refreshSupport(false);

    QCOMPARE(s.names(s.collector->candidates), expected);
    QCOMPARE(s.collector->support.data(), s.icon(expected.first()));
    // The collector is listed exactly once in its support's dc list.
    QCOMPARE(s.collector->support->dc.count(s.collector), 1);
    QCOMPARE(recorder.count(), 0);
}

void TstLoops::walkStopsAt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("id");
    // Each of these icons ends the walk; -1 keeps the id the factory gave it.
    for (const char* item : {"end", "address", "para_collector", "para_vterminator", "lcollector", "down_collector"})
        QTest::newRow(item) << QString::fromLatin1(item) << -1;
    QTest::newRow("loop question") << QStringLiteral("question") << int(Defs::idQuestionCycle);
}

// The walk from a1 must take a1 and the stopping icon, then end without reaching the action placed
// below the stop.
void TstLoops::walkStopsAt()
{
    QFETCH(QString, item);
    QFETCH(int, id);

    LoopChart c;
    auto* a1 = c.below<Z_Action>(c.begin());
    // Inserted by hand between a1 and the icon below it, with the same links below() sets, because
    // a created icon has no place in the chart yet.
    auto* stop = qobject_cast<Z_ObjectVertical*>(createObject(item));
    QVERIFY(stop);
    stop->setParentItem(c.line());
    stop->setVLine(c.line());
    stop->setMasterChart(c.chart);
    stop->setAboveObjV(a1);
    stop->setBelowObjV(a1->belowObjV());
    a1->belowObjV()->setAboveObjV(stop);
    a1->setBelowObjV(stop);
    // Only the loop question row changes the id, from a plain question to the loop question.
    if (id >= 0)
        stop->setID(Defs::DRIdents(id));
    c.below<Z_Action>(stop);
    auto* collector = c.below<Z_DownCollector>(c.begin());

    // Started at a1 directly, so where the collector itself stands does not matter.
    collector->collectSupports(a1, false);
    QCOMPARE(collector->candidates.size(), 2);
    QCOMPARE(collector->candidates.at(0).data(), a1);
    QCOMPARE(collector->candidates.at(1).data(), stop);
}

void TstLoops::supportKeptOrChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("markDots");
    QTest::addColumn<QString>("after");
    // An empty name gives no support, so the first candidate, a2, is taken.
    QTest::newRow("none yet") << "" << false << "a2";
    QTest::newRow("still a candidate") << "End" << false << "End";
    QTest::newRow("still a candidate, dots marked") << "End" << true << "End";
    // a1 lies above the question, so it is no candidate and the support moves to a2.
    QTest::newRow("no longer a candidate") << "a1" << false << "a2";
    QTest::newRow("no longer a candidate, dots marked") << "a1" << true << "a2";
}

void TstLoops::supportKeptOrChanged()
{
    QFETCH(QString, before);
    QFETCH(bool, markDots);
    QFETCH(QString, after);

    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    Z_DownCollector* d = s.collector;
    // icon() gives nullptr for the empty name, which clears the support.
    d->support = s.icon(before);
    const bool changed = before != after;
    // Any hiding of the chart's dots resets the dot the view stepped to.
    s.chart.chart->currentDotIndex = 3;

    // Called twice: the second call must keep the support and must not add a second dc entry.
    d->refreshSupport(markDots);

    QCOMPARE(d->support.data(), s.icon(after));
    QCOMPARE(s.icon(after)->dc.count(d), 1);
    // Left at 3 when the support is kept, reset to 0 when it changes.
    QCOMPARE(s.chart.chart->currentDotIndex, changed ? 0 : 3);
    if (markDots && !changed) {
        for (const QString& name : {QStringLiteral("a2"), QStringLiteral("End")}) {
            ZDot* up = s.icon(name)->dotUp();
            QVERIFY(up->isVisible());
            // The support's up dot takes role 14 and the other candidate's role 13.
            QCOMPARE(up->role(), name == after ? 14 : 13);
        }
    }
    if (!markDots) {
        // Without marking, no candidate's up dot is left visible.
        for (const QString& name : {QStringLiteral("a2"), QStringLiteral("End")})
            QVERIFY(!s.icon(name)->dotUp()->isVisible());
    }
    d->refreshSupport(markDots);
    QCOMPARE(d->support.data(), s.icon(after));
    QCOMPARE(s.icon(after)->dc.count(d), 1);
}

namespace {

// Undone, takes away a line with everything on it, as undoing the branch's
// insertion would.
class TakeAwayLine : public QUndoCommand
{
public:
    // QUndoStack::push runs redo, which does nothing here since the line is already in the chart.
    explicit TakeAwayLine(Z_VLine* line) : line(line) {}
    void redo() override {}
    // QPointer turns null once the line is gone, and deleting null does nothing.
    void undo() override { delete line.data(); }

private:
    QPointer<Z_VLine> line;
};

} // namespace

// What a refresh reports is shown once per message, after the refresh: an
// undo made while the box is up cannot take icons from under the walk.
void TstLoops::refreshReportsAfterItsWalk()
{
    // Expects one "NOTHING" report for two collectors, with no text repeated, and no harm when an
    // undo run while the report is shown deletes a line whose collector the refresh had walked.
    LoopChart c;
    ReportRecorder recorder;
    // Two questions whose branches end in collectors that find no icon to
    // return to: their lines name the End, with nothing below it, as the
    // icon they hang from.
    Z_ObjectVertical* end = c.begin()->belowObjV();
    auto* first = c.below<Z_Question>(c.begin());
    auto* second = c.below<Z_Question>(first);
    QList<Z_VLine*> sides;
    for (Z_ObjectVertical* from : {static_cast<Z_ObjectVertical*>(first), static_cast<Z_ObjectVertical*>(second)}) {
        Z_VLine* side = c.hang(from);
        from->rightline = side;
        // The line names End as the icon it hangs from; nothing stands below End, so its collector
        // finds no candidate.
        side->setAboveObjV(end);
        auto* head = c.put<Z_VPrimary>(side, nullptr);
        c.put<Z_DownCollector>(side, head);
        sides << side;
    }
    c.chart->doRefresh();
    QCOMPARE(recorder.texts().count(QStringLiteral("NOTHING")), 1);
    const QStringList texts = recorder.texts();
    // Equal sizes mean no text was reported twice.
    QCOMPARE(texts.size(), QSet<QString>(texts.begin(), texts.end()).size());

    QUndoStack stack;
    stack.push(new TakeAwayLine(sides.first()));
    recorder.clear();
    // Runs while the report is shown, by which time the refresh's walk is over, and deletes the
    // first side line and its collector.
    recorder.whileShown = [&stack](const ReportRecord&) {
        if (stack.canUndo())
            stack.undo();
    };
    c.chart->doRefresh();
    QCOMPARE(recorder.texts().count(QStringLiteral("NOTHING")), 1);
    // The undo did run during the refresh.
    QVERIFY(!stack.canUndo());
    recorder.whileShown = nullptr;
    // A third refresh after the line is gone must also run through.
    c.chart->doRefresh();
}

void TstLoops::noCandidateLeavesTheSupport()
{
    LoopChart c;
    ReportRecorder recorder;
    // The collector's line hangs from the last icon of a line: nothing below.
    auto* last = c.below<Z_Action>(c.begin()->belowObjV());
    Z_VLine* side = c.hang(last);
    auto* head = c.put<Z_VPrimary>(side, nullptr);
    auto* collector = c.put<Z_DownCollector>(side, head);
    Z_ObjectVertical* old = c.begin()->belowObjV();
    // The old support is set and listed by hand, as a prior refresh would have left it.
    collector->support = old;
    old->dc.append(collector);

    collector->refreshSupport(true);

    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.records.at(0).title, QStringLiteral("refreshSupport"));
    QCOMPARE(recorder.records.at(0).text, QStringLiteral("NOTHING"));
    // The failure is one critical report, and the support still in the chart stays as it was.
    QCOMPARE(recorder.records.at(0).kind, ReportKind::Critical);
    QVERIFY(collector->candidates.isEmpty());
    QCOMPARE(collector->support.data(), old);
    QCOMPARE(old->dc.count(collector), 1);
}

// A support taken out of the chart, as an undo command holds what it took
// out, is not kept even with no icon to take its place: the chart would
// name an element it does not hold.
void TstLoops::noCandidateDropsASupportOutOfTheChart()
{
    LoopChart c;
    ReportRecorder recorder;
    auto* last = c.below<Z_Action>(c.begin()->belowObjV());
    Z_VLine* side = c.hang(last);
    auto* head = c.put<Z_VPrimary>(side, nullptr);
    auto* collector = c.put<Z_DownCollector>(side, head);
    // Never placed in the chart; only its master chart is set.
    Z_Action held;
    held.setMasterChart(c.chart);
    collector->support = &held;
    held.dc.append(collector);

    collector->refreshSupport(false);

    // Reported as before, yet here the support is dropped and the collector leaves its dc list.
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("NOTHING")});
    QVERIFY(!collector->support);
    QVERIFY(!held.dc.contains(collector));
}

void TstLoops::damagedChartEndsTheWalk()
{
    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    ReportRecorder recorder;
    // a3 leads back up to a2: the icons below the start run in a circle.
    Z_ObjectVertical* a2 = s.icon(QStringLiteral("a2"));
    auto* a3 = s.chart.below<Z_Action>(a2);
    s.icons.insert(QStringLiteral("a3"), a3);
    // a3 leads back to a2, so the walk meets a2 a second time.
    a3->setBelowObjV(a2);

    s.collector->refreshSupport(false);

    QCOMPARE(s.names(s.collector->candidates), (QStringList{"a2", "a3"}));
    QCOMPARE(s.collector->support.data(), a2);
    // The walk ends at the repeated icon and reports once under collectSupports, keeping a2 as the
    // first candidate.
    QCOMPARE(recorder.titles(), QStringList{QStringLiteral("Z_DownCollector::collectSupports")});
}

void TstLoops::dcListsAfterTheNextRefresh()
{
    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    ReportRecorder recorder;
    Z_DownCollector* d = s.collector;
    Z_ObjectVertical* a2 = s.icon(QStringLiteral("a2"));
    Z_ObjectVertical* end = s.icon(QStringLiteral("End"));
    s.chart.chart->doRefresh();
    QCOMPARE(d->support.data(), a2);
    QCOMPARE(a2->dc.count(d), 1);

    // The user picks End: the collector moves from a2's list to End's.
    a2->dc.removeAll(d);
    d->support = end;
    end->dc.append(d);
    s.chart.chart->doRefresh();
    QCOMPARE(a2->dc.count(d), 0);
    QCOMPARE(end->dc.count(d), 1);
    // The new support stands below the collector.
    QVERIFY(end->scenePos().y() > d->mapToScene(d->boundingRect().bottomLeft()).y());

    // A stale entry in the old support's list goes at the next refresh.
    a2->dc.append(d);
    a2->dc.append(d);
    s.chart.chart->doRefresh();
    QCOMPARE(a2->dc.count(d), 0);
    QCOMPARE(end->dc.count(d), 1);
    QCOMPARE(recorder.count(), 0);
}

void TstLoops::upCollectorArrowHead()
{
    Z_UpCollector head;
    QCOMPARE(head.id(), int(Defs::idUpCollector));
    // Centre at (0, 5): the arrow's position and the link line's start both use it.
    QCOMPARE(head.boundingRect(), QRectF(-5, 0, 10, 10));
    // The tip lies on the node's centre; the triangle points left.
    QGraphicsPolygonItem* arrow = head.arrowHead();
    QCOMPARE(arrow->parentItem(), &head);
    QCOMPARE(arrow->pos(), QPointF(0, 5));
    // The tip is at the polygon's origin and the base at x 14, so the triangle points to the left.
    QCOMPARE(arrow->polygon(), QPolygonF({QPointF(0, 0), QPointF(14, -5), QPointF(14, 5), QPointF(0, 0)}));
    QCOMPARE(arrow->brush().color(), QColor(Qt::black));
    QCOMPARE(arrow->brush().style(), Qt::SolidPattern);
    QCOMPARE(arrow->pen().widthF(), 1.0);
    // The title after the two spaces matches the kind table's title for id 41.
    QCOMPARE(head.title().section(QStringLiteral("  "), 1), QStringLiteral("SIMPLE loop"));
}

void TstLoops::simpleLoopLaidOut()
{
    LoopChart c;
    ReportRecorder recorder;
    auto* head = c.below<Z_UpCollector>(c.begin());
    auto* body = c.below<Z_Action>(head);
    auto* condition = c.below<Z_Question>(body);
    // The condition returns along the head's line, so the loop is closed at both ends.
    condition->setID(Defs::idQuestionCycle);
    Z_VLine* returnLine = c.branch(head);
    head->rightline = returnLine;
    condition->rightline = returnLine;
    returnLine->setBelowObjV(condition);

    c.chart->doRefresh();
    QCOMPARE(recorder.count(), 0);

    // The return line stands to the right; the link line runs from the
    // head's centre to it.
    const double lineX = returnLine->scenePos().x();
    // 5 is half the head's 10-wide box: the line lies wholly right of it.
    QVERIFY(lineX > head->scenePos().x() + 5);
    QGraphicsLineItem* link = head->lineItem();
    QVERIFY(link->isVisible());
    QCOMPARE(link->mapToScene(link->line().p1()), head->mapToScene(QPointF(0, 5)));
    // The link ends within one unit of the return line's x.
    QVERIFY(qAbs(link->mapToScene(link->line().p2()).x() - lineX) <= 1.0);

    // Body and condition stand below the head; the end of the return line is
    // level with the condition's middle.
    QVERIFY(body->scenePos().y() > head->scenePos().y());
    QVERIFY(condition->scenePos().y() > body->scenePos().y());
    Z_ObjectVertical* lineEnd = returnLine->lastObjV();
    const double conditionMiddle = condition->scenePos().y() + condition->boundingRect().height() / 2;
    const double endMiddle = lineEnd->scenePos().y() + lineEnd->boundingRect().height() / 2;
    // The line's last icon and the condition share a vertical centre to within 0.01.
    QVERIFY(qAbs(conditionMiddle - endMiddle) < 0.01);
    QCOMPARE(head->arrowHead()->pos(), QPointF(0, 5));
}

void TstLoops::traceFromTheCollector()
{
    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    auto* returnLine = qobject_cast<Z_VLine*>(s.collector->rightline.data());
    Z_ObjectVertical* head = s.icon(QStringLiteral("U"));
    // Back along the return line to the loop head, then down into the body.
    Z_ObjectVertical* lineEnd = s.collector->traceNext();
    QCOMPARE(lineEnd, returnLine->lastObjV());
    QCOMPARE(lineEnd->id(), int(Defs::idVTerminator));
    Z_ObjectVertical* lineHead = lineEnd->traceNext();
    QCOMPARE(lineHead, returnLine->firstObjV());
    QCOMPARE(lineHead->traceNext(), head);
    QCOMPARE(head->traceNext(), s.icon(QStringLiteral("a1")));

    // Without a right line there is nothing to follow, so traceNext gives null.
    s.collector->rightline = nullptr;
    QCOMPARE(s.collector->traceNext(), static_cast<Z_ObjectVertical*>(nullptr));
}

void TstLoops::supportInTheItem()
{
    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    Z_DownCollector* d = s.collector;
    QString out;
    d->writeXml(out, 1, true);
    QVERIFY(out.startsWith(QStringLiteral("    <item name=\"down_collector\">\n")));
    // With no support no support child is written.
    QVERIFY(!out.contains(QStringLiteral("<support ")));

    d->support = s.icon(QStringLiteral("a2"));
    out.clear();
    d->writeXml(out, 1, true);
    // The child is one level deeper, eight spaces, and names the support by its object name, just
    // before the closing tag.
    const QString child = QStringLiteral("        <support v=\"") + d->support->objectName() + QStringLiteral("\"/>\n");
    QVERIFY(out.endsWith(child + QStringLiteral("    </item>\n")));
    QVERIFY(d->isOwnTag(QStringLiteral("support")));
    // The support tag belongs to the down collector and is not claimed by its base class.
    QVERIFY(!Z_LCollector().isOwnTag(QStringLiteral("support")));
}

void TstLoops::readBackFromADocument()
{
    Shape s;
    build(s, Build::BranchOfLoopQuestion);
    LoopChart& c = s.chart;
    ReportRecorder recorder;
    // A strict FOR loop below a2, and the collector returning below its end.
    auto* start = c.below<Z_Forstart>(s.icon(QStringLiteral("a2")));
    auto* end = c.below<Z_Forend>(start);
    start->setPartner(end);
    end->partner = start;
    // Makes the loop strict; the titles and loop line checked after reading depend on it.
    start->createLoop();
    c.below<Z_Action>(start);
    // Marks to recognise the read-back copies, which are new objects.
    s.icon(QStringLiteral("a2"))->hiddenText = QStringLiteral("a2");
    end->hiddenText = QStringLiteral("F");
    s.collector->support = end;
    end->dc.append(s.collector);
    c.chart->doRefresh();
    QCOMPARE(s.collector->support.data(), end);
    QString xml;
    // Writes the block that starts and ends at Begin; it must hold the collector's item.
    c.chart->structBlockToXml(c.begin(), c.begin(), xml);
    QVERIFY(xml.contains(QStringLiteral("<item name=\"down_collector\">")));

    // Builds a second chart from the XML, registered with the same report list.
    auto* read = new GXChart(&c.rep, 500, 0, 0, xml);
    c.rep.addChart(read);
    read->doRefresh();
    QCOMPARE(recorder.count(), 0);
    // Collects the read chart's icons with the given id, in listObjV order.
    auto find = [&](int id) {
        QList<Z_ObjectVertical*> found;
        for (Z_ObjectVertical* icon : qAsConst(read->listObjV))
            if (icon->id() == id)
                found << icon;
        return found;
    };
    QCOMPARE(find(Defs::idForstart).size(), 1);
    QCOMPARE(find(Defs::idDownCollector).size(), 1);
    auto* readStart = qobject_cast<Z_Forstart*>(find(Defs::idForstart).first());
    auto* readEnd = qobject_cast<Z_Forend*>(find(Defs::idForend).first());
    auto* readCollector = qobject_cast<Z_DownCollector*>(find(Defs::idDownCollector).first());
    QVERIFY(readStart && readEnd && readCollector);

    // Partners, the shared left line with its loop flag, and the arrow head must all be rebuilt
    // from the XML.
    QCOMPARE(readStart->partner.data(), readEnd);
    QCOMPARE(readEnd->partner.data(), readStart);
    QVERIFY(readStart->leftline);
    QCOMPARE(readEnd->leftline.data(), readStart->leftline.data());
    QVERIFY(readStart->leftline->loopLine);
    QVERIFY(readStart->arrowHead());
    // The arrow sits at the start's left edge, level with the loop line.
    QCOMPARE(readStart->arrowHead()->pos(),
             QPointF(readStart->boundingRect().x(), readStart->leftline->pos().y()));
    QCOMPARE(readStart->title().section(QStringLiteral("  "), 1), QStringLiteral("Start STRICT FOR loop"));
    QCOMPARE(readEnd->title().section(QStringLiteral("  "), 1), QStringLiteral("End STRICT FOR loop"));

    // The support read back is kept: it is still a candidate.
    QCOMPARE(readCollector->support.data(), static_cast<Z_ObjectVertical*>(readEnd));
    QCOMPARE(readEnd->hiddenText, QStringLiteral("F"));
    QCOMPARE(readEnd->dc.count(readCollector), 1);
    QCOMPARE(readCollector->candidates.size(), 5);
    // The first candidate is a2's copy, known by its hidden text.
    QCOMPARE(readCollector->candidates.first()->hiddenText, QStringLiteral("a2"));
}

TARVIX_TEST(TstLoops)
#include "tst_loops.moc"
