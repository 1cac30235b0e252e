/*
 * Tests how a repository's grabber selects and releases icons, and what follows from that: the
 * hidden-text pane filled from the icon and written back to it, the handles attached by
 * permission, the mode and the dots shown, and scrolling an icon or dot into view. Each test
 * builds a ModeFixture with one or more charts, selects an icon through attachZObject, a mouse
 * press or selectNearlyObject, and checks the pane, handles, dots, mode, selection or undo stack.
 * handlesOn and dotsOf turn an icon's handles and visible dots into short strings for comparison.
 * ScrollingCommand is a command whose redo scrolls, used to show that a scroll inside a pushed
 * command adds no undo step.
 */
#include "tests/common/testregistry.h"

#include "tests/app/tst_modes_fixture.h"

#include "editing/cmdbase.h"
#include "model/report.h"
#include "ui_mainwindow.h"
#include "model/control.h"
#include "app/zrepozitories.h"

#include <QGraphicsSceneMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace {

// Which handles are attached to the icon, as letters L R D M B.
QString handlesOn(Z_Object* icon)
{
    // Letters are appended in the fixed order L R D M B, whatever the order of the children, so
    // the result compares directly with strings such as "LRDM".
    QString result;
    // has searches only the icon's direct child items, not deeper descendants.
    const auto has = [icon](auto test) {
        for (QGraphicsItem* child : icon->childItems()) {
            if (test(child))
                return true;
        }
        return false;
    };
    if (has([](QGraphicsItem* i) { return dynamic_cast<ControlLeft*>(i) != nullptr; }))
        result += 'L';
    if (has([](QGraphicsItem* i) { return dynamic_cast<ControlRight*>(i) != nullptr; }))
        result += 'R';
    if (has([](QGraphicsItem* i) { return dynamic_cast<ControlDown*>(i) != nullptr; }))
        result += 'D';
    if (has([](QGraphicsItem* i) { return dynamic_cast<ControlMove*>(i) != nullptr; }))
        result += 'M';
    if (has([](QGraphicsItem* i) { return dynamic_cast<ControlBody*>(i) != nullptr; }))
        result += 'B';
    return result;
}

// The visible dots of an icon with their roles, as "down:22 left:3".
QString dotsOf(Z_Object* icon)
{
    // Dots are listed in the order up, down, left, right, and only when visible. role() is printed
    // as a number, so "down:22" is a visible lower dot with role 22.
    QStringList result;
    const QList<QPair<const char*, ZDot*>> dots = {
        {"up", icon->dotUp()}, {"down", icon->dotDown()}, {"left", icon->dotLeft()}, {"right", icon->dotRight()}};
    for (const auto& entry : dots) {
        if (entry.second->isVisible())
            result << QStringLiteral("%1:%2").arg(QLatin1String(entry.first)).arg(entry.second->role());
    }
    return result.join(' ');
}

// A command whose redo scrolls an icon into view, as undo steps that select
// an icon do.
class ScrollingCommand : public CmdBase
{
public:
    // Holds a raw pointer, so the icon must still exist when redo runs.
    ScrollingCommand(MainWindow* window, Z_Object* icon) : CmdBase(window), icon(icon) {}

protected:
    // redo only scrolls and undo does nothing, so a push records nothing but the scroll's own
    // effects.
    void redoCommand() override { mainWindow()->scrollToObject(icon); }
    void undoCommand() override {}

private:
    Z_Object* icon;
};

} // namespace

class TstGrabber : public QObject
{
    Q_OBJECT
private slots:
    void hiddenTextFollowsTheSelection();
    void reattachKeepsTypedText_data();
    void reattachKeepsTypedText();
    void paneOfTwoRepositories_data();
    void paneOfTwoRepositories();
    void releasedRepositoryEmptiesThePane();
    void fragmentOnClipboardSelectsNothing();
    void handlesByPermission_data();
    void handlesByPermission();
    void modeAndDots_data();
    void modeAndDots();
    void clickSelects_data();
    void clickSelects();
    void scrollToObject();
    void scrollEdges_data();
    void scrollEdges();
    void scrollDuringUndoIsNotRecorded();
    void selectNearlyObject();
    void nothingToSelect();
};

