// The window's share of a repository's selection: the one hidden-text pane,
// the colour and trace tools, and the view's cursor picture.
#include "app/mainwindow.h"

#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"
#include "ui_mainwindow.h"
#include "view/viewer.h"

#include <QLabel>
#include <QTextEdit>
#include <QToolBar>

// The pane goes back into the icon it was filled from, whichever
// repository that icon is in, and into no other.
void MainWindow::storeHiddenText()
{
    if (Z_Object* owner = hiddenTextIcon.data())
        putHiddenText(owner);
}

// The hidden text is no undo step: a change of it stamps the icon's chart,
// which marks the project modified.
void MainWindow::putHiddenText(Z_Object* icon)
{
    const QString text = ui->text_hidden->toPlainText();
    if (icon->hiddenText == text)
        return;
    icon->hiddenText = text;
    if (GXChart* chart = icon->masterChart())
        chart->setLastModifyDateTime();
}

void MainWindow::selectionAttached(Z_Object* icon)
{
    ui->text_hidden->setPlainText(icon->hiddenText);
    hiddenTextIcon = icon;
    toolStates.setShown(ui->toolColor, true);
    toolStates.setShown(ui->toolTrace, true);
}

void MainWindow::selectionReleased(Z_Object* icon)
{
    toolStates.setShown(ui->toolColor, false);
    toolStates.setShown(ui->toolTrace, false);
    if (!icon)
        return;
    // The pane may hold the icon of another repository by now.
    if (hiddenTextIcon == icon) {
        putHiddenText(icon);
        ui->text_hidden->clear();
        hiddenTextIcon = nullptr;
    }
    if (Viewer* view = curViewer())
        view->cursorLabel->clear();
}

// The window's current repository, whichever repository selects.
void MainWindow::hideCurRepDots(GXRep* rep)
{
    Q_UNUSED(rep)
    refreshCurRepCharts();
}
