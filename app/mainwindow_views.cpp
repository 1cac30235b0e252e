// Undoable changes of what a view shows.
#include "app/mainwindow.h"

#include "editing/cmdfitallcharts.h"
#include "editing/cmdfitchart.h"
#include "editing/cmdviewtransform.h"
#include "editing/cmdviewtranslate.h"
#include "view/viewer.h"

#include <QUndoStack>

// Each command is built on the view and handed to CmdBase::push with its undo text; a null view
// puts nothing onto undoStack.
void MainWindow::cmd_commandViewTransform(Viewer* view)
{
    if (!view)
        return;
    auto* command = new CmdViewTransform(this, view);
    command->setText(tr("Transform"));
    CmdBase::push(undoStack, command);
}

void MainWindow::cmd_commandViewTranslate(Viewer* view)
{
    if (!view)
        return;
    auto* command = new CmdViewTranslate(this, view);
    command->setText(tr("Translate"));
    CmdBase::push(undoStack, command);
}

// Fitting needs both a chart object and a current view, yet the command is given only the object.
void MainWindow::cmd_FitChart(Z_Object* obj)
{
    if (!obj || !curViewer())
        return;
    auto* command = new CmdFitChart(this, obj);
    command->setText(tr("Fit chart"));
    CmdBase::push(undoStack, command);
}

// Fitting all charts likewise needs a current view, though the command takes only the main window.
void MainWindow::cmd_FitAllCharts()
{
    if (!curViewer())
        return;
    auto* command = new CmdFitAllCharts(this);
    command->setText(tr("Fit all charts"));
    CmdBase::push(undoStack, command);
}
