#pragma once

#include "editing/chartview.h"

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTransform>

class GXChart;
class GXRep;
class ViewShell;
class QLabel;
class QShortcut;
class ZDot;
class Z_Address;
class Z_Object;

// A view of one repository inside a tab of the main window. Several views
// may show one repository, each with its own zoom and position.
class Viewer : public ChartView
{
    Q_OBJECT
public:
    // The title is not kept: the tab's label is the main window's business.
    // mainWindow: the window whose shell the view calls, null in tests.
    Viewer(const QString& title, QWidget* mainWindow, QWidget* parent = nullptr);
    ~Viewer() override;

    void setRep(GXRep* rep);
    GXRep* rep() const override;
    // The shell of the view's window; null without one.
    ViewShell* mainWindow() const;

    // One zoom step; refused when the scale already lies beyond the limit
    // in the step's direction.
    bool zoomStep(double factor);
    // Zooms, or returns to scale 1, keeping the item's centre at its pixel,
    // as one undoable view change.
    void zoomAboutItem(bool resetScale, double factor, Z_Object* item);
    // Insert mode on the selected (or last selected) icon, at its first
    // visible dot below, left or right.
    void enterInsertMode();

    static constexpr double minScale = 0.13;
    static constexpr double maxScale = 3.9;

    QLabel* cursorLabel = nullptr;

    bool panning = false;
    QPoint panLastPos;
    QPoint panCurPos;
    QPointF branchPressPos;
    QPointF branchReleasePos;

    // The keyboard shortcuts in the order they are made; owned by the view.
    QList<QShortcut*> shortcuts;

