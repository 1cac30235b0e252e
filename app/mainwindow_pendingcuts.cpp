// The cuts of silhouette branches, which cannot be edited yet: each takes
// nothing out.
#include "app/mainwindow.h"

void MainWindow::deleteBlockBranch(ZDot* dot) { Q_UNUSED(dot) }
void MainWindow::deleteBlockBranchMain(ZDot* dot) { Q_UNUSED(dot) }
void MainWindow::deleteBlockBranchEnd(ZDot* dot) { Q_UNUSED(dot) }
