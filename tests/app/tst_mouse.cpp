#include "tests/common/testregistry.h"

#include "tests/app/tst_keyfixture.h"
#include "tests/common/chartcheck.h"

#include "elements/z_silhouette.h"
#include "model/report.h"

#include "model/control.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/z_gtext.h"
#include "model/z_objectvertical.h"
#include "model/z_textbox.h"
#include "model/z_vline.h"
#include "model/zdot.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <QtMath>

namespace {

// The keyboard fixture's window, with the mouse sent to the view's viewport
// as the window system would send it.
struct MouseFixture : KeyFixture {
    QPointer<Z_NameBranch> firstName;
    QPointer<Z_NameBranch> secondName;

    ~MouseFixture() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

    // A chart of a Begin, an action and an End whose Begin stands at the
    // scene point, shown in the middle of the view; nothing selected.
    GXChart* actionChart(const QPointF& at = QPointF(0, 0))
    {
        window->cmd_createNewPrimitive(at);
        chart = rep->charts().last();
        select(begin());
        keys(QStringLiteral("I6"));
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        view->centerOn(begin());
        stack->clear();
        return chart;
    }
    // The same chart with its action selected.
    Z_ObjectVertical* selectedAction()
    {
        Z_ObjectVertical* action = iconAt(actionChart(), 1);
        rep->grabber()->attachZObject(action, true);
        return action;
    }
    static Z_ObjectVertical* iconAt(GXChart* of, int index)
    {
        Z_ObjectVertical* icon = of->startVLine()->firstObjV();
        for (int i = 0; i < index && icon; ++i)
            icon = icon->belowObjV();
        return icon;
    }

    QPoint pixelOf(const QGraphicsItem* item) const
    {
        return view->mapFromScene(item->sceneBoundingRect().center());
    }
    // A viewport pixel with no item under it.
    QPoint emptyPixel() const
    {
        const QPoint pixel(view->viewport()->width() - 30, view->viewport()->height() - 30);
        return view->itemAt(pixel) ? QPoint(30, view->viewport()->height() - 30) : pixel;
    }

    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button, modifiers);
    }
    void release(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
    }
    void click(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        press(pos, button);
        release(pos, button);
    }
    void move(const QPoint& pos, Qt::MouseButtons held = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    // A drag in ten steps.
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(from, button, modifiers);
        for (int i = 1; i <= 10; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, button, modifiers);
        release(to, button, modifiers);
    }
    void wheel(const QPoint& pos, int delta, Qt::MouseButtons held = Qt::NoButton)
    {
        QWheelEvent event(QPointF(pos), QPointF(view->viewport()->mapToGlobal(pos)), QPoint(),
                          QPoint(0, delta), held, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void sendToView(QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(view, &event);
    }

    // A silhouette of two branches named "first" and "second", the second
    // name green; the first branch's address named "first" too, selected.
    Z_Address* silhouetteAddressSelected()
    {
        newChart();
        select(begin());
        key(Qt::Key_2);
        chart = rep->charts().last();
        auto* head = qobject_cast<Z_SilhouetteUp*>(at(1));
        if (!head || !head->sup_next)
            return nullptr;
        firstName = qobject_cast<Z_NameBranch*>(head->belowObjV());
        secondName = qobject_cast<Z_NameBranch*>(head->sup_next->belowObjV());
        auto* address = qobject_cast<Z_Address*>(firstName ? firstName->belowObjV() : nullptr);
        if (!secondName || !address)
            return nullptr;
        firstName->text_icon()->baseText()->setPlainText(QStringLiteral("first"));
        secondName->text_icon()->baseText()->setPlainText(QStringLiteral("second"));
        secondName->text_icon()->upText()->setPlainText(QStringLiteral("the"));
        secondName->text_icon()->upText()->setVisible(true);
        secondName->setBrushColor(QStringLiteral("0 160 0 255"));
        address->text_icon()->baseText()->setPlainText(QStringLiteral("first"));
        chart->doRefresh(true);
        view->centerOn(chart->startVLine()->firstObjV());
        select(address);
        stack->clear();
        return address;
    }

    // The notepad's pane, hidden in the first layout, in front.
    void showNotepad()
    {
        window->ui->dockWidget_2->show();
        window->ui->tabUniversum->setCurrentWidget(window->ui->tab_notepad);
    }

};

bool near(const QPointF& a, const QPointF& b, double tolerance = 1.0)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

void putOnClipboard(const QString& type, const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setData(type, data);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

const QMimeData* clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

// The chart view's mouse, wheel and Return key, driven through the viewport
// of a shown main window as a user drives them.
class TstMouse : public QObject
{
    Q_OBJECT
private slots:
    void panByDrag_data();
    void panByDrag();
    void wheelZoomsAboutThePointer_data();
    void wheelZoomsAboutThePointer();
    void traceOnlyPansAndZooms();
    void rightClickSwitchesInsertAndBlock();
    void newChartWhereClicked_data();
    void newChartWhereClicked();
    void clickOnEmptySpaceReleasesTheSelection();
    void waitingFragmentDroppedIntoTheNotepad();
    void wholeChartPastedByAClickOnEmptySpace();
    void middleDoubleClickFitsAllCharts();
    void returnOpensTheSelectedIconsText();
    void pointerOverIconsAndAwayLeavesThePaletteAlive();
    void cursorPictureFollowsThePointer();
    void enteringWithAFragmentOffersItsDots();
    void addressTakesTheClickedBranchName();
    void findBranchEndsOnEmptySpace();
    void findBranchWithoutAnAddress();
    void rightPressWhileEditing_data();
    void rightPressWhileEditing();
    void handlesLeaveNoTraceWhenTheyMove();
};

void TstMouse::panByDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pans");
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+left") << int(Qt::LeftButton) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+left") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                     << false;
}

