/*
 * Tests how the main window picks the command that links a route between two chart elements, and
 * what it does when it picks none. Pieces builds loose elements and lines through the element
 * factory and owns them for the length of one test. choice_data lists each case as a route kind, a
 * target role, the source and target kinds, a branch shape and the target's right dot, with the
 * slot name or message box expected. choice writes the window's routeLink record directly, calls
 * chooseRouteLink, and for a refused or passed-over pair also calls doRouteLink to check that
 * nothing runs and the record stays as it was. The last test calls the right-to-right command
 * itself with branches that only its own check refuses.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "elements/elementfactory.h"
#include "elements/z_question.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

// Loose elements of the kinds the choice reads: it looks at kinds, at a
// collector's branch line and at the target's right dot only.
struct Pieces {
    // Deletes in the reverse of the order of making, so the objects a test wires together live
    // until the Pieces on its stack goes out of scope.
    ~Pieces()
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            delete *it;
    }

    // kind is a Defs id; a loop question has no tag of its own, so it is made as a plain question
    // and switched to its cycle form afterwards.
    Z_ObjectVertical* make(int kind)
    {
        // A loop question is a question in its cycle form.
        const int madeKind = kind == Defs::idQuestionCycle ? int(Defs::idQuestion) : kind;
        auto* element = qobject_cast<Z_ObjectVertical*>(createObject(Defs::tagName(madeKind)));
        // The cast assumes that the tag of idQuestion makes a Z_Question.
        if (kind == Defs::idQuestionCycle)
            qobject_cast<Z_Question*>(element)->setCycle(true);
        made.push_back(element);
        return element;
    }
    Z_VLine* line()
    {
        auto* line = new Z_VLine();
        made.push_back(line);
        return line;
    }

    // A side line hanging from an element of kind from; with an action
    // between its head and end unless empty; with a line down right when
    // asked.
    Z_VLine* branch(int from, bool empty, bool downRight)
    {
        Z_VLine* line = this->line();
        auto* head = make(Defs::idVPrimary);
        auto* end = make(Defs::idVTerminator);
        // The line hangs from a fresh element of kind from; a collector's branch shape depends on
        // both this element and the head below it.
        line->setAboveObjV(make(from));
        line->setFirstObjV(head);
        Z_ObjectVertical* last = head;
        // Example: branch(Defs::idQuestion, false, false) gives a line above a question, running
        // head, then action, then end; with empty true, the head links straight to the end.
        if (!empty) {
            auto* action = make(Defs::idAction);
            head->setBelowObjV(action);
            action->setAboveObjV(head);
            last = action;
        }
        // Links are set in both directions, as a walk along the branch may follow either way.
        last->setBelowObjV(end);
        end->setAboveObjV(last);
        // The down-right line is a second bare line; only its presence matters to the choice.
        if (downRight)
            line->setDownRightVLine(this->line());
        return line;
    }

    // Every element and line handed out, in the order made; Pieces owns them all.
    std::vector<QObject*> made;
};

} // namespace

class TstRouteChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void rightToRightRefusesBranchOffQuestion();
};

void TstRouteChoice::choice_data()
{
    QTest::addColumn<int>("routeKind");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    // For a collector source: "" none, "empty", "action", "downRight" (empty
    // with a line down right), "emptyOffAction" (empty, hanging from an
    // action).
    QTest::addColumn<QString>("branch");
    QTest::addColumn<bool>("targetRightDot");
    QTest::addColumn<QString>("slot");
    // An empty slot means no command is chosen; an empty box text means no box is shown.
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("boxText");

    const QString none;
    // The title of the information box that refuses a pair.
    const QString box = QStringLiteral("MainWindow::doRouteLink");
    auto row = [&](const char* name, int kind, int role, int source, int target, const QString& branch,
                   bool rightDot, const QString& slot, const QString& title = QString(),
                   const QString& text = QString()) {
        QTest::newRow(name) << kind << role << source << target << branch << rightDot << slot << title << text;
    };
    // Most rows aim at an action, as the choice reads the target's kind only in a few rules.
    const int action = Defs::idAction;

    // Kind 5, role 8.
    row("5/8 question", 5, 8, Defs::idQuestion, action, none, false, "cmd_linkRouteFromRColLeftToLColVertNormal");
    row("5/8 loop head", 5, 8, Defs::idUpCollector, action, none, false, "cmd_linkRouteFromArrowToVertNormal");
    row("5/8 side end", 5, 8, Defs::idVTerminator, action, none, false, "cmd_linkRouteFromVTermRightToVertNormal");
    row("5/8 process end", 5, 8, Defs::idParaVTerminator, action, none, false,
        "cmd_linkRouteFromParaVTermRightToHorizontal");
    row("5/8 collector", 5, 8, Defs::idLCollector, action, "action", false, "cmd_linkRouteFromLColRightToVertNormal");
    row("5/8 process collector", 5, 8, Defs::idParaCollector, action, none, false,
        "cmd_linkRouteFromLColRightToVertNormal");

    // Kind 5, role 9, in the order of the rules.
    row("5/9 question", 5, 9, Defs::idQuestion, Defs::idParaVTerminator, none, false,
        "cmd_linkRouteFromRColLeftToVertNormal");
    // These two rows differ only in the target, so the rule for a process end must be tried before
    // the general process collector rule.
    row("5/9 process collector to process end", 5, 9, Defs::idParaCollector, Defs::idParaVTerminator, none, false,
        "cmd_linkRouteFromParaCollectorRightToRight");
    row("5/9 process collector to action", 5, 9, Defs::idParaCollector, action, none, false,
        "cmd_linkRouteFromLColRightToVLineRight");
    row("5/9 loop head", 5, 9, Defs::idUpCollector, action, none, false, "cmd_linkRouteFromArrowToRCol");
    row("5/9 collector to side end", 5, 9, Defs::idLCollector, Defs::idVTerminator, "empty", false,
        "cmd_linkRouteFromLColRightToHorizontalVTerm");
    row("5/9 collector to branch foot", 5, 9, Defs::idLCollector, Defs::idSilhouetteDown, "action", false,
        "cmd_linkRouteFromLColRightToHorizontalVTerm");
    // Shown dot with an empty branch versus hidden dot with an action branch: the first reaches a
    // collector rule, the second falls through to the branch rules further down.
    row("5/9 collector to collector, right dot shown", 5, 9, Defs::idLCollector, Defs::idLCollector, "empty", true,
        "cmd_linkRouteFromLColRightToHorizontalLCol");
    row("5/9 collector to collector, right dot hidden", 5, 9, Defs::idLCollector, Defs::idLCollector, "action",
        false, "cmd_linkRouteFromLColRightToVLineRight");
    // Same empty branch in both rows; only the target's right dot moves the choice from
    // QuestionCycleRight to RightNormal.
    row("5/9 collector to loop question, right dot shown", 5, 9, Defs::idLCollector, Defs::idQuestionCycle, "empty",
        true, "cmd_linkRouteFromLColRightToQuestionCycleRight");
    row("5/9 collector to loop question, right dot hidden", 5, 9, Defs::idLCollector, Defs::idQuestionCycle,
        "empty", false, "cmd_linkRouteFromLColRightToRightNormal");
    row("5/9 side end to side end", 5, 9, Defs::idVTerminator, Defs::idVTerminator, none, false,
        "cmd_linkRouteFromVTermRightToHorizontalVTerm");
    row("5/9 side end to action", 5, 9, Defs::idVTerminator, action, none, false,
        "cmd_linkRouteFromLColRightToVLineRight");
    // With an action as target, a down-right line or an action on the branch gives VLineRight;
    // only an empty branch with neither gives RightNormal.
    row("5/9 collector, branch down right", 5, 9, Defs::idLCollector, action, "downRight", false,
        "cmd_linkRouteFromLColRightToVLineRight");
    row("5/9 collector, branch with an action", 5, 9, Defs::idLCollector, action, "action", false,
        "cmd_linkRouteFromLColRightToVLineRight");
    row("5/9 collector, empty branch", 5, 9, Defs::idLCollector, action, "empty", false,
        "cmd_linkRouteFromLColRightToRightNormal");
    // The slot's own check refuses this one (below).
    row("5/9 collector, empty branch off an action", 5, 9, Defs::idLCollector, action, "emptyOffAction", false,
        "cmd_linkRouteFromLColRightToRightNormal");

    // Kind 5, role 7.
    row("5/7 loop head", 5, 7, Defs::idUpCollector, action, none, false, "cmd_linkRouteFromArrowToArrow");
    row("5/7 question", 5, 7, Defs::idQuestion, action, none, false, "cmd_linkRouteFromRColToArrow");
    row("5/7 collector, branch with an action", 5, 7, Defs::idLCollector, action, "action", false,
        "cmd_linkRouteFromLColRightToArrowForQuestionFull");
    row("5/7 collector, empty branch off an action", 5, 7, Defs::idLCollector, action, "emptyOffAction", false,
        "cmd_linkRouteFromLColRightToArrowForQuestionFull");
    row("5/7 collector, empty branch", 5, 7, Defs::idLCollector, action, "empty", false,
        "cmd_linkRouteFromLColRightToArrowForQuestionEmpty");
    // The only refusal marked critical; every other box in this table is informational.
    row("5/7 side end", 5, 7, Defs::idVTerminator, action, none, false, none, "doRouteLink", "NOT MATCH !");
    row("5/10", 5, 10, Defs::idLCollector, action, "empty", false, none, box, "UNKNOW object for link right");

    // Kind 6.
    row("6/8 side end", 6, 8, Defs::idVTerminator, action, none, false, "cmd_linkRouteFromVTermUpToVertNormal");
    row("6/8 address", 6, 8, Defs::idAddress, action, none, false, "cmd_linkRouteFromAddressUpToVertNormal");
    row("6/8 collector", 6, 8, Defs::idLCollector, action, "empty", false, "cmd_linkRouteFromLColUpToVertNormal");
    row("6/8 jump", 6, 8, Defs::idRCollector, action, none, false, "cmd_linkRouteFromRColUpToVertNormal");
    // No slot and no box: this pair is passed over in silence.
    row("6/8 question", 6, 8, Defs::idQuestion, action, none, false, none);
    row("6/9 collector", 6, 9, Defs::idLCollector, action, "empty", false, "cmd_linkRouteFromLColUpToRightNormal");
    row("6/9 side end", 6, 9, Defs::idVTerminator, action, none, false, "cmd_linkRouteFromVTermUpToRightNormal");
    row("6/9 address", 6, 9, Defs::idAddress, action, none, false, none);
    row("6/10 collector", 6, 10, Defs::idLCollector, action, "empty", false, "cmd_linkRouteFromLColUpToLeftNormal");
    row("6/10 side end", 6, 10, Defs::idVTerminator, action, none, false, none, box,
        "UNKNOW object for link vterm up to left");
    row("6/10 address", 6, 10, Defs::idAddress, action, none, false, none);
    row("6/11 collector", 6, 11, Defs::idLCollector, action, "empty", false,
        "cmd_linkRouteFromLColUpToDownHorizontal");
    row("6/11 jump", 6, 11, Defs::idRCollector, action, none, false, none);
    row("6/7", 6, 7, Defs::idLCollector, action, "empty", false, none, box, "UNKNOW object for link up");

    // Any other kind, and a missing end.
    row("kind 4", 4, 8, Defs::idLCollector, action, "empty", false, none, box, "UNKNOW object for break");
    // A kind of -1 leaves that end null.
    row("no target", 5, 8, Defs::idLCollector, -1, "empty", false, none, box, "NO objects for link");
    row("no source", 6, 8, -1, action, none, false, none, box, "NO objects for link");
}

void TstRouteChoice::choice()
{
    QFETCH(int, routeKind);
    QFETCH(int, role);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, branch);
    QFETCH(bool, targetRightDot);
    QFETCH(QString, slot);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);

    ShellFixture shell;
    MainWindow* window = shell.window.get();
    ReportRecorder recorder;
    Pieces pieces;
    // Null ends feed the "NO objects for link" rows.
    Z_ObjectVertical* from = source < 0 ? nullptr : pieces.make(source);
    Z_ObjectVertical* to = target < 0 ? nullptr : pieces.make(target);
    // Example: "downRight" hangs an empty branch from a question with a down-right line;
    // "emptyOffAction" hangs an empty branch from an action; "action" puts an action on a branch
    // below a question.
    if (!branch.isEmpty())
        from->rightline = pieces.branch(branch == "emptyOffAction" ? Defs::idAction : Defs::idQuestion,
                                        branch != "action", branch == "downRight");
    // Rows with no target leave this unset, as there is no dot to set.
    if (to)
        to->dotRight()->setDotVisible(targetRightDot);

    // Reset first so no field left by the fixture reaches the choice; the fields are then written
    // by hand.
    window->resetRouteLink();
    window->routeLink.routeKind = routeKind;
    window->routeLink.routeSource = from;
    window->routeLink.routeTarget = to;
    window->routeLink.targetRole = role;
    // Both ends marked as picked, as the choice sees them after two clicks.
    window->routeLink.sourceSet = window->routeLink.targetSet = true;

    // The choice alone: the commands themselves want real charts.
    const MainWindow::RouteLinkChoice choice = window->chooseRouteLink();
    QCOMPARE(choice.slot, slot);
    QCOMPARE(choice.call != nullptr, !slot.isEmpty());
    QCOMPARE(choice.boxTitle, boxTitle);
    QCOMPARE(choice.boxText, boxText);
    // critical is set only for the "NOT MATCH !" refusal.
    QCOMPARE(choice.critical, boxText == "NOT MATCH !");
    // Choosing alone must not show a box; only doRouteLink does that.
    QCOMPARE(recorder.count(), 0);

    // A refused or passed-over pair, made: its box (or none), no slot, no
    // step, and the record as it was.
    if (slot.isEmpty()) {
        // No slot is given, so doRouteLink must not signal a choice.
        QSignalSpy chosen(window, &MainWindow::routeLinkChosen);
        window->doRouteLink();
        QCOMPARE(chosen.count(), 0);
        // A refused pair adds no undo step.
        QCOMPARE(window->undoStack->count(), 0);
        if (boxText.isEmpty()) {
            QCOMPARE(recorder.count(), 0);
        } else {
            QCOMPARE(recorder.count(), 1);
            QCOMPARE(recorder.records.at(0).title, boxTitle);
            QCOMPARE(recorder.records.at(0).text, boxText);
            QCOMPARE(recorder.records.at(0).kind,
                     boxText == "NOT MATCH !" ? ReportKind::Critical : ReportKind::Information);
        }
        // The record keeps both ends, the role and the kind after a refusal, so the user's picks
        // are not lost.
        QCOMPARE(window->routeLink.routeSource.data(), from);
        QCOMPARE(window->routeLink.routeTarget.data(), to);
        QCOMPARE(window->routeLink.targetRole, role);
        QCOMPARE(window->routeLink.routeKind, routeKind);
    }
}

// The slot checks the branch once more: empty, without a line down right,
// hanging from a question. The choice lets an empty branch off an action
// through; the slot refuses it with its own box.
void TstRouteChoice::rightToRightRefusesBranchOffQuestion()
{
    ShellFixture shell;
    MainWindow* window = shell.window.get();
    ReportRecorder recorder;
    Pieces pieces;
    // Four refused branches: empty off an action, empty off a question but with a down-right line,
    // off a question with an action on it, and no branch at all.
    const QList<Z_VLine*> refused = {pieces.branch(Defs::idAction, true, false),
                                     pieces.branch(Defs::idQuestion, true, true),
                                     pieces.branch(Defs::idQuestion, false, false), nullptr};
    for (Z_VLine* branch : refused) {
        // A fresh collector and target for each pass, so no pass sees links left by the one
        // before.
        Z_ObjectVertical* collector = pieces.make(Defs::idLCollector);
        collector->rightline = branch;
        window->routeLink.routeSource = collector;
        window->routeLink.routeTarget = pieces.make(Defs::idAction);
        window->routeLink.routeKind = 5;
        window->routeLink.targetRole = 9;
        // Cleared on each pass, so the titles below come from this call alone.
        recorder.clear();
        window->cmd_linkRouteFromLColRightToRightNormal();
        // Each refusal gives the same box, whatever the reason.
        QCOMPARE(recorder.titles(), QStringList{"MainWindow::cmd_linkRouteRightToRight"});
        QCOMPARE(recorder.texts(), QStringList{"UNKNOW ID"});
        QCOMPARE(recorder.records.at(0).kind, ReportKind::Information);
        // The undo stack stays empty across all four passes, as no refused call pushes a step.
        QCOMPARE(window->undoStack->count(), 0);
    }
}

TARVIX_TEST(TstRouteChoice)
#include "tst_routechoice.moc"
