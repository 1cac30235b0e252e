// Main-window operations whose work arrives with the parts of the program
// they drive: the trace. Until then they are wired and do nothing.
#include "app/mainwindow.h"

void MainWindow::reactOnTraceStart() {}
void MainWindow::reactOnTraceStep() {}
void MainWindow::reactOnNumbers() {}
void MainWindow::showGXChartLineBorders() {}
void MainWindow::reactOnDlgTraceStartColor() {}
void MainWindow::reactOnDlgTraceQuestionColor() {}
void MainWindow::reactOnDlgTraceChoiceColor() {}