void TstMouse::panByDrag()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, pans);
    MouseFixture f;
    QVERIFY(f.active);
    f.actionChart();
    const QPoint from = f.emptyPixel();
    const QPoint to = from - QPoint(150, 100);
    const QPointF grabbed = f.view->mapToScene(from);
    const QPointF centre = f.view->viewCenterInScene();

    f.drag(from, to, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));

    if (!pans) {
        QVERIFY(!f.view->panning);
        QCOMPARE(f.view->viewCenterInScene(), centre);
        QVERIFY(f.stack->count() == 0);
        return;
    }
    QVERIFY(!f.view->panning);
    // The grabbed point stays under the pointer, and one entry undoes the drag.
    QVERIFY(near(f.view->mapToScene(to), grabbed));
    QCOMPARE(f.undoTexts(), QStringList{"Translate"});
    f.stack->undo();
    QVERIFY(near(f.view->viewCenterInScene(), centre));
    f.stack->redo();
    QVERIFY(near(f.view->mapToScene(to), grabbed));

    // A press and release without a move leaves no entry of its own.
    f.stack->clear();
    f.press(from, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    f.release(from, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.stack->count(), 0);
}

void TstMouse::wheelZoomsAboutThePointer_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("held");
    QTest::addColumn<double>("scale");
    QTest::newRow("notch forward") << 120 << int(Qt::NoButton) << qPow(2.0, 0.25);
    QTest::newRow("notch back") << -120 << int(Qt::NoButton) << qPow(2.0, -0.25);
    QTest::newRow("two notches") << 240 << int(Qt::NoButton) << qSqrt(2.0);
    QTest::newRow("button held") << 120 << int(Qt::LeftButton) << 1.0;
}

void TstMouse::wheelZoomsAboutThePointer()
{
    QFETCH(int, delta);
    QFETCH(int, held);
    QFETCH(double, scale);
    MouseFixture f;
    QVERIFY(f.active);
    f.actionChart();
    const QPoint pointer(200, 150);
    const QPointF under = f.view->mapToScene(pointer);

    f.wheel(pointer, delta, Qt::MouseButtons(held));

    QVERIFY(qAbs(f.view->transform().m11() - scale) < 1e-9);
    QVERIFY(qAbs(f.view->transform().m22() - scale) < 1e-9);
    QVERIFY(near(f.view->mapToScene(pointer), under));
    QCOMPARE(f.undoTexts(), held ? QStringList() : QStringList{"Transform"});
    if (!held) {
        f.stack->undo();
        QCOMPARE(f.view->transform().m11(), 1.0);
    }
}

