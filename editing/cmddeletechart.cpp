/*
 * Removes a chart from its repository and restores it at its former index, reselecting the icon
 * that was selected when the command was built.
 */
#include "editing/cmddeletechart.h"

#include "editing/cmdchartops.h"
#include "editing/commandshell.h"
#include "model/grabber.h"
#include "model/gxchart.h"
#include "model/gxrep.h"
#include "model/z_object.h"

CmdDeleteChart::CmdDeleteChart(CommandShell* shell, GXChart* chart, QUndoCommand* parent)
    : CmdBase(shell, parent), chart(chart), rep(chart ? chart->rep() : nullptr)
{
    if (rep)
        selected = rep->grabber()->zObject();
    hideDots(chart);
}

void CmdDeleteChart::redoCommand()
{
    // The index is read on each redo, and is -1 when the chart or the repository is gone.
    place = rep && chart ? rep->chartIndex(chart) : -1;
    removeChart(chart, rep);
}

void CmdDeleteChart::undoCommand()
{
    CommandShell* window = mainWindow();
    // Undo does nothing once either the chart or the repository is gone.
    if (!chart || !rep)
        return;
    CmdChartOps::putIn(chart, rep, place);
    if (selected) {
        rep->grabber()->attachZObject(selected, true);
        rep->grabber()->setPrevZObject(selected);
    }
    // The main window may be absent, and then the repository mode is left as it is.
    if (window)
        window->setRepMode(Defs::rmActual, 0);
}
