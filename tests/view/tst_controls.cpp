/*
 * Drives the handles that the grabber puts on a selected icon: the down, left, right, move and
 * body controls. It sends scene mouse events to them through a small press, move and release
 * helper. The tests check each handle's geometry and follow-up after a layout, its colour per mode
 * and its enabled state. They also check the undo entries each drag leaves, where a single drag
 * must merge into one named entry. Each test builds an IconFixture, attaches the grabber, clears
 * the undo stack so only the drag's commands remain, then compares values before and after undo
 * and redo.
 */
#include "tests/app/tst_textformat_fixture.h"
#include "tests/common/testregistry.h"

#include "model/control.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using MakeHandle = std::function<Control*(QGraphicsItem*)>;
using Geometry = std::function<QRectF(const QRectF&)>;
using Place = std::function<QPointF(const QRectF&, const QRectF&)>;

// The handle of that class the grabber has put on the icon.
template <class T>
T* handleOf(Z_Object* icon)
{
    // Returns the first child item of type T, or null when the grabber has put no such handle on
    // the icon.
    for (QGraphicsItem* child : icon->childItems()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// Each event carries both scene and handle-local positions, current and previous, so the handle
// sees consistent numbers whichever it reads. The changed button is always left. The held buttons
// are given separately so a test can add a second button.
void sendMouse(QGraphicsScene* scene, Control* handle, QEvent::Type type, const QPointF& scenePoint,
               const QPointF& lastScenePoint, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setButtons(buttons);
    event.setScenePos(scenePoint);
    event.setPos(handle->mapFromScene(scenePoint));
    event.setLastScenePos(lastScenePoint);
    event.setLastPos(handle->mapFromScene(lastScenePoint));
    // The scene delivers the event straight to the handle, with no hit test at the point.
    scene->sendEvent(handle, &event);
}

// A press at the start, one move per step, a release where the last ends.
void drag(QGraphicsScene* scene, Control* handle, QPointF at, const QList<QPointF>& steps)
{
    sendMouse(scene, handle, QEvent::GraphicsSceneMousePress, at, at, Qt::LeftButton);
    for (const QPointF& step : steps) {
        // Each move reports the previous point as its last one, so its delta is exactly the step.
        // From p, the steps (10,5) and (20,-15) reach p+(10,5) and then p+(30,-10).
        sendMouse(scene, handle, QEvent::GraphicsSceneMouseMove, at + step, at, Qt::LeftButton);
        at += step;
    }
    // The release holds no buttons and happens at the end point of the last step.
    sendMouse(scene, handle, QEvent::GraphicsSceneMouseRelease, at, at, Qt::NoButton);
}

QPointF centreOf(Control* handle)
{
    // The handle's centre in scene coordinates, which the drags use as their start.
    return handle->mapToScene(handle->boundingRect().center());
}

} // namespace

// Registering the std::function types lets them serve as Qt Test data columns.
Q_DECLARE_METATYPE(MakeHandle)
Q_DECLARE_METATYPE(Geometry)
Q_DECLARE_METATYPE(Place)

class TstControls : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void withoutIcon();
    void colourByMode();
    void barDragsMergeIntoOneEntry_data();
    void barDragsMergeIntoOneEntry();
    void moveHandleMovesTheChart();
    void bodyClick();
    void bodyDragShiftsAnIcon();
    void bodyDragOfARightAttachment();
    void bodyDragSnapsBackOntoTheLine_data();
    void bodyDragSnapsBackOntoTheLine();
    void handlesFollowTheIconsEnabledState();
};