void TstMouse::traceOnlyPansAndZooms()
{
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* chart = f.actionChart();
    Z_ObjectVertical* action = f.iconAt(chart, 1);
    f.window->setRepMode(Defs::rmTrace, 0);

    f.click(f.pixelOf(action));
    f.click(f.pixelOf(action), Qt::RightButton);
    f.click(f.emptyPixel());
    f.mouse(QEvent::MouseButtonDblClick, f.pixelOf(action), Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonDblClick, f.emptyPixel(), Qt::MiddleButton, Qt::MiddleButton);
    QVERIFY(!f.selected());
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
    QCOMPARE(f.stack->count(), 0);

    const QPoint from = f.emptyPixel();
    const QPointF grabbed = f.view->mapToScene(from);
    f.drag(from, from - QPoint(80, 40), Qt::MiddleButton);
    QVERIFY(near(f.view->mapToScene(from - QPoint(80, 40)), grabbed));
    f.wheel(from, 120);
    QVERIFY(qAbs(f.view->transform().m11() - qPow(2.0, 0.25)) < 1e-9);
    QCOMPARE(f.undoTexts(), (QStringList{"Translate", "Transform"}));
    QCOMPARE(f.rep->mode(), Defs::rmTrace);
}

void TstMouse::rightClickSwitchesInsertAndBlock()
{
    MouseFixture f;
    QVERIFY(f.active);
    Z_ObjectVertical* action = f.selectedAction();
    QCOMPARE(f.rep->mode(), Defs::rmBlock);

    f.click(f.pixelOf(action), Qt::RightButton);
    QCOMPARE(f.rep->mode(), Defs::rmInsert);
    QCOMPARE(f.rep->selectedDot(), action->dotDown());
    f.click(f.pixelOf(action), Qt::RightButton);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
    QCOMPARE(f.selected(), action);

    // Outside the selected icon the click only reaches what lies there.
    f.click(f.emptyPixel(), Qt::RightButton);
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);

    // With nothing selected a right click on empty space is a deselecting click.
    f.rep->grabber()->detachZObject(false);
    f.window->setRepMode(Defs::rmBlock, 0);
    f.click(f.emptyPixel(), Qt::RightButton);
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
}

void TstMouse::newChartWhereClicked_data()
{
    QTest::addColumn<bool>("overIcon");
    QTest::newRow("empty space") << false;
    QTest::newRow("over an icon") << true;
}

void TstMouse::newChartWhereClicked()
{
    QFETCH(bool, overIcon);
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* old = f.actionChart();
    Z_ObjectVertical* action = f.iconAt(old, 1);

    f.window->ui->tb_CreateChart->click();
    QCOMPARE(f.rep->mode(), Defs::rmInsertNewChart);
    const QPoint pixel = overIcon ? f.pixelOf(action) : f.emptyPixel();
    const QPointF target = f.view->mapToScene(pixel);
    f.click(pixel);

    QCOMPARE(f.rep->charts().size(), 2);
    GXChart* made = f.rep->charts().last();
    QCOMPARE(made->startVLine()->scenePos(), target);
    // The icon under the click did not get the press: the new Begin is selected.
    QCOMPARE(f.selected(), made->startVLine()->firstObjV());
    QCOMPARE(f.undoTexts(), QStringList{"Create new primitive"});
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
}

void TstMouse::clickOnEmptySpaceReleasesTheSelection()
{
    MouseFixture f;
    QVERIFY(f.active);
    Z_ObjectVertical* action = f.selectedAction();
    f.window->ui->text_hidden->setPlainText(QStringLiteral("kept"));

    f.click(f.emptyPixel());
    QVERIFY(!f.selected());
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
    QVERIFY(!action->dotDown()->isVisible());
    QCOMPARE(action->hiddenText, QStringLiteral("kept"));

    // A click on an icon selects it.
    f.click(f.pixelOf(action));
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
}