void TstGrabber::hiddenTextFollowsTheSelection()
{
    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* action = ModeFixture::actionOf(chart);
    action->hiddenText = QStringLiteral("notes");
    QTextEdit* pane = f.window->ui->text_hidden;
    Grabber* grabber = f.rep->grabber();

    // Selecting fills the pane from the icon's hidden text, shows the colour and trace tools, puts
    // the icon into editing and the rep into Block mode.
    grabber->attachZObject(action, true);
    QCOMPARE(pane->toPlainText(), QStringLiteral("notes"));
    QVERIFY(!f.window->ui->toolColor->isHidden());
    QVERIFY(!f.window->ui->toolTrace->isHidden());
    QVERIFY(action->isEditing());
    QCOMPARE(int(f.rep->mode()), int(Defs::rmBlock));

    // Typing changes nothing in the icon until it is released.
    pane->setPlainText(QStringLiteral("new notes"));
    QCOMPARE(action->hiddenText, QStringLiteral("notes"));

    // Releasing writes the pane back to the icon and empties the pane. The icon is kept as
    // prevZObject, and no undo step is pushed for the new text.
    grabber->detachZObject(false);
    QCOMPARE(action->hiddenText, QStringLiteral("new notes"));
    QCOMPARE(pane->toPlainText(), QString());
    QVERIFY(f.window->ui->toolColor->isHidden());
    QVERIFY(f.window->ui->toolTrace->isHidden());
    QVERIFY(!action->isEditing());
    QCOMPARE(grabber->prevZObject(), static_cast<Z_Object*>(action));
    QCOMPARE(handlesOn(action), QString());
    QCOMPARE(int(f.rep->mode()), int(Defs::rmNotSelected));
    QCOMPARE(f.stack->count(), 0);
}

void TstGrabber::reattachKeepsTypedText_data()
{
    // Each row gives what to select next (the action again, end, or nothing), whether detachFirst
    // is true, the pane text expected, and whether the action is still editing afterwards.
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("detachFirst");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("firstEditing");

    QTest::newRow("the same icon again") << "action" << false << "typed" << true;
    // Without a release, the action keeps editing even though end now holds the selection.
    QTest::newRow("another icon, not released") << "end" << false << "end notes" << true;
    QTest::newRow("another icon, released") << "end" << true << "end notes" << false;
    // Selecting nothing leaves the typed text in the pane.
    QTest::newRow("nothing: the pane stays") << "none" << false << "typed" << true;
}

void TstGrabber::reattachKeepsTypedText()
{
    QFETCH(QString, next);
    QFETCH(bool, detachFirst);
    QFETCH(QString, pane);
    QFETCH(bool, firstEditing);

    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* action = ModeFixture::actionOf(chart);
    Z_ObjectVertical* end = ModeFixture::endOf(chart);
    action->hiddenText = QStringLiteral("old");
    end->hiddenText = QStringLiteral("end notes");
    Grabber* grabber = f.rep->grabber();
    grabber->attachZObject(action, true);
    // Typed while the action is selected; every row expects this text stored in the action after
    // the second attach.
    f.window->ui->text_hidden->setPlainText(QStringLiteral("typed"));

    Z_Object* target = next == QLatin1String("action") ? static_cast<Z_Object*>(action)
                       : next == QLatin1String("end")  ? static_cast<Z_Object*>(end)
                                                       : nullptr;
    // Whatever the row, the typed text lands in the action and end keeps its own text.
    grabber->attachZObject(target, detachFirst);

    QCOMPARE(action->hiddenText, QStringLiteral("typed"));
    QCOMPARE(f.window->ui->text_hidden->toPlainText(), pane);
    QCOMPARE(grabber->zObject(), target);
    QCOMPARE(action->isEditing(), firstEditing);
    QCOMPARE(end->hiddenText, QStringLiteral("end notes"));
}

void TstGrabber::paneOfTwoRepositories_data()
{
    QTest::addColumn<bool>("firstReleasedFirst");
    QTest::newRow("the first repository releases first") << true;
    QTest::newRow("the second repository releases first") << false;
}

