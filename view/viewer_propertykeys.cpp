// The keys that change the selected icon's width, minimum height and shifts,
// and move its whole chart; each change is one undoable step.
#include "view/viewer.h"

#include "view/propertykeys.h"
#include "view/viewshell.h"

// Nothing happens while the view shows a trace; otherwise the main window and the selected icon,
// which may be null, go to PropertyKeys, with true for the right arrow and false for the left, as
// in each pair below.
void Viewer::doKey_Shift_Alt_RightArrow()
{
    if (!inTrace())
        PropertyKeys::changeWidth(mainWindow(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Alt_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::changeWidth(mainWindow(), selectedIcon(), false);
}

// Down passes true and Up false, so the two keys of the pair act in opposite directions on the
// minimum height.
void Viewer::doKey_Shift_Alt_DownArrow()
{
    if (!inTrace())
        PropertyKeys::changeMinHeight(mainWindow(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Alt_UpArrow()
{
    if (!inTrace())
        PropertyKeys::changeMinHeight(mainWindow(), selectedIcon(), false);
}

// Shift with Ctrl shifts the icon instead of resizing it; Right passes true, Left false.
void Viewer::doKey_Shift_Ctrl_RightArrow()
{
    if (!inTrace())
        PropertyKeys::shiftHorizontally(mainWindow(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Ctrl_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::shiftHorizontally(mainWindow(), selectedIcon(), false);
}

void Viewer::doKey_Shift_Ctrl_DownArrow()
{
    if (!inTrace())
        PropertyKeys::shiftVertically(mainWindow(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Ctrl_UpArrow()
{
    if (!inTrace())
        PropertyKeys::shiftVertically(mainWindow(), selectedIcon(), false);
}

// The whole chart moves a fixed 10 scene units per press: Right gives (10, 0), Up gives (0, -10),
// since scene y grows downward.
void Viewer::doKey_Shift_Ctrl_Alt_RightArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(mainWindow(), selectedIcon(), QPointF(10, 0));
}

void Viewer::doKey_Shift_Ctrl_Alt_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(mainWindow(), selectedIcon(), QPointF(-10, 0));
}

void Viewer::doKey_Shift_Ctrl_Alt_DownArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(mainWindow(), selectedIcon(), QPointF(0, 10));
}

void Viewer::doKey_Shift_Ctrl_Alt_UpArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(mainWindow(), selectedIcon(), QPointF(0, -10));
}
