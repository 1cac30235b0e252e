/*
 * Checks that view zooms and pans become undo entries that merge per view, that undo and redo
 * bring back each view's transform and centre, and that the chart-fit commands record one entry
 * that redo replays as recorded. TwoViews builds one repository shown in two viewers with one
 * chart and an empty undo stack. Its step() drives one viewer the way the view does: it stores the
 * start state on the viewer, changes it, then passes the viewer to the window's command. Each test
 * builds its own fixture.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "model/gxchart.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"

#include <QTest>

namespace {

// Repository A shown in two tabs, with one chart at the origin.
struct TwoViews : ShellFixture {
    TwoViews()
    {
        rep = addRep(QStringLiteral("A"));
        // Two tabs on the same repository; the tests expect entries from both viewers in the one
        // undo stack the fixture reads.
        setTabs({rep, rep}, 0);
        for (int i = 0; i < 2; ++i) {
            views[i] = viewAt(i);
            // No frame and a fixed size keep the viewport geometry the same in both viewers, which
            // the fit checks measure against.
            views[i]->setFrameStyle(QFrame::NoFrame);
            views[i]->resize(400, 300);
        }
        window->cmd_createNewPrimitive(QPointF(0, 0));
        chart = rep->charts().first();
        // Clearing drops the chart's creation from the stack, so undoTexts() lists only the view
        // commands under test.
        stack->clear();
    }

    // One step as the view makes it: save, change, record.
    void step(const QString& code)
    {
        // A code is two characters. A first letter 'z' zooms and any other first letter pans; '1'
        // picks the first viewer and any other digit the second, so "m2" pans the second viewer.
        Viewer* view = views[code.at(1) == QLatin1Char('1') ? 0 : 1];
        // Stored before the change, as the view does, so the command has the state from before the
        // step.
        view->setSavedCenter(view->viewCenterInScene());
        if (code.at(0) == QLatin1Char('z')) {
            view->setSavedTransform(view->transform());
            view->zoomStep(1.19);
            window->cmd_commandViewTransform(view);
        } else {
            view->centerOn(view->viewCenterInScene() + QPointF(30, 10));
            window->cmd_commandViewTranslate(view);
        }
    }

    GXRep* rep = nullptr;
    GXChart* chart = nullptr;
    Viewer* views[2] = {nullptr, nullptr};
};

bool samePoint(const QPointF& a, const QPointF& b)
{
    return (a - b).manhattanLength() < 1.5;
}

} // namespace

class TstViewCommands : public QObject
{
    Q_OBJECT
private slots:
    void mergePerView_data();
    void mergePerView();
    void fitChartOnce();
    void fitAllCharts();
};

// Runs of the same kind of step in one viewer give one entry, and a change of viewer or of kind
// starts a new one, so "z1 z1 z2 z1" gives three Transform entries.
void TstViewCommands::mergePerView_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("zooms in one view") << "z1 z1 z1" << QStringList({"Transform"});
    QTest::newRow("zooms in two views") << "z1 z2" << QStringList({"Transform", "Transform"});
    QTest::newRow("back to the first view") << "z1 z1 z2 z1" << QStringList({"Transform", "Transform", "Transform"});
    QTest::newRow("pans in one view") << "m1 m1" << QStringList({"Translate"});
    QTest::newRow("pans in two views") << "m1 m2 m2" << QStringList({"Translate", "Translate"});
    QTest::newRow("zoom then pan") << "z1 m1" << QStringList({"Transform", "Translate"});
}

void TstViewCommands::mergePerView()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, entries);
    TwoViews f;
    QTransform startTransform[2];
    QPointF startCentre[2];
    for (int i = 0; i < 2; ++i) {
        startTransform[i] = f.views[i]->transform();
        startCentre[i] = f.views[i]->viewCenterInScene();
    }

    for (const QString& code : steps.split(QLatin1Char(' ')))
        f.step(code);
    QCOMPARE(f.undoTexts(), entries);
    const QTransform endTransform = f.views[0]->transform();
    const QPointF endCentre = f.views[0]->viewCenterInScene();

    // Undoing every entry must return both viewers to their start; the redo check below looks only
    // at the first viewer.
    while (f.stack->canUndo())
        f.stack->undo();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.views[i]->transform(), startTransform[i]);
        QVERIFY(samePoint(f.views[i]->viewCenterInScene(), startCentre[i]));
    }
    while (f.stack->canRedo())
        f.stack->redo();
    QCOMPARE(f.views[0]->transform(), endTransform);
    QVERIFY(samePoint(f.views[0]->viewCenterInScene(), endCentre));
}

void TstViewCommands::fitChartOnce()
{
    TwoViews f;
    Z_ObjectVertical* begin = f.chart->startVLine()->firstObjV();
    Z_ObjectVertical* end = begin->belowObjV();
    const QTransform before = f.views[0]->transform();
    const QPointF centreBefore = f.views[0]->viewCenterInScene();

    // Fitting from the chart's second icon must add exactly one entry and show both icons within a
    // one-unit slack.
    f.window->cmd_FitChart(end);
    QCOMPARE(f.undoTexts(), QStringList({"Fit chart"}));
    const QTransform fitted = f.views[0]->transform();
    const QPointF fittedCentre = f.views[0]->viewCenterInScene();
    QVERIFY(fitted != before);
    const QRectF shown = f.views[0]->mapToScene(f.views[0]->viewport()->rect()).boundingRect();
    QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(begin->sceneBoundingRect()));
    QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(end->sceneBoundingRect()));

    // Any icon of the chart gives the same fit.
    f.stack->undo();
    f.window->cmd_FitChart(begin);
    QCOMPARE(f.views[0]->transform(), fitted);

    f.stack->undo();
    QCOMPARE(f.views[0]->transform(), before);
    QVERIFY(samePoint(f.views[0]->viewCenterInScene(), centreBefore));

    // The redo replays the fit as it was, not the chart as it is now.
    f.chart->startVLine()->setPos(3000, 2000);
    f.stack->redo();
    QCOMPARE(f.views[0]->transform(), fitted);
    QVERIFY(samePoint(f.views[0]->viewCenterInScene(), fittedCentre));
}

void TstViewCommands::fitAllCharts()
{
    TwoViews f;
    // A second chart far from the first forces the fit to zoom out, which the m11 < 1 check needs;
    // clearing again leaves only the fit entry.
    f.window->cmd_createNewPrimitive(QPointF(2500, 1500));
    f.stack->clear();
    const QTransform before = f.views[0]->transform();

    f.window->cmd_FitAllCharts();
    QCOMPARE(f.undoTexts(), QStringList({"Fit all charts"}));
    const QTransform fitted = f.views[0]->transform();
    QVERIFY(fitted.m11() < 1);
    QCOMPARE(fitted.m11(), fitted.m22());
    const QRectF shown = f.views[0]->mapToScene(f.views[0]->viewport()->rect()).boundingRect();
    for (GXChart* chart : f.rep->charts())
        QVERIFY(shown.adjusted(-1, -1, 1, 1).contains(chart->startVLine()->firstObjV()->sceneBoundingRect()));
    // The other view of the repository keeps its own transform.
    QCOMPARE(f.views[1]->transform(), before);

    f.stack->undo();
    QCOMPARE(f.views[0]->transform(), before);
    f.stack->redo();
    QCOMPARE(f.views[0]->transform(), fitted);
}

TARVIX_TEST(TstViewCommands)
#include "tst_viewcommands.moc"
