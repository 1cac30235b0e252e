// The keys that change the selected icon's width, minimum height and shifts,
// and move its whole chart; each change is one undoable step.
#include "view/viewer.h"

#include "app/mainwindow.h"
#include "view/propertykeys.h"

void Viewer::doKey_Shift_Alt_RightArrow()
{
    if (!inTrace())
        PropertyKeys::changeWidth(m_mainWindow.data(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Alt_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::changeWidth(m_mainWindow.data(), selectedIcon(), false);
}

void Viewer::doKey_Shift_Alt_DownArrow()
{
    if (!inTrace())
        PropertyKeys::changeMinHeight(m_mainWindow.data(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Alt_UpArrow()
{
    if (!inTrace())
        PropertyKeys::changeMinHeight(m_mainWindow.data(), selectedIcon(), false);
}

void Viewer::doKey_Shift_Ctrl_RightArrow()
{
    if (!inTrace())
        PropertyKeys::shiftHorizontally(m_mainWindow.data(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Ctrl_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::shiftHorizontally(m_mainWindow.data(), selectedIcon(), false);
}

void Viewer::doKey_Shift_Ctrl_DownArrow()
{
    if (!inTrace())
        PropertyKeys::shiftVertically(m_mainWindow.data(), selectedIcon(), true);
}

void Viewer::doKey_Shift_Ctrl_UpArrow()
{
    if (!inTrace())
        PropertyKeys::shiftVertically(m_mainWindow.data(), selectedIcon(), false);
}

void Viewer::doKey_Shift_Ctrl_Alt_RightArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(m_mainWindow.data(), selectedIcon(), QPointF(10, 0));
}

void Viewer::doKey_Shift_Ctrl_Alt_LeftArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(m_mainWindow.data(), selectedIcon(), QPointF(-10, 0));
}

void Viewer::doKey_Shift_Ctrl_Alt_DownArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(m_mainWindow.data(), selectedIcon(), QPointF(0, 10));
}

void Viewer::doKey_Shift_Ctrl_Alt_UpArrow()
{
    if (!inTrace())
        PropertyKeys::moveChart(m_mainWindow.data(), selectedIcon(), QPointF(0, -10));
}