void TstControls::geometry_data()
{
    QTest::addColumn<MakeHandle>("make");
    QTest::addColumn<Geometry>("rect");
    QTest::addColumn<Place>("pos");
    // Each row gives a factory, the handle's expected rectangle from the icon's rectangle, and its
    // expected position. For an icon rectangle of (-60,0,120,40), the down handle would be
    // (-50,0,100,7) at (0,41), and the left one (0,5,7,30) at (-68,0).
    QTest::newRow("down") << MakeHandle([](QGraphicsItem* p) { return new ControlDown(p); })
                          << Geometry([](const QRectF& r) { return QRectF(r.x() + 10, r.y(), r.width() - 20, 7); })
                          << Place([](const QRectF& r, const QRectF&) { return QPointF(0, r.height() + 1); });
    QTest::newRow("left") << MakeHandle([](QGraphicsItem* p) { return new ControlLeft(p); })
                          << Geometry([](const QRectF& r) { return QRectF(0, 5, 7, r.height() - 10); })
                          << Place([](const QRectF& r, const QRectF& h) { return QPointF(r.x() - h.width() - 1, 0); });
    QTest::newRow("right") << MakeHandle([](QGraphicsItem* p) { return new ControlRight(p); })
                           << Geometry([](const QRectF& r) { return QRectF(0, 5, 7, r.height() - 10); })
                           << Place([](const QRectF& r, const QRectF&) { return QPointF(r.right() + 1, 0); });
    QTest::newRow("move") << MakeHandle([](QGraphicsItem* p) { return new ControlMove(p); })
                          << Geometry([](const QRectF&) { return QRectF(-5, -10, 10, 10); })
                          << Place([](const QRectF&, const QRectF&) { return QPointF(0, 0); });
    QTest::newRow("body") << MakeHandle([](QGraphicsItem* p) { return new ControlBody(p); })
                          << Geometry([](const QRectF& r) { return r; })
                          << Place([](const QRectF&, const QRectF&) { return QPointF(0, 0); });
}

void TstControls::geometry()
{
    QFETCH(MakeHandle, make);
    QFETCH(Geometry, rect);
    QFETCH(Place, pos);
    IconFixture f;
    f.action->setBound(QRectF(-60, 0, 120, 40));
    std::unique_ptr<Control> handle(make(f.action));
    QCOMPARE(handle->zObject(), f.action);
    QCOMPARE(handle->parentItem(), f.action);
    QVERIFY(handle->isEnabled());
    QVERIFY(handle->isVisible());
    // All five kinds share 0.7 opacity and z value 100, which keeps them above the icon's other
    // children.
    QCOMPARE(handle->opacity(), 0.7);
    QCOMPARE(handle->zValue(), 100.0);
    const QRectF r = f.action->boundingRect();
    QCOMPARE(handle->boundingRect(), rect(r));
    QCOMPARE(handle->pos(), pos(r, handle->boundingRect()));

    // The handle follows the icon when asked after a layout.
    f.action->setBound(QRectF(-80, 0, 160, 60));
    handle->updateRect();
    handle->updatePos();
    QCOMPARE(handle->boundingRect(), rect(f.action->boundingRect()));
    QCOMPARE(handle->pos(), pos(f.action->boundingRect(), handle->boundingRect()));

    // Detaching the handle from its icon drops its parent and both disables and hides it.
    handle->setZObject(nullptr);
    QVERIFY(!handle->parentItem());
    QVERIFY(!handle->isEnabled());
    QVERIFY(!handle->isVisible());
}

void TstControls::withoutIcon()
{
    // A handle made without an icon starts disabled and hidden. Its updates keep an empty
    // rectangle, and painting leaves the image untouched, which the white pixel proves.
    ControlRight handle(nullptr);
    QVERIFY(!handle.zObject());
    QVERIFY(!handle.isEnabled());
    QVERIFY(!handle.isVisible());
    handle.updateRect();
    handle.updatePos();
    QCOMPARE(handle.boundingRect(), QRectF());
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    handle.paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
}

void TstControls::colourByMode()
{
    IconFixture f;
    ControlMove square(f.action);
    // The move square's colour depends on the report mode: green in block mode and dark green in
    // insert mode.
    for (const auto& entry : {qMakePair(Defs::rmBlock, QColor(Qt::green)),
                              qMakePair(Defs::rmInsert, QColor(Qt::darkGreen))}) {
        f.rep->setMode(entry.first);
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // After this shift, pixel (10,10) falls at local (0,-5), the middle of the move square's
        // rectangle (-5,-10,10,10).
        painter.translate(10, 15);
        square.paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), entry.second);
    }
}

void TstControls::barDragsMergeIntoOneEntry_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("undoText");
    // The which value picks the handle: 0 is the left bar, 1 the right bar and 2 the lower bar.
    // Both side bars record a width change.
    QTest::newRow("right bar") << 1 << "New object's width";
    QTest::newRow("left bar") << 0 << "New object's width";
    QTest::newRow("lower bar") << 2 << "New object's minimal height";
}