// Each repository selects through its own grabber, but the window has one
// pane: its text goes back into the icon it was filled from, and only there.
void TstGrabber::paneOfTwoRepositories()
{
    QFETCH(bool, firstReleasedFirst);

    ModeFixture f;
    // first is the fixture's own repository. Repository B gets tab index 1 and becomes f.rep, so
    // the next addChart puts beta's chart there.
    GXRep* first = f.rep;
    Z_ObjectVertical* alpha = ModeFixture::actionOf(f.addChart());
    GXRep* second = f.addRep(QStringLiteral("B"));
    f.setTabs({second}, 1);
    f.rep = second;
    Z_ObjectVertical* beta = ModeFixture::actionOf(f.addChart());
    alpha->hiddenText = QStringLiteral("alpha");
    beta->hiddenText = QStringLiteral("beta");
    QTextEdit* pane = f.window->ui->text_hidden;

    // Each attach happens with its own repository's tab current.
    f.window->setCurTab(0);
    first->grabber()->attachZObject(alpha, true);
    pane->setPlainText(QStringLiteral("alpha typed"));
    f.window->setCurTab(1);
    second->grabber()->attachZObject(beta, true);
    // Attaching beta wrote "alpha typed" back into alpha, then refilled the pane with beta's text.
    QCOMPARE(alpha->hiddenText, QStringLiteral("alpha typed"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("beta"));
    pane->setPlainText(QStringLiteral("beta typed"));

    // Releasing first leaves the pane to beta. Releasing second empties the pane, and releasing
    // first after that writes nothing more into alpha.
    if (firstReleasedFirst) {
        first->grabber()->detachZObject(false);
        QCOMPARE(pane->toPlainText(), QStringLiteral("beta typed"));
        second->grabber()->detachZObject(false);
    } else {
        second->grabber()->detachZObject(false);
        QCOMPARE(pane->toPlainText(), QString());
        first->grabber()->detachZObject(false);
    }
    QCOMPARE(alpha->hiddenText, QStringLiteral("alpha typed"));
    QCOMPARE(beta->hiddenText, QStringLiteral("beta typed"));
    QVERIFY(!alpha->isEditing());
    QVERIFY(!beta->isEditing());
}

void TstGrabber::releasedRepositoryEmptiesThePane()
{
    ModeFixture f;
    GXRep* doomed = f.addRep(QStringLiteral("B"));
    f.setTabs({doomed}, 1);
    f.rep = doomed;
    // A QPointer, because deleting the repository may delete the action; if it does, the pointer
    // reads null and the final check is skipped.
    QPointer<Z_ObjectVertical> action = ModeFixture::actionOf(f.addChart());
    action->hiddenText = QStringLiteral("notes");
    doomed->grabber()->attachZObject(action, true);
    QTextEdit* pane = f.window->ui->text_hidden;
    pane->setPlainText(QStringLiteral("typed"));
    // Tab 0 is made current before tab 1's widget is deleted.
    f.window->setCurTab(0);
    delete f.tabs->widget(1);
    // take removes the repository's tree item and returns it paired with an int; the item's
    // children and the item itself are then deleted here.
    const QPair<int, QTreeWidgetItem*> taken = f.window->zRepozitories()->take(doomed);
    ZRepozitories::deleteChildren(taken.second);
    delete taken.second;

    // The repository is deleted only now, while its icon is still selected and the pane still
    // holds typed text.
    delete doomed;

    QCOMPARE(pane->toPlainText(), QString());
    // The window must hold no icon for the pane once the repository is gone.
    QVERIFY(!f.window->hiddenTextIcon);
    if (action)
        QCOMPARE(action->hiddenText, QStringLiteral("typed"));
}

void TstGrabber::fragmentOnClipboardSelectsNothing()
{
    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* action = ModeFixture::actionOf(chart);
    Grabber* grabber = f.rep->grabber();
    grabber->attachZObject(action, true);
    f.window->ui->text_hidden->setPlainText(QStringLiteral("typed"));
    // Puts a text/gx-vblock format on the clipboard before the next selection.
    setClipboardTypes({QStringLiteral("text/gx-vblock")});

    // With that format on the clipboard, attaching end selects nothing. The rep goes to
    // rmSearchDotForBlock, the action keeps the typed text, and its dots are hidden.
    grabber->attachZObject(ModeFixture::endOf(chart), true);

    QCOMPARE(grabber->zObject(), nullptr);
    QCOMPARE(action->hiddenText, QStringLiteral("typed"));
    QCOMPARE(int(f.rep->mode()), int(Defs::rmSearchDotForBlock));
    QCOMPARE(dotsOf(action), QString());
}

void TstGrabber::handlesByPermission_data()
{
    // Each row lists the allowed handles as letters in handlesOn's order, and selection must
    // attach exactly those.
    QTest::addColumn<QString>("allowed");
    QTest::newRow("all") << "LRDMB";
    QTest::newRow("no body: attached first, then taken off") << "LRDM";
    QTest::newRow("move and body only") << "MB";
    QTest::newRow("none") << "";
}

void TstGrabber::handlesByPermission()
{
    QFETCH(QString, allowed);
    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* action = ModeFixture::actionOf(chart);
    // Each letter present allows one handle: left, right, down, move, body.
    action->setAllowedControls(allowed.contains('L'), allowed.contains('R'), allowed.contains('D'),
                               allowed.contains('M'), allowed.contains('B'));
    Grabber* grabber = f.rep->grabber();

    grabber->attachZObject(action, true);
    QCOMPARE(handlesOn(action), allowed);

    // Selecting end takes every handle off the action; controlLeft is then either disabled or
    // attached to another item.
    grabber->attachZObject(ModeFixture::endOf(chart), true);
    QCOMPARE(handlesOn(action), QString());
    QVERIFY(!grabber->controlLeft()->isEnabled() || grabber->controlLeft()->parentItem() != action);
}

void TstGrabber::modeAndDots_data()
{
    // Each row gives the mode set before selecting, the icon, the mode after, the visible dots as
    // dotsOf prints them, and how many dots the chart lists as shown. The row names give the
    // modes: 3 becomes 4 for block, 18 insert, 21 find branch, 22 trace.
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<QString>("dots");
    QTest::addColumn<int>("shownDots");

    QTest::newRow("block: begin") << 3 << "begin" << 4 << "down:16" << 1;
    QTest::newRow("block: action") << 3 << "action" << 4 << "down:22" << 1;
    QTest::newRow("block: end") << 3 << "end" << 4 << "" << 0;
    // In insert mode three dots are visible, yet listShownDots is expected empty.
    QTest::newRow("insert: action") << 18 << "action" << 18 << "down:2 left:3 right:4" << 0;
    QTest::newRow("insert: end") << 18 << "end" << 18 << "left:3 right:4" << 0;
    QTest::newRow("find branch") << 21 << "action" << 21 << "" << 0;
    QTest::newRow("trace") << 22 << "action" << 22 << "" << 0;
}

void TstGrabber::modeAndDots()
{
    QFETCH(int, modeBefore);
    QFETCH(QString, icon);
    QFETCH(int, modeAfter);
    QFETCH(QString, dots);
    QFETCH(int, shownDots);

    ModeFixture f;
    ReportRecorder recorder;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* target = icon == QLatin1String("begin")  ? ModeFixture::beginOf(chart)
                               : icon == QLatin1String("end") ? ModeFixture::endOf(chart)
                                                              : ModeFixture::actionOf(chart);
    // The mode is set on the rep directly, not through the window's setRepMode.
    f.rep->setMode(Defs::RepMode(modeBefore));

    f.rep->grabber()->attachZObject(target, false);

    QCOMPARE(int(f.rep->mode()), modeAfter);
    QCOMPARE(dotsOf(target), dots);
    QCOMPARE(chart->listShownDots.size(), shownDots);
    // Only the selected icon may show dots.
    for (Z_ObjectVertical* other : {ModeFixture::beginOf(chart), ModeFixture::actionOf(chart),
                                    ModeFixture::endOf(chart)}) {
        if (other != target)
            QCOMPARE(dotsOf(other), QString());
    }

    // In a trace the release keeps the mode; otherwise it is derived anew.
    f.rep->grabber()->detachZObject(false);
    QCOMPARE(int(f.rep->mode()), modeAfter == 22 ? 22 : 3);
    QCOMPARE(dotsOf(target), QString());
    QCOMPARE(recorder.count(), 0);
}

void TstGrabber::clickSelects_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("selected");
    QTest::newRow("left button") << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << int(Qt::RightButton) << false;
}

