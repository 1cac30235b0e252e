/*
 * Tests for tracing a chart from the main window: starting a trace with the start action, stepping
 * it with reactOnTraceStep, answering the question and route dialogs while a step waits, and
 * stopping it so that the chart gets its colours back. TraceFixture builds a small chart and, for
 * its lifetime, replaces the start dialog with an answerer it controls; a ReportRecorder collects
 * the message boxes the window would show. A step that reaches a question, switch or fork does not
 * return until its dialog is answered or closed, so each test schedules its clicks with
 * duringDecision before calling stepDeciding. Further slots check the trace colour dialogs, the
 * numbers and line-border toggles, and that the start dialog's texts fit in English and Russian.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "app/dlgtracechoice.h"
#include "app/dlgtracequestion.h"
#include "app/dlgtracestart.h"
#include "app/zcolordialog.h"
#include "elements/z_question.h"
#include "elements/z_sideicons.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace {

// The colour the colour dialog is expected to start from for a fresh chart, and again when nothing
// is selected.
const QColor defaultTrace(151, 178, 207, 255);

// A main window with one repository in one tab and a chart: Begin, an
// action, a question with an action in its branch, End. Every box is
// recorded, and the start dialog is answered by the test.
struct TraceFixture : ShellFixture {
    // Order matters: each insert goes below the icon returned by the previous one, so the main
    // line reads Begin, action, question, collector, End, and the question's right line holds head
    // and then branchAction.
    TraceFixture()
    {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        rep = addRep(QStringLiteral("A"));
        setTabs({rep}, 0);
        chart = addChart(QPointF(0, 0));
        begin = chart->startVLine()->firstObjV();
        action = insert(window->createBlockAction(chart->startVLine()), begin);
        const TBlock fork = window->createBlockFork(chart->startVLine());
        insert(fork, action);
        // The fork block's first element is its question; qobject_cast yields null if that element
        // is some other vertical icon.
        question = qobject_cast<Z_Question*>(static_cast<Z_ObjectVertical*>(fork.first));
        collector = question->belowObjV();
        // The first icon on the question's right line, which the right answer leads to.
        head = qobject_cast<Z_VLine*>(question->rightline.data())->firstObjV();
        branchAction = insert(window->createBlockAction(head->vLine()), head);
        end = chart->startVLine()->lastObjV();
        // Brush colours are given as "R G B A" text; the tests expect these exact colours back
        // once a trace stops.
        action->setBrushColor(QStringLiteral("255 0 0 255"));
        question->setBrushColor(QStringLiteral("0 0 255 255"));
        // The setup leaves nothing selected and nothing to undo, so each test starts from a known
        // selection and an empty undo stack.
        grabber()->detachZObject(false);
        stack->clear();
        // The answerer captures this fixture, so the destructor must restore the previous one
        // before the fixture goes away. Each run counts itself, checks the radio button chosen by
        // fromBegin, lets the test act in the dialog and returns answer.
        previous = MainWindow::setTraceStartAnswerer([this](DlgTraceStart* dialog) {
            ++startDialogRuns;
            (fromBegin ? dialog->rbStartFromBegin : dialog->rbStartFromCurrent)->setChecked(true);
            if (inStartDialog)
                inStartDialog(dialog);
            return answer;
        });
        recorder = std::make_unique<ReportRecorder>();
    }
    ~TraceFixture()
    {
        // The recorder is dropped first, then the window's start dialog is handed back to whatever
        // answered it before.
        recorder.reset();
        MainWindow::setTraceStartAnswerer(previous);
    }

    GXChart* addChart(const QPointF& pos)
    {
        // Relies on the new chart being appended last to the repository's list.
        window->cmd_createNewPrimitive(pos);
        return rep->charts().last();
    }
    Z_ObjectVertical* insert(const TBlock& block, Z_ObjectVertical* above)
    {
        // The block goes in below the icon's lower dot; its first element is returned as the new
        // vertical icon.
        window->cmd_insertBlockDown(block, above->dotDown());
        return static_cast<Z_ObjectVertical*>(block.first);
    }

    Ui_MainWindow* ui() const { return window->ui; }
    Grabber* grabber() const { return rep->grabber(); }
    QAction* startAction() const { return ui()->actionStart_trace; }
    QString output() const { return ui()->text_output->toPlainText(); }
    // Empty pieces are skipped, so the newline ending each log entry adds no empty line.
    QStringList outputLines() const { return output().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The colour actually painted, which a trace changes; the stored colour text is checked
    // separately.
    static QColor shown(Z_Object* icon) { return icon->brush.color(); }
    // The colour of the swatch label, read from the top-left pixel of its pixmap.
    static QColor swatch(QLabel* label) { return label->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0); }

    void select(Z_Object* icon) { grabber()->attachZObject(icon, true); }
    void clickStart() { startAction()->trigger(); }
    // fromBegin is read by the answerer when the start dialog runs inside clickStart, so it must
    // be set before the click.
    void start(Z_Object* from, bool atBegin)
    {
        select(from);
        fromBegin = atBegin;
        clickStart();
    }

    // The widgets a trace locks, and the tab bar.
    QList<QWidget*> locked() const
    {
        // The tab bar is listed rather than projectTabs itself: during a trace the tab widget
        // stays enabled and only its bar is locked.
        return {ui()->menuBar,         ui()->mainToolBar, ui()->toolBar,
                ui()->toolBarUndoRedo, ui()->toolColor,   ui()->toolControlsFonts,
                ui()->dockWidget_4,    ui()->dockWidget_5, ui()->projectTabs->tabBar()};
    }
    // allLocked and noneLocked are not opposites: a partly locked window fails both.
    bool allLocked() const
    {
        for (QWidget* widget : locked())
            if (widget->isEnabled())
                return false;
        return true;
    }
    bool noneLocked() const
    {
        for (QWidget* widget : locked())
            if (!widget->isEnabled())
                return false;
        return true;
    }

    // Runs the action while the decision waits; a watchdog closes the dialog
    // should the wait not end, so that a failure never hangs the run.
    void duringDecision(std::function<void()> act)
    {
        // A zero timer fires only once control reaches an event loop, here the one that keeps the
        // step waiting, so act runs while the dialog is up.
        QTimer::singleShot(0, window.get(), [act] { act(); });
        // After five seconds, if the window is still waiting, both decision dialogs are closed;
        // closing a dialog ends the wait, so a test that never answers fails instead of hanging.
        QTimer::singleShot(5000, window.get(), [this] {
            if (!window->isTraceDecisionWaiting())
                return;
            watchdogFired = true;
            window->dlgTraceQuestion->close();
            window->dlgTraceChoice->close();
        });
    }
    // A step whose decision must end without the watchdog.
    void stepDeciding()
    {
        // Returns only after the decision ends, so the check below sees whether the watchdog had
        // to end it.
        window->reactOnTraceStep();
        QVERIFY2(!watchdogFired, "the decision did not end by itself");
    }

    GXRep* rep = nullptr;
    GXChart* chart = nullptr;
    Z_ObjectVertical* begin = nullptr;
    Z_ObjectVertical* action = nullptr;
    Z_Question* question = nullptr;
    Z_ObjectVertical* collector = nullptr;
    Z_ObjectVertical* head = nullptr;
    Z_ObjectVertical* branchAction = nullptr;
    Z_ObjectVertical* end = nullptr;
    bool fromBegin = true;
    bool watchdogFired = false;
    // Accepted by default, so every start goes through unless a test sets Rejected.
    int answer = QDialog::Accepted;
    int startDialogRuns = 0;
    std::function<void(DlgTraceStart*)> inStartDialog;
    MainWindow::TraceStartAnswerer previous;
    std::unique_ptr<ReportRecorder> recorder;
};

// Matches a whole log line: the word, four spaces, a dd.mm.yyyy date, three spaces and an hh:mm:ss
// time, e.g. "TRACE STOP    31.12.2026   23:59:00". The trailing newline is already gone after
// outputLines splits the text.
QRegularExpression logLinePattern(const QString& word)
{
    return QRegularExpression(QStringLiteral("^%1    \\d\\d\\.\\d\\d\\.\\d{4}   \\d\\d:\\d\\d:\\d\\d$").arg(word));
}

} // namespace

// Each slot builds its own fixture, so no state is shared between cases; the _data slots supply
// rows for the slot of the same name.
class TstTrace : public QObject
{
    Q_OBJECT
private slots:
    void startDialogTextsFit_data();
    void startDialogTextsFit();
    void refusedStartChangesNothing_data();
    void refusedStartChangesNothing();
    void startFromBeginOrCurrent_data();
    void startFromBeginOrCurrent();
    void logLines();
    void stepsToTheEndAndStop();
    void stopRestoresTheTracedChart();
    void questionDecidedInTheDialog_data();
    void questionDecidedInTheDialog();
    void closingTheDecisionEndsTheTrace();
    void stopOrSecondStepWhileWaiting();
    void closingTheWindowEndsTheWait();
    void stepOutsideATraceLocksTheWindow();
    void switchRouteChosenInTheDialog_data();
    void switchRouteChosenInTheDialog();
    void closingTheRouteChoiceEndsTheTrace_data();
    void closingTheRouteChoiceEndsTheTrace();
    void traceColourChoice();
    void numbersAndLineBorders();
};

// An empty message marks the row where the start reaches the dialog and the dialog is refused; the
// other rows are refused before the dialog with one information box.
void TstTrace::refusedStartChangesNothing_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing selected") << "none" << int(QDialog::Accepted) << "Not found selected object.";
    QTest::newRow("side attachment") << "side" << int(QDialog::Accepted) << "Trace ONLY vertical objects.";
    QTest::newRow("start dialog answered No") << "action" << int(QDialog::Rejected) << "";
}

void TstTrace::refusedStartChangesNothing()
{
    QFETCH(QString, selection);
    QFETCH(int, answer);
    QFETCH(QString, message);
    TraceFixture f;
    // A comment hung on the action's right, so that the "side" row can select an icon that is not
    // vertical.
    auto* side = new Z_CommentRight(f.action);
    side->setParent(f.action);
    side->setMasterChart(f.chart);
    f.action->setRightObjR(side);
    side->setLeftObj(f.action);
    f.chart->doRefresh(true);
    if (selection == QLatin1String("side"))
        f.select(side);
    else if (selection == QLatin1String("action"))
        f.select(f.action);
    // Saved so that the test can show a refused start leaves the mode as it was.
    const Defs::RepMode mode = f.rep->mode();
    f.ui()->text_output->setPlainText(QStringLiteral("earlier"));
    f.answer = answer;

    f.clickStart();

    QCOMPARE(f.recorder->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    for (const ReportRecord& record : f.recorder->records) {
        QCOMPARE(record.title, QStringLiteral("Tarvix"));
        QCOMPARE(record.kind, ReportKind::Information);
    }
    // The start dialog runs only in the row that gets past selection checks, and then exactly
    // once.
    QCOMPARE(f.startDialogRuns, message.isEmpty() ? 1 : 0);
    QVERIFY(!f.startAction()->isChecked());
    QCOMPARE(f.rep->mode(), mode);
    QVERIFY(f.noneLocked());
    QCOMPARE(f.output(), QStringLiteral("earlier"));
    // A refused start paints nothing: the action keeps its red and End stays white.
    QCOMPARE(f.shown(f.action), QColor(255, 0, 0));
    QCOMPARE(f.shown(f.end), QColor(Qt::white));
    QVERIFY(!f.window->tracedChart());

    // The action is left unchecked: the next click starts afresh.
    f.select(f.action);
    f.answer = QDialog::Accepted;
    f.clickStart();
    QVERIFY(f.startAction()->isChecked());
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
}

void TstTrace::startFromBeginOrCurrent_data()
{
    QTest::addColumn<bool>("atBegin");
    QTest::newRow("from the beginning") << true;
    QTest::newRow("from the current icon") << false;
}

void TstTrace::startFromBeginOrCurrent()
{
    QFETCH(bool, atBegin);
    TraceFixture f;
    f.ui()->text_output->setPlainText(QStringLiteral("earlier"));
    // The output dock is hidden and another tab chosen so that the checks below show the start
    // brings both back into view.
    f.ui()->dockWidget_2->hide();
    f.ui()->tabUniversum->setCurrentIndex(0);
    f.chart->traceColor = QColor(10, 200, 30);

    f.start(f.action, atBegin);

    // From the beginning the trace sits on Begin although the action was selected; otherwise on
    // the action itself.
    Z_ObjectVertical* first = atBegin ? f.begin : f.action;
    QCOMPARE(f.grabber()->zObject(), first);
    QVERIFY(f.startAction()->isChecked());
    QCOMPARE(f.window->tracedChart(), f.chart);
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
    QVERIFY(f.allLocked());
    // The trace's own controls and the project tabs stay usable while everything in locked() is
    // disabled.
    QVERIFY(f.ui()->toolTrace->isEnabled());
    QVERIFY(f.ui()->projectTabs->isEnabled());
    QVERIFY(f.ui()->dockWidget_2->isVisibleTo(f.window.get()));
    QCOMPARE(f.ui()->tabUniversum->currentIndex(), 3);
    QCOMPARE(f.swatch(f.window->dlgTraceStart->labelColor), QColor(10, 200, 30));

    // The first line is the TRACE timestamp and the rest is the first icon's trace text, with the
    // earlier output replaced.
    const QStringList lines = f.outputLines();
    QVERIFY2(lines.value(0).contains(logLinePattern(QStringLiteral("TRACE"))), qPrintable(lines.value(0)));
    const QString entry = first->traceText();
    QCOMPARE(lines.mid(1), entry.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    QVERIFY(!f.output().contains(QStringLiteral("earlier")));

    // Only the icon the trace stands on is painted; every other vertical icon shows white.
    for (Z_ObjectVertical* icon : f.chart->listObjV)
        QCOMPARE(f.shown(icon), icon == first ? QColor(10, 200, 30) : QColor(Qt::white));
    // Only brushes change: the stored colours stay.
    QCOMPARE(f.action->brushColorText, QStringLiteral("255 0 0 255"));
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::logLines()
{
    const QDateTime at(QDate(2026, 4, 3), QTime(9, 5, 7));
    // Day, month, hour, minute and second are zero-padded; the word is followed by four spaces,
    // the date by three, and the line ends in a newline.
    QCOMPARE(MainWindow::traceLogLine(QStringLiteral("TRACE"), at), QStringLiteral("TRACE    03.04.2026   09:05:07\n"));
    QCOMPARE(MainWindow::traceLogLine(QStringLiteral("TRACE STOP"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
             QStringLiteral("TRACE STOP    31.12.2026   23:59:00\n"));
}

void TstTrace::stepsToTheEndAndStop()
{
    TraceFixture f;
    // Started from the branch action, one step moves to the icon below it on the branch line.
    f.start(f.branchAction, false);
    f.window->reactOnTraceStep();
    QCOMPARE(f.grabber()->zObject(), static_cast<Z_Object*>(f.branchAction->belowObjV()));

    // Selecting an icon moves the trace there.
    f.select(f.collector);
    const int before = f.outputLines().size();
    f.window->reactOnTraceStep();
    QCOMPARE(f.grabber()->zObject(), f.end);
    QCOMPARE(f.shown(f.end), f.chart->traceColor);
    QVERIFY(f.outputLines().size() > before);

    const QString log = f.output();
    // Two further steps at End each report "Trace complete." and write nothing to the log; the
    // trace stays on and on End.
    f.window->reactOnTraceStep();
    f.window->reactOnTraceStep();
    QCOMPARE(f.recorder->texts(), QStringList({QStringLiteral("Trace complete."), QStringLiteral("Trace complete.")}));
    QCOMPARE(f.recorder->titles(), QStringList({QStringLiteral("Tarvix"), QStringLiteral("Tarvix")}));
    QCOMPARE(f.output(), log);
    QVERIFY(f.startAction()->isChecked());
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
    QCOMPARE(f.grabber()->zObject(), f.end);

    // The second click stops it: the earlier log is kept, one TRACE STOP line is appended, and the
    // stored colours come back. The mode is rmBlock because End is still selected.
    f.clickStart();
    QVERIFY(!f.startAction()->isChecked());
    QVERIFY(f.noneLocked());
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
    QVERIFY(!f.window->tracedChart());
    QVERIFY(f.output().startsWith(log));
    QVERIFY(f.outputLines().last().contains(logLinePattern(QStringLiteral("TRACE STOP"))));
    QCOMPARE(f.shown(f.action), QColor(255, 0, 0));
    QCOMPARE(f.shown(f.question), QColor(0, 0, 255));
    QCOMPARE(f.shown(f.end), QColor(Qt::white));
    // Only the two completion reports were shown during the whole run.
    QCOMPARE(f.recorder->count(), 2);
}

void TstTrace::stopRestoresTheTracedChart()
{
    TraceFixture f;
    GXChart* other = f.addChart(QPointF(600, 0));
    Z_ObjectVertical* otherBegin = other->startVLine()->firstObjV();
    f.start(f.action, false);
    QCOMPARE(f.shown(f.action), f.chart->traceColor);

    // Whatever is selected when the trace stops, the traced chart gets its
    // colours back.
    f.select(otherBegin);
    f.clickStart();
    QCOMPARE(f.shown(f.action), QColor(255, 0, 0));
    QCOMPARE(f.shown(f.begin), QColor(Qt::white));
    QVERIFY(f.outputLines().last().contains(logLinePattern(QStringLiteral("TRACE STOP"))));
    QCOMPARE(f.recorder->count(), 0);

    f.start(f.action, false);
    // With nothing selected at the stop the mode becomes rmNotSelected, and no report is shown.
    f.grabber()->detachZObject(true);
    f.clickStart();
    QCOMPARE(f.shown(f.action), QColor(255, 0, 0));
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QVERIFY(f.noneLocked());
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::questionDecidedInTheDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("both");
    QTest::newRow("down") << "down" << false;
    QTest::newRow("right") << "right" << false;
    // pbDown is turned on with its signals blocked and then pbRight is clicked; the step must
    // still follow the down branch.
    QTest::newRow("both on: down wins") << "right" << true;
}

void TstTrace::questionDecidedInTheDialog()
{
    QFETCH(QString, button);
    QFETCH(bool, both);
    TraceFixture f;
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    // Left over from an earlier decision: the next one starts unchecked.
    dialog->pbDown->setChecked(!both);
    dialog->pbRight->setChecked(true);
    f.chart->traceColor = QColor(40, 50, 60);
    f.start(f.question, false);
    // Starting on the question logs the TRACE line and more, but does not open the decision
    // dialog; only a step does.
    QCOMPARE(f.outputLines().size() > 1, true);
    QVERIFY(!dialog->isVisible());

    bool shownWhileWaiting = false;
    QColor swatchWhileWaiting;
    bool uncheckedWhileWaiting = false;
    // Captured by reference: the lambda runs inside stepDeciding, while these locals are still
    // alive.
    f.duringDecision([&] {
        shownWhileWaiting = dialog->isVisible();
        swatchWhileWaiting = f.swatch(dialog->labelColor);
        uncheckedWhileWaiting = !dialog->pbDown->isChecked() && !dialog->pbRight->isChecked();
        if (both) {
            // Toggling from code before the wait looks at them again.
            QSignalBlocker block(dialog->pbDown);
            dialog->pbDown->setChecked(true);
        }
        (button == QLatin1String("down") ? dialog->pbDown : dialog->pbRight)->click();
    });
    f.stepDeciding();

    QVERIFY(shownWhileWaiting);
    QVERIFY(uncheckedWhileWaiting);
    QCOMPARE(swatchWhileWaiting, QColor(40, 50, 60));
    QVERIFY(!dialog->isVisible());
    // Down, or both buttons on, leads to the collector; right alone leads to the first icon of the
    // question's right line.
    Z_ObjectVertical* expected = (button == QLatin1String("down") || both) ? f.collector : f.head;
    QCOMPARE(f.grabber()->zObject(), expected);
    const QStringList entry = expected->traceText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList lines = f.outputLines();
    // The chosen icon's trace text is the tail of the log, and the icon is painted in the trace
    // colour.
    QCOMPARE(lines.mid(lines.size() - entry.size()), entry);
    QCOMPARE(f.shown(expected), QColor(40, 50, 60));
    QVERIFY(f.startAction()->isChecked());
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::closingTheDecisionEndsTheTrace()
{
    TraceFixture f;
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    f.start(f.action, false);
    f.window->reactOnTraceStep();
    QCOMPARE(f.grabber()->zObject(), f.question);

    // Closing the dialog instead of answering stops the whole trace: the selection stays on the
    // question, its colour is restored and TRACE STOP is logged.
    f.duringDecision([dialog] { dialog->close(); });
    f.stepDeciding();

    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.window->isTraceDecisionWaiting());
    QVERIFY(!f.startAction()->isChecked());
    QVERIFY(!f.window->tracedChart());
    QVERIFY(f.noneLocked());
    QCOMPARE(f.grabber()->zObject(), f.question);
    QCOMPARE(f.shown(f.question), QColor(0, 0, 255));
    QVERIFY(f.outputLines().last().contains(logLinePattern(QStringLiteral("TRACE STOP"))));
    QCOMPARE(f.recorder->count(), 0);

    // A step outside a trace whose dialog is closed just ends.
    f.duringDecision([dialog] {
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const QString log = f.output();
    f.stepDeciding();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.output(), log);
    QCOMPARE(f.grabber()->zObject(), f.question);
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::stopOrSecondStepWhileWaiting()
{
    TraceFixture f;
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    f.start(f.question, false);

    int nestedDialogs = -1;
    // While the first step waits, a second step must not open another wait; the start dialog count
    // is taken then and must still be one, and the click on Start stops the trace, which ends the
    // wait.
    f.duringDecision([&] {
        QVERIFY(f.window->isTraceDecisionWaiting());
        // A second step while the first waits is refused; the stop ends
        // the wait.
        f.window->reactOnTraceStep();
        nestedDialogs = f.startDialogRuns;
        f.clickStart();
    });
    f.stepDeciding();

    QCOMPARE(nestedDialogs, 1);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.window->isTraceDecisionWaiting());
    QVERIFY(!f.startAction()->isChecked());
    QVERIFY(f.noneLocked());
    QCOMPARE(f.grabber()->zObject(), f.question);
    QCOMPARE(f.shown(f.question), QColor(0, 0, 255));
    QCOMPARE(f.shown(f.collector), QColor(Qt::white));
    // The stop is logged once, although it came in the middle of a wait.
    QCOMPARE(f.outputLines().filter(logLinePattern(QStringLiteral("TRACE STOP"))).size(), 1);
    QCOMPARE(f.recorder->count(), 0);

    // A start while a step outside a trace waits is refused.
    f.duringDecision([&] {
        f.clickStart();
        QVERIFY(!f.startAction()->isChecked());
        dialog->pbDown->click();
    });
    f.stepDeciding();
    QCOMPARE(f.grabber()->zObject(), f.collector);
    QCOMPARE(f.startDialogRuns, 1);
}

void TstTrace::closingTheWindowEndsTheWait()
{
    TraceFixture f;
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    // Shown so that closing it has a visible effect to check.
    f.window->show();
    f.start(f.question, false);
    bool shown = false;
    f.duringDecision([&] {
        shown = dialog->isVisible();
        // The chart is not saved: closing asks, and is told to drop it.
        f.recorder->queueAnswer(QMessageBox::Discard);
        f.window->close();
    });
    f.stepDeciding();

    QVERIFY(shown);
    QVERIFY(!f.window->isVisible());
    // Closing the window ends the wait without stopping the trace: the start action stays checked,
    // the selection stays on the question and the collector is not painted. The only report
    // recorded is the save question.
    QVERIFY(f.startAction()->isChecked());
    QVERIFY(!f.window->isTraceDecisionWaiting());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.grabber()->zObject(), f.question);
    QCOMPARE(f.shown(f.collector), QColor(Qt::white));
    QCOMPARE(f.recorder->titles(), QStringList{QStringLiteral("Tarvix")});
}

// Nothing may change the chart while a step outside a trace waits: the
// window and its views are locked until the answer.
void TstTrace::stepOutsideATraceLocksTheWindow()
{
    TraceFixture f;
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    f.select(f.question);
    bool lockedWhileWaiting = false;
    f.duringDecision([&] {
        // Unlike during a trace, the project tab widget itself is disabled too, not only its tab
        // bar.
        lockedWhileWaiting = f.allLocked() && !f.ui()->projectTabs->isEnabled();
        dialog->pbDown->click();
    });
    f.stepDeciding();

    QVERIFY(lockedWhileWaiting);
    QVERIFY(f.noneLocked());
    QVERIFY(f.ui()->projectTabs->isEnabled());
    QCOMPARE(f.grabber()->zObject(), f.collector);
    QVERIFY(!f.startAction()->isChecked());
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::switchRouteChosenInTheDialog_data()
{
    QTest::addColumn<bool>("fork");
    QTest::addColumn<int>("route");
    // route indexes the targets list built by threeRoutes; its order is the order of the numbered
    // routes in the dialog.
    QTest::newRow("1: the main case") << false << 0;
    QTest::newRow("2: the second column") << false << 1;
    QTest::newRow("3: the third column") << false << 2;
    QTest::newRow("fork, 1: the main line") << true << 0;
    QTest::newRow("fork, 2: the line added at the fork") << true << 1;
    QTest::newRow("fork, 3: the first line") << true << 2;
}

namespace {

// A switch with three routes, or a fork of parallel processes with two
// process lines, the second added at the fork's right dot: its starting
// icon, and the icons each route leads to.
Z_ObjectVertical* threeRoutes(TraceFixture& f, bool fork, QList<Z_ObjectVertical*>& targets)
{
    // In the fork case the emitter's right line is taken before a second line is added at its
    // right dot; afterwards rightline points to the added line, so the routes are the main line,
    // the added line and then the first line.
    if (fork) {
        auto* emitter = f.insert(f.window->createBlockConcurrentProcesses(f.chart->startVLine()), f.action);
        auto* first = qobject_cast<Z_VLine*>(emitter->rightline.data());
        f.window->insertVLineParaProccess(emitter->dotRight());
        auto* added = qobject_cast<Z_VLine*>(emitter->rightline.data());
        targets = {emitter->belowObjV(), added->firstObjV(), first->firstObjV()};
        return emitter;
    }
    // In the switch case the header's lower neighbour is the main case; one variant column is
    // added at its right dot, and the targets are the main case followed by the first icon of each
    // line to its right. The caller checks that this gives three.
    auto* header = f.insert(f.window->createBlockSwitch(f.chart->startVLine()), f.action);
    Z_ObjectVertical* emitter = header->belowObjV();
    const TBlock column = f.window->createBlockVariant(emitter->dotRight());
    f.window->cmd_insertVariant(column, emitter->dotRight());
    targets = {emitter};
    for (auto* line = qobject_cast<Z_VLine*>(emitter->rightline.data()); line; line = line->rightVLine())
        targets << line->firstObjV();
    return header;
}

} // namespace

void TstTrace::switchRouteChosenInTheDialog()
{
    QFETCH(bool, fork);
    QFETCH(int, route);
    TraceFixture f;
    QList<Z_ObjectVertical*> targets;
    Z_ObjectVertical* header = threeRoutes(f, fork, targets);
    QCOMPARE(targets.size(), 3);
    DlgTraceChoice* dialog = f.window->dlgTraceChoice;
    // Left over from an earlier decision.
    dialog->pbOK->setChecked(true);
    dialog->cbRoute->addItem(QStringLiteral("7"));
    f.chart->traceColor = QColor(40, 50, 60);
    f.start(header, false);

    bool shown = false;
    bool unchecked = false;
    QStringList items;
    QColor swatch;
    f.duringDecision([&] {
        shown = dialog->isVisible();
        unchecked = !dialog->pbOK->isChecked();
        for (int i = 0; i < dialog->cbRoute->count(); ++i)
            items << dialog->cbRoute->itemText(i);
        swatch = f.swatch(dialog->labelColor);
        // The route is chosen by index before OK, and the step moves to targets.at(route) in the
        // trace colour.
        dialog->cbRoute->setCurrentIndex(route);
        dialog->pbOK->click();
    });
    f.stepDeciding();

    QVERIFY(shown);
    QVERIFY(unchecked);
    QCOMPARE(items, (QStringList{"1", "2", "3"}));
    QCOMPARE(swatch, QColor(40, 50, 60));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.grabber()->zObject(), targets.at(route));
    QCOMPARE(f.shown(targets.at(route)), QColor(40, 50, 60));
    QVERIFY(f.startAction()->isChecked());
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::closingTheRouteChoiceEndsTheTrace_data()
{
    QTest::addColumn<bool>("fork");
    QTest::newRow("switch") << false;
    QTest::newRow("fork") << true;
}

void TstTrace::closingTheRouteChoiceEndsTheTrace()
{
    QFETCH(bool, fork);
    TraceFixture f;
    QList<Z_ObjectVertical*> targets;
    Z_ObjectVertical* header = threeRoutes(f, fork, targets);
    DlgTraceChoice* dialog = f.window->dlgTraceChoice;
    f.start(header, false);

    // Closing the route dialog instead of choosing stops the trace, and the selection stays on the
    // header.
    f.duringDecision([dialog] { dialog->close(); });
    f.stepDeciding();

    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.window->isTraceDecisionWaiting());
    QVERIFY(!f.startAction()->isChecked());
    QVERIFY(!f.window->tracedChart());
    QVERIFY(f.noneLocked());
    QCOMPARE(f.grabber()->zObject(), header);
    QVERIFY(f.outputLines().last().contains(logLinePattern(QStringLiteral("TRACE STOP"))));
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::traceColourChoice()
{
    TraceFixture f;
    QList<QColor> offered;
    QColor pick(1, 2, 3);
    // Replaces the colour dialog: each call records the colour it starts from and returns pick; an
    // invalid QColor stands for a cancel. The previous answerer is put back at the end.
    ZColorDialog::Answerer before = ZColorDialog::setAnswerer([&](const QColor& initial) {
        offered << initial;
        return pick;
    });

    // Chosen in the start dialog, kept although the dialog says No.
    f.answer = QDialog::Rejected;
    f.inStartDialog = [](DlgTraceStart* dialog) { dialog->pbStartColor->click(); };
    f.start(f.action, false);
    QCOMPARE(offered, QList<QColor>{defaultTrace});
    QCOMPARE(f.chart->traceColor, QColor(1, 2, 3));
    QCOMPARE(f.swatch(f.window->dlgTraceStart->labelColor), QColor(1, 2, 3));
    QVERIFY(!f.startAction()->isChecked());

    // Cancelled: nothing changes.
    pick = QColor();
    f.window->dlgTraceChoice->pbColor->click();
    QCOMPARE(offered.last(), QColor(1, 2, 3));
    QCOMPARE(f.chart->traceColor, QColor(1, 2, 3));

    // Changed in the question dialog: later icons only.
    f.answer = QDialog::Accepted;
    f.inStartDialog = nullptr;
    f.start(f.question, false);
    QCOMPARE(f.shown(f.question), QColor(1, 2, 3));
    // A colour changed while the question waits paints only the icons reached after it: the
    // question keeps the old colour and the collector gets the new one.
    pick = QColor(7, 8, 9);
    DlgTraceQuestion* dialog = f.window->dlgTraceQuestion;
    f.duringDecision([dialog] {
        dialog->pbColor->click();
        dialog->pbDown->click();
    });
    f.stepDeciding();
    QCOMPARE(f.swatch(dialog->labelColor), QColor(7, 8, 9));
    QCOMPARE(f.shown(f.question), QColor(1, 2, 3));
    QCOMPARE(f.shown(f.collector), QColor(7, 8, 9));

    // With nothing selected only the swatch changes.
    f.clickStart();
    f.grabber()->detachZObject(false);
    pick = QColor(100, 100, 100);
    f.window->dlgTraceChoice->pbColor->click();
    QCOMPARE(offered.last(), defaultTrace);
    QCOMPARE(f.swatch(f.window->dlgTraceChoice->labelColor), QColor(100, 100, 100));
    QCOMPARE(f.chart->traceColor, QColor(7, 8, 9));
    ZColorDialog::setAnswerer(before);
}

void TstTrace::numbersAndLineBorders()
{
    TraceFixture f;
    GXChart* other = f.addChart(QPointF(600, 0));
    // With nothing selected both toggles do nothing.
    f.grabber()->detachZObject(false);
    f.window->reactOnNumbers();
    f.window->showGXChartLineBorders();
    QVERIFY(!f.chart->showNumbers && !f.chart->lineBorders);

    // With the action selected the toggles turn on numbers and line borders for its chart only;
    // numbers show each icon's short id in its top-left text.
    f.select(f.action);
    const QString id = f.action->shortId();
    f.window->reactOnNumbers();
    f.window->showGXChartLineBorders();
    QVERIFY(f.chart->showNumbers);
    QVERIFY(f.chart->lineBorders);
    QVERIFY(!other->showNumbers && !other->lineBorders);
    QCOMPARE(f.action->text_tcl()->baseText()->toPlainText(), id);

    // A second call turns both off again and empties the number text.
    f.window->reactOnNumbers();
    f.window->showGXChartLineBorders();
    QVERIFY(!f.chart->showNumbers && !f.chart->lineBorders);
    QVERIFY(f.action->text_tcl()->baseText()->toPlainText().isEmpty());
    QCOMPARE(f.recorder->count(), 0);
}

void TstTrace::startDialogTextsFit_data()
{
    QTest::addColumn<bool>("russian");
    QTest::newRow("English") << false;
    QTest::newRow("Russian") << true;
}

void TstTrace::startDialogTextsFit()
{
    QFETCH(bool, russian);
    ShellFixture f;
    if (russian)
        f.window->russian();
    DlgTraceStart dialog(f.window.get());
    // The Russian texts are longer still.
    QCOMPARE(dialog.rbStartFromBegin->text() != QStringLiteral("Start from begin of the scheme."), russian);
    for (QWidget* widget : QList<QWidget*>{dialog.rbStartFromBegin, dialog.rbStartFromCurrent, dialog.radioButton,
                                           dialog.pbStartColor}) {
        // Each text is at least as wide as it asks to be and lies within the group box, which
        // itself lies within the dialog.
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
        QVERIFY(dialog.groupBox->contentsRect().contains(widget->geometry()));
    }
    QVERIFY(dialog.rect().contains(dialog.groupBox->geometry()));
    QCOMPARE(dialog.height(), 379);
}

// TstTrace is declared with Q_OBJECT in this source file, so the file generated for it is included
// right after.
TARVIX_TEST(TstTrace)
#include "tst_trace.moc"
