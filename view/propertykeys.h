#pragma once

#include <QPointF>

class ViewShell;
class Z_Object;
class Z_ObjectVertical;

// What the view's property keys do to the selected icon: widen or narrow
// it, change its minimum height, shift it along or across its line, and
// move its whole chart. Each change goes to the main window as one undoable
// step; icons of a kind a key does not serve are left alone.
class PropertyKeys
{
public:
    // Shift+Alt+Right (wider) and Shift+Alt+Left.
    static void changeWidth(ViewShell* window, Z_Object* icon, bool right);
    // Shift+Alt+Down (taller) and Shift+Alt+Up.
    static void changeMinHeight(ViewShell* window, Z_Object* icon, bool down);
    // Shift+Ctrl+Right and Shift+Ctrl+Left.
    static void shiftHorizontally(ViewShell* window, Z_Object* icon, bool right);
    // Shift+Ctrl+Down and Shift+Ctrl+Up.
    static void shiftVertically(ViewShell* window, Z_Object* icon, bool down);
    // Shift+Ctrl+Alt with an arrow: the chart moves by the step.
    static void moveChart(ViewShell* window, Z_Object* icon, const QPointF& step);
    // Puts an icon that was just shifted back onto its line when it is only a
    // little off; the shift's step then ends there, so that its redo gives
    // the icon back where the user saw it.
    static void snapToLine(ViewShell* window, Z_ObjectVertical* icon);
};
