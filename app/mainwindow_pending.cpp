// Main-window operations whose work arrives with the parts of the program
// they drive: the repository tree and tabs, project files, interaction modes
// and tool enabling, the palette dispatch, icon text formatting and the
// trace. Until then they are wired and do nothing.
#include "app/mainwindow.h"

void MainWindow::makeRepositoryTree() {}
void MainWindow::releaseRepositoryTree() {}
void MainWindow::makeColorDialog() {}
void MainWindow::releaseColorDialog() {}
bool MainWindow::hasRepositories() const { return false; }

void MainWindow::open(const QString&) {}
void MainWindow::save(const QString&) {}
void MainWindow::saveAs() {}
void MainWindow::closePrj() {}
void MainWindow::createNewProject(const QString&) {}
// With no chart anywhere nothing needs saving.
bool MainWindow::promtedToSave() { return true; }

void MainWindow::cmd_addRepNewWithView() {}
void MainWindow::cmd_deleteRep() {}
void MainWindow::cmd_renameRep() {}
void MainWindow::cmd_addTab() {}
void MainWindow::cmd_deleteTab() {}
void MainWindow::cmd_leftGroupTabs() {}
void MainWindow::cmd_rightGroupTabs() {}
void MainWindow::cmd_fixChangedCurTab(int) {}

void MainWindow::setRepMode(Defs::RepMode, int) {}

void MainWindow::reactClickedDlgBlocks(Defs::IDButton id)
{
    setCurIdButton(id);
}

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

void MainWindow::reactOnTextBold() {}
void MainWindow::reactOnTextItalic() {}
void MainWindow::reactOnTextUnderline() {}
void MainWindow::reactOnTextLeft() {}
void MainWindow::reactOnTextCenter() {}
void MainWindow::reactOnTextRight() {}
void MainWindow::reactOnTextJust() {}
void MainWindow::reactOnTextBackground() {}
void MainWindow::reactOnTextForeground() {}
void MainWindow::reactOnTextFamily(const QString&) {}
void MainWindow::reactOnTextSize(const QString&) {}
void MainWindow::reactOnChangeColorItem() {}

void MainWindow::reactOnTraceStart() {}
void MainWindow::reactOnTraceStep() {}
void MainWindow::reactOnNumbers() {}
void MainWindow::showGXChartLineBorders() {}
void MainWindow::reactOnDlgTraceStartColor() {}
void MainWindow::reactOnDlgTraceQuestionColor() {}
void MainWindow::reactOnDlgTraceChoiceColor() {}