void TstMouse::waitingFragmentDroppedIntoTheNotepad()
{
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* chart = f.actionChart();
    Z_ObjectVertical* action = f.iconAt(chart, 1);
    QTextEdit* notepad = f.window->ui->text_notepad;
    notepad->setPlainText(QStringLiteral("notes"));
    f.showNotepad();
    const QByteArray fragment = "<gxstruct struct=\"vblock\">\n    <action/>\n</gxstruct>\n";
    putOnClipboard(QStringLiteral("text/gx-vblock"), fragment);
    f.window->setRepMode(Defs::rmActual, 0);
    QCOMPARE(f.rep->mode(), Defs::rmSearchDotForBlock);

    // On an icon the fragment keeps waiting.
    f.click(f.pixelOf(action));
    QVERIFY(clipboardData()->hasFormat(QStringLiteral("text/gx-vblock")));
    QCOMPARE(notepad->toPlainText(), QStringLiteral("notes"));

    // Into empty space it is dropped: its text lands in the notepad as it is.
    f.click(f.emptyPixel());
    QVERIFY(!f.window->isClipboardChartFragment());
    QCOMPARE(notepad->toPlainText(), QStringLiteral("notes\n") + QString::fromUtf8(fragment));
    QVERIFY(!f.selected());
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.rep->charts().size(), 1);
    QCOMPARE(f.stack->count(), 0);

    // Behind another pane the notepad is left alone; the fragment still goes.
    f.window->ui->tabUniversum->setCurrentWidget(f.window->ui->tab_output);
    putOnClipboard(QStringLiteral("text/gx-rcomment"), "<gxstruct/>");
    f.click(f.emptyPixel());
    QVERIFY(!f.window->isClipboardChartFragment());
    QCOMPARE(notepad->toPlainText(), QStringLiteral("notes\n") + QString::fromUtf8(fragment));
}

void TstMouse::wholeChartPastedByAClickOnEmptySpace()
{
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* chart = f.actionChart();
    QString document;
    chart->structBlockToXml(chart->startVLine()->firstObjV(), chart->startVLine()->firstObjV(), document);
    putOnClipboard(QStringLiteral("text/gx-schema"), document.toUtf8());
    f.window->ui->text_notepad->clear();

    f.showNotepad();
    // Where the pasted chart fits in the view, which then does not scroll.
    const QPoint pixel(40, 40);
    QVERIFY(!f.view->itemAt(pixel));
    const QPointF target = f.view->mapToScene(pixel);
    f.click(pixel);

    QCOMPARE(f.rep->charts().size(), 2);
    GXChart* pasted = f.rep->charts().last();
    QCOMPARE(pasted->startVLine()->scenePos(), target);
    QCOMPARE(f.iconAt(pasted, 1)->id(), int(Defs::idAction));
    QCOMPARE(f.undoTexts().value(0), QStringLiteral("Insert chart"));
    QCOMPARE(f.window->ui->text_notepad->toPlainText(), document);
    QVERIFY(!f.window->isClipboardChartFragment());
    // As after Ctrl+V: the clipboard was used, the new chart's Begin is
    // selected and the mode follows.
    QCOMPARE(f.selected(), static_cast<Z_Object*>(pasted->startVLine()->firstObjV()));
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
    QCOMPARE(f.window->stRepMode()->text(), QStringLiteral(" Block "));

    while (f.stack->canUndo())
        f.stack->undo();
    QCOMPARE(f.rep->charts().size(), 1);
}

void TstMouse::middleDoubleClickFitsAllCharts()
{
    MouseFixture f;
    QVERIFY(f.active);
    f.actionChart();
    f.actionChart(QPointF(2000, 1500));
    const QPoint pixel = f.emptyPixel();
    f.press(pixel, Qt::MiddleButton);
    f.release(pixel, Qt::MiddleButton);
    f.mouse(QEvent::MouseButtonDblClick, pixel, Qt::MiddleButton, Qt::MiddleButton);
    f.release(pixel, Qt::MiddleButton);

    QCOMPARE(f.undoTexts(), QStringList{"Fit all charts"});
    QVERIFY(f.view->transform().m11() < 1.0);
    for (GXChart* chart : f.rep->charts()) {
        const QPoint begin = f.pixelOf(chart->startVLine()->firstObjV());
        QVERIFY(f.view->viewport()->rect().contains(begin));
    }
}