void TstGrabber::clickSelects()
{
    QFETCH(int, button);
    QFETCH(bool, selected);

    ModeFixture f;
    GXChart* chart = f.addChart();
    Z_ObjectVertical* action = ModeFixture::actionOf(chart);
    Z_ObjectVertical* begin = ModeFixture::beginOf(chart);
    f.rep->grabber()->attachZObject(begin, true);

    // A press at the centre of the action. The left button moves the selection from Begin to the
    // action; the right button keeps Begin selected and editing.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::MouseButton(button));
    press.setButtons(Qt::MouseButton(button));
    press.setScenePos(action->mapToScene(action->boundingRect().center()));
    f.rep->sendEvent(action, &press);

    QCOMPARE(f.rep->grabber()->zObject(), selected ? static_cast<Z_Object*>(action) : begin);
    QCOMPARE(begin->isEditing(), !selected);
    QCOMPARE(action->isEditing(), selected);
}

void TstGrabber::scrollToObject()
{
    ModeFixture f;
    // The window must be shown and exposed so that the view's size and mapToScene give real
    // values.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.view->resize(400, 300);
    GXChart* near = f.addChart(QPointF(0, 0));
    // The charts are 3000 scene units apart, so the far one starts out of view.
    GXChart* far = f.addChart(QPointF(3000, 0));
    f.view->centerOn(ModeFixture::actionOf(near));
    // Cleared so the counts below show only what scrollToObject pushes.
    f.stack->clear();
    const QPointF before = f.view->viewCenterInScene();

    // The icon is already in view, so no scroll and no undo step are expected.
    f.window->scrollToObject(ModeFixture::actionOf(near));
    QCOMPARE(f.stack->count(), 0);
    QCOMPARE(f.view->viewCenterInScene(), before);

    Z_ObjectVertical* action = ModeFixture::actionOf(far);
    f.window->scrollToObject(action);
    // A scroll pushes one undo step, named Translate.
    QCOMPARE(f.undoTexts(), QStringList{"Translate"});
    const QRectF r = action->mapRectToScene(action->rectWithTexts());
    // The visible scene rectangle is built from the view's top-left and bottom-right corners.
    const QRectF visible(f.view->mapToScene(QPoint(0, 0)),
                         f.view->mapToScene(QPoint(f.view->width(), f.view->height())));
    QVERIFY(visible.contains(r));
    // The far edge lies a tenth of the visible width inside.
    QVERIFY(qAbs(visible.right() - visible.width() / 10 - r.right()) < 2);

    // Undoing the step returns the centre to within 2 units of where it was.
    f.stack->undo();
    QVERIFY((f.view->viewCenterInScene() - before).manhattanLength() < 2);

    // A dot is brought in the same way, with its own small rectangle.
    f.stack->clear();
    ZDot* dot = ModeFixture::endOf(far)->dotDown();
    // scrollToDot also pushes a Translate step, and afterwards the dot's origin lies inside the
    // visible area.
    f.window->scrollToDot(dot);
    QCOMPARE(f.undoTexts(), QStringList{"Translate"});
    const QPointF p = dot->mapToScene(QPointF(0, 0));
    QVERIFY(QRectF(f.view->mapToScene(QPoint(0, 0)),
                   f.view->mapToScene(QPoint(f.view->width(), f.view->height())))
                .contains(p));
}