void TstControls::barDragsMergeIntoOneEntry()
{
    QFETCH(int, which);
    QFETCH(QString, undoText);
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    // Clearing after attaching leaves only the drag's commands on the stack.
    f.stack->clear();
    Control* handle = which == 0 ? static_cast<Control*>(handleOf<ControlLeft>(f.action))
                      : which == 1 ? static_cast<Control*>(handleOf<ControlRight>(f.action))
                                   : static_cast<Control*>(handleOf<ControlDown>(f.action));
    QVERIFY(handle);
    const QRectF before = f.action->boundingRect();
    const double minBefore = f.action->minHeight();
    // Each step moves 6 pixels outward from the icon: left for the left bar, right for the right
    // bar and down for the lower bar.
    const QPointF out = which == 0 ? QPointF(-6, 0) : which == 1 ? QPointF(6, 0) : QPointF(0, 6);
    // Three moves must merge into one undo entry.
    drag(f.rep, handle, centreOf(handle), {out, out, out});
    QCOMPARE(f.undoTexts(), QStringList({undoText}));
    const QRectF after = f.action->boundingRect();
    if (which == 2)
        QVERIFY(f.action->minHeight() > before.height());
    else
        QVERIFY(after.width() > before.width());

    // Moves with another button held do nothing.
    sendMouse(f.rep, handle, QEvent::GraphicsSceneMouseMove, centreOf(handle) + out, centreOf(handle),
              Qt::LeftButton | Qt::RightButton);
    // A move made while another button is held must leave the bound as it was.
    QCOMPARE(f.action->boundingRect(), after);

    // Undo restores both the width and the minimal height, and redo brings back the width from
    // after the drag.
    f.stack->undo();
    QCOMPARE(f.action->minHeight(), minBefore);
    QCOMPARE(f.action->boundingRect().width(), before.width());
    f.stack->redo();
    QCOMPARE(f.action->boundingRect().width(), after.width());
}

void TstControls::moveHandleMovesTheChart()
{
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    ControlMove* handle = handleOf<ControlMove>(f.action);
    QVERIFY(handle);
    // The chart's position is read from its start line, which the move handle shifts.
    Z_VLine* line = f.chart->startVLine();
    const QPointF start = line->pos();
    drag(f.rep, handle, centreOf(handle), {QPointF(10, 5), QPointF(20, -15)});
    // The two steps sum to (30,-10).
    QCOMPARE(line->pos(), start + QPointF(30, -10));
    QCOMPARE(f.undoTexts(), QStringList({"Move chart"}));
    f.stack->undo();
    QCOMPARE(line->pos(), start);

    // A drag that ends where it began is still recorded.
    f.stack->clear();
    // A drag with a net offset of zero still pushes one entry.
    drag(f.rep, handle, centreOf(handle), {QPointF(8, 0), QPointF(-8, 0)});
    QCOMPARE(f.undoTexts(), QStringList({"Move chart"}));

    // On a side attachment the chart keeps no start to go back to: nothing moves.
    f.stack->clear();
    Z_CommentRight* side = f.hangRight(f.action);
    ControlMove onSide(side);
    // A move handle on a right attachment moves nothing and pushes nothing.
    drag(f.rep, &onSide, centreOf(&onSide), {QPointF(10, 10)});
    QCOMPARE(line->pos(), start);
    QCOMPARE(f.stack->count(), 0);
}

void TstControls::bodyClick()
{
    IconFixture f;
    // A large minimal height leaves room below the main text for the first click. The refresh lays
    // the icon out at that height.
    f.action->setMinHeight(120);
    f.chart->doRefresh(true);
    f.grabber()->attachZObject(f.action, true);
    ControlBody* body = handleOf<ControlBody>(f.action);
    QVERIFY(body);

    // Below the main text the click only selects the icon again.
    const QRectF r = f.action->boundingRect();
    const QPointF low = f.action->mapToScene(QPointF(r.center().x(), r.bottom() - 3));
    // A drag with no steps acts as a plain click.
    drag(f.rep, body, low, {});
    QCOMPARE(f.grabber()->zObject(), f.action);
    QVERIFY(!f.mainText()->isEditing());

    const QPointF onText = f.mainText()->mapToScene(f.mainText()->boundingRect().center());
    drag(f.rep, body, onText, {});
    // A click on the text starts editing it and releases the grabber, and it adds no undo entry.
    QVERIFY(f.mainText()->isEditing());
    QVERIFY(!f.grabber()->zObject());
    QCOMPARE(f.stack->count(), 0);
}