void TstMouse::returnOpensTheSelectedIconsText()
{
    MouseFixture f;
    QVERIFY(f.active);
    Z_ObjectVertical* action = f.selectedAction();
    f.view->setFocus();

    // The keypad's Enter is not Return.
    QTest::keyClick(f.view, Qt::Key_Enter);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);

    QTest::keyClick(f.view, Qt::Key_Return);
    Z_GText* text = action->text_icon()->baseText();
    QCOMPARE(f.rep->mode(), Defs::rmText);
    QVERIFY(text->isEditing());

    // In Text mode Return reaches the text being edited.
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    QTest::keyClick(f.view, Qt::Key_Return);
    QTest::keyClicks(f.view, QStringLiteral("c"));
    QCOMPARE(text->toPlainText(), QStringLiteral("ab\nc"));
    QCOMPARE(f.rep->mode(), Defs::rmText);
}

void TstMouse::pointerOverIconsAndAwayLeavesThePaletteAlive()
{
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* chart = f.actionChart();
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QToolButton* createChart = f.window->ui->tb_CreateChart;
    QVERIFY(createChart->isEnabled());

    // Over the icons the route break is offered and the palette rests.
    for (int i = 0; i < 3; ++i)
        f.move(f.pixelOf(f.iconAt(chart, i)));
    f.move(f.emptyPixel());
    QCOMPARE(f.rep->mode(), Defs::rmRouteBreak);
    QVERIFY(!createChart->isEnabled());

    // Leaving the view ends it.
    f.sendToView(QEvent::Leave);
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
    QVERIFY(createChart->isEnabled());

    // The palette keys work as before: a new chart, then an action in it.
    QTest::keyClick(f.view, Qt::Key_1);
    QCOMPARE(f.rep->charts().size(), 2);
    GXChart* made = f.rep->charts().last();
    QCOMPARE(f.selected(), made->startVLine()->firstObjV());
    QTest::keyClicks(f.view, QStringLiteral("I6"));
    QCOMPARE(f.iconAt(made, 1)->id(), int(Defs::idAction));

    // A click on empty ground ends the route break too.
    QTest::keyClick(f.view, Qt::Key_Escape);
    QTest::keyClick(f.view, Qt::Key_Escape);
    f.move(f.pixelOf(f.iconAt(chart, 1)));
    QCOMPARE(f.rep->mode(), Defs::rmRouteBreak);
    f.click(f.emptyPixel());
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QVERIFY(createChart->isEnabled());
}

void TstMouse::cursorPictureFollowsThePointer()
{
    MouseFixture f;
    QVERIFY(f.active);
    QLabel* label = f.view->cursorLabel;

    // Also over a repository without charts, whose scene asks for no hover.
    QVERIFY(f.rep->charts().isEmpty());
    f.window->ui->tb_CreateChart->click();
    QCOMPARE(f.rep->mode(), Defs::rmInsertNewChart);
    f.move(QPoint(210, 170));
    QCOMPARE(label->pos(), QPoint(222, 182));
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    QTest::keyClick(f.view, Qt::Key_Escape);

    GXChart* chart = f.actionChart();
    f.window->ui->tb_CreateChart->click();
    QCOMPARE(f.rep->mode(), Defs::rmInsertNewChart);
    for (const QPoint& pointer : {QPoint(100, 80), QPoint(340, 260)}) {
        f.move(pointer);
        QCOMPARE(label->pos(), pointer + QPoint(12, 12));
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    }

    // In a mode without a picture the label empties once the pointer is over
    // empty space, and still follows.
    QTest::keyClick(f.view, Qt::Key_Escape);
    f.rep->grabber()->attachZObject(f.iconAt(chart, 1), true);
    f.view->cursorLabel->setPixmap(QPixmap(QStringLiteral(":/images/tb_create_chart_32x32.png")));
    f.move(QPoint(120, 90));
    QCOMPARE(label->pos(), QPoint(132, 102));
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

void TstMouse::enteringWithAFragmentOffersItsDots()
{
    MouseFixture f;
    QVERIFY(f.active);
    Z_ObjectVertical* action = f.selectedAction();

    // Without a fragment entering changes nothing.
    f.sendToView(QEvent::Enter);
    QCOMPARE(f.selected(), action);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);

    putOnClipboard(QStringLiteral("text/gx-vblock"), "<gxstruct/>");
    f.sendToView(QEvent::Enter);
    QVERIFY(!f.selected());
    QCOMPARE(f.rep->mode(), Defs::rmSearchDotForBlock);
    QCOMPARE(f.status(), QStringLiteral(" Search dot for block "));
}