void TstGrabber::scrollEdges_data()
{
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("edges");

    // The view's centre is put at the icon's centre plus the shift; the edges
    // named end a tenth of the visible size inside.
    QTest::newRow("out on the right") << QPointF(-300, 0) << QSize(400, 300) << "r";
    QTest::newRow("out on the left") << QPointF(300, 0) << QSize(400, 300) << "l";
    QTest::newRow("out below") << QPointF(0, -250) << QSize(400, 300) << "b";
    QTest::newRow("out above") << QPointF(0, 250) << QSize(400, 300) << "t";
    // A 40×20 view cannot hold the icon, so only the left and top edges are checked.
    QTest::newRow("larger than the view: left and top win") << QPointF(0, 0) << QSize(40, 20)
                                                            << "lt";
}

void TstGrabber::scrollEdges()
{
    QFETCH(QPointF, shift);
    QFETCH(QSize, size);
    QFETCH(QString, edges);

    ModeFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    Z_ObjectVertical* action = ModeFixture::actionOf(f.addChart());
    f.view->resize(size);
    const QRectF r = action->mapRectToScene(action->rectWithTexts());
    // The view centre is set off from the icon by the row's shift; for example, (-300, 0) puts the
    // icon's centre 300 scene units right of the view's centre.
    f.view->centerOn(r.center() + shift);
    f.stack->clear();

    f.window->scrollToObject(action);

    QCOMPARE(f.undoTexts(), QStringList{"Translate"});
    const QRectF v(f.view->mapToScene(QPoint(0, 0)),
                   f.view->mapToScene(QPoint(f.view->width(), f.view->height())));
    // Edges count as matching within 2 scene units.
    const auto near = [](double a, double b) { return qAbs(a - b) < 2; };
    // Only the edges named in the row are checked. For example, "r" expects the icon's right edge
    // one tenth of the visible width inside the view's right edge.
    if (edges.contains('l'))
        QVERIFY2(near(r.left(), v.left() + v.width() / 10), "left edge");
    if (edges.contains('r'))
        QVERIFY2(near(r.right(), v.right() - v.width() / 10), "right edge");
    if (edges.contains('t'))
        QVERIFY2(near(r.top(), v.top() + v.height() / 10), "top edge");
    if (edges.contains('b'))
        QVERIFY2(near(r.bottom(), v.bottom() - v.height() / 10), "bottom edge");
}