void TstControls::bodyDragShiftsAnIcon()
{
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    ControlBody* body = handleOf<ControlBody>(f.action);
    const QPointF manual = f.action->manual;
    const double y = f.action->pos().y();
    // Two 10-pixel steps down move the icon lower and record one vertical-shift entry. The grabber
    // stays on the icon.
    drag(f.rep, body, centreOf(body), {QPointF(0, 10), QPointF(0, 10)});
    QCOMPARE(f.undoTexts(), QStringList({"Object vertical shift"}));
    QVERIFY(f.action->pos().y() > y);
    QCOMPARE(f.grabber()->zObject(), f.action);
    f.stack->undo();
    QCOMPARE(f.action->manual, manual);
    QCOMPARE(f.action->pos().y(), y);

    // Upward beyond the place the layout gives it, the icon goes back there.
    f.stack->clear();
    // An upward drag of 40 resets the manual offset to (0,0), so the icon returns to its laid-out
    // y.
    drag(f.rep, body, centreOf(body), {QPointF(0, -40)});
    QCOMPARE(f.action->manual, QPointF(0, 0));
    QCOMPARE(f.action->pos().y(), y);
    QCOMPARE(f.undoTexts(), QStringList({"Object vertical shift"}));
}

void TstControls::bodyDragSnapsBackOntoTheLine_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<bool>("centred");
    // An offset of 5 pixels snaps back to centre x 0, while 60 pixels stays off centre. Both are
    // recorded as a vertical shift, even though the drag is horizontal.
    QTest::newRow("a few pixels off") << 5.0 << true;
    QTest::newRow("far off") << 60.0 << false;
}

// The snap at release is no step of its own: undo of the drag restores the
// bound from before it.
void TstControls::bodyDragSnapsBackOntoTheLine()
{
    QFETCH(double, dx);
    QFETCH(bool, centred);
    IconFixture f;
    f.grabber()->attachZObject(f.action, true);
    f.stack->clear();
    const QRectF before = f.action->boundingRect();
    QCOMPARE(before.center().x(), 0.0);
    ControlBody* body = handleOf<ControlBody>(f.action);
    drag(f.rep, body, centreOf(body), {QPointF(dx, 0)});

    QCOMPARE(f.undoTexts(), QStringList({"Object vertical shift"}));
    QCOMPARE(qFuzzyIsNull(f.action->boundingRect().center().x()), centred);
    QCOMPARE(f.grabber()->zObject(), f.action);
    f.stack->undo();
    QCOMPARE(f.action->boundingRect(), before);
}

void TstControls::bodyDragOfARightAttachment()
{
    IconFixture f;
    Z_CommentRight* side = f.hangRight(f.action);
    f.chart->doRefresh(true);
    // The refresh runs before the gap is set, so the drag starts from a gap of 12.
    side->setGap(12);
    f.grabber()->attachZObject(side, true);
    f.stack->clear();
    ControlBody* body = handleOf<ControlBody>(side);
    QCOMPARE(body->zObject(), side);
    // A leftward drag of 25 in all takes the gap from 12 down to 0 and no further, and records one
    // horizontal-shift entry.
    drag(f.rep, body, centreOf(body), {QPointF(-5, 0), QPointF(-20, 0)});
    QCOMPARE(side->gap(), 0.0);
    QCOMPARE(f.undoTexts(), QStringList({"Object horizontal shift"}));
    f.stack->undo();
    QCOMPARE(side->gap(), 12.0);
}

// A disabled icon (its chart disabled) disables the handles on it, so they
// take no mouse.
void TstControls::handlesFollowTheIconsEnabledState()
{
    IconFixture f;
    Grabber* grabber = f.rep->grabber();
    // Gathers every Control child of the icon, whatever its kind.
    const auto handlesOn = [](Z_Object* icon) {
        QList<Control*> found;
        for (QGraphicsItem* child : icon->childItems()) {
            if (auto* handle = dynamic_cast<Control*>(child))
                found << handle;
        }
        return found;
    };
    grabber->attachZObject(f.action, true);
    const QList<Control*> five = handlesOn(f.action);
    // The grabber puts exactly five handles on an action.
    QCOMPARE(five.size(), 5);
    for (Control* handle : five)
        QVERIFY(handle->isEnabled());

    // Disabling the start line disables everything below it in the item tree, the handles
    // included.
    f.chart->startVLine()->setEnabled(false);
    for (Control* handle : five)
        QVERIFY(!handle->isEnabled());
    // Every mode change enables all charts again, the handles with them.
    f.window->setRepMode(Defs::rmActual, 0);
    QVERIFY(f.action->isEnabled());
    for (Control* handle : five)
        QVERIFY(handle->isEnabled());
}

TARVIX_TEST(TstControls)
#include "tst_controls.moc"