// A click on the selected address starts the choice of its branch; the link
// line follows the pointer; a click on a branch name gives the address that
// name and colour.
void TstMouse::addressTakesTheClickedBranchName()
{
    MouseFixture f;
    QVERIFY(f.active);
    QPointer<Z_Address> address = f.silhouetteAddressSelected();
    QVERIFY(address);
    QCOMPARE(address->nameBranch.data(), f.firstName.data());

    // Return never opens an address's name.
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Return);
    QCOMPARE(f.rep->mode(), Defs::rmBlock);
    QVERIFY(!address->text_icon()->baseText()->isEditing());

    f.click(f.pixelOf(address));
    QCOMPARE(f.rep->mode(), Defs::rmFindBranch);
    QCOMPARE(f.status(), QStringLiteral(" Find branch "));
    QCOMPARE(f.selected(), address.data());
    QVERIFY(address->linkLine()->isVisible());

    const QPoint pointer = f.emptyPixel();
    f.move(pointer);
    QGraphicsLineItem* line = address->linkLine();
    QVERIFY(near(line->mapToScene(line->line().p2()), f.view->mapToScene(pointer)));
    QCOMPARE(f.rep->mode(), Defs::rmFindBranch);

    f.click(f.pixelOf(f.secondName->text_icon()->baseText()));
    QVERIFY(address);
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("second"));
    QCOMPARE(address->text_icon()->upText()->toPlainText(), QStringLiteral("the"));
    QVERIFY(address->text_icon()->upText()->isVisible());
    QCOMPARE(address->brushColorText, QStringLiteral("0 160 0 255"));
    QCOMPARE(address->nameBranch.data(), f.secondName.data());
    QVERIFY(f.rep->mode() != Defs::rmFindBranch);
    QVERIFY(f.status() != QStringLiteral(" Find branch "));
    // Each text that changed is one text edit.
    QCOMPARE(f.undoTexts(), (QStringList{"Text change", "Text change"}));
    QVERIFY_CHART(f.chart, f.stack);

    f.stack->undo();
    f.stack->undo();
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("first"));
    QCOMPARE(address->nameBranch.data(), f.firstName.data());
    QVERIFY_CHART(f.chart, f.stack);
}

void TstMouse::findBranchEndsOnEmptySpace()
{
    MouseFixture f;
    QVERIFY(f.active);
    QPointer<Z_Address> address = f.silhouetteAddressSelected();
    QVERIFY(address);
    f.click(f.pixelOf(address));
    QCOMPARE(f.rep->mode(), Defs::rmFindBranch);

    f.click(f.emptyPixel());
    QVERIFY(f.rep->mode() != Defs::rmFindBranch);
    QVERIFY(f.status() != QStringLiteral(" Find branch "));
    QCOMPARE(address->text_icon()->baseText()->toPlainText(), QStringLiteral("first"));
    QCOMPARE(address->nameBranch.data(), f.firstName.data());
    QCOMPARE(f.stack->count(), 0);
    QVERIFY_CHART(f.chart, f.stack);

    // Selected again, a click on the address's own name starts anew.
    f.select(address);
    f.click(f.pixelOf(address));
    QCOMPARE(f.rep->mode(), Defs::rmFindBranch);
}