    // The topmost item at a viewport point; the area a chart's start line
    // covers for painting is none.
    QGraphicsItem* itemUnder(const QPoint& pos) const;

signals:
    void changedCenter(QPointF center);

public slots:
    void doKey_Nothing();
    void doKey_Escape();
    void doKey_LeftArrow();
    void doKey_RightArrow();
    void doKey_UpArrow();
    void doKey_DownArrow();
    void doKey_Ctrl_LeftArrow();
    void doKey_Ctrl_RightArrow();
    void doKey_Ctrl_UpArrow();
    void doKey_Ctrl_DownArrow();
    void doKey_PgUp();
    void doKey_PgDn();
    void doKey_Home();
    void doKey_End();
    void doKey_Alt_G();
    void doKey_Alt_B();
    void doKey_Space();
    void doKey_Enter();
    void doKey_Alt_Y();
    void doKey_Alt_H();
    void doKey_Alt_U();
    void doKey_Alt_J();
    void doKey_Alt_I();
    void doKey_Alt_K();
    void doKey_Alt_Q();
    void doKey_Alt_W();
    void doKey_Alt_E();
    void doKey_Alt_R();
    void doKey_Alt_T();
    void doKey_Alt_A();
    void doKey_Alt_S();
    void doKey_Alt_D();
    void doKey_Alt_F();
    void doKey_Alt_Shift_Z();
    void doKey_Alt_Z();
    void doKey_Alt_X();
    void doKey_Alt_C();
    void doKey_Alt_V();
    void doKey_Alt_Ctrl_X();
    void doKey_Alt_Ctrl_C();
    void doKey_Alt_Ctrl_V();
    void doKey_Shift_DownArrow();
    void doKey_Shift_UpArrow();
    void doKey_Shift_LeftArrow();
    void doKey_Shift_RightArrow();
    void doKey_Ctrl_X();
    void doKey_Ctrl_C();
    void doKey_Ctrl_V();
    void doKey_Shift_Delete();
    void doKey_Shift_Alt_RightArrow();
    void doKey_Shift_Alt_LeftArrow();
    void doKey_Shift_Alt_DownArrow();
    void doKey_Shift_Alt_UpArrow();
    void doKey_Shift_Ctrl_RightArrow();
    void doKey_Shift_Ctrl_LeftArrow();
    void doKey_Shift_Ctrl_DownArrow();
    void doKey_Shift_Ctrl_UpArrow();
    void doKey_Shift_Ctrl_Alt_RightArrow();
    void doKey_Shift_Ctrl_Alt_LeftArrow();
    void doKey_Shift_Ctrl_Alt_DownArrow();
    void doKey_Shift_Ctrl_Alt_UpArrow();
    void doKey_1();
    void doKey_2();
    void doKey_3();
    void doKey_4();
    void doKey_5();
    void doKey_6();
    void doKey_Q();
    void doKey_W();
    void doKey_E();
    void doKey_R();
    void doKey_T();
    void doKey_Y();
    void doKey_A();
    void doKey_S();
    void doKey_D();
    void doKey_F();
    void doKey_G();
    void doKey_H();
    void doKey_Z();
    void doKey_X();
    void doKey_C();
    void doKey_V();
    void doKey_B();
    void doKey_N();
    void doKey_U();
    void doKey_I();
    void doKey_7();
    void doKey_8();
    void doKey_9();
    void doKey_0();
    void doKey_O();
    void doKey_P();
    void doKey_J();
    void doKey_Alt_Ctrl_Enter();
    void doKey_Alt_Ctrl_Left();
    void doKey_Alt_Ctrl_Right();
    void doKey_Alt_Ctrl_Down();
    void doKey_Alt_Ctrl_Up();
    void doKey_Alt_Ctrl_S();
    void doKey_Alt_Shift_S();
    void doKey_Alt_Enter();
    void doKey_Ctrl_Enter();
    void doKey_Delete();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void createShortcuts();
    // A press, in no trace and with no pan, on whatever lies under it:
    // drops a waiting fragment, creates a chart, deselects, then passes the
    // press on to the items.
    void pressAtPlace(QMouseEvent* event);
    // Inserts the chart on the clipboard at the scene point and empties the
    // clipboard; the mode is derived anew and the new chart's Begin is
    // selected.
    void pasteChartAt(const QPointF& scenePos);
    // A press in Find branch mode: the selected address takes the name and
    // colour of the branch header under the pointer, and the mode ends.
    void findBranchPress(QMouseEvent* event);
    Z_Address* selectedAddress() const;
    void startPan(const QPoint& pos);
    // Moves the view so that the scene point under the last pan position
    // comes under pos, as one undoable step.
    void panStep(const QPoint& pos);
    // The repository's mode, the selected icon and the main window, each
    // null (or trace) when the view has no repository.
    bool inTrace() const;
    Z_Object* selectedIcon() const;
    // Attaches the handles to the icon; a null icon is never selected.
    void selectIcon(Z_Object* icon);
    // Copies or cuts the fragment that ends at the chart's current dot, then
    // moves the pointer 20 pixels off the dot.
    void copyOrCutAtCurrentDot(bool copy);
    // Whether a text of an icon or a pane takes the typed keys now.
    bool typingInText() const;
    // The palette key of a button, with the key label at that position.
    void paletteKey(int button, int position);
    // Edits the named text block of the selected icon.
    void textKey(const char* name);
    // The selected address takes the name of the branch right (or left) of
    // the one an address took its name from last.
    void takeBranchName(bool right);
    // In Insert mode an arrow key selects the dot on its side of the icon
    // when that dot is shown; true when Insert mode took the key.
    bool arrowToDot(ZDot* dot);
    // Centres the view on the viewport pixel.
    void scrollToPixel(int x, int y);
    void stepDotForward();
    void stepDotBack(int pointerShift);
    // Makes the dot the chart's current one, shows the frame and points at
    // the dot; a null dot only clears the current one.
    void stepToDot(GXChart* chart, ZDot* dot);
    // The mouse pointer to the dot's place on the screen.
    void pointAtDot(ZDot* dot);
    // Scrolls the dot into view; when the view moved, shows the frame and
    // points at the dot again.
    void bringDotIntoView(ZDot* dot);
    void useSideDot(ZDot* dot);
    void zoomKey(double factor);
    void selectNearest(int direction);

    QPointer<GXRep> m_rep;
    QPointer<QWidget> m_mainWindow;
};
