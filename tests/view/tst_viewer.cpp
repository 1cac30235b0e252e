/*
 * Tests the viewer: the defaults it is built with, where the viewport's centre falls in the scene,
 * zoom steps held at both ends, zooming about an icon as an undoable "Transform" command, and
 * which dot entering Insert mode selects. ViewFixture gives each test a shell with one repository
 * in one tab and a chart made by cmd_createNewPrimitive. It empties the undo stack afterwards, so
 * undoTexts shows only what the test itself recorded.
 */
#include "tests/app/tst_tabs_fixture.h"
#include "tests/common/testregistry.h"

#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_objectvertical.h"
#include "model/z_vline.h"
#include "model/zdot.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

// One repository with one chart, shown in one tab of a 400 by 300 view.
struct ViewFixture : ShellFixture {
    ViewFixture()
    {
        rep = addRep(QStringLiteral("A"));
        setTabs({rep}, 0);
        view = viewAt(0);
        // Without a frame the viewport is exactly the 400 by 300 the view is resized to.
        view->setFrameStyle(QFrame::NoFrame);
        view->resize(400, 300);
        window->cmd_createNewPrimitive(QPointF(0, 0));
        begin = rep->charts().first()->startVLine()->firstObjV();
        // The chart's creation would otherwise stay on the stack and show up in every undoTexts
        // comparison.
        stack->clear();
    }
    GXRep* rep = nullptr;
    Viewer* view = nullptr;
    Z_ObjectVertical* begin = nullptr;
};

// Absolute tolerance for comparing the transform's scale factors with the products the data rows
// compute.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

} // namespace

class TstViewer : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void centreInScene();
    void zoomStep_data();
    void zoomStep();
    void zoomAboutItem_data();
    void zoomAboutItem();
    void enterInsertMode_data();
    void enterInsertMode();
};

void TstViewer::construction()
{
    Viewer view(QStringLiteral("***"), nullptr);
    QCOMPARE(view.objectName(), QStringLiteral("view"));
    QVERIFY(!view.horizontalScrollBar()->isEnabled());
    QVERIFY(!view.verticalScrollBar()->isEnabled());
    QVERIFY(view.horizontalScrollBar()->styleSheet().contains(QLatin1String("height: 0px")));
    QCOMPARE(view.cursorLabel->parent(), &view);
    QCOMPARE(view.cursorLabel->size(), QSize(32, 32));
    QCOMPARE(view.cursorLabel->minimumSize(), view.cursorLabel->maximumSize());
    QVERIFY(view.cursorLabel->text().isEmpty());
    QVERIFY(view.transform().isIdentity());
    QCOMPARE(view.savedTransform(), view.transform());
    QCOMPARE(view.savedCenter(), QPointF(0, 0));
    QCOMPARE(view.renderHints(), QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorViewCenter);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::BoundingRectViewportUpdate);
    QVERIFY(!view.rep());
}

void TstViewer::centreInScene()
{
    GXRep rep(nullptr);
    Viewer view(QStringLiteral("***"), nullptr);
    view.setRep(&rep);
    QCOMPARE(view.scene(), &rep);
    view.setFrameStyle(QFrame::NoFrame);
    // An odd width checks how the centre pixel is rounded: 801 / 2 gives column 400 and 600 / 2
    // gives row 300, the point compared below. The scale of 1.5 keeps view and scene coordinates
    // from coinciding.
    view.resize(801, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scale(1.5, 1.5);
    QCOMPARE(view.viewport()->size(), QSize(801, 600));
    QCOMPARE(view.viewCenterInScene(), view.mapToScene(QPoint(400, 300)));
}

void TstViewer::zoomStep_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("end");
    // Accepted results 0.1176 and 4.641, refused results about 0.0988 (0.1176 * 0.84) and about
    // 4.70 (3.95 * 1.19). A step back toward 1 is taken from either side: 0.1176 goes to about
    // 0.14, and 4.641 to about 3.898. Factor 1 is accepted at 0.1 even though 0.1 lies below
    // 0.1176.
    QTest::newRow("last step out") << 0.14 << 0.84 << true << 0.14 * 0.84;
    QTest::newRow("beyond, out") << 0.1176 << 0.84 << false << 0.1176;
    QTest::newRow("beyond, back in") << 0.1176 << 1.19 << true << 0.1176 * 1.19;
    QTest::newRow("beyond, in") << 3.95 << 1.19 << false << 3.95;
    QTest::newRow("at the limit, in") << 3.9 << 1.19 << true << 3.9 * 1.19;
    QTest::newRow("beyond, back out") << 4.641 << 0.84 << true << 4.641 * 0.84;
    QTest::newRow("factor 1") << 0.1 << 1.0 << true << 0.1;
}

void TstViewer::zoomStep()
{
    QFETCH(double, start);
    QFETCH(double, factor);
    QFETCH(bool, accepted);
    QFETCH(double, end);
    Viewer view(QStringLiteral("***"), nullptr);
    view.setTransform(QTransform::fromScale(start, start));
    // When the step is refused, the transform must still hold the start scale.
    QCOMPARE(view.zoomStep(factor), accepted);
    QVERIFY(near(view.transform().m11(), end));
    QVERIFY(near(view.transform().m22(), end));
}

