/*
 * Tests how the main window handles a palette button according to the repository's mode, and that
 * refreshing the current repository's charts resets their shown dots. One EditWindow with a new
 * project is shared by every test function through initTestCase and cleanupTestCase. init and
 * cleanup give each function a fresh ReportRecorder, an empty undo stack and processed deferred
 * deletes, so one function's pushes and reports do not show up in another's counts.
 */
#include "app/mainwindow.h"
#include "model/grabber.h"
#include "model/report.h"
#include "model/zdot.h"
#include "tests/common/chartcheck.h"
#include "tests/common/testregistry.h"
#include "tests/editing/editfixture.h"

#include <QTest>
#include <QUndoStack>

class TstPaletteDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buttonByMode_data();
    void buttonByMode();
    void createChartInCreateMode();
    void hideDotsOfCurrentRepository();

private:
    // Owns the main window; mw and rep are borrowed from it and are valid until cleanupTestCase.
    std::unique_ptr<EditWindow> window;
    MainWindow* mw = nullptr;
    GXRep* rep = nullptr;
    std::unique_ptr<ReportRecorder> recorder;
};

void TstPaletteDispatch::initTestCase()
{
    window = std::make_unique<EditWindow>();
    mw = window->get();
    mw->createNewProject(QString());
    rep = mw->curRep();
    QVERIFY(rep);
}

void TstPaletteDispatch::cleanupTestCase()
{
    // The window is destroyed first so that objects it queues for deletion are removed by the
    // following runDeferredDeletes.
    window.reset();
    runDeferredDeletes();
}

void TstPaletteDispatch::init()
{
    recorder = std::make_unique<ReportRecorder>();
}

void TstPaletteDispatch::cleanup()
{
    recorder.reset();
    // Charts pushed by one test function are undone from the count seen by the next one.
    mw->undoStack->clear();
    runDeferredDeletes();
}

// Each row sets a mode and a button, with the mode expected afterwards and the text of the single
// information report; an empty box means no report at all. For example, Action with nothing
// selected turns the mode to rmSearchDot silently.
void TstPaletteDispatch::buttonByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("box");
    auto row = [](const char* name, Defs::RepMode mode, int button, Defs::RepMode after, const char* box) {
        QTest::newRow(name) << int(mode) << button << int(after) << QString::fromLatin1(box);
    };
    row("Action, nothing selected", Defs::rmNotSelected, Defs::ibAction, Defs::rmSearchDot, "");
    row("Function, nothing selected", Defs::rmNotSelected, Defs::ibFunction, Defs::rmSearchDot, "");
    row("Action in Block", Defs::rmBlock, Defs::ibAction, Defs::rmBlock, "NOTHING default");
    row("Switch in Block", Defs::rmBlock, Defs::ibSwitch, Defs::rmBlock, "NOTHING default drSwitch");
    row("Fork in Block", Defs::rmBlock, Defs::ibFork, Defs::rmBlock, "NOTHING default idBtnFork");
    row("Holder in Text", Defs::rmText, Defs::ibHolder, Defs::rmText, "NOTHING default idBtnVariant");
    row("Gathering in Trace", Defs::rmTrace, Defs::ibGathering, Defs::rmTrace, "NOTHING default idBtn_Gathering");
    row("Function in Text", Defs::rmText, Defs::ibFunction, Defs::rmText, "NOTHING default idBtn_Function");
    row("Connector in Block", Defs::rmBlock, Defs::ibConnector, Defs::rmBlock, "");
    row("SwitchLoop in Block", Defs::rmBlock, Defs::ibSwitchLoop, Defs::rmBlock, "");
    row("SimpleLoop in Block", Defs::rmBlock, Defs::ibSimpleLoop, Defs::rmBlock, "");
    row("CommentLabel in Block", Defs::rmBlock, Defs::ibCommentLabel, Defs::rmBlock, "");
    row("new chart in Block", Defs::rmBlock, Defs::ibCreateDiagram, Defs::rmInsertNewChart, "");
    // Button numbers outside the palette's range, above or below it, also end in rmSearchDot
    // without a report.
    row("beyond the palette", Defs::rmBlock, 40, Defs::rmSearchDot, "");
    row("below the palette", Defs::rmBlock, -1, Defs::rmSearchDot, "");
}

// A palette button does what the repository's mode allows: it waits for a
// dot, asks for the place of a new chart, or says that it has nothing to do;
// it never changes a chart here, and it becomes the current button.
void TstPaletteDispatch::buttonByMode()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(int, after);
    QFETCH(QString, box);

    rep->setMode(Defs::RepMode(mode));
    mw->reactClickedDlgBlocks(Defs::IDButton(button));
    // Whatever the mode, the clicked button becomes the current one.
    QCOMPARE(mw->curIdButton(), button);
    QCOMPARE(int(rep->mode()), after);
    QCOMPARE(mw->undoStack->count(), 0);
    if (box.isEmpty()) {
        QCOMPARE(recorder->count(), 0);
    } else {
        QCOMPARE(recorder->count(), 1);
        QCOMPARE(recorder->records.first().title, QStringLiteral("MainWindow::reactClickedDlgBlocks"));
        QCOMPARE(recorder->records.first().text, box);
        QCOMPARE(int(recorder->records.first().kind), int(ReportKind::Information));
    }
}

// In the mode that waits for a new chart's key, button 0 makes the chart at
// the view's place for new charts and selects its Begin.
void TstPaletteDispatch::createChartInCreateMode()
{
    const int before = rep->charts().size();
    rep->setMode(Defs::rmCreateNewChart);
    // Read before the click, since the new chart's start line must land exactly there.
    const QPointF place = mw->newChartPos();
    mw->reactClickedDlgBlocks(Defs::ibCreateDiagram);
    // One entry: creating the chart is a single command.
    QCOMPARE(mw->undoStack->count(), 1);
    QCOMPARE(rep->charts().size(), before + 1);
    GXChart* chart = rep->charts().last();
    QCOMPARE(chart->startVLine()->pos(), place);
    QCOMPARE(rep->grabber()->zObject(), chart->startVLine()->firstObjV());
    QVERIFY_CHART(chart, mw->undoStack);
    QCOMPARE(recorder->count(), 0);
}

void TstPaletteDispatch::hideDotsOfCurrentRepository()
{
    // A new primitive chart gives Begin with End directly below it, which the next lines rely on.
    mw->cmd_createNewPrimitive(QPointF(0, 0));
    GXChart* chart = rep->charts().last();
    chart->doRefresh(true);
    Z_ObjectVertical* begin = chart->startVLine()->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    // Two dots are put into the shown state by hand: role set, marked, visible and listed in the
    // chart's shown dots.
    for (ZDot* dot : {begin->dotDown(), end->dotRight()}) {
        dot->setRole(22);
        dot->setMarked(true);
        dot->setDotVisible(true);
        chart->listShownDots.append(dot);
    }
    // Set to 1 so that a reset to 0 can be seen.
    chart->currentDotIndex = 1;

    // The refresh must hide, unmark and zero the role of every listed dot and empty the list.
    mw->refreshCurRepCharts();
    for (ZDot* dot : {begin->dotDown(), end->dotRight()}) {
        QVERIFY(!dot->isVisible());
        QVERIFY(!dot->isMarked());
        QCOMPARE(dot->role(), 0);
    }
    QVERIFY(chart->listShownDots.isEmpty());
    QCOMPARE(chart->currentDotIndex, 0);
}

TARVIX_TEST(TstPaletteDispatch)
#include "tst_palettedispatch.moc"
