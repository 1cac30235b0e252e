// The view buttons hand their work to the current chart view, so that a
// button and its key do the same.
#include "app/mainwindow.h"

#include "view/viewer.h"

// Every handler here sends its click through the current view's key method, so a button and its
// key cannot drift apart; with no current view the click is dropped.
void MainWindow::clickedSaveFilePNG()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Shift_S();
}

void MainWindow::clickedSaveClipboardPNG()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Ctrl_S();
}

void MainWindow::clickedModeInsert()
{
    if (Viewer* view = curViewer())
        view->doKey_I();
}

void MainWindow::clickedFitChart()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_V();
}

void MainWindow::clickedFitAllCharts()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_C();
}

// Centring an item is the view's Space key, and centring the scene is Alt+X.
void MainWindow::clickedItemToCenter()
{
    if (Viewer* view = curViewer())
        view->doKey_Space();
}

void MainWindow::clickedToCenterScene()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_X();
}

void MainWindow::clickedZoomIn()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Z();
}

void MainWindow::clickedZoomOut()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Shift_Z();
}

// The last three buttons use Alt+Ctrl with V, C and X, next to the plain Alt+V, Alt+C and Alt+X
// used for fitting and centring.
void MainWindow::clickedRearrangeYesNo()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Ctrl_V();
}

void MainWindow::clickedEndHideShow()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Ctrl_C();
}

void MainWindow::clickedRearrangeStrictDeadline()
{
    if (Viewer* view = curViewer())
        view->doKey_Alt_Ctrl_X();
}