// Find branch mode with no address selected: a press says so and keeps the
// mode; a move says so and ends it.
void TstMouse::findBranchWithoutAnAddress()
{
    MouseFixture f;
    QVERIFY(f.active);
    f.actionChart();
    f.window->setRepMode(Defs::rmFindBranch, 0);
    ReportRecorder recorder;

    const QPoint pixel = f.emptyPixel();
    f.press(pixel);
    QCOMPARE(recorder.titles(), QStringList{"Viewer::mousePressEvent"});
    QCOMPARE(recorder.texts(), QStringList{"NO address"});
    QCOMPARE(recorder.records.value(0).kind, ReportKind::Critical);
    QCOMPARE(f.rep->mode(), Defs::rmFindBranch);

    recorder.clear();
    f.move(pixel - QPoint(10, 10), Qt::LeftButton);
    QCOMPARE(recorder.titles(), QStringList{"Viewer::mouseMoveEvent"});
    QCOMPARE(recorder.texts(), QStringList{"NO address 1"});
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
    f.release(pixel - QPoint(10, 10));

    // A release on the pixel of the press ends the mode too.
    f.window->setRepMode(Defs::rmFindBranch, 0);
    recorder.clear();
    f.click(pixel);
    QCOMPARE(recorder.texts(), QStringList{"NO address"});
    QCOMPARE(f.rep->mode(), Defs::rmNotSelected);
    QCOMPARE(f.status(), QStringLiteral(" Not selected "));
}

// A right press on a text being edited keeps the edit while its menu is up;
// another item taking the focus afterwards ends the edit as usual.
void TstMouse::rightPressWhileEditing_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("its menu shown and closed") << true;
    QTest::newRow("no menu") << false;
}

void TstMouse::rightPressWhileEditing()
{
    QFETCH(bool, menu);
    MouseFixture f;
    QVERIFY(f.active);
    GXChart* chart = f.actionChart();
    Z_ObjectVertical* action = f.iconAt(chart, 1);
    Z_ObjectVertical* begin = f.iconAt(chart, 0);
    Z_GText* text = action->text_icon()->baseText();
    f.rep->grabber()->attachZObject(action, true);
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Return);
    QTest::keyClicks(f.view, QStringLiteral("ab"));
    QCOMPARE(f.rep->mode(), Defs::rmText);

    const QPoint pixel = f.pixelOf(text);
    f.press(pixel, Qt::RightButton);
    if (menu) {
        // As the window system follows a right press with the menu.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pixel, f.view->viewport()->mapToGlobal(pixel));
        QApplication::sendEvent(f.view->viewport(), &menuEvent);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QVERIFY(text->isEditing());
        QCOMPARE(f.rep->mode(), Defs::rmText);
        popup->close();
    }
    f.release(pixel, Qt::RightButton);
    QVERIFY(text->isEditing());
    QVERIFY(text->hasFocus());
    QCOMPARE(f.rep->mode(), Defs::rmText);
    QCOMPARE(f.status(), QStringLiteral(" Text "));

    // A click on another icon ends the edit: one text step, that icon selected.
    f.click(f.pixelOf(begin));
    QVERIFY(!text->isEditing());
    QVERIFY(!text->hasFocus());
    QVERIFY(f.rep->mode() != Defs::rmText);
    QCOMPARE(f.undoTexts(), QStringList{"Text change"});
    QCOMPARE(text->toPlainText(), QStringLiteral("ab"));
}

// The window as it was last painted, read back from its backing store.
static QImage paintedWindow(QWidget* window)
{
    QTest::qWait(50);
    QCoreApplication::processEvents();
    return window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
}

static int greenPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 150 && c.red() < 150 && c.blue() < 150;
        }
    }
    return count;
}

// A trace step from its tool button moves the handles to the next icon;
// the place they left is painted over.
void TstMouse::handlesLeaveNoTraceWhenTheyMove()
{
    MouseFixture f;
    QVERIFY(f.active);
    f.selectedAction();
    const QRect leftHandle(f.view->viewport()->mapTo(f.window.get(), f.view->mapFromScene(
                               f.rep->grabber()->controlLeft()->sceneBoundingRect().center())),
                           QSize(1, 1));
    const QRect around = leftHandle.adjusted(-2, -8, 2, 8);
    QVERIFY(greenPixels(paintedWindow(f.window.get()), around) > 0);

    QWidget* step = f.window->ui->toolTrace->widgetForAction(f.window->ui->actionStep_trace);
    QVERIFY(step);
    QTest::mouseClick(step, Qt::LeftButton);
    QCOMPARE(f.selected(), f.iconAt(f.chart, 2));
    QCOMPARE(greenPixels(paintedWindow(f.window.get()), around), 0);
}

TARVIX_TEST(TstMouse)
#include "tst_mouse.moc"
