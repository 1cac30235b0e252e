// Main-window operations whose work arrives with the parts of the program
// they drive: the view buttons' keys of the chart view. Until then they
// are wired and do nothing.
#include "app/mainwindow.h"

void MainWindow::clickedZoomOut() {}
void MainWindow::clickedZoomIn() {}
void MainWindow::clickedItemToCenter() {}
void MainWindow::clickedToCenterScene() {}
void MainWindow::clickedFitAllCharts() {}
void MainWindow::clickedFitChart() {}
void MainWindow::clickedSaveFilePNG() {}
void MainWindow::clickedSaveClipboardPNG() {}
void MainWindow::clickedModeInsert() {}
void MainWindow::clickedRearrangeStrictDeadline() {}
void MainWindow::clickedEndHideShow() {}
void MainWindow::clickedRearrangeYesNo() {}