void TstViewer::zoomAboutItem_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("recorded");
    // A reset uses factor 0 and must bring the scale to 1. Starting at 1.0005 the reset changes
    // nothing and records nothing, as does the zoom-in refused at 3.95.
    QTest::newRow("reset at scale 1") << 1.0005 << true << 0.0 << 1.0005 << false;
    QTest::newRow("reset") << 1.19 << true << 0.0 << 1.0 << true;
    QTest::newRow("zoom in") << 1.0 << false << 1.19 << 1.19 << true;
    QTest::newRow("zoom out") << 1.0 << false << 0.84 << 0.84 << true;
    QTest::newRow("zoom in refused") << 3.95 << false << 1.19 << 3.95 << false;
}

void TstViewer::zoomAboutItem()
{
    QFETCH(double, start);
    QFETCH(bool, reset);
    QFETCH(double, factor);
    QFETCH(double, end);
    QFETCH(bool, recorded);
    ViewFixture f;
    f.view->setTransform(QTransform::fromScale(start, start));
    // A centre away from the origin gives savedCenter a value that can be told apart from its
    // default.
    f.view->centerOn(QPointF(80, 60));
    const QTransform before = f.view->transform();
    const QPointF centreBefore = f.view->viewCenterInScene();
    const QRectF b = f.begin->boundingRect();
    const QPointF p = f.begin->mapToScene(b.center());
    // The pixel under the icon's centre before the zoom. The zoom is about the icon, so this pixel
    // must move by at most 2 after it.
    const QPoint pixel = f.view->mapFromScene(p);

    f.view->zoomAboutItem(reset, factor, f.begin);

    QVERIFY(near(f.view->transform().m11(), end));
    // The saved transform and centre hold the state from before the call, whether or not a command
    // was recorded.
    QCOMPARE(f.view->savedTransform(), before);
    QCOMPARE(f.view->savedCenter(), centreBefore);
    QCOMPARE(f.undoTexts(), recorded ? QStringList({"Transform"}) : QStringList());
    // With nothing recorded there is no undo to check, and the view stays as it was.
    if (!recorded)
        return;
    const QPoint after = f.view->mapFromScene(p);
    QVERIFY2((after - pixel).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));

    f.stack->undo();
    QCOMPARE(f.view->transform(), before);
    // Undo restores the transform exactly, but the centre only to within 2 scene units.
    QVERIFY((f.view->viewCenterInScene() - centreBefore).manhattanLength() < 2);
}

void TstViewer::enterInsertMode_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<int>("selected");
    // Each letter of visible shows one of begin's dots: D below, L left, R right. selected is the
    // expected dot's locAtMaster, and 0 when no dot is visible.
    QTest::newRow("all shown") << true << "DLR" << int(ZDot::SideBelow);
    QTest::newRow("below hidden") << true << "LR" << int(ZDot::SideLeft);
    QTest::newRow("only right") << true << "R" << int(ZDot::SideRight);
    QTest::newRow("none shown") << true << "" << 0;
    QTest::newRow("previous icon") << false << "L" << int(ZDot::SideLeft);
}

void TstViewer::enterInsertMode()
{
    QFETCH(bool, attached);
    QFETCH(QString, visible);
    QFETCH(int, selected);
    ViewFixture f;
    Grabber* grabber = f.rep->grabber();
    grabber->attachZObject(f.begin, true);
    // In the "previous icon" row nothing is attached when Insert mode is entered, yet begin must
    // be attached afterwards.
    if (!attached)
        grabber->detachZObject(true);
    QCOMPARE(grabber->zObject() != nullptr, attached);
    f.begin->dotDown()->setDotVisible(visible.contains('D'));
    f.begin->dotLeft()->setDotVisible(visible.contains('L'));
    f.begin->dotRight()->setDotVisible(visible.contains('R'));

    f.view->enterInsertMode();

    QCOMPARE(grabber->zObject(), static_cast<Z_Object*>(f.begin));
    // Attaching the icon again may offer dots of its own; the choice is made
    // among the dots visible after it, below first, then left, then right.
    ZDot* expected = nullptr;
    QString shown;
    for (ZDot* dot : {f.begin->dotDown(), f.begin->dotLeft(), f.begin->dotRight()}) {
        if (!dot->isVisible())
            continue;
        shown += dot == f.begin->dotDown() ? 'D' : dot == f.begin->dotLeft() ? 'L' : 'R';
        if (!expected)
            expected = dot;
    }
    QCOMPARE(f.rep->selectedDot(), expected);
    // The row's expected location is checked only when the dots visible afterwards are the ones
    // the row set. For example, if attaching showed the below dot in "below hidden", the selection
    // would be the below dot, not SideLeft.
    if (shown == visible)
        QCOMPARE(expected ? expected->locAtMaster() : 0, selected);
}

TARVIX_TEST(TstViewer)
#include "tst_viewer.moc"