void TstGrabber::scrollDuringUndoIsNotRecorded()
{
    ModeFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.addChart(QPointF(0, 0));
    GXChart* far = f.addChart(QPointF(3000, 0));
    f.view->centerOn(0, 0);
    const QPointF before = f.view->viewCenterInScene();

    // push runs the command's redo, which scrolls. The stack then holds only this command and no
    // Translate step, yet the view has moved.
    CmdBase::push(f.stack, new ScrollingCommand(f.window.get(), ModeFixture::actionOf(far)));

    QCOMPARE(f.stack->count(), 1);
    QVERIFY(f.view->viewCenterInScene() != before);
}

void TstGrabber::selectNearlyObject()
{
    ModeFixture f;
    ReportRecorder recorder;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    GXChart* first = f.addChart(QPointF(0, 0));
    GXChart* second = f.addChart(QPointF(3000, 0));
    Z_ObjectVertical* target = ModeFixture::actionOf(second);
    // The target's bounding rectangle in scene coordinates; its centre is the point passed below.
    const QRectF r = target->mapRectToScene(target->boundingRect());

    // Containment wins over the nearest corner.
    f.view->centerOn(ModeFixture::beginOf(first));
    // The view is centred on the first chart, but the point lies inside the target, so the target
    // is selected.
    f.window->selectNearlyObject(f.view, r.center());
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(target));

    // On no icon: the icon with the corner nearest the middle of the view.
    f.rep->grabber()->detachZObject(false);
    Z_ObjectVertical* end = ModeFixture::endOf(first);
    const QRectF e = end->mapRectToScene(end->boundingRect());
    f.view->centerOn(e.bottomRight() + QPointF(40, 40));
    // The point lies far from every icon. The view is centred 40 units below and to the right of
    // end's bottom-right corner, so that corner is nearest the view's middle.
    f.window->selectNearlyObject(f.view, QPointF(-20000, -20000));
    QCOMPARE(f.rep->grabber()->zObject(), static_cast<Z_Object*>(end));
    QCOMPARE(recorder.count(), 0);
}

void TstGrabber::nothingToSelect()
{
    ModeFixture f;
    ReportRecorder recorder;
    // With no chart added there is nothing to select. The call raises one report titled
    // selectNearlyObject with the text "Item not found" and leaves the selection empty.
    f.window->selectNearlyObject(f.view, QPointF(0, 0));
    QCOMPARE(recorder.titles(), QStringList{"selectNearlyObject"});
    QCOMPARE(recorder.texts(), QStringList{"Item not found"});
    QCOMPARE(f.rep->grabber()->zObject(), nullptr);
}

TARVIX_TEST(TstGrabber)
#include "tst_grabber.moc"
